// SPDX-License-Identifier: GPL-3.0-or-later
// A compiler message: an error, a warning or a hint at a line and column of the script.
#pragma once

#include <QString>

namespace pascalscript {

struct Message {
    enum class Kind { Hint, Warning, Error };

    Kind kind = Kind::Error;
    int line = 0; // from 1
    int column = 0; // from 1
    QString text;

    // The engine's wording of the message, such as "[Error] (1:27): Unknown identifier 'A'".
    QString toString() const;
};

} // namespace pascalscript
