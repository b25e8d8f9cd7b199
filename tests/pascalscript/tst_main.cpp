// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the engine's test suite.
#include "tst_pascalscript.h"

#include <QTest>

QTEST_GUILESS_MAIN(TestPascalScript)
