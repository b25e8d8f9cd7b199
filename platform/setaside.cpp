// SPDX-License-Identifier: GPL-3.0-or-later
// Dated copies beside a file, never replacing one another.
#include "setaside.h"

#include "filecopy.h"
#include "runtimeerror.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {
namespace {

// Saves a copy of a damaged file beside it before the read error reaches the caller.
// readOrSetAside() runs the reader and, on a RuntimeError, has setAsideDamaged() compare the file
// with its newest "bad" copy and write a new one only if the bytes differ. The error is then
// thrown again with a note about the outcome.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(openErrorMessage(path, false));
    return file.readAll();
}

// The newest earlier copy of that kind: the dated names sort in time order, a "-2" after its moment.
QString newestCopy(const QString &path, const QString &kind)
{
    const QFileInfo info(path);
    QStringList copies = info.dir().entryList(
        { info.fileName() + u'.' + kind + QStringLiteral("-*") }, QDir::Files | QDir::Hidden, QDir::NoSort);
    std::sort(copies.begin(), copies.end());
    return copies.isEmpty() ? QString() : info.dir().filePath(copies.last());
}

} // namespace

QString datedSiblingPath(const QString &path, const QString &kind, const QDateTime &now)
{
    const QString base = path + u'.' + kind + u'-' + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = base;
    // Counting starts at 2 because the name without a suffix is the first copy of that second.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + u'-' + QString::number(n);
    return candidate;
}

QString setAsideDamaged(const QString &path, const QDateTime &now)
{
    const QByteArray damaged = bytesOf(path);
    const QString newest = newestCopy(path, QStringLiteral("bad"));
    // Sizes are compared first, so the earlier copy is read only when it could match.
    if (!newest.isEmpty() && QFileInfo(newest).size() == damaged.size() && bytesOf(newest) == damaged)
        return newest;
    const QString copy = datedSiblingPath(path, QStringLiteral("bad"), now);
    copyFile(path, copy);
    return copy;
}

QString setAsideNote(const QString &shownName, const QString &copyPath)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside shownName stays as
    // text.
    return QStringLiteral("Файл %1 повреждён и сохранён как %2")
        .arg(shownName, QFileInfo(copyPath).fileName());
}

void readOrSetAside(
    const QString &path, const QString &shownName, const std::function<void()> &read, bool *keepFile)
{
    try {
        read();
    } catch (const RuntimeError &error) {
        // With no regular file at path there is nothing to copy, and the original error goes on
        // unchanged.
        if (!QFileInfo(path).isFile())
            throw;
        QString note;
        try {
            note = setAsideNote(shownName, setAsideDamaged(path));
        } catch (const RuntimeError &copyError) {
            // Only ever set to true here, so the caller must initialise the flag to false.
            if (keepFile)
                *keepFile = true;
            note = copyError.message();
        }
        throw RuntimeError(error.message() + u'\n' + note);
    }
}

} // namespace platform
