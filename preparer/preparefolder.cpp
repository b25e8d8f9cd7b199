// SPDX-License-Identifier: GPL-3.0-or-later
// The default data files compiled into NEW.EXE, written into a program folder without overwriting.
#include "preparefolder.h"

#include "platform/fileerror.h"
#include "platform/programdir.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// Resources of a static library are registered by name from the global namespace.
static void initDataResources()
{
    Q_INIT_RESOURCE(data);
}

namespace preparer {
namespace {

const QString resourceRoot = QStringLiteral(":/data");

void makeFolder(const QString &path, QStringList &created)
{
    if (QFileInfo(path).isDir())
        return;
    if (!QDir().mkpath(path))
        throw platform::openError(path, platform::FileAction::Write);
    created.append(path);
}

// Creates the file exclusively, so that even a file appearing meanwhile is never replaced.
void writeNewFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw platform::openError(path, platform::FileAction::Write);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const bool full = file.error() == QFileDevice::ResourceError;
        file.close();
        file.remove();
        throw full ? platform::fileError(QStringLiteral("Disk full"), path, platform::FileAction::Write)
                   : platform::ioError(path, platform::FileAction::Write);
    }
}

} // namespace

QStringList prepareProgramFolder(const QString &dir)
{
    initDataResources();
    const platform::ProgramDir programDir(dir);
    QStringList created;
    makeFolder(programDir.file(QStringLiteral("Document")), created);

    QDirIterator it(resourceRoot, QDir::Files, QDirIterator::Subdirectories);
    QStringList names;
    while (it.hasNext())
        names.append(it.next().mid(resourceRoot.size() + 1));
    names.sort();
    for (const QString &name : names) {
        const QString target = programDir.file(name);
        if (QFileInfo::exists(target))
            continue;
        makeFolder(QFileInfo(target).path(), created);
        QFile source(resourceRoot + QLatin1Char('/') + name);
        if (!source.open(QIODevice::ReadOnly))
            throw platform::fileError(
                QStringLiteral("File not found"), source.fileName(), platform::FileAction::Read);
        writeNewFile(target, source.readAll());
        created.append(target);
    }
    return created;
}

} // namespace preparer
