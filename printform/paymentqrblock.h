// SPDX-License-Identifier: GPL-3.0-or-later
// The payment QR code below a drawn payment order, for the payer's mobile bank.
#pragma once

#include "geometryscale.h"

#include <QString>

class QPainter;

namespace printform {
class PrintForm;

namespace rendering {

// Draws the code of the form's document below the lowest object of the form (outside the bank's
// form), with the caption "Оплата по QR-коду в мобильном приложении банка" and the amount; the
// objects are already on the device, scale is how form units came there. Returns why nothing was
// drawn (no code for a document without the recipient's requisites), or an empty string.
QString drawPaymentQr(QPainter &surface, const PrintForm &form, const GeometryScale &scale);

} // namespace rendering
} // namespace printform
