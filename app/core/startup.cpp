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
    if (!complete)
        run(helperProgram(dir, executableDir, QStringLiteral("NEW.EXE")), dir.path());
    return present(dir, files.first());
}

QString helperProgram(const platform::ProgramDir &dir, const QString &executableDir, const QString &name)
{
    if (present(dir, name) || executableDir.isEmpty())
        return dir.file(name);
    const QString beside = platform::resolvePath(QDir(executableDir).filePath(name));
    return QFileInfo(beside).isFile() ? beside : dir.file(name);
}

QString userProgramFolder(
    const QString &currentDir, const QString &executableDir, const QString &documentsDir)
{
    // Windows names one folder in any letter case and with either separator.
    const auto normal
        = [](const QString &path) { return QDir::cleanPath(QString(path).replace(u'\\', u'/')); };
    return normal(currentDir).compare(normal(executableDir), Qt::CaseInsensitive) == 0
        ? QDir(documentsDir).filePath(QStringLiteral("Tarnwick"))
        : currentDir;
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
