// SPDX-License-Identifier: GPL-3.0-or-later
// The error that ends a compile, thrown from the lexer and the parser.
#pragma once

#include <QString>

namespace pascalscript::detail {

struct CompileError {
    int line, column;
    QString text;
};

} // namespace pascalscript::detail
