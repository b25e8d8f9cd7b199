// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time failures: thrown by the executor and the library, caught at the end of a run.
#pragma once

#include <QString>

#include <cmath>

namespace pascalscript::detail {

struct RuntimeFailure {
    QString text;
};

[[noreturn]] void fail(QString text);

// No string of a run grows past this many characters: a script from a form file must not take
// the memory of the program.
inline constexpr qsizetype maxStringLength = qsizetype(16) * 1024 * 1024;

// Fails as an allocation does when a string of that length would pass the bound.
inline void checkLength(qsizetype length)
{
    if (length > maxStringLength) [[unlikely]]
        fail(QStringLiteral("Out of memory"));
}

// A real result must be a number: an infinity is an overflow, a NaN an invalid operation.
inline double checked(double value)
{
    if (!std::isfinite(value)) [[unlikely]]
        fail(std::isnan(value) ? QStringLiteral("Invalid floating point operation")
                               : QStringLiteral("Floating point overflow"));
    return value;
}

} // namespace pascalscript::detail
