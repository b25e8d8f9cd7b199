// SPDX-License-Identifier: GPL-3.0-or-later
// QMessageBox with the buttons and icons of the platform's message boxes.
#include "qtmessageboxes.h"

#include "activewindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace platform {
namespace {

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    // Reached for Icon::None and for a value outside the enumeration.
    return QMessageBox::NoIcon;
}

// The order matters: ask() makes the first button the default, or the last one for YesNoDefaultNo,
// so "Нет" has to stay last in that pair.
std::vector<std::pair<int, QString>> buttonsOf(Buttons buttons)
{
    const std::pair<int, QString> ok { mrOk, QStringLiteral("OK") },
        cancel { mrCancel, QStringLiteral("Отмена") }, yes { mrYes, QStringLiteral("Да") },
        no { mrNo, QStringLiteral("Нет") };
    switch (buttons) {
    case Buttons::OkCancel:
        return { ok, cancel };
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        return { yes, no };
    case Buttons::YesNoCancel:
        return { yes, no, cancel };
    case Buttons::Ok:
        break;
    }
    return { ok };
}

// Roles let Qt place the buttons in the platform's order and find the one Escape stands for. They
// do not decide the answer, which ask() finds by the button itself.
QMessageBox::ButtonRole roleOf(int answer)
{
    switch (answer) {
    case mrOk:
    case mrYes:
        return QMessageBox::AcceptRole;
    case mrNo:
        return QMessageBox::NoRole;
    default:
        return QMessageBox::RejectRole;
    }
}

} // namespace

int QtMessageBoxes::ask(const QString &caption, const QString &text, Buttons buttons, Icon icon)
{
    const ActiveWindowKeeper keeper;
    QMessageBox box(qtIcon(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    // Pairs each button with its answer, since the value exec() returns for custom buttons does
    // not tell which answer was given.
    std::vector<std::pair<QAbstractButton *, int>> answers;
    for (const auto &[answer, label] : buttonsOf(buttons))
        answers.emplace_back(box.addButton(label, roleOf(answer)), answer);
    const bool defaultNo = buttons == Buttons::YesNoDefaultNo;
    // The list is never empty, because buttonsOf() falls back to a single OK button.
    box.setDefaultButton(qobject_cast<QPushButton *>((defaultNo ? answers.back() : answers.front()).first));
    box.exec();
    for (const auto &[button, answer] : answers) {
        if (box.clickedButton() == button)
            return answer;
    }
    // Reached when no listed button was clicked. Both yes/no sets answer mrNo, having no cancel
    // button; the others answer mrCancel, even the set with OK alone.
    return buttons == Buttons::YesNo || defaultNo ? int(mrNo) : int(mrCancel);
}

} // namespace platform
