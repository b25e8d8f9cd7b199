// SPDX-License-Identifier: GPL-3.0-or-later
// The bundle of seams and the application title.
#include "ui.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace platform {

// Holds pointers to the five seams without owning them, so they must outlive the Ui.
// showMessage(), showError() and mayReplace() all go through messageBox(), which fills in the
// caption and passes the box to the MessageBoxes seam.
Ui::Ui(ModalRunner &windows, MessageBoxes &messageBoxes, Dialogs &dialogs, Shell &shell, Printer &printer)
    : m_windows(&windows), m_messageBoxes(&messageBoxes), m_dialogs(&dialogs), m_shell(&shell),
      m_printer(&printer)
{
}

QString Ui::applicationTitle() const
{
    // Tests for null, not empty: a title set to a non-null empty string is used as it is.
    return m_title.isNull() ? QGuiApplication::applicationDisplayName() : m_title;
}

int Ui::messageBox(const QString &text, const QString &caption, Buttons buttons, Icon icon) const
{
    return m_messageBoxes->ask(caption.isEmpty() ? applicationTitle() : caption, text, buttons, icon);
}

void Ui::showMessage(const QString &text) const
{
    messageBox(text, QString(), Buttons::Ok, Icon::None);
}

void Ui::showError(const QString &text) const
{
    messageBox(text, QString(), Buttons::Ok, Icon::Error);
}

bool Ui::mayReplace(const QString &path) const
{
    // The box appears only when something exists at path, and any answer but mrYes means no.
    return !QFileInfo::exists(path)
        || messageBox(QStringLiteral("Файл \"%1\" уже существует. Заменить его?")
                          .arg(QDir::toNativeSeparators(path)),
               QString(), Buttons::YesNo, Icon::Question)
        == mrYes;
}

} // namespace platform
