// SPDX-License-Identifier: GPL-3.0-or-later
// A QFontDialog embedded without its buttons, a colour button and OK/Cancel.
#include "fontcolordialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

FontColorDialog::FontColorDialog(const FontChoice &initial, QWidget *parent)
    : QDialog(parent), m_fonts(new QFontDialog(initial.font, this)), m_colorButton(new QPushButton(this)),
      m_color(initial.color), m_requestedFamily(initial.font.family()),
      m_shownFamily(m_fonts->currentFont().family())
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
}

FontChoice FontColorDialog::choice() const
{
    // A face that is not installed is shown as the one put in its place; unless the user chose
    // another face, the font keeps the name it came with.
    QFont font = m_fonts->currentFont();
    if (font.family() == m_shownFamily)
        font.setFamily(m_requestedFamily);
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
