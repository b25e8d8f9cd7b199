// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the about box, drawn for this program: a payment order on a blue ground.
#pragma once

#include <QImage>

namespace auxiliary {

// 800 × 240 pixels.
QImage drawAboutPicture();

} // namespace auxiliary
