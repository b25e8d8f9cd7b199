// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1251 validator of the one-line fields.
#include "cp1251validator.h"

#include "platform/cp1251.h"

namespace platform {

QValidator::State Cp1251Validator::validate(QString &input, int &) const
{
    return platform::cp1251::canEncode(input) ? Acceptable : Invalid;
}

} // namespace platform
