// SPDX-License-Identifier: GPL-3.0-or-later
// The taxes window: its search button, its check box and its rows that grow to their texts.
#include "taxeswindow.h"

#include "databasegrid.h"
#include "records.h"
#include "ui_referencewindow.h"

#include "platform/guard.h"
#include "platform/ui.h"

#include <QCheckBox>
#include <QPushButton>

namespace refdb {
namespace {

// Adds to the shared database window a repeatable search by name and a check box whose state can
// be queried. The button's caption is itself the search state: the exact text of kSearchFromTop
// makes the next click start at row 1, and another caption makes it continue below the selected
// row. Editing a search text or finding nothing puts kSearchFromTop back. addControls creates both
// widgets, so it has to run before the search is used.
const QString kSearchFromTop = QStringLiteral("Искать");
const QString kSearchFurther = QStringLiteral("Искать далее");
constexpr int kNameColumn = 1;
constexpr int kNameField = 2;

} // namespace

TForm18::TForm18(const platform::ProgramDir &programDir, platform::Ui &ui, QWidget *parent)
    : DatabaseWindow(Database::Taxes, programDir, ui, parent)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(720, 460);
}

void TForm18::addControls()
{
    DatabaseWindow::addControls();
    m_search = new QPushButton(form().Panel2);
    m_search->setObjectName(QStringLiteral("Button7"));
    m_search->setAutoDefault(false);
    // The button is as wide as its longest caption, so the search fields keep their widths when
    // the caption changes.
    m_search->setText(kSearchFurther);
    m_search->setFixedWidth(m_search->sizeHint().width());
    m_search->setText(QStringLiteral("Искать "));
    form().SearchBar->addWidget(m_search);
    m_insertIntoPurpose = new QCheckBox(QStringLiteral("Вставить в назначение платежа "), form().Panel3);
    m_insertIntoPurpose->setObjectName(QStringLiteral("CheckBox1"));
    form().BottomBar->insertWidget(0, m_insertIntoPurpose);
    connect(m_search, &QPushButton::clicked, this, platform::guarded(ui(), this, &TForm18::Button7Click));

    grid().setLook(CellDelegate::Look::Framed);
    makeInsertTheDefault();
}

bool TForm18::insertIntoPurpose() const
{
    return m_insertIntoPurpose && m_insertIntoPurpose->isChecked();
}

void TForm18::searchTextChanged(int field)
{
    // The last match belongs to the old text, so the next click starts again from row 1.
    m_search->setText(kSearchFromTop);
    DatabaseWindow::searchTextChanged(field);
}

void TForm18::Button7Click()
{
    // m_search is null until addControls has run, so the controls are built before its caption is
    // read.
    buildControls();
    // With row 4 selected the search starts at row 5, which lets repeated clicks move past the
    // last match.
    int from = selectedRow() + 1;
    if (m_search->text() == kSearchFromTop) {
        from = 1;
        m_search->setText(kSearchFurther);
    }
    const int row = findRow(table(), kNameColumn, searchText(kNameField), from);
    if (row < 0) {
        m_search->setText(kSearchFromTop);
        ui().showMessage(QStringLiteral("Нет в базе"));
        return;
    }
    grid().setCurrentRow(row);
}

} // namespace refdb
