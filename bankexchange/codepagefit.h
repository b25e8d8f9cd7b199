// SPDX-License-Identifier: GPL-3.0-or-later
// Texts fitted to the exchange file's code page: what it lacks becomes its nearest ASCII character.
#pragma once

#include "exchangedocument.h"

#include <QString>

namespace bankexchange {

// Replaces every character the encoding's code page lacks by its nearest ASCII equivalent
// (« » „ “ ” → ", — – → -, № → N, … → ...), or by '?' where there is none. Returns whether
// anything was replaced.
bool fitToCodePage(QString &text, Encoding encoding);

} // namespace bankexchange
