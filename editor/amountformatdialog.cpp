// SPDX-License-Identifier: GPL-3.0-or-later
// The amount format dialog TForm11.
#include "amountformatdialog.h"

#include "amounttext.h"
#include "ui_amountformatdialog.h"

#include "platform/floatconvert.h"
#include "platform/guard.h"
#include "platform/runtimeerror.h"
#include "workspace/workspace.h"

#include <QRegularExpression>

namespace editor {
namespace {

// The format a list's label names by its digit in parentheses, such as "Полный (2)".
void takeFormat(const QString &label, int &format)
{
    // One digit in parentheses is needed; a label without it leaves format at its earlier value.
    static const QRegularExpression digit(QStringLiteral("\\((\\d)\\)"));
    if (const QRegularExpressionMatch match = digit.match(label); match.hasMatch())
        format = match.captured(1).toInt();
}

} // namespace

TForm11::TForm11(workspace::Workspace &ws, const platform::Ui &ui, QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<::Ui::TForm11>()), m_ws(ws), m_ui(ui)
{
    m_form->setupUi(this);
    // Selected before the signals are connected, so building the dialog does not run
    // ComboChange(). The digits 4, 2 and 2 match the initial values of the members.
    m_form->ComboCop->setCurrentText(QStringLiteral("Полный цифровой (4)"));
    m_form->ComboRub->setCurrentText(QStringLiteral("Полный (2)"));
    m_form->ComboPwr->setCurrentText(QStringLiteral("Полный (2)"));
    for (QComboBox *list : { m_form->ComboCop, m_form->ComboRub, m_form->ComboPwr })
        connect(
            list, &QComboBox::currentIndexChanged, this, platform::guarded(ui, this, &TForm11::ComboChange));
    connect(
        m_form->Button1, &QPushButton::clicked, this, platform::guarded(ui, this, &TForm11::Button1Click));
    connect(m_form->Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where ::Ui::TForm11 is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TForm11::~TForm11() = default;

void TForm11::readFormats()
{
    takeFormat(m_form->ComboCop->currentText(), m_kopeck);
    takeFormat(m_form->ComboRub->currentText(), m_rouble);
    takeFormat(m_form->ComboPwr->currentText(), m_power);
}

void TForm11::ComboChange()
{
    readFormats();
    double amount = 0;
    try {
        amount = platform::strToFloat(m_form->Edit->text(), m_ws.locale.decimalSeparator);
    } catch (const platform::RuntimeError &) {
        // The sample in Memo stays as it was, but the formats read above are kept.
        m_ui.messageBox(QStringLiteral("Введенная сумма не является правильным числом"),
            QStringLiteral("Ошибка"), platform::Buttons::OkCancel, platform::Icon::None);
        return;
    }
    // This is the library's bare text: the "Ноль" and the capital letter that amountInWords() adds
    // are not part of the sample.
    m_form->Memo->setPlainText(kolvarinText(amount, m_kopeck, m_rouble, m_power));
}

void TForm11::Button1Click()
{
    // Read again because ComboChange() may not have run before the button is pressed. Button2
    // rejects the dialog and leaves the settings alone.
    readFormats();
    m_ws.settings.amountFormats = { m_kopeck, m_rouble, m_power };
    accept();
}

} // namespace editor
