// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a monospace default face of the windows by a proportional one.
#include "interfacefont.h"

#include <QApplication>
#include <QFontInfo>

namespace platform {

void useProportionalInterfaceFont()
{
    QFont font = QApplication::font();
    if (!QFontInfo(font).fixedPitch())
        return;
    font.setFamilies({ QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans") });
    QApplication::setFont(font);
}

} // namespace platform
