// SPDX-License-Identifier: GPL-3.0-or-later
// A window's modal result, kept as a dynamic property of the window.
#include "modal.h"

#include <QDialog>
#include <QVariant>

namespace platform {
namespace {

// Keeps the modal result and a showing flag on the window itself. beginModalShowing resets the
// result and sets the flag, setModalResult closes the window while the flag is set, and
// endModalShowing clears it and returns the answer.
constexpr char kResult[] = "platformModalResult";
constexpr char kShowing[] = "platformModalShowing";

} // namespace

void setModalResult(QWidget *window, int result)
{
    window->setProperty(kResult, result);
    if (result == mrNone || !window->property(kShowing).toBool())
        return;
    // The result is stored before close(), so a close event handler can already read it.
    if (!window->close())
        window->setProperty(kResult, int(mrNone));
}

int modalResult(const QWidget *window)
{
    const int result = window->property(kResult).toInt();
    if (result == mrNone) {
        if (const auto *dialog = qobject_cast<const QDialog *>(window);
            dialog && dialog->result() == QDialog::Accepted)
            return mrOk;
    }
    return result;
}

void beginModalShowing(QWidget *window)
{
    window->setProperty(kResult, int(mrNone));
    // modalResult takes Accepted for mrOk, so one left from an earlier showing would answer for
    // this one.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->setResult(QDialog::Rejected);
    window->setProperty(kShowing, true);
}

int endModalShowing(QWidget *window)
{
    window->setProperty(kShowing, false);
    if (window->isVisible())
        window->hide();
    const int result = modalResult(window);
    return result == mrNone ? int(mrCancel) : result;
}

} // namespace platform
