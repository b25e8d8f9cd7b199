// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the focus back to the window that was active before a modal window, when that one has gone.
#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// Without a window manager nothing else would: the keyboard would go nowhere after the modal window.
class ActiveWindowKeeper {
public:
    ActiveWindowKeeper();
    ~ActiveWindowKeeper();
    ActiveWindowKeeper(const ActiveWindowKeeper &) = delete;
    ActiveWindowKeeper &operator=(const ActiveWindowKeeper &) = delete;

private:
    QPointer<QWidget> m_previous;
};

} // namespace platform
