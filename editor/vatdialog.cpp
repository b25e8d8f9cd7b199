// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT dialog TForm17.
#include "vatdialog.h"

#include "platform/memo.h"
#include "ui_vatdialog.h"
#include "vatline.h"

#include "platform/guard.h"
#include "platform/locale.h"
#include "platform/runtimeerror.h"

#include <QLineEdit>

namespace editor {

// Shows the VAT line for the editor's amount and the rate in the box, and adds it to the payment
// purpose. recomputeLine turns a RuntimeError into an empty line, while ComboBox1Change and
// Button1Click let it out to platform::guarded. Button1Click notes in m_added what it put in, so
// that withdrawLine can take it out again.
TForm17::TForm17(const platform::Ui &ui, const platform::Locale &locale, const QLineEdit &amount,
    platform::Memo &purpose, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_form(std::make_unique<::Ui::TForm17>()), m_locale(locale), m_amount(amount), m_purpose(purpose)
{
    m_form->setupUi(this);
    m_form->ComboBox1->addItems(vatRates());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_form->ComboBox1, &QComboBox::editTextChanged, this,
        platform::guarded(ui, this, &TForm17::ComboBox1Change));
    connect(
        m_form->Button1, &QPushButton::clicked, this, platform::guarded(ui, this, &TForm17::Button1Click));
    connect(m_form->Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TForm17::~TForm17() = default;

QString TForm17::vatLine() const
{
    return m_form->Label3->text();
}

QString TForm17::computedLine() const
{
    // The qualifier is needed because the member vatLine() hides the free function. An amount of
    // 122 at rate 22 gives 122 / 122 * 22 = 22 of VAT.
    return editor::vatLine(m_amount.text(), m_form->ComboBox1->currentText(), m_locale.decimalSeparator);
}

void TForm17::recomputeLine()
{
    try {
        m_form->Label3->setText(computedLine());
    } catch (const platform::RuntimeError &) {
        m_form->Label3->clear();
    }
}

void TForm17::ComboBox1Change()
{
    if (m_amount.text().isEmpty())
        return;
    m_form->Label3->setText(computedLine());
}

void TForm17::Button1Click()
{
    // An error thrown here leaves the purpose unchanged and the dialog open.
    if (vatLine().isEmpty())
        m_form->Label3->setText(computedLine());
    const QString before = m_purpose.text();
    if (m_form->CheckBox1->isChecked()) {
        m_purpose.appendPlainText(vatLine());
    } else {
        m_purpose.moveCursor(QTextCursor::End);
        m_purpose.insertPlainText(vatLine());
    }
    const QString after = m_purpose.text();
    // If the old text is no longer the start of the new one, nothing is noted and withdrawLine
    // leaves the purpose alone.
    m_added = after.startsWith(before) ? after.mid(before.size()) : QString();
    accept();
}

void TForm17::withdrawLine()
{
    m_form->Label3->clear();
    const QString purpose = m_purpose.text();
    if (!m_added.isEmpty() && purpose.endsWith(m_added))
        m_purpose.setText(purpose.chopped(m_added.size()));
    m_added.clear();
}

} // namespace editor
