// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options, kept in Tarnwick.ini beside setyp.ini, whose fixed lines have no room
// for them.
#pragma once

#include "platform/programdir.h"

namespace app {

// Whether payment orders are printed with the payment QR code; off when the file is missing or
// says anything else.
bool readPaymentQrOption(const platform::ProgramDir &dir);
// Throws RuntimeError when the file cannot be written; the old file stays.
void writePaymentQrOption(const platform::ProgramDir &dir, bool on);

} // namespace app
