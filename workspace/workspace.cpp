// SPDX-License-Identifier: GPL-3.0-or-later
// The shared workspace.
#include "workspace/workspace.h"

namespace workspace {

Workspace::Workspace(platform::ProgramDir dir, platform::Locale systemLocale)
    : programDir(std::move(dir)), locale(std::move(systemLocale))
{
}

QString Workspace::printFormPath() const
{
    return programDir.file(QStringLiteral("Платежка.frd"));
}

} // namespace workspace
