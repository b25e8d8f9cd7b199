// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing print form files for the designer: every line it does not change is kept.
#pragma once

#include "designobject.h"

namespace designer {

// A print form file as the designer holds it.
struct FormFile {
    FormFrame frame;
    DesignObjects objects;
    QStringList sourceLines; // the file's lines as read, written back while nothing has changed
};

// Reads through the program's own loader, so the designer shows what the program will load.
// Throws platform::RuntimeError with the loader's message; nothing is half read.
FormFile readFormFile(const QString &path);

// The lines of the file for the frame and the objects; unused lines as read, or for new objects
// and properties as the default form writes them.
QStringList formFileLines(const FormFrame &frame, const DesignObjects &objects);

// The lines of the file at path as the text-file layer reads them. Throws platform::RuntimeError.
QStringList readFileLines(const QString &path);

// Replaces path atomically with lines. Throws platform::RuntimeError; a failed write leaves the old
// file whole.
void writeFormFile(const QString &path, const QStringList &lines);

} // namespace designer
