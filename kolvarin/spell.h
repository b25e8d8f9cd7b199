// SPDX-License-Identifier: LGPL-3.0-or-later
// Spelling an amount of roubles and kopecks in Russian words in the chosen formats.
#pragma once

#include "text.h"

#include <cstdint>

namespace kv {

struct Formats {
    std::int32_t kopeck; // 0 none, 1 words + short, 2 words + full, 3 digits + short, 4 digits + full
    std::int32_t rouble; // 0 no word, 1 short, 2 full
    std::int32_t power; // 0 no word, 1 short, 2 full
};

// Appends the amount in words to text; false when it cannot be spelt (not finite, 10^15 or more,
// too long for the text).
bool spell(double amount, Formats formats, Text &text);

} // namespace kv
