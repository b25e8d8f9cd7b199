// SPDX-License-Identifier: GPL-3.0-or-later
// The shell seam: starting programs and opening documents without waiting, and the system beep.
#pragma once

#include <QString>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;

    // Starts the program (a Windows-style path; "X.EXE" also finds "X") with no arguments in
    // workingDirectory and does not wait; false when it could not be started.
    virtual bool startProgram(const QString &program, const QString &workingDirectory) = 0;
    // Opens a file with the program the desktop associates with it, or an address ("http://…",
    // "mailto:…") with the default handler, and does not wait; false when nothing could open it.
    virtual bool openDocument(const QString &fileOrAddress, const QString &workingDirectory = QString()) = 0;
    // The system's default beep.
    virtual void beep() = 0;
};

} // namespace platform
