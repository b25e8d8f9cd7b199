// SPDX-License-Identifier: GPL-3.0-or-later
// Checking and preparing the program directory's data files.
#include "startup.h"

#include "platform/filewrites.h"

#include <QDir>
#include <QFileInfo>

namespace app {
namespace {

bool present(const platform::ProgramDir &dir, const QString &name)
{
    return QFileInfo(dir.file(name)).isFile();
}

} // namespace

const QStringList &requiredDataFiles()
{
    static const QStringList files = { QStringLiteral("Bankplat.bds"), QStringLiteral("settebl2.ini"),
        QStringLiteral("setyp.ini"), QStringLiteral("Nalog.bds") };
    return files;
}

bool prepareDataFiles(const platform::ProgramDir &dir, const QString &executableDir, const ProgramRunner &run)
{
    const QStringList &files = requiredDataFiles();
    const bool complete
        = std::all_of(files.begin(), files.end(), [&](const QString &f) { return present(dir, f); });
    if (!complete) {
        const QString preparer = QStringLiteral("NEW.EXE");
        const bool beside = !present(dir, preparer) && !executableDir.isEmpty()
            && QFileInfo(platform::resolvePath(QDir(executableDir).filePath(preparer))).isFile();
        run(beside ? platform::resolvePath(QDir(executableDir).filePath(preparer)) : dir.file(preparer),
            dir.path());
    }
    return present(dir, files.first());
}

void removeStaleTemporaries(const platform::ProgramDir &dir)
{
    // Settings, tables, registers and their copies, book records, templates, the print form, and
    // the designer's and the report's files.
    const QStringList written = { QStringLiteral("ini"), QStringLiteral("bds"), QStringLiteral("ptd"),
        QStringLiteral("iptd"), QStringLiteral("bad"), QStringLiteral("bok"), QStringLiteral("dec"),
        QStringLiteral("frd"), QStringLiteral("tmp"), QStringLiteral("doc") };
    for (const QString &folder : { QString(), QStringLiteral("Document"), QStringLiteral("Chablons") })
        platform::removeStaleTemporaries(folder.isEmpty() ? dir.path() : dir.file(folder), written);
}

} // namespace app
