// SPDX-License-Identifier: GPL-3.0-or-later
// The seam of the standard dialogs: open and save file, font, colour, print and the input box.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace platform {

class Printer;

// filter is written "Description|patterns|Description|patterns", patterns separated by ';'
// ("*.DEC|*.DEC|*.*|*.*"); fileName may be absolute or relative to initialDir.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString initialDir;
    QString fileName;
    bool operator==(const FileDialogRequest &) const = default;
};

struct FontChoice {
    QFont font;
    QColor color;
    bool operator==(const FontChoice &) const = default;
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString defaultText;
    bool operator==(const InputRequest &) const = default;
};

// Each returns the user's choice, or nothing (an empty path) when the user cancels.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual QString openFile(const FileDialogRequest &request) = 0;
    virtual QString saveFile(const FileDialogRequest &request) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    // Lets the user choose the printer (it becomes printer's device) and the copy count, preset to copies.
    virtual std::optional<int> choosePrinter(Printer &printer, int copies) = 0;
    virtual std::optional<QString> inputText(const InputRequest &request) = 0;
};

} // namespace platform
