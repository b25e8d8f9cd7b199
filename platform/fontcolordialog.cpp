// SPDX-License-Identifier: GPL-3.0-or-later
// A QFontDialog embedded without its buttons, a colour button and OK/Cancel.
#include "fontcolordialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {
namespace {

// The face that draws the font: a family the system lacks (Times New Roman) is drawn by its
// substitute, and the dialog's list knows only the families that are there. The dialog finds the
// style by its name, which translations change ("Обычный" for "Regular"), so the font carries the
// family's own name of its style.
QFont shownFont(const QFont &font)
{
    QFont shown(font);
    const QString family = QFontInfo(font).family();
    shown.setFamily(family);
    for (const QString &style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style) == font.italic()
            && QFontDatabase::weight(family, style) == font.weight()) {
            shown.setStyleName(style);
            break;
        }
    }
    return shown;
}

} // namespace

FontColorDialog::FontColorDialog(const FontChoice &initial, QWidget *parent)
    : QDialog(parent), m_initial(initial), m_fonts(new QFontDialog(shownFont(initial.font), this)),
      m_colorButton(new QPushButton(this)), m_color(initial.color)
{
    setWindowTitle(QStringLiteral("Шрифт"));
    m_fonts->setOptions(QFontDialog::NoButtons);
    m_fonts->setWindowFlags(Qt::Widget);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addWidget(m_colorButton);
    layout->addWidget(buttons);
    connect(m_colorButton, &QPushButton::clicked, this, &FontColorDialog::pickColor);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showColor();
    m_shown = m_fonts->currentFont();
}

FontChoice FontColorDialog::choice() const
{
    // Confirmed untouched, the font stays the one it was. A face that is not installed is shown as
    // the one put in its place; unless the user chose another face, the font keeps the name it came
    // with.
    QFont font = m_fonts->currentFont();
    if (font == m_shown)
        return { m_initial.font, m_color };
    if (font.family() == m_shown.family())
        font.setFamily(m_initial.font.family());
    return { font, m_color };
}

void FontColorDialog::pickColor()
{
    const QColor color = QColorDialog::getColor(m_color, this);
    if (color.isValid()) {
        m_color = color;
        showColor();
    }
}

void FontColorDialog::showColor()
{
    m_colorButton->setText(QStringLiteral("Цвет: ") + m_color.name());
    m_colorButton->setStyleSheet(QStringLiteral("color: %1").arg(m_color.name()));
}

} // namespace platform
