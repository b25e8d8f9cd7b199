// SPDX-License-Identifier: GPL-3.0-or-later
// Modal showing of windows: the window's modal result and the seam that shows a window modally.
//
// A window ends its modal showing with setModalResult(this, mrOk) (or any result); closing it by
// its frame or with close() gives mrCancel. Callers show it with ui.windows().showModal(window),
// which returns the result. Windows are created once and kept: never set Qt::WA_DeleteOnClose.
#pragma once

class QWidget;

namespace platform {

enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};

// Records result; while the window is shown modally a result other than mrNone also closes it,
// unless its close event is refused (then the result goes back to mrNone and it stays open).
void setModalResult(QWidget *window, int result);
// The result recorded so far; a QDialog closed by accept() counts as mrOk.
int modalResult(const QWidget *window);

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows window modally and returns its modal result once it is hidden (mrCancel when none).
    virtual int showModal(QWidget *window) = 0;
};

// For implementations: marks the start and end of a modal showing.
void beginModalShowing(QWidget *window);
int endModalShowing(QWidget *window);

} // namespace platform
