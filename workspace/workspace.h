// SPDX-License-Identifier: GPL-3.0-or-later
// What every window shares: the program directory, the print form, the register, the settings, the editor's
// flags.
#pragma once

#include "workspace/settings.h"

#include "gridtable/gridtable.h"
#include "platform/filesizetime.h"
#include "platform/locale.h"
#include "platform/programdir.h"
#include "printform/printform.h"

#include <QDate>
#include <QString>

namespace workspace {

// Flags the editor sets and the main window's register actions read.
struct EditorFlags {
    bool modified = false;
    bool newDocumentRequest = false;
    bool similarDocumentRequest = false;
};

// Passed to every window; there is no global copy.
class Workspace {
public:
    Workspace(platform::ProgramDir dir, platform::Locale locale);

    platform::ProgramDir programDir; // taken once at start-up
    // The day the program started: the "today" of windows that are made as the program starts, also
    // those made only when first needed.
    QDate startDate = QDate::currentDate();
    platform::Locale locale; // decimal separator, short date format
    printform::PrintForm printForm; // one model, loaded afresh by each user
    gridtable::GridTable registerTable; // the current book's register
    int registerRow = 1; // the register's selected row
    // Counts the editor's saves into the register, so that a view built before one knows it is stale.
    quint64 registerSaves = 0;
    Settings settings;
    EditorFlags editorFlags;

    // The program directory's "Платежка.frd".
    QString printFormPath() const;
    // Replaces printForm with the content of its file. While the file has the size and time it had
    // when last read, the form then read is put back without reading it again. Throws
    // platform::RuntimeError as PrintForm::LoadPrintForm does.
    void loadPrintForm();

private:
    printform::PrintForm m_formAsRead;
    platform::FileSizeTime m_formAsReadStamp;
};

} // namespace workspace
