// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted modal runner of tests.
#include "scriptedmodal.h"

#include <QWidget>

namespace platform {

// Stands in for a modal loop: showModal() brackets the window between beginModalShowing() and
// endModalShowing(), and a queued script runs synchronously in between to set the result.
ScriptedModalRunner::Script ScriptedModalRunner::closeWith(int result)
{
    return [result](QWidget *window) { setModalResult(window, result); };
}

int ScriptedModalRunner::showModal(QWidget *window)
{
    m_shown.append(window);
    beginModalShowing(window);
    window->show();
    if (!m_scripts.empty()) {
        // Moved out and popped before it runs, so a nested showModal() takes the next script, not
        // this one again.
        const Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        script(window);
    }
    return endModalShowing(window);
}

QStringList ScriptedModalRunner::shownNames() const
{
    QStringList names;
    for (const QWidget *window : m_shown)
        names << window->objectName();
    return names;
}

} // namespace platform
