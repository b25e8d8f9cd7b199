// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the form on printer pages and drawing it scaled on images.
#include "printing.h"

#include "printform.h"

#include "platform/convert.h"
#include "platform/printer.h"

namespace printform::rendering {
namespace {

// Scales a form's geometry and has DrawForm paint it on printer pages or another surface. The page
// functions go through fitToPage, which adds the margins first; ScaleAndDraw takes plain factors.
// Scaling overwrites the model's own coordinates, so a second call on the same form starts from
// what the first one left.
void scaleGeometry(printform::PrintForm &form, const GeometryScale &scale)
{
    for (Tobects &o : form.objects()) {
        o.X = scale.x(o.X);
        o.Width = scale.x(o.Width);
        o.Y = scale.y(o.Y);
        o.Height = scale.y(o.Height);
    }
}

// Adds the margins, scales the geometry to the printable area and returns the scale.
GeometryScale fitToPage(const platform::Printer &printer, printform::PrintForm &form, Margins margins)
{
    // Margins are in form units, so they are added before scaling: at three units to a millimetre,
    // a left margin of 30 moves the form 10 mm.
    for (Tobects &o : form.objects()) {
        o.X += margins.left;
        o.Y += margins.top;
    }
    const QSizeF mm = printer.pageSizeMm();
    const GeometryScale scale
        = GeometryScale::toPage(QSize(qRound(mm.width()), qRound(mm.height())), printer.pageSizePixels());
    scaleGeometry(form, scale);
    return scale;
}

} // namespace

Margins readMargins(const QString &left, const QString &top)
{
    return { platform::strToInt(left), platform::strToInt(top) };
}

void DrawOnPage(platform::Printer &printer, printform::PrintForm &form, DrawContext context, Margins margins)
{
    context.scale = fitToPage(printer, form, margins);
    DrawForm(printer.painter(), form, context);
}

void PrintForm(platform::Printer &printer, printform::PrintForm &form, const DrawContext &context,
    Margins margins, int copies, const QString &title)
{
    DrawContext scaled = context;
    // Done once, ahead of the loop; inside it, each copy would add the margins and scale again.
    scaled.scale = fitToPage(printer, form, margins);
    for (int copy = 0; copy < copies; ++copy) {
        // The loop makes the copies, so a higher count here would multiply them.
        printer.setCopies(1);
        QPainter &page = printer.beginJob(title);
        try {
            DrawForm(page, form, scaled);
        } catch (...) {
            // Only the running job is dropped. If the second of three copies fails, the first has
            // already been ended and the third is not started.
            printer.abortJob();
            throw;
        }
        printer.endJob();
    }
}

void ScaleAndDraw(QPainter &surface, printform::PrintForm &form, DrawContext context, double kx, double ky)
{
    context.scale = GeometryScale::byFactors(kx, ky);
    scaleGeometry(form, context.scale);
    DrawForm(surface, form, context);
}

} // namespace printform::rendering
