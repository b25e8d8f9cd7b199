// The run time's conversions between texts and numbers, with its error messages.
#pragma once

#include <QString>

namespace platform {

// Decimal (or "$" hexadecimal) 32-bit integer; leading blanks and a sign are allowed, nothing after.
// Throws RuntimeError("'%s' is not a valid integer value").
int strToInt(const QString &text);
// The number at the start of a line as the run time's Read of an integer takes it: leading blanks,
// then the number, then anything; used for lines "an integer followed by anything".
int readIntPrefix(const QString &line);

} // namespace platform
