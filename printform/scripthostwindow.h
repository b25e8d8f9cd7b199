// SPDX-License-Identifier: GPL-3.0-or-later
// The script host TMainForm2 ("Innerfuse Pascal Script III"): the window that runs scripts; never shown.
#pragma once

#include "scripthost.h"
#include "widgethostobjects.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TMainForm2;
}

namespace printform {

class TMainForm2 : public QWidget, public ScriptHost {
    Q_OBJECT

public:
    // mainWindow is what scripts see as Self2 (nil when null); the locale and ui must outlive the host.
    TMainForm2(
        const platform::Locale &locale, platform::Ui &ui, QWidget *mainWindow, QWidget *parent = nullptr);
    ~TMainForm2() override;

    void showMessage(const QString &text) override;
    // A modal input box titled with the caption; cancelling it answers the empty text.
    QString readln(const QString &question) override;
    void processMessages() override;

protected:
    pascalscript::HostObject &messagePane() override { return m_memo2; }
    pascalscript::HostObject *globalObject(pascalscript::GlobalObject global) override;

private:
    platform::Ui &m_ui;
    std::unique_ptr<::Ui::TMainForm2> m_form;
    MemoObject m_memo1;
    MemoObject m_memo2;
    MemoObject m_memo3;
    WindowObject m_self;
    std::unique_ptr<WindowObject> m_self2;
    ApplicationObject m_application;
};

} // namespace printform
