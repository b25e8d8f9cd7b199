// SPDX-License-Identifier: GPL-3.0-or-later
// A reference window: a table searched through its search fields, from which a caller takes a record.
#pragma once

#include "databaseconfig.h"

#include "gridtable/gridtable.h"

#include <QDialog>

#include <memory>

namespace platform {
class Ui;
}
namespace Ui {
class ReferenceWindow;
}

namespace refdb {

class DatabaseGrid;

// The search fields serve as the hand-over buffer in both directions: a caller puts texts into
// them before an add and reads them after an inserted lookup. Fields are numbered from 1.
// The window holds its table from its creation on; its controls are built when it is first shown or
// one of them is first asked for (form(), grid(), the search fields, the finds), and the table then
// goes into the grid. Reading the table, its selected row and its saving build nothing.
class ReferenceWindow : public QDialog {
    Q_OBJECT

public:
    // The window result a caller reads after a modal showing.
    static constexpr int kNotInserted = -5;
    static constexpr int kInserted = 5;

    ReferenceWindow(const WindowConfig &config, platform::Ui &ui, QWidget *parent = nullptr);
    ~ReferenceWindow() override;

    // Builds the controls, as the first showing does; later calls do nothing.
    void buildControls();
    bool controlsBuilt() const { return m_form != nullptr; }

    ::Ui::ReferenceWindow &form() const;
    DatabaseGrid &grid() const;
    // The window's table; it moves into the grid as the controls are built, so take it anew after that.
    gridtable::GridTable &table();
    const gridtable::GridTable &table() const;
    // The selected row, always a record row.
    int selectedRow() const;
    // Shows changes made through table() in the grid, when there is one; a grid built later shows them
    // anyway.
    void refreshTable();

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // Shows the window modally with the result preset to not inserted; true when the user closed
    // it with "Вставить в документ ".
    bool lookup();

    qsizetype searchFieldCount() const { return m_config.fields.size(); }
    QString searchText(int field) const;
    // Sets the field's text; a text that differs from the field's runs its incremental find.
    void putSearchText(int field, const QString &text);

    // Selects the first row whose cell in column contains text and marks the match in red.
    void incrementalFind(int column, const QString &text);
    // Selects the first row whose cell in column contains text and returns it, or -1.
    int locate(int column, const QString &text);
    // The selected row's cells into the search fields, each into the field that searches its column.
    void takeRow();

    void Button5Click(); // "Вставить в документ "
    void Button6Click(); // "Выйти "

    void setVisible(bool visible) override;

protected:
    // Adds what the window has beyond the common controls, once they are built.
    virtual void addControls() { }
    // Replaces the table, the grid's when it is built; the sizes and the selection show as after
    // refreshTable().
    void replaceTable(gridtable::GridTable table);
    // A search field's text changed, typed or put in.
    virtual void searchTextChanged(int field);
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    const WindowConfig &windowConfig() const { return m_config; }
    platform::Ui &ui() const { return m_ui; }
    QWidget *searchField(int field) const;
    // Enter presses "Вставить в документ " wherever the focus is.
    void makeInsertTheDefault();

private:
    void buildSearchBar();

    WindowConfig m_config;
    platform::Ui &m_ui;
    std::unique_ptr<::Ui::ReferenceWindow> m_form; // null until the controls are built
    gridtable::GridTable m_table; // the table until the grid takes it
    QList<QWidget *> m_fields;
    int m_tag = kNotInserted;
    bool m_insertIsDefault = false;
};

} // namespace refdb
