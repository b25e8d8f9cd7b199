// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's amount entry: the amount in figures, its words and its final form, and the VAT command.
#include "editorwindow.h"

#include "amounttext.h"
#include "requisitemarks.h"
#include "ui_editorwindow.h"
#include "vatdialog.h"

#include "platform/guard.h"
#include "requisites/amount.h"
#include "workspace/workspace.h"

#include <QFocusEvent>
#include <QScopeGuard>

namespace editor {

void TForm2::connectAmountReactions()
{
    connect(
        m_form->Edit12, &QLineEdit::textChanged, this, platform::guarded(m_ui, this, &TForm2::Edit12Change));
    m_form->Edit12->installEventFilter(this);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the field for another control of the window, not a switch to another window.
    if (watched == m_form->Edit12 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            platform::runGuarded(m_ui, [this] { Edit12Exit(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

// The modified flag comes with the change tracking of the field; here every point typed becomes
// the decimal separator.
void TForm2::Edit12Change()
{
    const QChar separator = m_ws.locale.decimalSeparator;
    QLineEdit *field = m_form->Edit12;
    const qsizetype point = field->text().indexOf(u'.');
    if (separator == u'.' || point < 0)
        return;
    const int caret = field->cursorPosition();
    QString text = field->text();
    text[point] = separator;
    field->setText(text);
    field->setCursorPosition(caret);
}

bool TForm2::cutAmountField()
{
    QLineEdit *field = m_form->Edit12;
    if (field->text().isEmpty())
        return false;
    field->setText(cutAtEquals(field->text()));
    return true;
}

void TForm2::Edit12Exit()
{
    if (cutAmountField()) {
        // Digit groups as Russians write them ("10 000,00") are read, and the field keeps the digits.
        QLineEdit *field = m_form->Edit12;
        field->setText(requisites::withoutDigitGroups(field->text()));
        field->setText(roundedToKopecks(field->text(), m_ws.locale.decimalSeparator));
    }
    // The mark follows the field as it is left, also when its amount does not read.
    const auto recheck = qScopeGuard([this] { m_requisiteMarks->check(); });
    AmountToWords();
    NormaliseAmountField();
}

void TForm2::AmountToWords()
{
    if (!cutAmountField())
        return;
    const QString figures = m_form->Edit12->text();
    if (!requisites::amountInKopecks(figures)) {
        // Words and a VAT line of an earlier amount would be saved beside figures they do not name.
        m_form->Memo5->clear();
        vatDialog().withdrawLine();
    }
    const qint64 kopecks = amountOfField(figures);
    m_form->Memo5->setText(amountInWords(double(kopecks) / 100, m_ws.settings.amountFormats));
}

void TForm2::NormaliseAmountField()
{
    if (cutAmountField())
        m_form->Edit12->setText(normalisedAmount(m_form->Edit12->text()));
}

TForm17 &TForm2::vatDialog()
{
    if (!m_vatDialog)
        m_vatDialog = std::make_unique<TForm17>(m_ui, m_ws.locale, *m_form->Edit12, *m_form->Memo6, this);
    return *m_vatDialog;
}

void TForm2::Button5Click()
{
    if (!isVisible())
        return;
    if (m_form->Edit12->text().isEmpty()) {
        m_ui.showMessage(QStringLiteral("Введите суммы к оплате"));
        m_form->Edit12->setFocus();
        return;
    }
    // The line is computed for the amount of this document, not the one of the last opening.
    TForm17 &vat = vatDialog();
    vat.recomputeLine();
    m_ui.showModal(&vat);
}

} // namespace editor
