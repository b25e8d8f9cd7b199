// SPDX-License-Identifier: GPL-3.0-or-later
// setyp.ini: the current book's name and the settings, read and written line by line.
#pragma once

#include "platform/textfile.h"
#include "workspace/settings.h"

#include <QString>

namespace app {

// The first line's value when no book is current.
inline const QString kNoBook = QStringLiteral("Basenotfount");

struct SetypContent {
    QString bookName; // empty when the file names no book
    workspace::Settings settings; // the addresses stay at their defaults
};

// Reads the file in its order: line 1 names the book, which the first activation opens before the
// rest is read, so that a malformed line further down leaves the book open.
class SetypReader {
public:
    // Throws RuntimeError (the file error).
    explicit SetypReader(const QString &path) : m_reader(path) { }

    // Line 1: the book's name, empty when the file names none.
    QString readBookName();
    // The lines after line 1. Throws RuntimeError ("'%s' is not a valid integer value").
    workspace::Settings readSettings();

private:
    platform::TextReader m_reader;
};

// Both parts at once. Throws RuntimeError.
SetypContent readSetyp(const QString &path);
void writeSetyp(const QString &path, const QString &bookName, const workspace::Settings &settings);
// The same lines, into out, for its caller to commit.
void writeSetyp(platform::TextWriter &out, const QString &bookName, const workspace::Settings &settings);

} // namespace app
