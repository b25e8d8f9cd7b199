// The form as it prints, drawn by the program's renderer at the designer's zoom.
#pragma once

class QPainter;

namespace printform {
class PrintForm;
}

namespace designer {

// Draws form (its own copy: drawing changes the geometry) with its top-left at the painter's
// origin, zoom screen pixels to a form unit.
void drawFormPicture(QPainter &painter, printform::PrintForm form, double zoom);

} // namespace designer
