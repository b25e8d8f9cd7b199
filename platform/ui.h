// SPDX-License-Identifier: GPL-3.0-or-later
// The user-interface platform one program holds and passes down: the seams and the application title.
//
// DesktopUi (desktopui.h) puts the Qt implementations behind it, ScriptedUi (scriptedui.h) the
// scripted ones that tests drive. Every modal showing, message box, standard dialog, program start,
// document opening, beep and print job goes through one Ui.
#pragma once

#include "dialogs.h"
#include "messageboxes.h"
#include "modal.h"
#include "printer.h"
#include "shell.h"

#include <QString>

namespace platform {

class Ui {
public:
    Ui(ModalRunner &windows, MessageBoxes &messageBoxes, Dialogs &dialogs, Shell &shell, Printer &printer);
    Ui(const Ui &) = delete;
    Ui &operator=(const Ui &) = delete;

    ModalRunner &windows() const { return *m_windows; }
    MessageBoxes &messageBoxes() const { return *m_messageBoxes; }
    Dialogs &dialogs() const { return *m_dialogs; }
    Shell &shell() const { return *m_shell; }
    Printer &printer() const { return *m_printer; }

    // The title of message boxes: the one set, else the application's display name.
    QString applicationTitle() const;
    void setApplicationTitle(const QString &title) { m_title = title; }

    int showModal(QWidget *window) const { return m_windows->showModal(window); }
    // A box with caption (the application title when empty); returns the answer.
    int messageBox(const QString &text, const QString &caption, Buttons buttons, Icon icon) const;
    // The plain message: the text and OK under the application title.
    void showMessage(const QString &text) const;
    // The application's error box: the text, OK and the error icon under the application title.
    void showError(const QString &text) const;
    // Asks before a save replaces the file at path: true when there is none or the user agrees.
    bool mayReplace(const QString &path) const;
    void beep() const { m_shell->beep(); }

private:
    ModalRunner *m_windows;
    MessageBoxes *m_messageBoxes;
    Dialogs *m_dialogs;
    Shell *m_shell;
    Printer *m_printer;
    QString m_title;
};

} // namespace platform
