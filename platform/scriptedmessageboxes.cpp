// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted message boxes of tests.
#include "scriptedmessageboxes.h"

namespace platform {

// Answers each box from the script queue and records its caption, text, buttons and icon on the
// way; texts() reads the texts back from that record. The fallback is worked out on every call,
// but take() returns it only when the queue is empty.
int ScriptedMessageBoxes::ask(const QString &caption, const QString &text, Buttons buttons, Icon icon)
{
    const bool yesFirst = buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel;
    const int answer = buttons == Buttons::YesNoDefaultNo ? int(mrNo) : yesFirst ? int(mrYes) : int(mrOk);
    return m_script.take({ caption, text, buttons, icon }, answer);
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList result;
    for (const ShownMessage &message : shown())
        result << message.text;
    return result;
}

} // namespace platform
