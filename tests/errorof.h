// SPDX-License-Identifier: GPL-3.0-or-later
// The message of the run-time error an action raises, for tests that assert the run time's texts.
#pragma once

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
