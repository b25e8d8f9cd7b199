// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the windows: the ones that read their files in order at start, the others when first needed.
#include "windowregistry.h"

#include "bookdialog.h"
#include "editorhelp.h"
#include "fielddialog.h"
#include "mainwindow.h"
#include "searchdialog.h"
#include "searchresults.h"
#include "settingsdialog.h"

#include "auxiliary/aboutbox.h"
#include "auxiliary/firststartguide.h"
#include "auxiliary/helpviewer.h"
#include "editor/amountformatdialog.h"
#include "editor/editorwindow.h"
#include "editor/requisitemarks.h"
#include "gridtable/stringgrid.h"
#include "platform/ui.h"
#include "printform/printwindow.h"
#include "printform/scripthostwindow.h"
#include "refdb/bankdirectorywindow.h"
#include "refdb/referencewindows.h"
#include "refdb/taxeswindow.h"
#include "reports/reportwindow.h"
#include "ui_mainwindow.h"
#include "workspace/workspace.h"

namespace app {

// Owns the program's windows and joins them to each other. The constructor makes the main window
// and the reference windows at once; the later getters create their window at the first call and
// return the same object from then on. Data for a window that does not exist yet waits in
// m_viewFields, m_searchFields or m_bookDialogPreset and is handed over on creation. Windows reach
// later ones through callbacks that call a getter when run, so joining two of them need not create
// the second.
WindowRegistry::WindowRegistry(workspace::Workspace &ws, platform::Ui &ui) : m_ws(ws), m_ui(ui)
{
    // The main window receives the registry while the other window pointers are still null, so
    // form3() and the other getters of windows made below cannot be used until this constructor
    // has filled them.
    m_form1 = std::make_unique<TForm1>(ws, ui, *this);
    using refdb::Database;
    m_form3 = std::make_unique<refdb::DatabaseWindow>(Database::Payers, ws.programDir, ui);
    m_form4 = std::make_unique<refdb::DatabaseWindow>(Database::Recipients, ws.programDir, ui);
    m_form6 = std::make_unique<refdb::DatabaseWindow>(Database::PayerBanks, ws.programDir, ui);
    m_form7 = std::make_unique<refdb::DatabaseWindow>(Database::RecipientBanks, ws.programDir, ui);
    m_form10 = std::make_unique<refdb::DatabaseWindow>(Database::Purposes, ws.programDir, ui);
    m_form14 = std::make_unique<refdb::TForm14>(ws.programDir, ui);
    m_form18 = std::make_unique<refdb::TForm18>(ws.programDir, ui);
    // Windows created before the ones they reach learn of them now.
    m_form6->setBankDirectory(m_form14.get());
    m_form7->setBankDirectory(m_form14.get());
}

namespace {

// Returns the same window after buildControls(), which runs at each call of a getter and so has to
// cope with a window already built.
template <class Window> Window &withControls(Window &window)
{
    window.buildControls();
    return window;
}

} // namespace

refdb::DatabaseWindow &WindowRegistry::form3() const
{
    return withControls(*m_form3);
}

refdb::DatabaseWindow &WindowRegistry::form4() const
{
    return withControls(*m_form4);
}

refdb::DatabaseWindow &WindowRegistry::form6() const
{
    return withControls(*m_form6);
}

refdb::DatabaseWindow &WindowRegistry::form7() const
{
    return withControls(*m_form7);
}

refdb::DatabaseWindow &WindowRegistry::form10() const
{
    return withControls(*m_form10);
}

refdb::TForm14 &WindowRegistry::form14() const
{
    return withControls(*m_form14);
}

refdb::TForm18 &WindowRegistry::form18() const
{
    return withControls(*m_form18);
}

// Hands out plain pointers while the registry keeps ownership. It reads the members directly
// because form3() and its like would build the controls.
refdb::ReferenceWindows WindowRegistry::referenceWindows() const
{
    return { m_form3.get(), m_form4.get(), m_form6.get(), m_form7.get(), m_form10.get(), m_form18.get() };
}

editor::TForm2 &WindowRegistry::form2()
{
    if (m_form2)
        return *m_form2;
    m_form2 = std::make_unique<editor::TForm2>(m_ws, m_ui);
    editor::TForm2 &editor = *m_form2;
    QObject::connect(&editor, &editor::TForm2::paymentQrMissing, m_form1.get(), &TForm1::showStatusNote);
    // form9(), form16(), form5() and mainForm2() stand inside lambdas, so each of these windows is
    // asked for only when its lambda runs.
    editor.setSettingsWindow([this]() -> QWidget & { return form9(); });
    m_editorHelp = std::make_unique<EditorHelp>([this]() -> auxiliary::TForm16 & { return form16(); });
    editor.setHelpViewer(m_editorHelp.get());
    editor.setPrintWindows([this]() -> printform::TForm5 & { return form5(); },
        [this]() -> printform::ScriptHost & { return mainForm2(); });
    editor.setReferenceWindows(referenceWindows());
    editor.setTemplateBox([this] { return m_form1->templateBoxPath(); });
    // Looks at m_form12 itself, since form12() would create the guide merely to close it.
    editor.setFirstStartGuideCloser([this] {
        if (m_form12)
            m_form12->close();
    });
    editor.requisiteMarks().setBikKnown([this](const QString &bik) { return bikKnown(bankTables(), bik); });
    editor.setBankFinder([this](const QString &bik) { return bankOfBik(bankTables(), bik); });
    // The editor and the help viewer may be created in either order. If form16() ran first it
    // passed on a null editor, and the real one is supplied here; if not, form16() will find
    // m_form2 set.
    if (m_form16)
        m_form16->setEditorWindow(&editor);
    return editor;
}

printform::TForm5 &WindowRegistry::form5()
{
    if (!m_form5)
        m_form5 = std::make_unique<printform::TForm5>();
    return *m_form5;
}

TForm8 &WindowRegistry::form8()
{
    if (m_form8)
        return *m_form8;
    m_form8 = std::make_unique<TForm8>(m_ws, m_ui, *this);
    if (m_bookDialogPreset) {
        m_form8->setBookName(m_bookDialogPreset->first);
        m_form8->setTemplatePath(m_bookDialogPreset->second);
        m_bookDialogPreset.reset();
    }
    return *m_form8;
}

TForm9 &WindowRegistry::form9()
{
    if (!m_form9)
        m_form9 = std::make_unique<TForm9>(m_ws, m_ui, *this);
    return *m_form9;
}

editor::TForm11 &WindowRegistry::form11()
{
    if (!m_form11)
        m_form11 = std::make_unique<editor::TForm11>(m_ws, m_ui);
    return *m_form11;
}

auxiliary::TForm12 &WindowRegistry::form12()
{
    if (!m_form12) {
        m_form12 = std::make_unique<auxiliary::TForm12>(m_ui);
        m_form12->setDemonstrations(m_form1->newBookDemonstration(), m_form1->addDocumentDemonstration());
    }
    return *m_form12;
}

auxiliary::TForm13 &WindowRegistry::form13()
{
    if (!m_form13)
        m_form13 = std::make_unique<auxiliary::TForm13>(m_ws, m_ui);
    return *m_form13;
}

TForm15 &WindowRegistry::form15()
{
    if (!m_form15) {
        m_form15 = std::make_unique<TForm15>(m_ws, m_ui);
        // m_viewFields is null until showViewFields() has run; if the dialog is created earlier,
        // that call fills it.
        if (m_viewFields)
            m_form15->setFields(m_viewFields);
    }
    return *m_form15;
}

auxiliary::TForm16 &WindowRegistry::form16()
{
    if (!m_form16) {
        m_form16 = std::make_unique<auxiliary::TForm16>(m_ws, m_ui);
        m_form16->setEditorWindow(m_form2.get());
    }
    return *m_form16;
}

printform::TMainForm2 &WindowRegistry::mainForm2()
{
    // The script host is never shown; it evaluates the computed values of print forms.
    if (!m_mainForm2)
        m_mainForm2 = std::make_unique<printform::TMainForm2>(m_ws.locale, m_ui, m_form1.get());
    return *m_mainForm2;
}

TForm20 &WindowRegistry::form20()
{
    if (m_form20)
        return *m_form20;
    m_form20 = std::make_unique<TForm20>(m_ws, m_ui, *this, m_form1.get());
    if (m_searchFields) {
        m_form20->setFields(*m_searchFields);
        m_searchFields.reset();
    }
    return *m_form20;
}

TForm21 &WindowRegistry::form21()
{
    if (!m_form21)
        m_form21 = std::make_unique<TForm21>(m_ui, *this, m_form1.get());
    return *m_form21;
}

reports::TForm25 &WindowRegistry::form25()
{
    if (m_form25)
        return *m_form25;
    m_form25 = std::make_unique<reports::TForm25>(m_ws, m_ui);
    // The report window gets a pointer to the main window's own table. m_form25 is declared after
    // m_form1 and so is destroyed before it.
    m_form25->setSource(&m_form1->form().StringGrid2->table());
    m_form25->setPictureViewer([this](const QImage &picture) {
        printform::TForm5 &viewer = form5();
        viewer.setImage(picture);
        m_ui.showModal(&viewer);
    });
    return *m_form25;
}

bool WindowRegistry::editorVisible() const
{
    return m_form2 && m_form2->isVisible();
}

void WindowRegistry::applyEditorColour(qint32 windowsColour)
{
    if (m_form2)
        m_form2->applyEditorColour(windowsColour);
}

void WindowRegistry::loadSettingsWindow()
{
    if (m_form9)
        m_form9->loadSettings();
}

// The two dialogs are fed differently. The field dialog gets the address, which is kept for a
// later creation, so fields must outlive its use here. For a search dialog not yet created a copy
// is held, and later changes to fields reach that copy only through another call.
void WindowRegistry::showViewFields(ViewFields &fields)
{
    m_viewFields = &fields;
    if (m_form15)
        m_form15->setFields(&fields);
    if (m_form20)
        m_form20->setFields(fields);
    else
        m_searchFields = fields;
}

void WindowRegistry::presetBookDialog(const QString &bookName, const QString &templatePath)
{
    if (m_form8) {
        m_form8->setBookName(bookName);
        m_form8->setTemplatePath(templatePath);
    } else {
        // A second preset before the dialog exists replaces the first, since emplace discards the
        // value already held.
        m_bookDialogPreset.emplace(bookName, templatePath);
    }
}

// Asks the dialog if it exists, else the waiting preset, and gives an empty string when there is
// neither; the dialog is not created for the question.
QString WindowRegistry::bookDialogTemplatePath() const
{
    if (m_form8)
        return m_form8->templatePath();
    return m_bookDialogPreset ? m_bookDialogPreset->second : QString();
}

// Reads the members directly, so a BIK lookup does not build the controls of these three windows.
BankTables WindowRegistry::bankTables() const
{
    return { &m_form14->table(), &m_form6->table(), &m_form7->table() };
}

// Defined here, where the window headers are included, because unique_ptr needs a complete type to
// delete and the class's header only forward-declares most of them.
WindowRegistry::~WindowRegistry() = default;

} // namespace app
