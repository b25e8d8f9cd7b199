// SPDX-License-Identifier: GPL-3.0-or-later
// The standard dialogs for tests: each kind answers from its own queue and records its requests.
#pragma once

#include "dialogs.h"
#include "scriptqueue.h"

namespace platform {

// A dialog with no answer queued is cancelled. Tests queue answers and read requests, e.g.
// dialogs.saveFiles.enqueue(path); … dialogs.saveFiles.requests().at(0).title.
class ScriptedDialogs : public Dialogs {
public:
    QString openFile(const FileDialogRequest &request) override { return openFiles.take(request, QString()); }
    QString saveFile(const FileDialogRequest &request) override { return saveFiles.take(request, QString()); }
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override
    {
        return fonts.take(initial, std::nullopt);
    }
    std::optional<QColor> chooseColor(const QColor &initial) override
    {
        return colors.take(initial, std::nullopt);
    }
    // Records the preset copy count; the printer stays as it is.
    std::optional<int> choosePrinter(Printer &, int copies) override
    {
        return prints.take(copies, std::nullopt);
    }
    std::optional<QString> inputText(const InputRequest &request) override
    {
        return inputs.take(request, std::nullopt);
    }

    ScriptQueue<FileDialogRequest, QString> openFiles;
    ScriptQueue<FileDialogRequest, QString> saveFiles;
    ScriptQueue<FontChoice, std::optional<FontChoice>> fonts;
    ScriptQueue<QColor, std::optional<QColor>> colors;
    ScriptQueue<int, std::optional<int>> prints;
    ScriptQueue<InputRequest, std::optional<QString>> inputs;
};

} // namespace platform
