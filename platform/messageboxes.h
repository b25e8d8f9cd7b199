// SPDX-License-Identifier: GPL-3.0-or-later
// The message box seam: a text, a caption, a set of buttons and an icon; the answer is a modal result.
#pragma once

#include "modal.h"

#include <QString>

namespace platform {

// YesNoDefaultNo: "Да" and "Нет" with "Нет" the default, for a question whose safe answer is no.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class Icon { None, Information, Warning, Error, Question };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box modally; returns mrOk, mrCancel, mrYes or mrNo. A box closed without a
    // button answers mrCancel (mrNo for Yes/No).
    virtual int ask(const QString &caption, const QString &text, Buttons buttons, Icon icon) = 0;
};

} // namespace platform
