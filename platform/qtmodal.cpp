// SPDX-License-Identifier: GPL-3.0-or-later
// Application-modal showing with a local event loop.
#include "qtmodal.h"

#include "activewindow.h"

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace platform {
namespace {

// Ends the loop when the window hides, whatever hid it.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop &loop) : m_loop(loop) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        // The event is only observed; the window still receives it.
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &m_loop;
};

} // namespace

int QtModalRunner::showModal(QWidget *window)
{
    const ActiveWindowKeeper keeper;
    beginModalShowing(window);
    // Remembered so that the window gets its own modality back after the loop.
    const Qt::WindowModality modality = window->windowModality();
    // Set before show(), because Qt does not apply a new modality to a window already visible.
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(loop);
    window->installEventFilter(&watcher);
    window->show();
    window->raise();
    window->activateWindow();
    // If the window hid again while being shown, quit() came before the loop ran and had no
    // effect; exec() would then wait for a hide that is already past.
    if (window->isVisible())
        loop.exec(QEventLoop::DialogExec);
    window->removeEventFilter(&watcher);
    const int result = endModalShowing(window);
    window->setWindowModality(modality);
    return result;
}

} // namespace platform
