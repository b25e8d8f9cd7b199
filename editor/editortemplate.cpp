// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the editor's fields as a fill template, and bringing them back to the book's fill template.
#include "editorwindow.h"

#include "editorfields.h"
#include "fieldmap.h"

#include "platform/dialogs.h"
#include "platform/programdir.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QFileInfo>

namespace editor {

void TForm2::Button12Click()
{
    m_ws.loadPrintForm();
    const platform::FileDialogRequest request { QStringLiteral("Сохранить как шаблон"),
        QStringLiteral("*.DEC|*.DEC|*.*|*.*"), m_ws.programDir.file(QStringLiteral("Chablons")),
        m_saveDialogFileName };
    QString fileName = m_ui.dialogs().saveFile(request);
    if (fileName.isEmpty())
        return;
    StoreFieldsInForm();
    if (!fileName.contains(QStringLiteral(".DEC")))
        fileName += QStringLiteral(".DEC");
    m_ws.printForm.WriteTemplate(fileName);
    // The book takes this name as its fill template, so it names the file written.
    m_saveDialogFileName = fileName;
    m_tag = 2;
}

void TForm2::N18Click()
{
    m_ws.loadPrintForm();
    const QString box = m_templateBox ? m_templateBox() : QString();
    const QString fillTemplate = platform::resolvePath(box);
    if (box.isEmpty() || !QFileInfo(fillTemplate).isFile())
        return;
    m_ws.printForm.ReadTemplate(fillTemplate);
    // The shipped templates hold no number and no date: the document keeps its own, instead of
    // taking an empty number and the sample date of 2003.
    keepNumberAndDateTheTemplateLacks(*m_fields, m_ws.printForm, m_ws.locale);
    LoadFieldsFromForm();
}

} // namespace editor
