// SPDX-License-Identifier: GPL-3.0-or-later
// The taxes window: its search button, its check box and its rows that grow to their texts.
#include "taxeswindow.h"

#include "databasegrid.h"
#include "records.h"
#include "taxcelldelegate.h"
#include "ui_referencewindow.h"

#include "platform/guard.h"
#include "platform/ui.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>

namespace refdb {
namespace {

const QString kSearchFromTop = QStringLiteral("Искать");
constexpr int kNameColumn = 1;
constexpr int kNameField = 2;

} // namespace

TForm18::TForm18(const platform::ProgramDir &programDir, platform::Ui &ui, QWidget *parent)
    : DatabaseWindow(Database::Taxes, programDir, ui, parent)
{
    m_search = new QPushButton(QStringLiteral("Искать "), form().Panel2);
    m_search->setObjectName(QStringLiteral("Button7"));
    m_search->setAutoDefault(false);
    form().SearchBar->addWidget(m_search);
    m_insertIntoPurpose = new QCheckBox(QStringLiteral("Вставить в назначение платежа "), form().Panel3);
    m_insertIntoPurpose->setObjectName(QStringLiteral("CheckBox1"));
    form().BottomBar->insertWidget(0, m_insertIntoPurpose);
    connect(m_search, &QPushButton::clicked, this, platform::guarded(ui, this, &TForm18::Button7Click));

    auto *delegate = new TaxCellDelegate(this);
    grid().setItemDelegate(delegate);
    // A row grows after the painting that found it too low, never inside it.
    connect(delegate, &TaxCellDelegate::rowTooLow, this, &TForm18::growRow, Qt::QueuedConnection);
    makeInsertTheDefault();
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(720, 460);
}

bool TForm18::insertIntoPurpose() const
{
    return m_insertIntoPurpose->isChecked();
}

void TForm18::searchTextChanged(int field)
{
    m_search->setText(kSearchFromTop);
    DatabaseWindow::searchTextChanged(field);
}

void TForm18::Button7Click()
{
    int from = selectedRow() + 1;
    if (m_search->text() == kSearchFromTop) {
        from = 1;
        m_search->setText(QStringLiteral("Искать далее"));
    }
    const int row = findRow(table(), kNameColumn, searchText(kNameField), from);
    if (row < 0) {
        m_search->setText(kSearchFromTop);
        ui().showMessage(QStringLiteral("Нет в базе"));
        return;
    }
    grid().setCurrentRow(row);
}

void TForm18::growRow(int row, int height)
{
    if (row < table().rowCount() && height > table().rowHeight(row))
        grid().verticalHeader()->resizeSection(row - 1, height);
}

} // namespace refdb
