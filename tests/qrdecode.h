// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the QR code on a PDF's first page, as an independent reader (zbarimg) decodes them
// from the page rendered at 300 dpi.
#pragma once

#include "tests/pdfreaders.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

// Empty when the page holds no code; a text naming the tool when one of them fails.
inline QByteArray decodedQr(const QString &pdf)
{
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            pdf, pdf + QStringLiteral("-page") });
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return "pdftoppm failed";
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
        { QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"),
            pdf + QStringLiteral("-page.png") });
    if (!zbar.waitForFinished(60000))
        return "zbarimg failed";
    QByteArray bytes = zbar.readAllStandardOutput();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}
