// SPDX-License-Identifier: GPL-3.0-or-later
// Copying a file whole: the target is replaced only once the copy is complete.
#pragma once

#include <QString>

namespace platform {

// Throws RuntimeError with the run time's message when the source cannot be read or the target
// written; a failed copy leaves the old target as it was. A target that holds the bytes already only
// takes the time of the write.
void copyFile(const QString &from, const QString &to);

} // namespace platform
