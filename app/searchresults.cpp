// SPDX-License-Identifier: GPL-3.0-or-later
// The search results window: going to a hit, the next and the previous one, and its place on the screen.
#include "searchresults.h"

#include "mainwindow.h"
#include "ui_searchresults.h"
#include "windowregistry.h"

#include "platform/guard.h"
#include "platform/ui.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>

namespace app {

// Lists the hits in a grid and takes the main window to the one selected. m_hits runs parallel to
// the grid, with hit i in row i + 1 below the header, and setHits() replaces both together. The
// next and previous buttons move the current row and then go through Button1Click(), so all three
// take the same path to GoToDocument(). Closing the window gives the main window its large size
// back.
TForm21::TForm21(platform::Ui &ui, WindowRegistry &windows, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ui(ui), m_windows(windows), m_form(std::make_unique<::Ui::TForm21>())
{
    m_form->setupUi(this);
    gridtable::GridTable &table = m_form->StringGrid1->table();
    table.reset(2, 2);
    table.setCell(0, 0, QStringLiteral("Имя пользователя"));
    table.setCell(1, 0, QStringLiteral("Номер платежного поручения"));
    table.setColumnWidth(0, 250);
    table.setColumnWidth(1, 250);
    m_form->StringGrid1->refresh();
    const auto on = [this](QPushButton *button, void (TForm21::*handler)()) {
        connect(button, &QPushButton::clicked, this, platform::guarded(m_ui, this, handler));
    };
    on(m_form->Button1, &TForm21::Button1Click);
    on(m_form->Button2, &TForm21::Button2Click);
    on(m_form->Button3, &TForm21::Button3Click);
    connect(m_form->Button4, &QPushButton::clicked, this, &QWidget::close);
    // Qt has separate key codes for the main Return key and the keypad's Enter, so both are
    // listed.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape })
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &QWidget::close);
}

TForm21::~TForm21() = default;

void TForm21::setHits(const QList<SearchHit> &hits)
{
    m_hits = hits;
    gridtable::GridTable &table = m_form->StringGrid1->table();
    // The grid keeps one record row, empty when there is no hit.
    table.setRowCount(1);
    // The count was cut to the header first so that no text of the previous search remains. Three
    // hits then give 4 rows, and no hits give 2.
    table.setRowCount(std::max(2, int(hits.size()) + 1));
    for (int i = 0; i < hits.size(); ++i) {
        table.setCell(0, i + 1, hits.at(i).book);
        table.setCell(1, i + 1, hits.at(i).number);
    }
    m_form->StringGrid1->refresh();
    m_form->StringGrid1->setCurrentRow(1);
}

void TForm21::Button1Click()
{
    const gridtable::GridTable &table = m_form->StringGrid1->table();
    const int row = m_form->StringGrid1->currentRow();
    // The cells supply only book and number. The stored hit, which also knows its register row,
    // replaces them if it still agrees with the cells: grid row 3 is checked against m_hits.at(2).
    // On the empty record row the texts are empty and GoToDocument() returns at once.
    SearchHit hit { table.cell(0, row).toString(), table.cell(1, row).toString() };
    if (row >= 1 && row <= m_hits.size() && m_hits.at(row - 1).book == hit.book
        && m_hits.at(row - 1).number == hit.number)
        hit = m_hits.at(row - 1);
    m_windows.form1().GoToDocument(hit);
}

void TForm21::Button2Click()
{
    gridtable::StringGrid *grid = m_form->StringGrid1;
    // Rows count from 0 with the header, so with 4 rows the last hit is row 3 and the button does
    // nothing there.
    if (grid->currentRow() >= grid->table().rowCount() - 1)
        return;
    grid->setCurrentRow(grid->currentRow() + 1);
    Button1Click();
}

void TForm21::Button3Click()
{
    gridtable::StringGrid *grid = m_form->StringGrid1;
    // Row 1 is the first hit; stopping here keeps the selection off the header.
    if (grid->currentRow() <= 1)
        return;
    grid->setCurrentRow(grid->currentRow() - 1);
    Button1Click();
}

void TForm21::showEvent(QShowEvent *event)
{
    if (const QScreen *shown = screen()) {
        const QRect area = shown->availableGeometry();
        move(area.topLeft());
        // resize() excludes the frame, so its width is subtracted: with a frame adding 16 pixels,
        // a work area 1920 wide gives 1904. The height stays as it is.
        resize(area.width() - (frameGeometry().width() - width()), height());
    }
    QWidget::showEvent(event);
}

void TForm21::closeEvent(QCloseEvent *event)
{
    TForm1 &main = m_windows.form1();
    if (const QScreen *shown = main.screen()) {
        // This uses the whole screen's size, whereas TForm20::alignMainWindow() works with the
        // area left free.
        main.move(2, 2);
        main.resize(shown->geometry().size());
    }
    event->accept();
}

} // namespace app
