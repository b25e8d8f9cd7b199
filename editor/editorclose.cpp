// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's save, its close question and the commands that close it with a request.
#include "editorwindow.h"

#include "requisitemarks.h"
#include "ui_editorwindow.h"

#include "platform/guard.h"
#include "workspace/workspace.h"

#include <QCloseEvent>

namespace editor {

void TForm2::Button11Click()
{
    m_ws.loadPrintForm();
    StoreFieldsInForm();
    m_ws.printForm.BlocksToRow(m_ws.registerTable, m_ws.registerRow);
    ++m_ws.registerSaves;
    m_ws.editorFlags.modified = false;
    m_requisiteMarks->check();
    showNote(QStringLiteral("Документ сохранён"));
}

bool TForm2::FormCloseQuery()
{
    if (m_templateEditMode)
        m_ws.editorFlags.modified = false;
    if (!m_ws.editorFlags.modified)
        return true;
    switch (m_ui.messageBox(QStringLiteral("В документе произошли изменения, сохранить его ?"), QString(),
        platform::Buttons::YesNoCancel, platform::Icon::Information)) {
    case platform::mrYes:
        Button11Click();
        return true;
    case platform::mrNo:
        return true;
    default:
        return false;
    }
}

void TForm2::closeEvent(QCloseEvent *event)
{
    bool canClose = false;
    // A failed save keeps the window open with the document unsaved.
    const bool ok = platform::runGuarded(m_ui, [&] { canClose = FormCloseQuery(); });
    event->setAccepted(ok && canClose);
}

void TForm2::NewClick()
{
    m_ws.editorFlags.newDocumentRequest = true;
    close();
}

void TForm2::Button18Click()
{
    m_ws.editorFlags.similarDocumentRequest = true;
    close();
}

} // namespace editor
