// SPDX-License-Identifier: GPL-3.0-or-later
// Texts fitted to the exchange file's code page: what it lacks becomes its nearest ASCII character.
#pragma once

#include "exchangedocument.h"

#include <QStringView>

namespace bankexchange {

// The most bytes writeFitted gives a character: "₽" becomes "руб.".
constexpr qsizetype kMostFittedBytes = 4;

// Writes text into out in the encoding's code page, every character the code page lacks replaced by
// its nearest ASCII equivalent (« » „ “ ” → ", — – → -, № → N, … → ...), or by '?' where there is
// none, and sets fitted when it replaced any. out has room for kMostFittedBytes bytes a character.
// Returns the end of what it wrote.
char *writeFitted(QStringView text, Encoding encoding, char *out, bool &fitted);

} // namespace bankexchange
