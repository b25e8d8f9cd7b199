// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, each created once and kept until the end: those whose creation reads or locks a file
// in the fixed order at start, the others when first asked for; windows reach each other here.
#pragma once

#include "app/core/knownbanks.h"
#include "app/core/viewfields.h"
#include "refdb/referencewindows.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace platform {
class Ui;
}
namespace editor {
class TForm2;
class TForm11;
} // namespace editor
namespace printform {
class TForm5;
class TMainForm2;
} // namespace printform
namespace refdb {
class TForm14;
} // namespace refdb
namespace reports {
class TForm25;
}
namespace auxiliary {
class TForm12;
class TForm13;
class TForm16;
} // namespace auxiliary

namespace workspace {
class Workspace;
}

namespace app {

class EditorHelp;
class TForm1;
class TForm8;
class TForm9;
class TForm15;
class TForm20;
class TForm21;

class WindowRegistry {
public:
    // Creates the main window and the windows that read or lock their files, in the program's order.
    WindowRegistry(workspace::Workspace &ws, platform::Ui &ui);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    TForm1 &form1() const { return *m_form1; }
    // The windows made at start, their controls built (they are built when first shown or asked for).
    refdb::DatabaseWindow &form3() const;
    refdb::DatabaseWindow &form4() const;
    refdb::DatabaseWindow &form6() const;
    refdb::DatabaseWindow &form7() const;
    refdb::DatabaseWindow &form10() const;
    refdb::TForm14 &form14() const;
    refdb::TForm18 &form18() const;
    // The databases' windows for their tables, locks and the editor's hand-over, their controls not built.
    refdb::ReferenceWindows referenceWindows() const;

    // Created at the first call, with the state they would have had from the start.
    editor::TForm2 &form2();
    printform::TForm5 &form5();
    TForm8 &form8();
    TForm9 &form9();
    editor::TForm11 &form11();
    auxiliary::TForm12 &form12();
    auxiliary::TForm13 &form13();
    TForm15 &form15();
    auxiliary::TForm16 &form16();
    printform::TMainForm2 &mainForm2();
    TForm20 &form20();
    TForm21 &form21();
    reports::TForm25 &form25();

    // What the first activation and the book actions hand to windows that may not exist yet: a window
    // created later takes it as it is created.
    // False while the editor does not exist.
    bool editorVisible() const;
    // An editor created later takes the settings' colour.
    void applyEditorColour(qint32 windowsColour);
    // The settings window's controls take the workspace's settings (as it is created, too).
    void loadSettingsWindow();
    // The view fields into the field dialog's list and, as they are now, into the search dialog's.
    void showViewFields(ViewFields &fields);
    // The book dialog's name and fill template.
    void presetBookDialog(const QString &bookName, const QString &templatePath);
    QString bookDialogTemplatePath() const;

    // The bank directory and the two bank databases, where the requisite checks look a BIK up.
    BankTables bankTables() const;

private:
    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    // Held for the field and search dialogs and the book dialog until they exist.
    ViewFields *m_viewFields = nullptr;
    std::optional<ViewFields> m_searchFields;
    std::optional<std::pair<QString, QString>> m_bookDialogPreset;

    // Destroyed in reverse order, whenever each was created: the main window last.
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<editor::TForm2> m_form2;
    std::unique_ptr<refdb::DatabaseWindow> m_form3;
    std::unique_ptr<refdb::DatabaseWindow> m_form4;
    std::unique_ptr<refdb::DatabaseWindow> m_form6;
    std::unique_ptr<refdb::DatabaseWindow> m_form7;
    std::unique_ptr<printform::TForm5> m_form5;
    std::unique_ptr<TForm8> m_form8;
    std::unique_ptr<TForm9> m_form9;
    std::unique_ptr<refdb::DatabaseWindow> m_form10;
    std::unique_ptr<editor::TForm11> m_form11;
    std::unique_ptr<auxiliary::TForm12> m_form12;
    std::unique_ptr<auxiliary::TForm13> m_form13;
    std::unique_ptr<refdb::TForm14> m_form14;
    std::unique_ptr<TForm15> m_form15;
    std::unique_ptr<auxiliary::TForm16> m_form16;
    std::unique_ptr<EditorHelp> m_editorHelp; // the help viewer as the editor sees it
    std::unique_ptr<refdb::TForm18> m_form18;
    std::unique_ptr<printform::TMainForm2> m_mainForm2;
    std::unique_ptr<TForm20> m_form20;
    std::unique_ptr<TForm21> m_form21;
    std::unique_ptr<reports::TForm25> m_form25;
};

} // namespace app
