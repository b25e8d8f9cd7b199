// SPDX-License-Identifier: GPL-3.0-or-later
// Listing and reading the help topics.
#include "helptopics.h"

#include "platform/runtimeerror.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace auxiliary {

QList<HelpTopic> listHelpTopics(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        throw platform::RuntimeError(QStringLiteral("Path not found"));
    QStringList names = dir.entryList({ QStringLiteral("*.DCL") }, QDir::Files | QDir::Readable);
    std::sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<HelpTopic> topics;
    topics.reserve(names.size());
    for (const QString &name : std::as_const(names))
        topics.append({ name.chopped(4), dir.filePath(name) });
    return topics;
}

QByteArray readHelpTopic(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::RuntimeError(platform::openErrorMessage(path, false));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw platform::RuntimeError(platform::ioErrorMessage(false));
    return bytes;
}

} // namespace auxiliary
