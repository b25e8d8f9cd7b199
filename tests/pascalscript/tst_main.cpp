// Entry point of the engine's test suite.
#include "tst_pascalscript.h"

#include <QTest>

QTEST_APPLESS_MAIN(TestPascalScript)
