// SPDX-License-Identifier: GPL-3.0-or-later
// Case-insensitive, component-by-component path resolution under the program directory.
#include "programdir.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {
namespace {

#ifdef Q_OS_WIN
// The file system finds a name in any letter case; the spelling on disk is that of its entry.
QString findEntry(const QString &folder, const QString &name)
{
    // These two name steps in the tree, not entries to look up, so they pass through unchanged.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return name;
    const QString path = QDir::toNativeSeparators(QDir(folder).filePath(name));
    WIN32_FIND_DATAW entry;
    const HANDLE found = FindFirstFileW(reinterpret_cast<const wchar_t *>(path.utf16()), &entry);
    if (found == INVALID_HANDLE_VALUE)
        return name;
    FindClose(found);
    return QString::fromWCharArray(entry.cFileName);
}

// The root a path starts from, kept as written: "/", "C:/" or "//server/share/".
qsizetype rootLength(const QString &path)
{
    // "C:/x" has the root "C:/" (3), while "C:x" has only "C:" (2).
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        return path.size() > 2 && path.at(2) == QLatin1Char('/') ? 3 : 2;
    // For "//server/share/x" the separators after the server and the share are at 8 and 14, so the
    // root is the first 15 characters. Without a separator after the share, the whole path is the
    // root and no component is looked up.
    if (path.startsWith(QLatin1String("//"))) {
        const qsizetype share = path.indexOf(QLatin1Char('/'), 2);
        const qsizetype end = share < 0 ? -1 : path.indexOf(QLatin1Char('/'), share + 1);
        return end < 0 ? path.size() : end + 1;
    }
    return path.startsWith(QLatin1Char('/')) ? 1 : 0;
}
#else
QString findEntry(const QString &folder, const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return name;
    const QDir dir(folder);
    // An exact match wins over entries that differ only in case, and it spares listing the folder.
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    // A name with no match keeps its spelling, so a path to a new file still resolves.
    return name;
}

qsizetype rootLength(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) ? 1 : 0;
}
#endif

} // namespace

// Builds the result from the left, looking each component up in the folder resolved so far:
// "document\book1.ptd" first finds "Document" in the current directory, then "Book1.ptd" inside
// "Document".
QString resolvePath(const QString &windowsPath)
{
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype root = rootLength(path);
    QString result = path.left(root);
    // Empty parts are skipped, so doubled separators collapse and a trailing one is dropped.
    const QStringList parts = path.mid(root).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // Only the lookup uses "."; a relative path stays relative in the result.
        const QString folder = result.isEmpty() ? QStringLiteral(".") : result;
        if (!result.isEmpty() && !result.endsWith(QLatin1Char('/')))
            result += QLatin1Char('/');
        result += findEntry(folder, part);
    }
    return result;
}

ProgramDir ProgramDir::fromCurrentDirectory()
{
    return ProgramDir(QDir::currentPath());
}

// contains() compares against this text as a prefix, so it has to be absolute and free of "." and
// ".." components.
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
    // Cleaning removes ".." before the comparison, so "Document/../x" does not count as inside
    // "Document". A relative path is taken from the process's current directory, not from m_path.
    cleaned = QDir::cleanPath(QFileInfo(cleaned).absoluteFilePath());
    // The closing separator keeps "Document2/x" from matching the folder "Document"; the folder
    // itself does not match either.
    const QString prefix = m_path + QLatin1Char('/') + folder + QLatin1Char('/');
    return cleaned.startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace platform
