// Creating the windows in order.
#include "windowregistry.h"

#include "bookdialog.h"
#include "fielddialog.h"
#include "mainwindow.h"

#include "editor/editorwindow.h"

namespace app {

WindowRegistry::WindowRegistry(Workspace &ws, platform::Ui &ui)
{
    m_form1 = std::make_unique<TForm1>(ws, ui, *this);
    m_form2 = std::make_unique<editor::TForm2>(ws, ui);
    m_form8 = std::make_unique<TForm8>(ws, ui, *this);
    m_form15 = std::make_unique<TForm15>(ws, ui);
}

WindowRegistry::~WindowRegistry() = default;

} // namespace app
