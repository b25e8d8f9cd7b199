// SPDX-License-Identifier: GPL-3.0-or-later
// Saving payment orders as a PDF file: the name asked through the save dialog, one A4 page per document.
#pragma once

#include <QString>

#include <functional>

namespace platform {
class Printer;
class Ui;
} // namespace platform

namespace editor {

// "Платежное поручение N <number>.pdf".
QString defaultPdfName(const QString &number);

// Asks for the file, starting in the user's documents folder with the default name for number, and
// asks before replacing a file. Unless the user cancels, drawPage(printer, k) draws document k of
// pages on its own A4 page, and the file is written once all are drawn: when drawing or writing
// fails no file is left half written and the error goes on. False when the user cancelled.
bool saveAsPdf(const platform::Ui &ui, const QString &number, int pages,
    const std::function<void(platform::Printer &printer, int page)> &drawPage);

} // namespace editor
