// SPDX-License-Identifier: GPL-3.0-or-later
// Dated copies of a form file and the thinning of the old ones.
#include "formbackups.h"

#include "platform/filecopy.h"

#include <QDir>
#include <QFileInfo>

namespace designer {
namespace {

const QString kBak = QStringLiteral(".bak");
const QString kDated = QStringLiteral(".bak-");

QString freeVersionName(const QString &path, const QDateTime &now)
{
    const QString base = path + kDated + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

// The dated versions of path, oldest first: their names sort as their times.
QStringList versions(const QString &path)
{
    const QFileInfo file(path);
    const QString prefix = file.fileName() + kDated;
    QStringList result;
    const QStringList names = file.dir().entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        if (name.startsWith(prefix))
            result.append(file.dir().filePath(name));
    }
    return result;
}

} // namespace

void keepEarlierForm(const QString &path, bool firstOfRun, const QDateTime &now)
{
    if (!QFileInfo(path).isFile())
        return;
    platform::copyFile(path, freeVersionName(path, now));
    if (firstOfRun)
        platform::copyFile(path, path + kBak);
    const QStringList kept = versions(path);
    for (qsizetype i = 0; i + kKeptVersions < kept.size(); ++i)
        QFile::remove(kept.at(i));
}

} // namespace designer
