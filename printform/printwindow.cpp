// SPDX-License-Identifier: GPL-3.0-or-later
// The print window TForm5.
#include "printwindow.h"

#include "ui_printwindow.h"

#include <QPixmap>

namespace printform {
namespace {

// Shows one picture in a dialog, with a white page in its place until a caller sets one. setImage
// keeps m_image, the displayed pixmap and the size of Image1 in step.
constexpr int kLaidOutWidth = 1260;
constexpr int kLaidOutHeight = 998;

} // namespace

TForm5::TForm5(QWidget *parent) : QDialog(parent), m_form(std::make_unique<::Ui::TForm5>())
{
    m_form->setupUi(this);
    connect(m_form->ToolButton1, &QAction::triggered, this, &QDialog::reject);
    m_form->Image1->resize(kLaidOutWidth, kLaidOutHeight);
}

TForm5::~TForm5() = default;

const QImage &TForm5::image() const
{
    if (m_image.isNull()) {
        m_image = QImage(kLaidOutWidth, kLaidOutHeight, QImage::Format_RGB32);
        m_image.fill(Qt::white);
    }
    return m_image;
}

void TForm5::showEvent(QShowEvent *event)
{
    // Tests the pixmap, not m_image, because image() may already have made the white page without
    // displaying it.
    if (m_form->Image1->pixmap().isNull())
        setImage(image());
    QDialog::showEvent(event);
}

void TForm5::setImage(const QImage &image)
{
    m_image = image;
    m_form->Image1->setPixmap(QPixmap::fromImage(m_image));
    m_form->Image1->resize(m_image.size());
}

QImage TForm5::blankImage(int width) const
{
    // Asks for the height without creating the white page: 998 while m_image is null, otherwise
    // the height of the current picture.
    QImage blank(width, m_image.isNull() ? kLaidOutHeight : m_image.height(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

} // namespace printform
