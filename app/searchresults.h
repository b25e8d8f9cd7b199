// SPDX-License-Identifier: GPL-3.0-or-later
// The search results window TForm21 ("Результаты запроса"): the hits and the way from one to the next.
#pragma once

#include "app/core/search.h"

#include <QWidget>

#include <memory>

namespace platform {
class Ui;
}
namespace Ui {
class TForm21;
}

namespace app {

class WindowRegistry;

// Shown without blocking the main window, across the top of the screen's work area.
class TForm21 : public QWidget {
    Q_OBJECT

public:
    TForm21(platform::Ui &ui, WindowRegistry &windows, QWidget *parent = nullptr);
    ~TForm21() override;

    // Row 1 on holds the hits; rows beyond them are dropped.
    void setHits(const QList<SearchHit> &hits);

    void Button1Click(); // "Перейти "
    void Button2Click(); // "Далее "
    void Button3Click(); // "Назад "

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    platform::Ui &m_ui;
    WindowRegistry &m_windows;
    std::unique_ptr<::Ui::TForm21> m_form;
    QList<SearchHit> m_hits;
};

} // namespace app
