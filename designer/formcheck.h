// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold before the designer writes a form: the blocks keep their aliases apart, no text
// would end early when it is read back, and the blocks the editor and printing fill are there.
#pragma once

#include "designobject.h"

namespace designer {

// The reason, in the user's words, why the objects cannot be saved; empty when they can.
QString saveProblem(const FormFrame &frame, const DesignObjects &objects);

// The aliases of the editor's field map that no object carries, in the field map's order.
QStringList missingAliases(const DesignObjects &objects);

} // namespace designer
