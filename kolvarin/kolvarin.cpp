// SPDX-License-Identifier: LGPL-3.0-or-later
// The library's one export: the amount in words, or the empty string, into the caller's buffer.
#include "kolvarin.h"

#include "spell.h"

#include <cstring>

extern "C" KOLVARIN_API void KOLVARIN_CALL kolvarin(
    double amount, int32_t kopeckFormat, int32_t roubleFormat, int32_t powerFormat, char *dest)
{
    if (dest == nullptr)
        return;
    kv::Text text;
    if (!kv::spell(amount, { kopeckFormat, roubleFormat, powerFormat }, text)) {
        dest[0] = '\0';
        return;
    }
    std::memcpy(dest, text.data(), text.size());
    dest[text.size()] = '\0';
}
