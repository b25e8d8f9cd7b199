// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the windows in order.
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

WindowRegistry::WindowRegistry(workspace::Workspace &ws, platform::Ui &ui)
{
    m_form1 = std::make_unique<TForm1>(ws, ui, *this);
    m_form2 = std::make_unique<editor::TForm2>(ws, ui);
    QObject::connect(
        m_form2.get(), &editor::TForm2::paymentQrMissing, m_form1.get(), &TForm1::showStatusNote);
    using refdb::Database;
    m_form3 = std::make_unique<refdb::DatabaseWindow>(Database::Payers, ws.programDir, ui);
    m_form4 = std::make_unique<refdb::DatabaseWindow>(Database::Recipients, ws.programDir, ui);
    m_form5 = std::make_unique<printform::TForm5>();
    m_form6 = std::make_unique<refdb::DatabaseWindow>(Database::PayerBanks, ws.programDir, ui);
    m_form7 = std::make_unique<refdb::DatabaseWindow>(Database::RecipientBanks, ws.programDir, ui);
    m_form8 = std::make_unique<TForm8>(ws, ui, *this);
    m_form9 = std::make_unique<TForm9>(ws, ui, *this);
    m_form2->setSettingsWindow(m_form9.get());
    m_form10 = std::make_unique<refdb::DatabaseWindow>(Database::Purposes, ws.programDir, ui);
    m_form11 = std::make_unique<editor::TForm11>(ws, ui);
    m_form12 = std::make_unique<auxiliary::TForm12>(ui);
    m_form12->setDemonstrations(m_form1->newBookDemonstration(), m_form1->addDocumentDemonstration());
    m_form13 = std::make_unique<auxiliary::TForm13>(ws, ui);
    m_form14 = std::make_unique<refdb::TForm14>(ws.programDir, ui);
    m_form15 = std::make_unique<TForm15>(ws, ui);
    m_form16 = std::make_unique<auxiliary::TForm16>(ws, ui);
    m_form16->setEditorWindow(m_form2.get());
    m_editorHelp = std::make_unique<EditorHelp>(*m_form16);
    m_form2->setHelpViewer(m_editorHelp.get());
    m_form18 = std::make_unique<refdb::TForm18>(ws.programDir, ui);
    // The script host is never shown; it evaluates the computed values of print forms.
    m_mainForm2 = std::make_unique<printform::TMainForm2>(ws.locale, ui, m_form1.get());
    m_form2->setPrintWindows(*m_form5, *m_mainForm2);
    m_form20 = std::make_unique<TForm20>(ws, ui, *this, m_form1.get());
    m_form21 = std::make_unique<TForm21>(ui, *this, m_form1.get());
    m_form25 = std::make_unique<reports::TForm25>(ws, ui);
    m_form25->setSource(&m_form1->form().StringGrid2->table());
    m_form25->setPictureViewer([this, &ui](const QImage &picture) {
        m_form5->setImage(picture);
        ui.showModal(m_form5.get());
    });

    // Windows created before the ones they reach learn of them now.
    m_form6->setBankDirectory(m_form14.get());
    m_form7->setBankDirectory(m_form14.get());
    m_form2->setReferenceWindows(
        { m_form3.get(), m_form4.get(), m_form6.get(), m_form7.get(), m_form10.get(), m_form18.get() });
    m_form2->setTemplateBox([this] { return m_form1->templateBoxPath(); });
    m_form2->setFirstStartGuideCloser([this] { m_form12->close(); });
    m_form2->requisiteMarks().setBikKnown([this](const QString &bik) { return bikKnown(bankTables(), bik); });
    m_form2->setBankFinder([this](const QString &bik) { return bankOfBik(bankTables(), bik); });
}

BankTables WindowRegistry::bankTables() const
{
    return { &m_form14->table(), &m_form6->table(), &m_form7->table() };
}

WindowRegistry::~WindowRegistry() = default;

} // namespace app
