// SPDX-License-Identifier: GPL-3.0-or-later
// The windows made only when first needed: none before the main window shows, and each shows the state the
// start and the actions since have given it.
#include "shellfixture.h"

#include "app/searchdialog.h"
#include "app/settingsdialog.h"

#include <QLabel>
#include <QSpinBox>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// Lines of setyp.ini after the font settings.
constexpr int kDigitCountLine = 15;
constexpr int kEditorColourLine = 17;
constexpr int kLeftMarginLine = 19;

// The program's windows that exist now, by name.
QStringList windowNames()
{
    static const QRegularExpression programWindow(u"^T(Main)?Form\\d+$"_s);
    QStringList names;
    for (const QWidget *widget : QApplication::allWidgets()) {
        if (widget->isWindow() && programWindow.match(widget->objectName()).hasMatch())
            names << widget->objectName();
    }
    names.sort();
    return names;
}

// Two books with their fill templates, "Касса" current.
void writeTwoBooks(const ShellFixture &shell)
{
    for (const QString &book : { u"Касса"_s, u"Склад"_s }) {
        shell.writeLines(u"Document/%1.bok"_s.arg(book), { u"C:\\%1.dec"_s.arg(book) });
        QVERIFY(QFile::copy(shell.path(u"DIF.ptd"_s), shell.path(u"Document/%1.ptd"_s.arg(book))));
    }
    QStringList setyp = shell.lines(u"setyp.ini"_s);
    setyp[0] = u"Касса"_s;
    shell.writeLines(u"setyp.ini"_s, setyp);
}

} // namespace

class TestShellWindows : public QObject {
    Q_OBJECT

private slots:
    // The main window, the databases that read and lock their files, the bank directory and the taxes.
    void onlyTheWindowsThatReadFilesExistAtStart()
    {
        ShellFixture shell;
        writeTwoBooks(shell);
        shell.start();
        shell.activate();
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);
        QCOMPARE(windowNames(),
            (QStringList { u"TForm1"_s, u"TForm10"_s, u"TForm14"_s, u"TForm18"_s, u"TForm3"_s, u"TForm4"_s,
                u"TForm6"_s, u"TForm7"_s }));
    }

    void laterWindowsShowTheSettingsReadAtStart()
    {
        ShellFixture shell;
        QStringList setyp = shell.lines(u"setyp.ini"_s);
        setyp[kDigitCountLine] = u"4"_s;
        setyp[kEditorColourLine] = u"65535"_s;
        setyp[kLeftMarginLine] = u"12"_s;
        shell.writeLines(u"setyp.ini"_s, setyp);
        shell.start();
        shell.activate();
        QCOMPARE(shell.errors(), QStringList());
        QCOMPARE(shell.editorWindow().palette().color(QPalette::Window), QColor(255, 255, 0));
        app::TForm9 &settings = shell.windows->form9();
        QCOMPARE(child<QSpinBox>(&settings, "SpinEdit1")->value(), 4);
        QCOMPARE(child<QLineEdit>(&settings, "Edit1")->text(), u"12"_s);
        QCOMPARE(child<QLabel>(&settings, "Panel3")->palette().color(QPalette::Window), QColor(255, 255, 0));
    }

    // The search dialog's marks are those of the first activation, whatever the field dialog changed since.
    void searchDialogKeepsTheMarksOfTheStart()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        const app::ViewFields &fields = shell.main().viewFields();
        qsizetype shown = 0;
        while (shown < fields.size() && !fields.at(shown).shown)
            ++shown;
        QVERIFY(shown < fields.size());
        child<QListWidget>(&shell.fieldDialog(), "CheckListBox1")
            ->item(int(shown))
            ->setCheckState(Qt::Unchecked);
        QVERIFY(!fields.at(shown).shown);
        const auto *marks = child<QListWidget>(&shell.windows->form20(), "CheckListBox1");
        QCOMPARE(marks->count(), fields.size());
        QCOMPARE(marks->item(int(shown))->checkState(), Qt::Checked);
    }

    // The book dialog first opened after a switch names the book switched to, and the template box shows
    // that book's template.
    void bookDialogFirstOpenedAfterASwitch()
    {
        ShellFixture shell;
        writeTwoBooks(shell);
        shell.start();
        shell.activate();
        auto *panel = child<QListWidget>(&shell.main(), "RxTextListBox1");
        QCOMPARE(panel->item(1)->text(), u"Склад"_s);
        QTest::mouseClick(
            panel->viewport(), Qt::LeftButton, {}, panel->visualItemRect(panel->item(1)).center());
        QCOMPARE(shell.main().currentBook(), u"Склад"_s);
        shell.activate();
        QCOMPARE(shell.main().templateBoxPath(), u"C:\\Склад.dec"_s);
        QString named;
        shell.ui.scriptedWindows.enqueue([&named](QWidget *dialog) {
            named = child<QLineEdit>(dialog, "Edit1")->text();
            click(dialog, "Button2");
        });
        trigger(&shell.main(), "SpeedButton1");
        QCOMPARE(named, u"Склад"_s);
        QCOMPARE(shell.main().currentBook(), u"Склад"_s);
    }
};

QTEST_MAIN(TestShellWindows)
#include "tst_shell_windows.moc"
