// SPDX-License-Identifier: GPL-3.0-or-later
// The script host window: its text boxes bound to scripts, the input box of Readln, message processing.
#include "scripthostwindow.h"

#include "ui_scripthostwindow.h"

#include "platform/ui.h"

#include <QCoreApplication>

namespace printform {
namespace {

// The generated form is set up before the members that refer to its text boxes.
std::unique_ptr<::Ui::TMainForm2> setUpForm(QWidget &window)
{
    auto form = std::make_unique<::Ui::TMainForm2>();
    form->setupUi(&window);
    return form;
}

} // namespace

TMainForm2::TMainForm2(const platform::Locale &locale, platform::Ui &ui, QWidget *mainWindow, QWidget *parent)
    : QWidget(parent), ScriptHost(locale), m_ui(ui), m_form(setUpForm(*this)), m_memo1(*m_form->Memo1),
      m_memo2(*m_form->Memo2), m_memo3(*m_form->Memo3), m_self(*this),
      m_self2(mainWindow ? std::make_unique<WindowObject>(*mainWindow) : nullptr), m_application(ui)
{
}

TMainForm2::~TMainForm2() = default;

void TMainForm2::showMessage(const QString &text)
{
    m_ui.showMessage(text);
}

QString TMainForm2::readln(const QString &question)
{
    return m_ui.dialogs().inputText({ windowTitle(), question, QString() }).value_or(QString());
}

void TMainForm2::processMessages()
{
    QCoreApplication::processEvents();
}

pascalscript::HostObject *TMainForm2::globalObject(pascalscript::GlobalObject global)
{
    using G = pascalscript::GlobalObject;
    switch (global) {
    case G::Memo1:
        return &m_memo1;
    case G::Memo2:
        return &m_memo2;
    case G::Memo3:
        return &m_memo3;
    case G::Self:
        return &m_self;
    case G::Self2:
        return m_self2.get();
    case G::Application:
        return &m_application;
    }
    return nullptr;
}

} // namespace printform
