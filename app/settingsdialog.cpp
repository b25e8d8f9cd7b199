// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's controls and what each of them changes.
#include "settingsdialog.h"

#include "ui_settingsdialog.h"
#include "windowregistry.h"

#include "app/core/programoptions.h"
#include "editor/amountformatdialog.h"
#include "platform/colors.h"
#include "platform/cp1251validator.h"
#include "platform/datetimeformat.h"
#include "platform/guard.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QMouseEvent>

namespace app {
namespace {

// Captions of font settings the file did not hold.
const QString kFontCaptions[] = { QStringLiteral("Поля ввода"), QStringLiteral("Другие поля") };

} // namespace

// Fills the controls from the workspace's settings and then connects them, so that later edits
// write straight into those settings.
TForm9::TForm9(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent)
    : QDialog(parent), m_ws(ws), m_ui(ui), m_windows(windows), m_form(std::make_unique<::Ui::TForm9>())
{
    m_form->setupUi(this);
    // What these boxes hold goes into setyp.ini, a Windows-1251 file.
    auto *validator = new platform::Cp1251Validator(this);
    for (QLineEdit *box : { m_form->ComboBox1->lineEdit(), m_form->Edit1, m_form->Edit2 })
        box->setValidator(validator);
    // A pattern is used as typed: completing "dd.mm.yy" from the list would make it "dd.mm.yyyy".
    m_form->ComboBox1->setCompleter(nullptr);
    // Runs before the connections below, so that filling the controls here does not set off their
    // handlers.
    loadSettings();

    // The argument is the index in settings.fonts: 0 belongs to Panel1 and 1 to Panel2.
    // showFonts() and eventFilter() rely on the same pairing.
    connect(m_form->Button1, &QPushButton::clicked, this, platform::guarded(m_ui, [this] { FontClick(0); }));
    connect(m_form->Button2, &QPushButton::clicked, this, platform::guarded(m_ui, [this] { FontClick(1); }));
    // The panels are watched for mouse events, which eventFilter() turns into calls of FontClick()
    // and Panel3Click().
    for (QWidget *panel : { m_form->Panel1, m_form->Panel2, m_form->Panel3 })
        panel->installEventFilter(this);
    connect(
        m_form->Button3, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm9::Button3Click));
    connect(m_form->SpinEdit1, &QSpinBox::valueChanged, this,
        [this](int count) { m_ws.settings.digitCount = count; });
    connect(m_form->SpinEdit2, &QSpinBox::valueChanged, this,
        [this](int thickness) { m_ws.settings.lineThickness = thickness; });
    // Typing only redraws the sample date; the pattern stays in the box until BitBtn1Click()
    // stores it.
    connect(m_form->ComboBox1, &QComboBox::editTextChanged, this, &TForm9::showToday);
    // One connection covers both radio buttons if they exclude each other: choosing the other one
    // toggles this one off and delivers false.
    connect(m_form->RadioButton2, &QRadioButton::toggled, this,
        [this](bool landscape) { m_ws.settings.landscapeList = landscape; });
    connect(m_form->Edit1, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_ws.settings.leftMargin = text; });
    connect(m_form->Edit2, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_ws.settings.topMargin = text; });
    // The value in memory is set before the option is written, so it does not depend on how the
    // write ends. Only the write is guarded.
    connect(m_form->CheckBoxPaymentQr, &QCheckBox::toggled, this, [this](bool on) {
        m_ws.settings.paymentQr = on;
        platform::runGuarded(m_ui, [&] { writePaymentQrOption(m_ws.programDir, on); });
    });
    connect(
        m_form->BitBtn1, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm9::BitBtn1Click));
    connect(m_form->BitBtn2, &QPushButton::clicked, this,
        [this] { platform::setModalResult(this, platform::mrCancel); });
}

TForm9::~TForm9() = default;

// Can also be called after construction, when the handlers are connected; most controls then just
// write back the value they were given.
void TForm9::loadSettings()
{
    const workspace::Settings &s = m_ws.settings;
    m_form->SpinEdit1->setValue(s.digitCount);
    m_form->SpinEdit2->setValue(s.lineThickness);
    m_form->ComboBox1->setEditText(s.dateFormat);
    (s.landscapeList ? m_form->RadioButton2 : m_form->RadioButton1)->setChecked(true);
    m_form->Edit1->setText(s.leftMargin);
    m_form->Edit2->setText(s.topMargin);
    {
        // The check box's handler writes to the program's folder, so its signal is held back while
        // the stored value is merely being shown. The block ends with this scope.
        const QSignalBlocker quiet(m_form->CheckBoxPaymentQr);
        m_form->CheckBoxPaymentQr->setChecked(s.paymentQr);
    }
    showFonts();
    showColour();
    showToday();
}

