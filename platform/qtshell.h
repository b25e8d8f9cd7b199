// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop shell: programs start detached, documents and addresses open with the desktop's handler.
#pragma once

#include "shell.h"

namespace platform {

class QtShell : public Shell {
public:
    bool startProgram(const QString &program, const QString &workingDirectory) override;
    bool openDocument(const QString &fileOrAddress, const QString &workingDirectory) override;
    void beep() override;
};

} // namespace platform
