// SPDX-License-Identifier: GPL-3.0-or-later
// Case-insensitive, component-by-component path resolution under the program directory.
#include "programdir.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString findEntry(const QString &folder, const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return name;
    const QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString resolvePath(const QString &windowsPath)
{
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString result = absolute ? QString() : QStringLiteral(".");
    for (const QString &part : parts) {
        const QString folder = result.isEmpty() ? QStringLiteral("/") : result;
        result = (result.isEmpty() ? QString() : result) + QLatin1Char('/') + findEntry(folder, part);
    }
    if (result.isEmpty())
        return QStringLiteral("/");
    return absolute ? result : result.mid(2);
}

ProgramDir ProgramDir::fromCurrentDirectory()
{
    return ProgramDir(QDir::currentPath());
}

ProgramDir::ProgramDir(const QString &path) : m_path(QDir::cleanPath(QDir(path).absolutePath()))
{
}

QString ProgramDir::file(const QString &relativeWindowsPath) const
{
    QString relative = relativeWindowsPath;
    while (relative.startsWith(QLatin1Char('\\')) || relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return resolvePath(m_path + QLatin1Char('/') + relative);
}

bool ProgramDir::contains(const QString &folder, const QString &path) const
{
    QString cleaned = path;
    cleaned.replace(QLatin1Char('\\'), QLatin1Char('/'));
    cleaned = QDir::cleanPath(QFileInfo(cleaned).absoluteFilePath());
    const QString prefix = m_path + QLatin1Char('/') + folder + QLatin1Char('/');
    return cleaned.startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace platform
