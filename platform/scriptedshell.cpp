// SPDX-License-Identifier: GPL-3.0-or-later
// The recording shell of tests.
#include "scriptedshell.h"

namespace platform {

// Records each program start and document opening in its own list and returns the preset outcome,
// so a call that reports failure is recorded too.
bool ScriptedShell::startProgram(const QString &program, const QString &workingDirectory)
{
    m_started.append({ program, workingDirectory });
    return m_succeeds;
}

bool ScriptedShell::openDocument(const QString &fileOrAddress, const QString &workingDirectory)
{
    m_opened.append({ fileOrAddress, workingDirectory });
    return m_succeeds;
}

// m_succeeds is kept, so a shell set to fail still fails afterwards.
void ScriptedShell::clear()
{
    m_started.clear();
    m_opened.clear();
    m_beeps = 0;
}

} // namespace platform
