// SPDX-License-Identifier: GPL-3.0-or-later
// The tax period composer's radio and list logic.
#include "taxperioddialog.h"

#include "taxperiod.h"
#include "ui_taxperioddialog.h"

#include "platform/guard.h"
#include "platform/modal.h"

#include <QDate>
#include <QEvent>

namespace editor {

// Composes a tax period from seven radios, their lists, a year and a date. A change to a list or
// the date goes through checkRadio, which picks the matching radio and recomputes; a new year only
// recomputes. Label1Click copies the controls into a TaxPeriodChoice and shows composeTaxPeriod's
// text in Edit2. The editor's field stays untouched until Button1Click copies that text into it.
TForm19::TForm19(const platform::Ui &ui, QLineEdit &period, const QDate &today, QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<::Ui::TForm19>()), m_period(period)
{
    m_form->setupUi(this);
    // These starting values are set before the signals are connected, so none of them checks a
    // radio.
    m_form->SpinEdit1->setValue(today.year());
    m_form->DateEdit1->setDate(today);
    m_form->ComboBox5->setCurrentIndex(-1);
    // setChecked does not emit clicked, so checkRadio can set the radios without being called
    // again.
    for (QRadioButton *radio : radios())
        connect(radio, &QRadioButton::clicked, this, [this, radio] { checkRadio(radio); });
    const auto checksOnChange = [this](QComboBox *list, QRadioButton *radio) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, radio] { checkRadio(radio); });
    };
    checksOnChange(m_form->ComboBox4, m_form->RadioButton1);
    checksOnChange(m_form->ComboBox1, m_form->RadioButton1);
    checksOnChange(m_form->ComboBox5, m_form->RadioButton2);
    checksOnChange(m_form->ComboBox2, m_form->RadioButton5);
    checksOnChange(m_form->ComboBox3, m_form->RadioButton6);
    connect(m_form->DateEdit1, &QDateEdit::dateChanged, this, [this] { checkRadio(m_form->RadioButton9); });
    // Five kinds share the year, so changing it recomputes the text and keeps the checked radio.
    connect(m_form->SpinEdit1, &QSpinBox::valueChanged, this, &TForm19::Label1Click);
    connect(m_form->Label1, &QLabel::linkActivated, this, &TForm19::Label1Click);
    m_form->RadioButton1->installEventFilter(this);
    connect(
        m_form->Button1, &QPushButton::clicked, this, platform::guarded(ui, this, &TForm19::Button1Click));
    connect(m_form->Button2, &QPushButton::clicked, this,
        [this] { platform::setModalResult(this, platform::mrCancel); });
    connect(m_form->Button3, &QPushButton::clicked, this,
        [this] { emit helpRequested(QStringLiteral("\\help\\Налоговый период.DCL")); });
}

TForm19::~TForm19() = default;

QList<QRadioButton *> TForm19::radios() const
{
    return { m_form->RadioButton1, m_form->RadioButton2, m_form->RadioButton5, m_form->RadioButton6,
        m_form->RadioButton7, m_form->RadioButton8, m_form->RadioButton9 };
}

void TForm19::checkRadio(QRadioButton *radio)
{
    // composeTaxPeriod lets a later checked kind replace an earlier one: with RadioButton2 and
    // RadioButton5 both checked, the quarter would hide the month.
    for (QRadioButton *other : radios())
        other->setChecked(other == radio);
    Label1Click();
}

void TForm19::Label1Click()
{
    TaxPeriodChoice choice;
    choice.decade = m_form->RadioButton1->isChecked();
    choice.month = m_form->RadioButton2->isChecked();
    choice.quarter = m_form->RadioButton5->isChecked();
    choice.halfYear = m_form->RadioButton6->isChecked();
    choice.year = m_form->RadioButton7->isChecked();
    choice.zero = m_form->RadioButton8->isChecked();
    choice.date = m_form->RadioButton9->isChecked();
    choice.decadeIndex = m_form->ComboBox4->currentIndex();
    choice.decadeMonthIndex = m_form->ComboBox1->currentIndex();
    // The index is -1 while no month is chosen, which becomes 00 in the text; index 2 becomes 03.
    choice.monthIndex = m_form->ComboBox5->currentIndex();
    choice.quarterIndex = m_form->ComboBox2->currentIndex();
    choice.halfYearIndex = m_form->ComboBox3->currentIndex();
    choice.yearValue = m_form->SpinEdit1->value();
    choice.dateValue = m_form->DateEdit1->date();
    m_form->Edit2->setText(composeTaxPeriod(choice));
}

void TForm19::Button1Click()
{
    // A hand edit of the result never reaches the field.
    Label1Click();
    // With no radio checked the text is empty, so applying it empties the field.
    m_period.setText(m_form->Edit2->text());
    platform::setModalResult(this, platform::mrOk);
}

bool TForm19::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form->RadioButton1 && event->type() == QEvent::MouseButtonDblClick)
        Label1Click();
    return QDialog::eventFilter(watched, event);
}

} // namespace editor
