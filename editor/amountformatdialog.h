// SPDX-License-Identifier: GPL-3.0-or-later
// The amount format dialog TForm11: chooses the kopeck, rouble and power formats of the amount in words.
#pragma once

#include <QDialog>

#include <memory>

namespace workspace {
class Workspace;
}
namespace platform {
class Ui;
}
namespace Ui {
class TForm11;
}

namespace editor {

class TForm11 : public QDialog {
    Q_OBJECT

public:
    TForm11(workspace::Workspace &ws, const platform::Ui &ui, QWidget *parent = nullptr);
    ~TForm11() override;

    // A list's selection changed: refresh the sample in words.
    void ComboChange();
    // "Применить": the selected formats become the program's amount formats.
    void Button1Click();

private:
    std::unique_ptr<::Ui::TForm11> m_form;
    workspace::Workspace &m_ws;
    const platform::Ui &m_ui;
    // The formats last read from the lists.
    int m_kopeck = 4;
    int m_rouble = 2;
    int m_power = 2;

    void readFormats();
};

} // namespace editor
