// SPDX-License-Identifier: GPL-3.0-or-later
// The process's side of atomic file writes: writes past the file-size limit fail, stale temporaries go.
#pragma once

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

} // namespace platform
