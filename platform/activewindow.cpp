// Gives the focus back to the window that was active before a modal window.
#include "activewindow.h"

#include <QApplication>

namespace platform {

ActiveWindowKeeper::ActiveWindowKeeper() : m_previous(QApplication::activeWindow()) {}

ActiveWindowKeeper::~ActiveWindowKeeper()
{
    if (m_previous && m_previous->isVisible())
        m_previous->activateWindow();
}

} // namespace platform
