// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a program folder with the default data files that it lacks.
#pragma once

#include <QString>
#include <QStringList>

namespace preparer {

// Creates in dir every default data file and folder ("Chablons", "help", "Document") that is
// missing there; a file that exists in any letter case is left untouched. Returns the paths
// created, in the order they were made. Throws platform::RuntimeError when one cannot be written;
// the files made before it stay.
QStringList prepareProgramFolder(const QString &dir);

} // namespace preparer
