// SPDX-License-Identifier: GPL-3.0-or-later
// The search dialog TForm20 (" Поиск"): where to search, which fields, what text; runs the query.
#pragma once

#include "app/core/viewfields.h"

#include "gridtable/gridtable.h"

#include <QDialog>

#include <memory>

namespace platform {
class Ui;
}
namespace Ui {
class TForm20;
}
namespace workspace {
class Workspace;
}

namespace app {

class WindowRegistry;

// While it is shown the main window fills the part of the screen the results window leaves free.
class TForm20 : public QDialog {
    Q_OBJECT

public:
    TForm20(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent = nullptr);
    ~TForm20() override;

    // One entry per view field, in order, with its shown mark: entry i stands for register column i.
    void setFields(const ViewFields &fields);

    void Button1Click(); // "Выделить все"
    void Button2Click(); // "Отменить все"
    void Button3Click(); // "Инвертировать "
    void Button4Click(); // "Как в главном окне "
    void Button5Click(); // "Запрос"

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<bool> marks() const;
    void setMarks(const std::function<bool(int entry, bool marked)> &mark);
    void alignMainWindow();

    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    WindowRegistry &m_windows;
    std::unique_ptr<::Ui::TForm20> m_form;
    gridtable::GridTable m_scratch; // each book's register in turn, during a search of all books
};

} // namespace app
