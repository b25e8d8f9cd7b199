// SPDX-License-Identifier: GPL-3.0-or-later
// The field dialog TForm15 ("Настроика полей"): shown marks, captions and widths of the view fields.
#pragma once

#include "app/core/viewfields.h"

#include <QDialog>

#include <memory>

namespace platform {
class Ui;
}
namespace Ui {
class TForm15;
}

namespace workspace {
class Workspace;
}

namespace app {

// Works on the main window's view field list in place, so changes stay in memory even when the
// dialog is cancelled; the list's entries show the fields' names and shown marks.
class TForm15 : public QDialog {
    Q_OBJECT

public:
    TForm15(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent = nullptr);
    ~TForm15() override;

    ::Ui::TForm15 &form() const { return *m_form; }

    // The list the dialog edits; lists its names and marks.
    void setFields(ViewFields *fields);
    // Lists the fields' names and marks again.
    void showFields();

    void CheckListBox1Click(int entry);
    void Button1Click(); // "Выделить всё"
    void Button2Click(); // "Отменить всё"
    void Button3Click(); // "По умолчанию"
    void Button4Click(); // "Да"
    void Button5Click(); // "Отмена"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setAllMarks(bool shown);

    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    std::unique_ptr<::Ui::TForm15> m_form;
    ViewFields *m_fields = nullptr;
    int m_entry = 0; // the entry the two boxes belong to
    bool m_listing = false;
};

} // namespace app
