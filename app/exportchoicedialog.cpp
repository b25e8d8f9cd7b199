// SPDX-License-Identifier: GPL-3.0-or-later
// The export's choice of documents, ended with "Выгрузить" or "Отмена".
#include "exportchoicedialog.h"

#include "ui_exportchoicedialog.h"

#include "platform/modal.h"

namespace app {

// Asks which documents to export through three radio buttons and two dates. The buttons only set
// the modal result; the caller calls reset before showing the dialog and afterwards reads choice,
// and from and to when the choice is a period.
ExportChoiceDialog::ExportChoiceDialog(QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<::Ui::ExportChoiceDialog>())
{
    m_form->setupUi(this);
    connect(m_form->ButtonOk, &QPushButton::clicked, this,
        [this] { platform::setModalResult(this, platform::mrOk); });
    connect(m_form->ButtonCancel, &QPushButton::clicked, this,
        [this] { platform::setModalResult(this, platform::mrCancel); });
    auto periodChosen = [this] {
        m_form->DateFrom->setEnabled(m_form->RadioPeriod->isChecked());
        m_form->DateTo->setEnabled(m_form->RadioPeriod->isChecked());
    };
    // toggled comes both when the button is set and when another one replaces it, so this one
    // connection enables and disables the dates.
    connect(m_form->RadioPeriod, &QRadioButton::toggled, this, periodChosen);
    // No signal has arrived yet, so the first state is set by hand.
    periodChosen();
}

ExportChoiceDialog::~ExportChoiceDialog() = default;

void ExportChoiceDialog::reset(QDate date)
{
    const QDate day = date.isValid() ? date : QDate::currentDate();
    m_form->RadioSelected->setChecked(true);
    m_form->DateFrom->setDate(QDate(day.year(), day.month(), 1));
    // For 15 February 2024 the period runs from the 1st to the 29th.
    m_form->DateTo->setDate(QDate(day.year(), day.month(), day.daysInMonth()));
    m_form->ButtonOk->setFocus();
}

ExportChoiceDialog::Choice ExportChoiceDialog::choice() const
{
    if (m_form->RadioPeriod->isChecked())
        return Choice::Period;
    if (m_form->RadioAll->isChecked())
        return Choice::All;
    return Choice::Selected;
}

QDate ExportChoiceDialog::from() const
{
    return m_form->DateFrom->date();
}

QDate ExportChoiceDialog::to() const
{
    return m_form->DateTo->date();
}

} // namespace app
