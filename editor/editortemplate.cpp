// Saving the editor's fields as a fill template.
#include "editorwindow.h"

#include "workspace/workspace.h"
#include "platform/dialogs.h"
#include "platform/ui.h"

namespace editor {

void TForm2::Button12Click()
{
    m_ws.printForm.LoadPrintForm(m_ws.printFormPath());
    const platform::FileDialogRequest request{QStringLiteral("Сохранить как шаблон"), QStringLiteral("*.DEC|*.DEC|*.*|*.*"),
                                              m_ws.programDir.file(QStringLiteral("Chablons")), m_saveDialogFileName};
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

} // namespace editor
