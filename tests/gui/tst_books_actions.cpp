// SPDX-License-Identifier: GPL-3.0-or-later
// Books through the main window and the book dialog: create, switch, delete, new year, unsafe names,
// templates.
#include "shellfixture.h"
#include "tests/errorof.h"

#include "app/core/books.h"

#include <QDir>
#include <QListWidget>
#include <QRegularExpression>
#include <QToolBar>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// Queues the book dialog's answer: the name typed, then "Да".
void answerBookDialog(ShellFixture &shell, const QString &name)
{
    // The handler is only stored here and runs when a later trigger opens the window, so the name
    // is captured by value and this helper has to be called before that trigger.
    shell.ui.scriptedWindows.enqueue([name](QWidget *dialog) {
        // The name check catches a different window taking the queued answer.
        QCOMPARE(dialog->objectName(), u"TForm8"_s);
        child<QLineEdit>(dialog, "Edit1")->setText(name);
        click(dialog, "Button1");
    });
}

// Entries come in the order the panel shows them. With the two books used here "Вторая" stands at
// 0 and "первая" at 1, though "первая" was created first; the click and row numbers in the tests
// rest on that.
QStringList panelEntries(const ShellFixture &shell)
{
    QStringList names;
    const auto *panel = child<QListWidget>(&shell.main(), "RxTextListBox1");
    for (int i = 0; i < panel->count(); ++i)
        names << panel->item(i)->text();
    return names;
}

void clickPanelEntry(ShellFixture &shell, int entry)
{
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself. Tests that use this show the main window and trigger N36 beforehand, so that
    // the panel is laid out.
    auto *panel = child<QListWidget>(&shell.main(), "RxTextListBox1");
    QTest::mouseClick(
        panel->viewport(), Qt::LeftButton, {}, panel->visualItemRect(panel->item(entry)).center());
}

// Two books: "первая" (current) and "Вторая".
void startWithTwoBooks(ShellFixture &shell)
{
    // Each answer is queued just before the command that opens the dialog. SpeedButton1 creates
    // the first book, and N2 adds the second without leaving the first.
    shell.start();
    shell.activate();
    answerBookDialog(shell, u"первая"_s);
    trigger(&shell.main(), "SpeedButton1");
    answerBookDialog(shell, u"Вторая"_s);
    trigger(&shell.main(), "N2");
}

} // namespace

