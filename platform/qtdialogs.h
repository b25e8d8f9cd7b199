// SPDX-License-Identifier: GPL-3.0-or-later
// The standard dialogs on the desktop: QFileDialog, the font and colour dialog, QPrintDialog, QInputDialog.
#pragma once

#include "dialogs.h"

namespace platform {

class QtDialogs : public Dialogs {
public:
    QString openFile(const FileDialogRequest &request) override;
    QString saveFile(const FileDialogRequest &request) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<int> choosePrinter(Printer &printer, int copies) override;
    std::optional<QString> inputText(const InputRequest &request) override;
};

// "Text files|*.txt;*.ini|All|*.*" as a Qt filter: "Text files (*.txt *.ini);;All (*.*)".
QString qtFileFilter(const QString &filter);
// Where a file dialog opens: the request's folder with its file name; a folder that does not exist
// (a user without a Documents folder) gives way to its nearest existing parent, so the dialog never
// takes the folder's name for the file's.
QString fileDialogStart(const FileDialogRequest &request);

} // namespace platform
