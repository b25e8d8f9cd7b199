// SPDX-License-Identifier: GPL-3.0-or-later
// NEW.EXE: fills the current directory (the program folder) with the data files it lacks.
#include "preparefolder.h"

#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        preparer::prepareProgramFolder(QDir::currentPath());
    } catch (const platform::RuntimeError &error) {
        std::fprintf(stderr, "NEW.EXE: %s\n", error.what());
        return 1;
    }
    return 0;
}
