// SPDX-License-Identifier: GPL-3.0-or-later
// A shell for tests: records started programs, opened documents and beeps, starts nothing.
#pragma once

#include "shell.h"

#include <QList>

namespace platform {

class ScriptedShell : public Shell {
public:
    struct Call {
        QString target;
        QString workingDirectory;
        bool operator==(const Call &) const = default;
    };

    bool startProgram(const QString &program, const QString &workingDirectory) override;
    bool openDocument(const QString &fileOrAddress, const QString &workingDirectory) override;
    void beep() override { ++m_beeps; }

    // What the next starts and opens report (true unless set).
    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }

    const QList<Call> &startedPrograms() const { return m_started; }
    const QList<Call> &openedDocuments() const { return m_opened; }
    int beeps() const { return m_beeps; }
    // Forgets the calls and beeps recorded so far.
    void clear();

private:
    QList<Call> m_started;
    QList<Call> m_opened;
    int m_beeps = 0;
    bool m_succeeds = true;
};

} // namespace platform
