// SPDX-License-Identifier: GPL-3.0-or-later
// Dated copies of a form file and the thinning of the old ones.
#include "formbackups.h"

#include "platform/filecopy.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace designer {
namespace {

const QString kBak = QStringLiteral(".bak");
const QString kDated = QStringLiteral(".bak-");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// The dated versions of path, oldest first: by their time, then by the number after it.
QStringList versions(const QString &path)
{
    const QFileInfo file(path);
    const QString prefix = file.fileName() + kDated;
    const qsizetype timeEnd = prefix.size() + kTimeFormat.size();
    QList<std::pair<QString, int>> found;
    const QStringList names = file.dir().entryList(QDir::Files);
    for (const QString &name : names) {
        if (name.startsWith(prefix) && name.size() >= timeEnd)
            found.append({ name, name.mid(timeEnd + 1).toInt() });
    }
    std::sort(found.begin(), found.end(), [timeEnd](const auto &a, const auto &b) {
        const int byTime = QStringView(a.first).left(timeEnd).compare(QStringView(b.first).left(timeEnd));
        return byTime != 0 ? byTime < 0 : a.second < b.second;
    });
    QStringList result;
    for (const auto &[name, number] : found)
        result.append(file.dir().filePath(name));
    return result;
}

// A number follows the time when that time is taken, past every number it has, so that a later
// version never sorts before an earlier one of the same second.
QString freeVersionName(const QString &path, const QDateTime &now)
{
    const QString name = path + kDated + now.toString(kTimeFormat);
    int last = 0;
    for (const QString &version : versions(path)) {
        if (version.startsWith(name))
            last = std::max(last, std::max(1, version.mid(name.size() + 1).toInt()));
    }
    return last == 0 ? name : name + u'-' + QString::number(last + 1);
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
