// SPDX-License-Identifier: GPL-3.0-or-later
// Listing and reading the help topics.
#include "helptopics.h"

#include "platform/fileerror.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace auxiliary {

// Turns the .DCL files of a folder into a sorted list of names and paths, and reads one of them
// whole. A missing folder or a failed read throws, whereas a folder without topics gives an empty
// list.
QList<HelpTopic> listHelpTopics(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        throw platform::fileError(QStringLiteral("Path not found"), folder, platform::FileAction::Read);
    QStringList names = dir.entryList({ QStringLiteral("*.DCL") }, QDir::Files | QDir::Readable);
    std::sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<HelpTopic> topics;
    topics.reserve(names.size());
    // Takes the four characters of .DCL off the name; the path keeps them.
    for (const QString &name : std::as_const(names))
        topics.append({ name.chopped(4), dir.filePath(name) });
    return topics;
}

QByteArray readHelpTopic(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::openError(path, platform::FileAction::Read);
    QByteArray bytes = file.readAll();
    // readAll() has no way to report a failure itself, hence the check afterwards.
    if (file.error() != QFileDevice::NoError)
        throw platform::ioError(path, platform::FileAction::Read);
    return bytes;
}

} // namespace auxiliary
