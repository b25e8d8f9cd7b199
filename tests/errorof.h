// SPDX-License-Identifier: GPL-3.0-or-later
// The message of the run-time error an action raises, for tests that assert the run time's texts.
#pragma once

#include "platform/fileerror.h"
#include "platform/runtimeerror.h"

#include <QString>

// The empty text when the action raises nothing.
template <typename F> QString errorOf(F action)
{
    try {
        action();
    } catch (const platform::RuntimeError &error) {
        return error.message();
    }
    return QString();
}

// What the user is shown of the error an action raises (the message and, for a file, its name and
// what failed); the empty text when the action raises nothing.
template <typename F> QString shownErrorOf(F action)
{
    try {
        action();
    } catch (const platform::RuntimeError &error) {
        return error.text();
    }
    return QString();
}

// What the user is shown of a file error: the message, the file and what failed.
inline QString shownFileError(const QString &message, const QString &path, platform::FileAction action)
{
    return platform::fileError(message, path, action).text();
}
