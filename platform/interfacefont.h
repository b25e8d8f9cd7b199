// SPDX-License-Identifier: GPL-3.0-or-later
// The face of the windows' own texts (captions, menus, buttons): proportional on every system.
#pragma once

namespace platform {

// On a minimal system the default face fontconfig gives may be a monospace one, in which the
// captions do not fit their buttons; the windows then take DejaVu Sans, installed with the program.
// On Windows a default face known only by a substitute name is replaced by the face that draws it.
// Call once the application object exists.
void useProportionalInterfaceFont();

} // namespace platform
