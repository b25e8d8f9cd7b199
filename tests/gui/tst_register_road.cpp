// SPDX-License-Identifier: GPL-3.0-or-later
// The road of one document: from no book to a saved document that a new start shows again.
#include "shellfixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace shelltest;
using namespace Qt::StringLiterals;

// Follows a single document through one fixture that is started twice, so what the second start
// shows can only come from the files the first one left.
class TestRegisterRoad : public QObject {
    Q_OBJECT

private slots:
    void oneDocumentFromNoBookToTheNextStart()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        QCOMPARE(shell.main().currentBook(), QString());

        // Scripts run in the order they are queued: with no book open, the click on the new
        // document button first asks for a book name and then opens the editor.
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            QCOMPARE(dialog->objectName(), u"TForm8"_s);
            QCOMPARE(child<QLineEdit>(dialog, "Edit1")->text(), u"Book1"_s);
            click(dialog, "Button1");
        });
        shell.ui.scriptedWindows.enqueue([](QWidget *editor) {
            QCOMPARE(editor->objectName(), u"TForm2"_s);
            QCOMPARE(child<QLineEdit>(editor, "Edit1")->text(), u"000001"_s);
            QCOMPARE(child<QDateEdit>(editor, "DateTimePicker1")->date(), QDate::currentDate());
            type(child<QPlainTextEdit>(editor, "Memo4"), u"ООО Ромашка"_s);
            type(child<QPlainTextEdit>(editor, "Memo6"), u"Оплата по счету 15"_s);
            // Button11 saves the document and Button17 closes the editor, so this order matters.
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton2");
        // Nothing pending proves that both windows really opened; a script that never ran would
        // otherwise skip its checks unnoticed.
        QCOMPARE(shell.ui.scriptedWindows.pending(), 0);
        QCOMPARE(shell.errors(), QStringList());
        QCOMPARE(shell.main().currentBook(), u"Book1"_s);
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { u"000001"_s });
        QCOMPARE(shell.viewColumn(u"Получатель"_s), QStringList { u"ООО Ромашка"_s });
        QCOMPARE(shell.viewColumn(u"Дата"_s), QStringList { QDate::currentDate().toString(u"dd.MM.yyyy"_s) });

        // The register, its copy and the settings are read after the stop, when the exit has
        // written them.
        shell.stop();
        const QStringList saved = shell.lines(u"Document/Book1.ptd"_s);
        QCOMPARE(saved.value(0), u"Ver2.1"_s);
        QVERIFY(saved.contains(u"000001"_s));
        QVERIFY(saved.contains(u"Оплата по счету 15"_s));
        QCOMPARE(shell.lines(u"Document/Book1.iptd"_s), saved);
        // The first line of the settings names the current book, which the next start opens
        // without asking.
        QCOMPARE(shell.lines(u"setyp.ini"_s).value(0), u"Book1"_s);

        shell.start();
        shell.activate();
        QCOMPARE(shell.main().currentBook(), u"Book1"_s);
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { u"000001"_s });
        QCOMPARE(shell.viewColumn(u"Получатель"_s), QStringList { u"ООО Ромашка"_s });
    }
};

QTEST_MAIN(TestRegisterRoad)
#include "tst_register_road.moc"
