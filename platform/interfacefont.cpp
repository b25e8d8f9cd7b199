// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a default face of the windows that does not serve them (monospace, or a mere name).
#include "interfacefont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace platform {

void useProportionalInterfaceFont()
{
    QFont font = QApplication::font();
#ifdef Q_OS_WIN
    // Windows may name the default face by a substitute ("MS Shell Dlg") that Qt's font database
    // lists without styles; Qt's font dialog, which opens on that face first, then crashes.
    if (QFontDatabase::styles(font.family()).isEmpty()) {
        font.setFamily(QFontInfo(font).family());
        QApplication::setFont(font);
    }
#endif
    if (!QFontInfo(font).fixedPitch())
        return;
    font.setFamilies({ QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans") });
    QApplication::setFont(font);
}

} // namespace platform
