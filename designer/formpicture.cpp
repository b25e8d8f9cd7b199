// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the form for the designer's page.
#include "formpicture.h"

#include "platform/runtimeerror.h"
#include "printform/printform.h"
#include "printform/printing.h"

#include <QPainter>

#include <cmath>

namespace designer {

FormPicture drawFormPicture(printform::PrintForm form, QSize size, double zoom, const QString &pictureDir)
{
    FormPicture picture { QImage(size, QImage::Format_RGB32), QString() };
    picture.image.fill(Qt::white);
    // The sheet's resolution follows the zoom, so that the fonts keep their size on paper.
    const int dotsPerMeter = int(std::lround(zoom * 3 * 1000));
    picture.image.setDotsPerMeterX(dotsPerMeter);
    picture.image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&picture.image);
    printform::rendering::DrawContext context;
    context.pictureDir = pictureDir;
    // The page is drawn on every change: a fault shows on it instead of stopping the editing.
    try {
        printform::rendering::ScaleAndDraw(painter, form, context, zoom, zoom);
    } catch (const platform::RuntimeError &error) {
        picture.error = QString::fromUtf8(error.what());
    }
    return picture;
}

} // namespace designer
