// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up check of the required data files and the data preparer that fills a new folder.
#pragma once

#include "platform/programdir.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace app {

// "Bankplat.bds", "settebl2.ini", "setyp.ini", "Nalog.bds".
const QStringList &requiredDataFiles();

// How a run of the data preparer ended.
enum class RunOutcome { NotStarted, Finished, StillRunning };

// Starts a program with no arguments in a working directory and waits, bounded, for it to end.
using ProgramRunner = std::function<RunOutcome(const QString &program, const QString &workingDirectory)>;

// The runner the program uses: waits up to waitMs. A program still running then is left to finish
// what it writes; it is not killed.
RunOutcome runAndWait(const QString &program, const QString &workingDirectory, int waitMs);

// What the start-up check found: whether the program can start, and what to tell the user (empty
// when all went well).
struct DataFilesCheck {
    bool ready = false;
    QString message;
};

// When a required file is missing, runs "NEW.EXE" of the program directory (or, when the program
// is installed apart from its data, the one beside its executable) and waits for it, so that a
// fresh folder is filled before it is checked again. The program is ready when "Bankplat.bds" is
// there now. Without it the message names the preparer and the folder it was looked for in, or
// says the preparer did not finish; a preparer that did not finish is reported also when the
// program can start.
DataFilesCheck prepareDataFiles(
    const platform::ProgramDir &dir, const QString &executableDir, const ProgramRunner &run);

// Removes the temporaries that writes interrupted by a kill left in the program's folders (the
// program directory, "Document" and "Chablons"); only those of the files the program writes.
void removeStaleTemporaries(const platform::ProgramDir &dir);

} // namespace app
