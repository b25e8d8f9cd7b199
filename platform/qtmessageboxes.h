// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes on the desktop, over QMessageBox with the system's Russian button texts.
#pragma once

#include "messageboxes.h"

namespace platform {

class QtMessageBoxes : public MessageBoxes {
public:
    int ask(const QString &caption, const QString &text, Buttons buttons, Icon icon) override;
};

} // namespace platform