// Only the fonts are read again on showing. The other controls keep their contents, including a
// typed date pattern that was not stored.
void TForm9::showEvent(QShowEvent *event)
{
    showFonts();
    QDialog::showEvent(event);
}

void TForm9::showFonts()
{
    const QList<workspace::Tpolefont> &fonts = m_ws.settings.fonts;
    for (int entry = 0; entry < 2; ++entry) {
        QLabel *panel = entry == 0 ? m_form->Panel1 : m_form->Panel2;
        // With fewer than two stored fonts the panel keeps the look it already has, and
        // FontClick() later offers that look as the starting choice.
        if (entry >= fonts.size())
            continue;
        panel->setFont(fonts.at(entry).font);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::WindowText, platform::colorFromWindows(fonts.at(entry).color));
        panel->setPalette(palette);
    }
}

void TForm9::showColour()
{
    QPalette palette = m_form->Panel3->palette();
    palette.setColor(QPalette::Window, platform::colorFromWindows(m_ws.settings.editorColour));
    m_form->Panel3->setPalette(palette);
    // Without this a plain widget may leave its background unpainted, and the Window colour set
    // above would not be seen.
    m_form->Panel3->setAutoFillBackground(true);
}

void TForm9::showToday()
{
    m_form->Label4->setText(
        platform::formatDateTime(m_form->ComboBox1->currentText(), QDate::currentDate(), m_ws.locale));
}

void TForm9::FontClick(int entry)
{
    QList<workspace::Tpolefont> &fonts = m_ws.settings.fonts;
    const QLabel *panel = entry == 0 ? m_form->Panel1 : m_form->Panel2;
    const std::optional<platform::FontChoice> choice
        = m_ui.dialogs().chooseFont({ panel->font(), panel->palette().color(QPalette::WindowText) });
    // Returning before the list is extended means that a cancelled choice adds no entry.
    if (!choice)
        return;
    // Fills the list up to the wanted index: when it is empty and entry is 1, the loop runs twice
    // and takes captions 0 and 1. entry must stay below 2, the number of captions. The font and
    // colour of the chosen entry are overwritten just below.
    while (fonts.size() <= entry)
        fonts.append({ kFontCaptions[fonts.size()], panel->font(), 0 });
    // Each setting keeps a font of its own.
    fonts[entry].font = QFont(choice->font);
    fonts[entry].color = platform::colorToWindows(choice->color);
    showFonts();
}

void TForm9::Panel3Click()
{
    const std::optional<QColor> colour
        = m_ui.dialogs().chooseColor(platform::colorFromWindows(m_ws.settings.editorColour));
    if (!colour)
        return;
    // Stored first, because showColour() reads the setting back; the windows then receive the same
    // stored value.
    m_ws.settings.editorColour = platform::colorToWindows(*colour);
    showColour();
    m_windows.applyEditorColour(m_ws.settings.editorColour);
}

void TForm9::Button3Click()
{
    m_ui.showModal(&m_windows.form11());
}

void TForm9::BitBtn1Click()
{
    // The pattern is stored before the dialog ends, so code that runs after an Ok result finds the
    // new format.
    m_ws.settings.dateFormat = m_form->ComboBox1->currentText();
    platform::setModalResult(this, platform::mrOk);
}

bool TForm9::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, since only mouse events are QMouseEvent objects.
    // The colour panel reacts to a released left button, the font panels to a double click.
    if (watched == m_form->Panel3 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        platform::runGuarded(m_ui, [this] { Panel3Click(); });
    else if (event->type() == QEvent::MouseButtonDblClick
        && (watched == m_form->Panel1 || watched == m_form->Panel2))
        platform::runGuarded(m_ui, [this, watched] { FontClick(watched == m_form->Panel1 ? 0 : 1); });
    // The event is passed on to the base class even when it was acted upon, so the panels' own
    // handling is not cut off here.
    return QDialog::eventFilter(watched, event);
}

} // namespace app
