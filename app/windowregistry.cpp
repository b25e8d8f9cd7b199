// Creating the windows in order.
#include "windowregistry.h"

#include "bookdialog.h"
#include "fielddialog.h"
#include "mainwindow.h"

#include "workspace/workspace.h"
#include "editor/amountformatdialog.h"
#include "editor/editorwindow.h"
#include "printform/printwindow.h"
#include "printform/scripthostwindow.h"

namespace app {

WindowRegistry::WindowRegistry(workspace::Workspace &ws, platform::Ui &ui)
{
    m_form1 = std::make_unique<TForm1>(ws, ui, *this);
    m_form2 = std::make_unique<editor::TForm2>(ws, ui);
    m_form5 = std::make_unique<printform::TForm5>();
    m_form8 = std::make_unique<TForm8>(ws, ui, *this);
    m_form11 = std::make_unique<editor::TForm11>(ws, ui);
    m_form15 = std::make_unique<TForm15>(ws, ui);
    // The script host is never shown; it evaluates the computed values of print forms.
    m_mainForm2 = std::make_unique<printform::TMainForm2>(ws.locale, ui, m_form1.get());
    m_form2->setPrintWindows(*m_form5, *m_mainForm2);
}

WindowRegistry::~WindowRegistry() = default;

} // namespace app
