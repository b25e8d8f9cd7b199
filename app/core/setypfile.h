// setyp.ini: the current book's name and the settings, read and written line by line.
#pragma once

#include "workspace/settings.h"

#include <QString>

namespace app {

// The first line's value when no book is current.
inline const QString kNoBook = QStringLiteral("Basenotfount");

struct SetypContent
{
    QString bookName;   // empty when the file names no book
    workspace::Settings settings;  // the addresses stay at their defaults
};

// Reads the whole file before anything is used, so a malformed file changes nothing.
// Throws RuntimeError (the file error, or "'%s' is not a valid integer value").
SetypContent readSetyp(const QString &path);
void writeSetyp(const QString &path, const QString &bookName, const workspace::Settings &settings);

} // namespace app
