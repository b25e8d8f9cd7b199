// Run-time failures: thrown by the executor and the library, caught at the end of a run.
#pragma once

#include <QString>

#include <cmath>

namespace pascalscript::detail {

struct RuntimeFailure {
    QString text;
};

[[noreturn]] void fail(QString text);

// A real result must be a number: an infinity is an overflow, a NaN an invalid operation.
inline double checked(double value)
{
    if (!std::isfinite(value)) [[unlikely]]
        fail(std::isnan(value) ? QStringLiteral("Invalid floating point operation")
                               : QStringLiteral("Floating point overflow"));
    return value;
}

} // namespace pascalscript::detail
