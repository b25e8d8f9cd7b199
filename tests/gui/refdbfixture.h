// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for driving the reference database windows of a running program.
#pragma once

#include "shellfixture.h"

#include "refdb/bankdirectorywindow.h"
#include "refdb/databasegrid.h"
#include "refdb/databasewindow.h"
#include "refdb/taxeswindow.h"

namespace refdbtest {

using shelltest::child;

inline refdb::DatabaseGrid *gridOf(QWidget *window)
{
    return child<refdb::DatabaseGrid>(window, "StringGrid1");
}

// The texts of one column of a window's table, record rows only.
inline QStringList columnOf(const refdb::ReferenceWindow &window, int column)
{
    QStringList cells;
    for (int r = 1; r < window.table().rowCount(); ++r)
        cells << window.table().cell(column, r).toString();
    return cells;
}

// Fills a database with records through its window's own add, as a user does with the window shown.
inline void addRecords(refdb::DatabaseWindow &window, const QList<QStringList> &records)
{
    for (const QStringList &record : records) {
        for (int field = 1; field <= record.size(); ++field)
            window.putSearchText(field, record.at(field - 1));
        window.Button1Click();
    }
}

// Deletes every record of a database with its own delete, down to its one free row.
inline void deleteAllRecords(refdb::DatabaseWindow &window)
{
    while (window.table().rowCount() > 2 || !window.table().cell(0, 1).isEmpty())
        window.Button2Click();
}

// A key pressed and released in the control, as the keyboard delivers it to the focused widget.
inline void pressAndRelease(QWidget *control, int key)
{
    control->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(control->window()->focusWidget(), &press);
    // The press may have moved the focus, as arrows do between buttons.
    QCoreApplication::sendEvent(control->window()->focusWidget(), &release);
}

// The script of a lookup that chooses a record row and presses "Вставить в документ ".
inline platform::ScriptedModalRunner::Script insertRow(int row)
{
    return [row](QWidget *window) {
        gridOf(window)->setCurrentRow(row);
        shelltest::click(window, "Button5");
    };
}

} // namespace refdbtest
