// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the loaded print form on a surface: any QPainter (an image, a print job's page, a widget).
#pragma once

#include "geometryscale.h"

#include <QString>

class QPainter;

namespace printform {

class PrintForm;
class ScriptHost;

namespace rendering {

// What the drawing needs besides the surface and the model.
struct DrawContext {
    // Evaluates the computed values before the objects are drawn; none leaves the texts as they are.
    ScriptHost *host = nullptr;
    // The folder relative picture paths start from: the program directory.
    QString pictureDir;
    // The scale the geometry was brought to the device with: parent offsets and the sums that size
    // a table, written in form units, are scaled by it too.
    GeometryScale scale;
    // Draws the payment QR code below the form; when the document can have none, the reason is
    // left in paymentQrReason (when given) and nothing is drawn.
    bool paymentQr = false;
    QString *paymentQrReason = nullptr;
};

// EvaluateComputed, then DrawObject for every object in object order. Drawing changes the model:
// parents are resolved into positions, tables and pictures store the size they were drawn at.
// Throws platform::RuntimeError (a picture that cannot be loaded, a property that is no number);
// the drawing ends there.
void DrawForm(QPainter &surface, PrintForm &form, const DrawContext &context);

// Draws object i: nothing unless its "Visible" is "Да"; a table ("Tab") as its frame and caption,
// a picture ("TImage") unscaled at its position, a text cell ("Tmemo", "Tlabel") as its background,
// its four border lines (top, left, right, bottom) and its text box, which starts "OTSTYP" form
// units further right when that is above 0; any other kind not at all.
void DrawObject(QPainter &surface, PrintForm &form, int i, const DrawContext &context);

} // namespace rendering
} // namespace printform
