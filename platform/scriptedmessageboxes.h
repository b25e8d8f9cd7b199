// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes for tests: answers come from a queue, every box shown is recorded.
#pragma once

#include "messageboxes.h"
#include "scriptqueue.h"

#include <QStringList>

namespace platform {

struct ShownMessage {
    QString caption;
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    bool operator==(const ShownMessage &) const = default;
};

// With no answer queued a box answers with its default button (mrOk, mrYes, or mrNo for
// YesNoDefaultNo).
class ScriptedMessageBoxes : public MessageBoxes {
public:
    int ask(const QString &caption, const QString &text, Buttons buttons, Icon icon) override;

    void enqueueAnswer(int answer) { m_script.enqueue(answer); }
    const QList<ShownMessage> &shown() const { return m_script.requests(); }
    // The texts of the boxes shown, in order.
    QStringList texts() const;
    qsizetype pending() const { return m_script.pending(); }
    void clear() { m_script.clear(); }

private:
    ScriptQueue<ShownMessage, int> m_script;
};

} // namespace platform
