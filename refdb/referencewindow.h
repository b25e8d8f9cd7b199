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
class ReferenceWindow : public QDialog {
    Q_OBJECT

public:
    // The window result a caller reads after a modal showing.
    static constexpr int kNotInserted = -5;
    static constexpr int kInserted = 5;

    ReferenceWindow(const WindowConfig &config, platform::Ui &ui, QWidget *parent = nullptr);
    ~ReferenceWindow() override;

    ::Ui::ReferenceWindow &form() const { return *m_form; }
    DatabaseGrid &grid() const;
    gridtable::GridTable &table() const;
    // The selected row, always a record row.
    int selectedRow() const;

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

protected:
    // A search field's text changed, typed or put in.
    virtual void searchTextChanged(int field);
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    const WindowConfig &windowConfig() const { return m_config; }
    platform::Ui &ui() const { return m_ui; }
    QWidget *searchField(int field) const { return m_fields.at(field - 1); }
    // Enter presses "Вставить в документ " wherever the focus is.
    void makeInsertTheDefault();

private:
    void buildSearchBar();

    WindowConfig m_config;
    platform::Ui &m_ui;
    std::unique_ptr<::Ui::ReferenceWindow> m_form;
    QList<QWidget *> m_fields;
    int m_tag = kNotInserted;
    bool m_insertIsDefault = false;
};

} // namespace refdb
