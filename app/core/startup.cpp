// SPDX-License-Identifier: GPL-3.0-or-later
// Checking and preparing the program directory's data files.
#include "startup.h"

#include "platform/filewrites.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <memory>

namespace app {
namespace {

// Judges from the files in the program's directory whether the program can start, and tries once
// to fill the gap when it cannot. prepareDataFiles looks for every required file, starts the
// preparer through the runner it is given when one is missing, then looks again, this time for the
// first listed file alone. It shows nothing itself: the flag and the message go back to the
// caller. Only presence counts, not content, and a folder of the same name does not pass. Clearing
// out temporaries is a separate step that shares no state with the check.
bool present(const platform::ProgramDir &dir, const QString &name)
{
    return QFileInfo(dir.file(name)).isFile();
}

} // namespace

// The order matters: prepareDataFiles takes the first entry as the file the program cannot start
// without.
const QStringList &requiredDataFiles()
{
    static const QStringList files = { QStringLiteral("Bankplat.bds"), QStringLiteral("settebl2.ini"),
        QStringLiteral("setyp.ini"), QStringLiteral("Nalog.bds") };
    return files;
}

RunOutcome runAndWait(const QString &program, const QString &workingDirectory, int waitMs)
{
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(workingDirectory);
    process->start(program, {});
    // This wait has Qt's own default limit and is not counted in waitMs.
    if (!process->waitForStarted())
        return RunOutcome::NotStarted;
    // A crash or an error exit counts as Finished too, so the caller has to judge the run by the
    // files it left.
    if (process->waitForFinished(waitMs))
        return RunOutcome::Finished;
    // Destroying a QProcess kills its program, which would leave the files it writes half written:
    // it is kept, and not destroyed at exit either.
    static auto *stillRunning = new QList<QProcess *>;
    stillRunning->append(process.release());
    return RunOutcome::StillRunning;
}

DataFilesCheck prepareDataFiles(
    const platform::ProgramDir &dir, const QString &executableDir, const ProgramRunner &run)
{
    const QStringList &files = requiredDataFiles();
    const bool complete
        = std::all_of(files.begin(), files.end(), [&](const QString &f) { return present(dir, f); });
    if (complete)
        return { true, QString() };
    const QString preparer = QStringLiteral("NEW.EXE");
    // A preparer in the data folder wins over the one beside the executable. When neither exists,
    // program still points into the data folder, and that is the folder the message names.
    const bool beside = !present(dir, preparer) && !executableDir.isEmpty()
        && QFileInfo(platform::resolvePath(QDir(executableDir).filePath(preparer))).isFile();
    const QString program
        = beside ? platform::resolvePath(QDir(executableDir).filePath(preparer)) : dir.file(preparer);
    const QString folder = QDir::toNativeSeparators(QFileInfo(program).absolutePath());
    // The working directory is the data folder even when the preparer lies elsewhere, so relative
    // file names it uses resolve there.
    const RunOutcome outcome = run(program, dir.path());
    // Looked up whatever the outcome was: if only "Nalog.bds" was missing and the preparer did not
    // start, the program is still ready and no message is given.
    const bool ready = present(dir, files.first());
    if (outcome == RunOutcome::StillRunning) {
        QString message = QStringLiteral("Программа подготовки данных %1 (папка %2) не закончила работу за "
                                         "отведенное время и продолжает ее.")
                              .arg(preparer, folder);
        if (!ready)
            message += QStringLiteral(" Без файла %1 программа не запускается: запустите ее снова, когда %2 "
                                      "закончит работу.")
                           .arg(files.first(), preparer);
        return { ready, message };
    }
    if (ready)
        return { true, QString() };
    const QString reason = QFileInfo(program).isFile()
        ? QStringLiteral("Программа подготовки данных %1 в папке %2 не создала файл %3.")
        : QStringLiteral("Не найдена программа подготовки данных %1 в папке %2, которая создает файл %3.");
    // The three values are filled in by one call, so a folder name that itself contains "%3" is
    // not expanded again.
    return { false,
        reason.arg(preparer, folder, files.first()) + QStringLiteral(" Без него программа не запускается.") };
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
