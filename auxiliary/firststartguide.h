// SPDX-License-Identifier: GPL-3.0-or-later
// The first-start guide TForm12 ("Первый запуск"): two pages for a new user and two demonstrations
// that walk the mouse pointer to the button to press.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {
class Ui;
}
namespace Ui {
class TForm12;
}

namespace auxiliary {

// Where a demonstration walks the pointer (screen coordinates, asked on every tick) and what it
// presses on arrival.
struct Demonstration {
    std::function<QPoint()> target;
    std::function<void()> press;
};

class TForm12 : public QWidget {
    Q_OBJECT

public:
    explicit TForm12(platform::Ui &ui, QWidget *parent = nullptr);
    ~TForm12() override;

    ::Ui::TForm12 &form() const { return *m_form; }
    // Demonstration 1 creates a book, demonstration 2 adds a document.
    void setDemonstrations(Demonstration first, Demonstration second);
    bool onSecondPage() const;
    QTimer &timer1() { return m_timer1; }
    QTimer &timer2() { return m_timer2; }

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Timer1Timer();
    void Timer2Timer();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void startWalk(QTimer &timer);
    // One pixel nearer the target on each axis; true on arrival. A walk that cannot arrive stops
    // after as many steps as the screen is wide and high, and the guide comes back.
    bool walk(QTimer &timer, const Demonstration &demonstration);

    platform::Ui &m_ui;
    std::unique_ptr<::Ui::TForm12> m_form;
    Demonstration m_first;
    Demonstration m_second;
    QTimer m_timer1;
    QTimer m_timer2;
    int m_stepsLeft = 0;
    QPointer<QWidget> m_focusOwner; // the window the platform took the focus from on showing
};

} // namespace auxiliary
