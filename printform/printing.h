// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing the form to its target and drawing it: onto printer pages in millimetres, onto images by factors.
#pragma once

#include "drawform.h"

#include <QString>

class QPainter;

namespace platform {
class Printer;
}

namespace printform {

class PrintForm;

namespace rendering {

// The page margins of the settings ("Слева", "Сверху"), form units.
struct Margins {
    int left = 0;
    int top = 0;
};

// Throws the conversion error "'%s' is not a valid integer value" for a margin that is no integer.
Margins readMargins(const QString &left, const QString &top);

// Adds the margins to every object, scales the model onto the printer's printable area (three form
// units to a millimetre) and draws it on the running job's current page.
void DrawOnPage(platform::Printer &printer, printform::PrintForm &form, DrawContext context, Margins margins);

// Prints the form copies times, each copy a print job of its own with a copy count of 1, every
// copy drawn again (with its computed values) on the model scaled once. When drawing fails the
// running job is aborted, so nothing half drawn reaches the printer, and the error goes on.
void PrintForm(platform::Printer &printer, printform::PrintForm &form, const DrawContext &context,
    Margins margins, int copies, const QString &title = QString());

// Multiplies the geometry by the factors, then draws the form on the surface; no margins.
void ScaleAndDraw(QPainter &surface, printform::PrintForm &form, DrawContext context, double kx, double ky);

} // namespace rendering
} // namespace printform
