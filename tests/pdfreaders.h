// SPDX-License-Identifier: GPL-3.0-or-later
// Skipping a check that reads a printed PDF back with Linux programs, which the Windows build (tested
// under Wine) cannot start.
#pragma once

#include <QTest>

#ifdef Q_OS_WIN
#define SKIP_WITHOUT_PDF_READERS()                                                                           \
    QSKIP("The PDF is read back by Linux programs (pdftotext, pdftoppm, zbarimg) that the Windows build "    \
          "cannot start")
#else
#define SKIP_WITHOUT_PDF_READERS()                                                                           \
    do {                                                                                                     \
    } while (false)
#endif
