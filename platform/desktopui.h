// SPDX-License-Identifier: GPL-3.0-or-later
// The Ui of the running program: Qt modal showing, message boxes, dialogs, shell and QPrinter.
#pragma once

#include "qtdialogs.h"
#include "qtmessageboxes.h"
#include "qtmodal.h"
#include "qtprinter.h"
#include "qtshell.h"
#include "ui.h"

namespace platform {

namespace detail {
// Built before the Ui base that refers to them.
struct DesktopParts {
    QtModalRunner m_desktopWindows;
    QtMessageBoxes m_desktopBoxes;
    QtDialogs m_desktopDialogs;
    QtShell m_desktopShell;
    QtPrinter m_desktopPrinter;
};
} // namespace detail

class DesktopUi : private detail::DesktopParts, public Ui {
public:
    DesktopUi() : Ui(m_desktopWindows, m_desktopBoxes, m_desktopDialogs, m_desktopShell, m_desktopPrinter) { }

    QtPrinter &qtPrinter() { return m_desktopPrinter; }
};

} // namespace platform
