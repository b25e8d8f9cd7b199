// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window TForm9 ("Настройка"): fonts, editor colour, numbering, lines, date format, list,
// margins.
#pragma once

#include <QDialog>

#include <memory>

namespace platform {
class Ui;
}
namespace Ui {
class TForm9;
}
namespace workspace {
class Workspace;
}

namespace app {

class WindowRegistry;

// Works on the workspace's settings: every control but the date format takes effect as it
// changes, and "Cancel" undoes nothing; the date format takes effect only through "Ok".
class TForm9 : public QDialog {
    Q_OBJECT

public:
    TForm9(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent = nullptr);
    ~TForm9() override;

    // The controls take the settings, as when setyp.ini has been read.
    void loadSettings();

    void FontClick(int entry); // "Изменить" beside a font panel, or a double click on the panel
    void Panel3Click(); // the editor colour
    void Button3Click(); // "Настройка перевода суммы в строку "
    void BitBtn1Click(); // "Ok"

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFonts();
    void showColour();
    void showToday();

    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    WindowRegistry &m_windows;
    std::unique_ptr<::Ui::TForm9> m_form;
};

} // namespace app
