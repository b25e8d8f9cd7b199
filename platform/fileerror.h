// SPDX-License-Identifier: GPL-3.0-or-later
// The errors of file operations: the run time's message, the file's name and what failed, in one wording.
#pragma once

#include "runtimeerror.h"

#include <QFileDevice>
#include <QString>

namespace platform {

enum class FileAction { Read, Write };

// The error of an operation on path that failed with the run time's message: the user reads the
// message, the file's name and a Russian line saying what failed.
RuntimeError fileError(const QString &message, const QString &path, FileAction action);
// The error of a failed open of path ("File not found", "File access denied", "Path not found").
RuntimeError openError(const QString &path, FileAction action);
// The error of a read or write of path that failed for no more particular reason ("I/O error %d").
RuntimeError ioError(const QString &path, FileAction action);
// The error of a write of path that failed with error ("Disk full", "File access denied", …).
RuntimeError writeError(const QString &path, QFileDevice::FileError error);

// The run time's message for a read or write that failed for no more particular reason.
QString ioErrorMessage(bool writing);
// The run time's message for a write that failed with error ("Disk full", "File access denied",
// "I/O error %d").
QString writeErrorMessage(QFileDevice::FileError error);
// The run time's message for a failed open of path.
QString openErrorMessage(const QString &path, bool forWriting);

} // namespace platform
