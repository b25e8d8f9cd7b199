// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT dialog TForm17: computes the VAT contained in the amount and adds its line to the payment purpose.
#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace platform {
class Memo;
class Ui;
struct Locale;
} // namespace platform

namespace Ui {
class TForm17;
}

namespace editor {

class TForm17 : public QDialog {
    Q_OBJECT

public:
    // amount and purpose are the editor's amount in figures and payment purpose; all must outlive the dialog.
    TForm17(const platform::Ui &ui, const platform::Locale &locale, const QLineEdit &amount,
        platform::Memo &purpose, QWidget *parent = nullptr);
    ~TForm17() override;

    // The VAT line shown (Label3).
    QString vatLine() const;

    // Before the dialog opens: the line for the amount shown now, or an empty line when it cannot
    // be computed (its error comes when "Добавить " is pressed), so the dialog always opens.
    void recomputeLine();

    // The amount no longer reads: the line shown is emptied, and the line this dialog added to the
    // payment purpose is taken out again when the purpose still ends with it.
    void withdrawLine();

    void ComboBox1Change();
    void Button1Click();

private:
    QString computedLine() const;

    std::unique_ptr<::Ui::TForm17> m_form;
    const platform::Locale &m_locale;
    const QLineEdit &m_amount;
    platform::Memo &m_purpose;
    QString m_added; // what "Добавить " last added to the purpose, its line break included
};

} // namespace editor
