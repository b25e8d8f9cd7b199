// SPDX-License-Identifier: GPL-3.0-or-later
// Modal showing for tests: no event loop; a script the test queued drives the window while it is shown.
#pragma once

#include "modal.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

namespace platform {

// showModal records the window, shows it, runs the next queued script with it (the script types,
// clicks, and usually ends with setModalResult), then hides the window and returns its result.
// A window shown with no script left is closed as by its frame (mrCancel). Scripts are taken in
// the order of showing, so a script may itself open a nested modal window.
class ScriptedModalRunner : public ModalRunner {
public:
    using Script = std::function<void(QWidget *window)>;

    void enqueue(Script script) { m_scripts.push_back(std::move(script)); }
    // A script that only ends the showing with result.
    static Script closeWith(int result);

    int showModal(QWidget *window) override;

    // Every window shown modally, in order (for comparison only; they are not owned).
    const QList<QWidget *> &shown() const { return m_shown; }
    QStringList shownNames() const;
    qsizetype pending() const { return qsizetype(m_scripts.size()); }

private:
    std::deque<Script> m_scripts;
    QList<QWidget *> m_shown;
};

} // namespace platform
