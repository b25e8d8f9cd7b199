// SPDX-License-Identifier: GPL-3.0-or-later
// The first-start guide: its pages, its buttons and the pointer walks of the demonstrations.
#include "firststartguide.h"

#include "ui_firststartguide.h"

#include "platform/guard.h"
#include "platform/ui.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace auxiliary {
namespace {

// Runs a two-page guide window that can take the mouse pointer to a button and press it.
// Button2Click() turns to the second page, and Button3Click() closes the guide and starts the
// timer of the page in view. Each tick calls walk(), which moves the pointer one step; on arrival
// the tick handler presses, shows the guide again and, after the first walk, turns the page.
// setDemonstrations() has to come before a walk, since without a target it ends at the first tick.
// Both walks share m_stepsLeft, refilled by startWalk().
QStringList page1()
{
    return { QStringLiteral("Для создания платежных поручений:"),
        QStringLiteral(" 1. Создайте книгу (например, Book1) для хранения платежных поручений."),
        QStringLiteral("1.1. Укажите имя книги и создайте или выберите шаблон."),
        QStringLiteral("1.2. Нажмите \"Да\"."),
        QStringLiteral(" 2. Щелкните по кнопке \"Добавить новый документ\".") };
}

QStringList page2()
{
    return { QStringLiteral("- При создании платежного поручения ему присваиваются"),
        QStringLiteral("порядковый номер и текущая дата."),
        QStringLiteral("- Для создания платежного поручения щелкните \"Добавить новый документ\"."),
        QStringLiteral("- Для редактирования дважды щелкните по выбранному документу"),
        QStringLiteral("или выберите нужный документ и нажмите \"Изменить\"."),
        QStringLiteral("- Для создания копии платежного поручения выберите нужный"),
        QStringLiteral("документ и щелкните по кнопке \"Создать подобный\".") };
}

// Gives 0 once the axis is level, so a walk does not step past its target.
int towards(int from, int to)
{
    return from < to ? 1 : from > to ? -1 : 0;
}

} // namespace

TForm12::TForm12(platform::Ui &ui, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint), m_ui(ui),
      m_form(std::make_unique<::Ui::TForm12>())
{
    m_form->setupUi(this);
    // An open guide does not keep the application running after the last of its other windows
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // It stands on top of the main window without taking the focus from it, so showing it during
    // the main window's activation does not start another activation.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(771, 317);
    // Partly transparent where the desktop composes windows; elsewhere simply opaque.
    setWindowOpacity(200.0 / 255.0);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, ground.color(QPalette::ToolTipBase));
    ground.setColor(QPalette::WindowText, ground.color(QPalette::ToolTipText));
    setPalette(ground);
    setAutoFillBackground(true);
    QPalette greeting = m_form->Label1->palette();
    greeting.setColor(QPalette::Window, QColor(0xCC, 0xFF, 0xCC));
    m_form->Label1->setPalette(greeting);
    QFont greetingFont = m_form->Label1->font();
    greetingFont.setPixelSize(18);
    greetingFont.setBold(true);
    m_form->Label1->setFont(greetingFont);
    QFont first = m_form->Label2->font();
    first.setPixelSize(18);
    m_form->Label2->setFont(first);
    m_form->Label2->setText(page1().join(QLatin1Char('\n')));
    QFont second(QStringLiteral("Arial"));
    second.setPixelSize(20);
    m_form->Label3->setFont(second);
    m_form->Label3->setText(page2().join(QLatin1Char('\n')));
    // rect().center() is half the guide's size, so subtracting it puts the guide's middle on the
    // screen's middle.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    m_timer1.setInterval(10);
    m_timer2.setInterval(1);
    connect(
        m_form->Button1, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm12::Button1Click));
    connect(
        m_form->Button2, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm12::Button2Click));
    connect(
        m_form->Button3, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm12::Button3Click));
    connect(&m_timer1, &QTimer::timeout, this, platform::guarded(m_ui, this, &TForm12::Timer1Timer));
    connect(&m_timer2, &QTimer::timeout, this, platform::guarded(m_ui, this, &TForm12::Timer2Timer));
}

TForm12::~TForm12() = default;

void TForm12::setDemonstrations(Demonstration first, Demonstration second)
{
    m_first = std::move(first);
    m_second = std::move(second);
}

void TForm12::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A platform that activates every window it shows (the offscreen one) takes the focus from the
    // window behind; it goes back there as soon as it arrives here.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        m_focusOwner = QApplication::activeWindow();
}

bool TForm12::event(QEvent *event)
{
    // The exchange clears m_focusOwner before the other window is activated, so the focus is
    // handed back once for a showing; the QPointer is null if that window has gone.
    if (event->type() == QEvent::WindowActivate && m_focusOwner && m_focusOwner != this)
        std::exchange(m_focusOwner, nullptr)->activateWindow();
    return QWidget::event(event);
}

bool TForm12::onSecondPage() const
{
    // isHidden() tells whether the label itself was hidden, so the answer holds while the guide is
    // closed; isVisible() would then be false on both pages.
    return !m_form->Label3->isHidden();
}

void TForm12::Button1Click()
{
    close();
}

void TForm12::Button2Click()
{
    m_form->Label2->hide();
    m_form->Label3->show();
}

void TForm12::Button3Click()
{
    if (onSecondPage()) {
        startWalk(m_timer2);
        close();
    } else {
        close();
        startWalk(m_timer1);
    }
}

void TForm12::startWalk(QTimer &timer)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A straight walk within the screen needs only the longer of its two axis distances, so this
    // leaves room to spare: 1920 by 1080 allows 3000 steps. With no screen the count is 0, and a
    // first tick that does not arrive ends the walk.
    m_stepsLeft = screen ? screen->geometry().width() + screen->geometry().height() : 0;
    timer.start();
}

void TForm12::Timer1Timer()
{
    if (walk(m_timer1, m_first)) {
        m_first.press();
        show();
        // With the second page in view, the next Button3Click() starts the other demonstration.
        Button2Click();
    }
}

void TForm12::Timer2Timer()
{
    if (walk(m_timer2, m_second)) {
        m_second.press();
        show();
    }
}

bool TForm12::walk(QTimer &timer, const Demonstration &demonstration)
{
    if (!demonstration.target) {
        timer.stop();
        return false;
    }
    QPoint position = QCursor::pos();
    const QPoint target = demonstration.target();
    // Both axes move in the same tick, so the path is diagonal first and then straight: 300 across
    // and 100 down takes 300 ticks. The real pointer is read each time, so a hand on the mouse
    // shifts the walk.
    position += QPoint(towards(position.x(), target.x()), towards(position.y(), target.y()));
    QCursor::setPos(position);
    if (position == target) {
        timer.stop();
        return true;
    }
    if (--m_stepsLeft <= 0) {
        timer.stop();
        // The steps have run out: the guide returns, and the false below keeps the tick handler
        // from pressing.
        show();
    }
    return false;
}

} // namespace auxiliary
