// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the focus back to the window that was active before a modal window.
#include "activewindow.h"

#include <QApplication>

namespace platform {
namespace {

// The window a keeper last gave the focus back to. The window system activates it later, so a modal
// window opened at once after another (the book dialog, then the editor) finds no active window yet.
QPointer<QWidget> &focusGivenBack()
{
    static QPointer<QWidget> window;
    return window;
}

bool isShown(const QWidget *window)
{
    return window && window->isVisible();
}

} // namespace

ActiveWindowKeeper::ActiveWindowKeeper() : m_previous(QApplication::activeWindow())
{
    if (!isShown(m_previous))
        m_previous = focusGivenBack();
}

ActiveWindowKeeper::~ActiveWindowKeeper()
{
    if (!isShown(m_previous))
        return;
    m_previous->activateWindow();
    focusGivenBack() = m_previous;
}

} // namespace platform
