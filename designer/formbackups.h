// SPDX-License-Identifier: GPL-3.0-or-later
// The earlier versions of a form file, set aside beside it before it is replaced.
#pragma once

#include <QDateTime>
#include <QString>

namespace designer {

// How many dated versions of one file are kept.
inline constexpr int kKeptVersions = 10;

// Copies the file at path, when there is one, to path + ".bak-<date-time>" (a number follows when
// that name is taken) and, when firstOfRun, to path + ".bak" as well; then removes the oldest dated
// versions beyond kKeptVersions. Throws platform::RuntimeError; nothing is removed then.
void keepEarlierForm(const QString &path, bool firstOfRun, const QDateTime &now);

} // namespace designer