// These tests follow a book through its files: Document/<name>.bok holds the template path,
// <name>.ptd the register, and <name>.ptd.lock exists while the book is held. Edits are made
// directly in the register table, which stands for the current book, and reach the .ptd when the
// program switches, deletes, starts a new year or stops. Many checks therefore compare the table
// in memory with the lines on disk.
class TestBooksActions : public QObject {
    Q_OBJECT

private slots:
    void firstBookBecomesCurrentSecondDoesNot()
    {
        ShellFixture shell;
        startWithTwoBooks(shell);
        QCOMPARE(shell.main().currentBook(), u"первая"_s);
        QCOMPARE(panelEntries(shell), (QStringList { u"Вторая"_s, u"первая"_s }));
        QVERIFY(QFile::exists(shell.path(u"Document/Вторая.ptd"_s)));
        // The .bok is a single line with the template's path, here the default one, since the
        // dialog's template box was left as it opened.
        QCOMPARE(shell.lines(u"Document/Вторая.bok"_s),
            QStringList { shell.ws->programDir.file(u"\\Chablons\\1.dec"_s) });
        QCOMPARE(shell.main().templateBoxPath(), shell.ws->programDir.file(u"\\Chablons\\1.dec"_s));
        // A new register is not empty: it has one row whose number is blank.
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { QString() });
    }

    void switchingWritesThePreviousRegister()
    {
        ShellFixture shell;
        startWithTwoBooks(shell);
        // Column 0 is the document number and row 1 the first document. The value is in memory
        // only, and the switch below has to carry it to disk.
        shell.ws->registerTable.setCell(0, 1, u"000042"_s);
        shell.main().show();
        trigger(&shell.main(), "N36");
        clickPanelEntry(shell, 0);
        QCOMPARE(shell.main().currentBook(), u"Вторая"_s);
        QVERIFY(shell.lines(u"Document/первая.ptd"_s).contains(u"000042"_s));
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { QString() });
        // Going back reads the register from its file, so the number proves the whole round trip
        // and not just the write.
        clickPanelEntry(shell, 1);
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { u"000042"_s });
        shell.main().hide();
    }

    // The other book is read while the register is written: a write that fails keeps the current book,
    // and the other is not held; the current book clicked again is written before it is read.
    void switchingStaysWhenTheWriteFails()
    {
        ShellFixture shell;
        startWithTwoBooks(shell);
        shell.main().show();
        trigger(&shell.main(), "N36");
        shell.ws->registerTable.setCell(0, 1, u"000042"_s);
        // Entry 1 is the book already open. If it were read before being written, the unsaved
        // 000042 would be lost.
        clickPanelEntry(shell, 1);
        QCOMPARE(shell.main().currentBook(), u"первая"_s);
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { u"000042"_s });
        QVERIFY(shell.lines(u"Document/первая.ptd"_s).contains(u"000042"_s));

        // Another program is played here: the file is rewritten with 000777 after the shell last
        // read it, while the register in memory moves on to 000043. The next switch finds a file
        // it no longer knows and has to refuse to overwrite it.
        QStringList theirs = shell.lines(u"Document/первая.ptd"_s);
        theirs.replaceInStrings(u"000042"_s, u"000777"_s);
        shell.writeLines(u"Document/первая.ptd"_s, theirs);
        shell.ws->registerTable.setCell(0, 1, u"000043"_s);
        clickPanelEntry(shell, 0);
        // withoutTimes puts <date-time> in place of the changing part of the conflict file's name,
        // so the text can be compared as a whole.
        QCOMPARE(withoutTimes(shell.errors()),
            QStringList { u"Файл первая.ptd изменён другой программой после того, как был прочитан, и не "
                          "перезаписан. Ваши изменения сохранены рядом с ним в файле "
                          "первая.ptd.conflict-<date-time>."_s });
        QCOMPARE(shell.main().currentBook(), u"первая"_s);
        QCOMPARE(shell.registerColumn(u"№"_s), QStringList { u"000043"_s });
        // The lock files show who is held after the failed switch: the other book was let go, the
        // current one is still locked.
        QVERIFY(!QFile::exists(shell.path(u"Document/Вторая.ptd.lock"_s)));
        QVERIFY(QFile::exists(shell.path(u"Document/первая.ptd.lock"_s)));
        // The other program's version stays as it was written; ours is kept in memory and, by the
        // message, in the conflict file.
        QCOMPARE(shell.lines(u"Document/первая.ptd"_s), theirs);
        shell.main().hide();
    }

    void switchingToABookWithoutRegisterKeepsTheCurrentOne()
    {
        ShellFixture shell;
        startWithTwoBooks(shell);
        shell.ws->registerTable.setCell(0, 1, u"000042"_s);
        // The .bok stays, so the book is still listed in the panel, but there is no register to
        // read when it is chosen.
        QVERIFY(QFile::remove(shell.path(u"Document/Вторая.ptd"_s)));
        shell.main().show();
        trigger(&shell.main(), "N36");
        clickPanelEntry(shell, 0);
        QCOMPARE(shell.errors(),
            QStringList { shownFileError(
                u"File not found"_s, shell.path(u"Document/Вторая.ptd"_s), platform::FileAction::Read) });
        QCOMPARE(shell.main().currentBook(), u"первая"_s);
        QCOMPARE(shell.registerColumn(u"№"_s), QStringList { u"000042"_s });
        // Stopping writes the current register. It must go to the book that stayed open and must
        // not create the absent .ptd under the other name.
        shell.stop();
        QVERIFY(!QFile::exists(shell.path(u"Document/Вторая.ptd"_s)));
        QVERIFY(shell.lines(u"Document/первая.ptd"_s).contains(u"000042"_s));
    }

    void deletingAsksAndKeepsTheBookInTheDeletedFolder()
    {
        ShellFixture shell;
        startWithTwoBooks(shell);
        // A document of the current book that has not reached its file yet.
        shell.ws->registerTable.setCell(0, 1, u"000042"_s);
        auto *panel = child<QListWidget>(&shell.main(), "RxTextListBox1");
        panel->setCurrentRow(0);
        // "Нет" is the default: a box closed without a choice deletes nothing.
        trigger(&shell.main(), "SpeedButton3");
        QCOMPARE(shell.ui.scriptedBoxes.shown().size(), 1);
        const platform::ShownMessage question = shell.ui.scriptedBoxes.shown().at(0);
        // The blank row of a new register is not counted as a document, hence 0.
        QCOMPARE(question.text, u"Удалить книгу «Вторая» (0 документов)?"_s);
        QCOMPARE(question.buttons, platform::Buttons::YesNoDefaultNo);
        QCOMPARE(shell.main().currentBook(), u"первая"_s);
        QCOMPARE(panelEntries(shell), (QStringList { u"Вторая"_s, u"первая"_s }));

        shell.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        trigger(&shell.main(), "SpeedButton3");
        // The deleted book was not the current one, yet no book is open afterwards. The current
        // register is written first, which is why 000042 is found in its file below.
        QCOMPARE(shell.main().currentBook(), QString());
        QVERIFY(!QFile::exists(shell.path(u"Document/Вторая.bok"_s)));
        QVERIFY(!QFile::exists(shell.path(u"Document/Вторая.ptd"_s)));
        QVERIFY(QFile::exists(shell.path(u"Document/Удалённые/Вторая.bok"_s)));
        QVERIFY(QFile::exists(shell.path(u"Document/Удалённые/Вторая.ptd"_s)));
        QVERIFY(shell.lines(u"Document/первая.ptd"_s).contains(u"000042"_s));
        QCOMPARE(panelEntries(shell), QStringList { u"первая"_s });
        // Two rows remain, the heading and one blank document row, as in a register just created.
        QCOMPARE(shell.ws->registerTable.rowCount(), 2);

        // A book of the same name deleted again is kept beside the first, under the date and time.
        answerBookDialog(shell, u"Вторая"_s);
        // With no book open, the new one becomes current, so the number typed next belongs to it
        // and the question counts 1 document.
        trigger(&shell.main(), "N2");
        shell.ws->registerTable.setCell(0, 1, u"000001"_s);
        panel->setCurrentRow(0);
        QCOMPARE(panel->currentItem()->text(), u"Вторая"_s);
        shell.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        trigger(&shell.main(), "SpeedButton3");
        QCOMPARE(shell.ui.scriptedBoxes.texts().last(), u"Удалить книгу «Вторая» (1 документ)?"_s);
        const QStringList kept = QDir(shell.path(u"Document/Удалённые"_s)).entryList({ u"*.ptd"_s });
        QCOMPARE(kept.size(), 2);
        QVERIFY(kept.contains(u"Вторая.ptd"_s));
        // Two files are left, one with the plain name; whichever is not that one carries the time
        // stamp, in whatever order the folder lists them.
        const QString second = kept.at(kept.at(0) == u"Вторая.ptd"_s ? 1 : 0);
        // The stamp has the form 2026-12-18 09-30-05, with dashes in the time because Windows
        // allows no colon in a file name.
        QVERIFY2(QRegularExpression(u"^Вторая \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.ptd$"_s)
                     .match(second)
                     .hasMatch(),
            qPrintable(second));
        // The deleted book holds the document typed before the deletion.
        QVERIFY(shell.lines(u"Document/Удалённые/"_s + second).contains(u"000001"_s));
        QCOMPARE(panelEntries(shell), QStringList { u"первая"_s });
    }

    void deletingTheCurrentBookLeavesNoRegister()
    {
        ShellFixture shell;
        startWithTwoBooks(shell);
        shell.ws->registerTable.setCell(0, 1, u"000042"_s);
        // Row 0 is the heading, so two documents need three rows.
        shell.ws->registerTable.setRowCount(3);
        shell.ws->registerTable.setCell(0, 2, u"000043"_s);
        child<QListWidget>(&shell.main(), "RxTextListBox1")->setCurrentRow(1);
        shell.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        trigger(&shell.main(), "SpeedButton3");
        QCOMPARE(shell.ui.scriptedBoxes.texts(), QStringList { u"Удалить книгу «первая» (2 документа)?"_s });
        QCOMPARE(shell.main().currentBook(), QString());
        QVERIFY(!QFile::exists(shell.path(u"Document/первая.ptd"_s)));
        // The second number was never saved by the test, so finding it here shows that the
        // register is written before its file is moved.
        QVERIFY(shell.lines(u"Document/Удалённые/первая.ptd"_s).contains(u"000043"_s));
        QVERIFY(QFile::exists(shell.path(u"Document/Вторая.ptd"_s)));
        QCOMPARE(shell.registerColumn(u"№"_s), QStringList { QString() });
    }

    void deletionQuestionCountsInRussian_data()
    {
        QTest::addColumn<int>("documents");
        QTest::addColumn<QString>("question");
        // Russian picks the noun by the last digits: 1 takes документ, 2 to 4 документа, the rest
        // документов, but 11 to 14 always take документов. So 21 and 101 go with 1, while 111 ends
        // in 11 and goes with 5.
        const QList<std::pair<int, const char16_t *>> cases = { { 0, u"документов" }, { 1, u"документ" },
            { 2, u"документа" }, { 4, u"документа" }, { 5, u"документов" }, { 11, u"документов" },
            { 12, u"документов" }, { 14, u"документов" }, { 21, u"документ" }, { 22, u"документа" },
            { 101, u"документ" }, { 111, u"документов" }, { 1000, u"документов" } };
        for (const auto &[documents, word] : cases)
            QTest::addRow("%d", documents)
                << documents
                << u"Удалить книгу «Касса» (%1 %2)?"_s.arg(documents).arg(QString::fromUtf16(word));
    }
    void deletionQuestionCountsInRussian()
    {
        QFETCH(int, documents);
        QFETCH(QString, question);
        // The text is built by a plain function, so the numbers can be tried without creating
        // books that large.
        QCOMPARE(app::deleteBookQuestion(u"Касса"_s, documents), question);
    }

    void newYearProposesTheNameWithTheYear()
    {
        ShellFixture shell;
        shell.startWithDocuments({ { u"000009"_s } });
        const QString year = QString::number(QDate::currentDate().year());
        shell.ui.scriptedWindows.enqueue([&](QWidget *dialog) {
            // The year is joined to the name without a space, so in 2026 "Касса" proposes
            // "Касса2026". The template of the current book is proposed along with it.
            QCOMPARE(child<QLineEdit>(dialog, "Edit1")->text(), u"Касса"_s + year);
            QCOMPARE(child<QLineEdit>(dialog, "FilenameEdit1")->text(), shell.main().templateBoxPath());
            click(dialog, "Button1");
        });
        trigger(&shell.main(), "N3");
        // Unlike a book added with N2 while another is open, the new year's book becomes current
        // at once, so the old register has to be written before it is replaced by the blank one.
        QCOMPARE(shell.main().currentBook(), u"Касса"_s + year);
        QVERIFY(shell.lines(u"Document/Касса.ptd"_s).contains(u"000009"_s));
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { QString() });
        QCOMPARE(panelEntries(shell), (QStringList { u"Касса"_s, u"Касса"_s + year }));
    }

    void refusesUnsafeNames_data()
    {
        QTest::addColumn<QString>("name");
        // The names cover paths out of the folder, separators, a drive prefix, the dot names and
        // the empty name. CON and nul.txt are Windows device names, which are reserved in either
        // letter case and even with an extension.
        for (const QString &name :
            { u"..\\x"_s, u"../x"_s, u"a/b"_s, u"C:x"_s, u".."_s, u"."_s, u"CON"_s, u"nul.txt"_s, QString() })
            QTest::newRow(name.isEmpty() ? "(empty)" : name.toUtf8().constData()) << name;
    }
    void refusesUnsafeNames()
    {
        QFETCH(QString, name);
        ShellFixture shell;
        shell.start();
        shell.activate();
        // The folder above Document is listed before and after, because a name such as ../x would
        // leave its file there.
        const QStringList before = QDir(shell.dir.path()).entryList();
        shell.ui.scriptedWindows.enqueue([&](QWidget *dialog) {
            child<QLineEdit>(dialog, "Edit1")->setText(name);
            click(dialog, "Button1");
            // After a refusal the dialog has to stay open so the name can be corrected. Button1
            // and Button3 each check the name, which gives the two equal messages; Button2 closes
            // without creating a book.
            QVERIFY(dialog->isVisible());
            click(dialog, "Button3");
            click(dialog, "Button2");
        });
        trigger(&shell.main(), "SpeedButton1");
        QCOMPARE(shell.errors(), (QStringList { u"Недопустимое имя книги"_s, u"Недопустимое имя книги"_s }));
        QCOMPARE(shell.main().currentBook(), QString());
        QCOMPARE(QDir(shell.path(u"Document"_s)).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(shell.dir.path()).entryList(), before);
    }

    void bookDialogTakesOnlyWindows1251Text()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            for (const char *box : { "Edit1", "FilenameEdit1" }) {
                // The box is emptied first, since the template box opens with a path in it. The
                // check mark is not in Windows-1251 and is dropped as the text is typed, so both
                // boxes end up with "Касса".
                child<QLineEdit>(dialog, box)->clear();
                type(child<QLineEdit>(dialog, box), u"Ка✓сса"_s);
            }
            click(dialog, "Button1");
        });
        trigger(&shell.main(), "SpeedButton1");
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);
        // The .bok holds the template box's text as it stood, even though it names no file here.
        QCOMPARE(shell.lines(u"Document/Касса.bok"_s), QStringList { u"Касса"_s });
    }

    void editsTheBookTemplateInTemplateMode()
    {
        ShellFixture shell;
        shell.startWithDocuments({});
        const QString saved = shell.path(u"Chablons/Касса.DEC"_s);
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            // Template mode is recognised by its tool bar: ToolBar3 takes the place of ToolBar1.
            // The save dialog then starts from the book's present template.
            QVERIFY(child<QToolBar>(editor, "ToolBar3")->isVisible());
            QVERIFY(!child<QToolBar>(editor, "ToolBar1")->isVisible());
            QCOMPARE(shell.editorWindow().saveDialogFileName(), shell.main().templateBoxPath());
            shell.ui.scriptedDialogs.saveFiles.enqueue(saved);
            trigger(editor, "Button6");
            editor->close();
        });
        clickOnBar(&shell.main(), "N40", "Button1");
        QCOMPARE(shell.errors(), QStringList());
        QVERIFY(QFile::exists(saved));
        // The mode must end with the window, or the next document opened would be edited as a
        // template. The book dialog has meanwhile taken over the new path.
        QVERIFY(!shell.editorWindow().templateEditMode());
        QCOMPARE(shell.bookDialog().templatePath(), saved);
    }

    void createsATemplateFromTheDialog()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        const QString saved = shell.path(u"Chablons/новый.DEC"_s);
        shell.ui.scriptedWindows.enqueue([&](QWidget *dialog) {
            // The editor opens while the book dialog is still running, so its handler is queued
            // from inside the dialog's handler, just before the click on Button4 that needs it.
            shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
                QCOMPARE(shell.editorWindow().tag(), -2);
                shell.ui.scriptedDialogs.saveFiles.enqueue(saved);
                trigger(editor, "Button6");
                editor->close();
            });
            click(dialog, "Button4");
            // The click returns after the editor has closed, so the path saved there is already in
            // the template box.
            QCOMPARE(child<QLineEdit>(dialog, "FilenameEdit1")->text(), saved);
            click(dialog, "Button2");
        });
        trigger(&shell.main(), "SpeedButton1");
        // An empty queue proves that both windows did open; otherwise the checks inside the
        // handlers would have been skipped unnoticed.
        QCOMPARE(shell.ui.scriptedWindows.pending(), 0);
        QCOMPARE(shell.main().currentBook(), QString());
        // Leaving the dialog with Button2 creates no book, but the template saved on the way stays
        // on disk.
        QVERIFY(QFile::exists(saved));
    }
};

QTEST_MAIN(TestBooksActions)
#include "tst_books_actions.moc"
