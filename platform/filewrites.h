// SPDX-License-Identifier: GPL-3.0-or-later
// The process's side of atomic file writes: writes past the file-size limit fail, stale temporaries go;
// a file that holds the bytes to write already only takes the time of the write.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {

// Makes a write past the process's file-size limit fail with its I/O error, as a full disk does,
// instead of ending the program (SIGXFSZ). Call once at start-up.
void letOversizedWritesFail();

// Removes, from folder, the temporary files that an interrupted TextWriter or copyFile left
// beside their targets ("setyp.ini.AbCdEf"): the target's name, a dot and six letters. Only
// temporaries of targets with one of the extensions (without dot, any case) are touched.
void removeStaleTemporaries(const QString &folder, const QStringList &extensions);

// Gives a file that holds the bytes to write already the time of a write, without another copy of it
// and the wait for the disk, and returns its new time; an invalid time when the file is not there or
// cannot be timed so, and is to be written.
QDateTime touchFile(const QString &path);

} // namespace platform
