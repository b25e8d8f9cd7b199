// SPDX-License-Identifier: GPL-3.0-or-later
// Copies beside a file, named with the date and time: damaged files set aside, and conflict copies.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace platform {

// "<path>.<kind>-<yyyyMMdd-HHmmss>" for now, with "-2", "-3"... after it when a file of that name
// is already there: a name no file has yet, so no older copy is ever replaced.
QString datedSiblingPath(const QString &path, const QString &kind, const QDateTime &now);

// Copies a file that could not be read, as it is on disk, to "<path>.bad-<yyyyMMdd-HHmmss>" and
// returns the copy's path. A file whose bytes equal its newest copy's is not copied again: that copy
// is returned. Throws RuntimeError when the file cannot be read or the copy written.
QString setAsideDamaged(const QString &path, const QDateTime &now = QDateTime::currentDateTime());

// The note that tells the user where a damaged file went: "Файл Bankplat.bds повреждён и сохранён
// как Bankplat.bds.bad-20261220-153000".
QString setAsideNote(const QString &shownName, const QString &copyPath);

// Runs read(), which reads the file at path. When it throws and the file is there, the file is
// damaged: it is set aside first, and the error goes on with the note naming the copy after it on a
// line of its own. When no copy can be made, the copy's error takes the note's place and keepFile
// (when given) is set: the file must then not be written over.
void readOrSetAside(const QString &path, const QString &shownName, const std::function<void()> &read,
    bool *keepFile = nullptr);

} // namespace platform
