// The main window's list of documents: the report window and the report handed to Word.
#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "reports/reportwindow.h"
#include "platform/guard.h"
#include "platform/ui.h"

namespace app {

void TForm1::connectReportActions()
{
    connect(m_form->N49, &QAction::triggered, this, platform::guarded(m_ui, this, &TForm1::ReportEditor));
    connect(m_form->Word1, &QAction::triggered, this, platform::guarded(m_ui, this, &TForm1::ReportToWord));
}

void TForm1::ReportEditor()
{
    reports::TForm25 &report = m_windows.form25();
    report.BuildReport();
    m_ui.showModal(&report);
}

void TForm1::ReportToWord()
{
    reports::TForm25 &report = m_windows.form25();
    report.BuildReport();
    report.ToolButton1Click();
}

} // namespace app
