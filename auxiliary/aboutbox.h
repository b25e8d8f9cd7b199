// SPDX-License-Identifier: GPL-3.0-or-later
// The about box TForm13 ("О программе"): the program's picture, today's date, and the way to the product's
// page.
#pragma once

#include <QDialog>

#include <memory>

namespace platform {
class Ui;
}
namespace workspace {
class Workspace;
}
namespace Ui {
class TForm13;
}

namespace auxiliary {

class TForm13 : public QDialog {
    Q_OBJECT

public:
    TForm13(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent = nullptr);
    ~TForm13() override;

    ::Ui::TForm13 &form() const { return *m_form; }

    // Opens the product's web page.
    void Image1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The picture is drawn when the box first appears, not at the program's start.
    void showEvent(QShowEvent *event) override;

private:
    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    std::unique_ptr<::Ui::TForm13> m_form;
};

} // namespace auxiliary
