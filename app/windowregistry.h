// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created once in the fixed order and kept until the end; windows reach each other
// here.
#pragma once

#include "app/core/knownbanks.h"

#include <memory>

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
class DatabaseWindow;
class TForm14;
class TForm18;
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
    // Creates every window that exists so far, each after the ones before it in the program's order.
    WindowRegistry(workspace::Workspace &ws, platform::Ui &ui);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    TForm1 &form1() const { return *m_form1; }
    editor::TForm2 &form2() const { return *m_form2; }
    refdb::DatabaseWindow &form3() const { return *m_form3; }
    refdb::DatabaseWindow &form4() const { return *m_form4; }
    refdb::DatabaseWindow &form6() const { return *m_form6; }
    refdb::DatabaseWindow &form7() const { return *m_form7; }
    printform::TForm5 &form5() const { return *m_form5; }
    TForm8 &form8() const { return *m_form8; }
    TForm9 &form9() const { return *m_form9; }
    refdb::DatabaseWindow &form10() const { return *m_form10; }
    editor::TForm11 &form11() const { return *m_form11; }
    auxiliary::TForm12 &form12() const { return *m_form12; }
    auxiliary::TForm13 &form13() const { return *m_form13; }
    refdb::TForm14 &form14() const { return *m_form14; }
    TForm15 &form15() const { return *m_form15; }
    auxiliary::TForm16 &form16() const { return *m_form16; }
    refdb::TForm18 &form18() const { return *m_form18; }
    printform::TMainForm2 &mainForm2() const { return *m_mainForm2; }
    TForm20 &form20() const { return *m_form20; }
    TForm21 &form21() const { return *m_form21; }
    reports::TForm25 &form25() const { return *m_form25; }

    // The bank directory and the two bank databases, where the requisite checks look a BIK up.
    BankTables bankTables() const;

private:
    // Destroyed in reverse order: the main window last.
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
