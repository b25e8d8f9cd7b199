// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings kept in setyp.ini: font settings, amount formats, numbering and sheet layout.
#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace workspace {

// Formats of the amount in words.
struct AmountFormats {
    int kopeck = 4;
    int rouble = 2;
    int power = 2;
};

// One font setting: entry 0 is the input fields' font, entry 1 the other fields'.
struct Tpolefont {
    QString caption;
    QFont font;
    qint32 color = 0;
};

struct Settings {
    QList<Tpolefont> fonts;
    AmountFormats amountFormats;
    QString dateFormat = QStringLiteral("dd.mm.yyyy");
    int digitCount = 6;
    int lineThickness = 1;
    qint32 editorColour = 16776960;
    QString leftMargin = QStringLiteral("0");
    QString topMargin = QStringLiteral("0");
    // The orientation of the printed list of documents: not stored, every run starts in portrait.
    bool landscapeList = false;
    // The maker's addresses: not stored in setyp.ini, whose layout is fixed.
    QString webAddress = QStringLiteral("https://www.korvantis.example");
    QString supportAddress = QStringLiteral("support@korvantis.example");
    // Payment orders printed with the payment QR code below the form: kept in Tarnwick.ini.
    bool paymentQr = false;
};

} // namespace workspace
