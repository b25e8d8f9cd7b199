// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the picture, the date of the program's start, and a click opening the product's page.
#include "aboutbox.h"

#include "aboutpicture.h"
#include "ui_aboutbox.h"

#include "platform/datetimeformat.h"
#include "platform/guard.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QEvent>

namespace auxiliary {

// Shows a fixed-size box whose picture and date label both act as a link. The constructor fills
// the label and watches both widgets through eventFilter(), which passes a mouse release to
// Image1Click(), and that opens the address held in the settings. The picture itself is supplied
// separately, in showEvent().
TForm13::TForm13(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_ws(ws), m_ui(ui),
      m_form(std::make_unique<::Ui::TForm13>())
{
    m_form->setupUi(this);
    setFixedSize(800, 240);
    QFont font = m_form->Label1->font();
    font.setPixelSize(16);
    m_form->Label1->setFont(font);
    QPalette white = m_form->Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_form->Label1->setPalette(white);
    m_form->Label1->setText(QStringLiteral("Сегодня ") + platform::dateToStr(ws.startDate, ws.locale));
    m_form->Image1->installEventFilter(this);
    m_form->Label1->installEventFilter(this);
}

TForm13::~TForm13() = default;

void TForm13::Image1Click()
{
    m_ui.shell().openDocument(m_ws.settings.webAddress);
}

void TForm13::showEvent(QShowEvent *event)
{
    // A null pixmap means the picture has not been drawn yet; later showings reuse the first
    // drawing.
    if (m_form->Image1->pixmap().isNull())
        m_form->Image1->setPixmap(QPixmap::fromImage(drawAboutPicture()));
    QDialog::showEvent(event);
}

bool TForm13::eventFilter(QObject *watched, QEvent *event)
{
    // The event still goes on to the base filter after the click is handled.
    if ((watched == m_form->Image1 || watched == m_form->Label1)
        && event->type() == QEvent::MouseButtonRelease)
        platform::runGuarded(m_ui, [this] { Image1Click(); });
    return QDialog::eventFilter(watched, event);
}

} // namespace auxiliary
