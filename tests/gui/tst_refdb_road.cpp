// SPDX-License-Identifier: GPL-3.0-or-later
// A new user's road: the requisites entered once through F5, the next document filled only from the
// databases.
#include "refdbfixture.h"

#include "platform/memo.h"

using namespace shelltest;
using namespace refdbtest;
using namespace Qt::StringLiterals;

namespace {

// Replaces a field's content by typing, as a user would, so the editor sees real key events. A
// field that is not a Memo is taken for a QLineEdit without a check, so the name must belong to
// one of the two. Empty text just leaves the field cleared.
void fill(QWidget *editor, const char *name, const QString &text)
{
    QWidget *field = child<QWidget>(editor, name);
    field->setFocus();
    if (auto *memo = qobject_cast<platform::Memo *>(field))
        memo->clear();
    else
        static_cast<QLineEdit *>(field)->clear();
    type(field, text);
}

// Reads a field back under the same condition as fill(): the name must be that of a Memo or a
// QLineEdit.
QString text(QWidget *editor, const char *name)
{
    QWidget *field = child<QWidget>(editor, name);
    if (auto *memo = qobject_cast<platform::Memo *>(field))
        return memo->text();
    return static_cast<QLineEdit *>(field)->text();
}

// A lookup in which the user types into a search field and takes the row it finds.
platform::ScriptedModalRunner::Script typeAndInsert(const char *field, const QString &typed)
{
    // Captured by value, because the script runs only when the lookup opens, after this function
    // has returned.
    return [field, typed](QWidget *window) {
        type(child<QLineEdit>(window, field), typed);
        click(window, "Button5");
    };
}

} // namespace

class TestRefdbRoad : public QObject {
    Q_OBJECT

private slots:
    // The first document types everything and stores it group by group; the second empties the
    // same fields and gets them back from short search texts.
    void requisitesEnteredOnceFillTheNextDocument()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        platform::ScriptedModalRunner &windows = shell.ui.scriptedWindows;
        // Scripts are used up in the order the windows open: this dialog comes first, then the
        // editor. For the second document only the editor is queued.
        windows.enqueue([](QWidget *dialog) { click(dialog, "Button1"); });
        windows.enqueue([](QWidget *editor) {
            fill(editor, "Edit2", u"7701000001"_s);
            fill(editor, "Edit3", u"770101001"_s);
            fill(editor, "Edit11", u"40702810000000000001"_s);
            fill(editor, "Memo1", u"ООО \"Ромашка\""_s);
            // Each group of fields is filled completely before it is stored. Three groups are
            // stored with F5 from one of their own fields, the one with Memo3 through Button9.
            pressAndRelease(child<QWidget>(editor, "Memo1"), Qt::Key_F5);
            fill(editor, "Memo2", u"ПАО СБЕРБАНК Г. МОСКВА"_s);
            fill(editor, "Edit6", u"044525225"_s);
            fill(editor, "Edit7", u"30101810400000000225"_s);
            pressAndRelease(child<QWidget>(editor, "Edit7"), Qt::Key_F5);
            fill(editor, "Memo3", u"АО \"АЛЬФА-БАНК\" Г. МОСКВА"_s);
            fill(editor, "Edit8", u"044525593"_s);
            fill(editor, "Edit9", u"30101810200000000593"_s);
            click(editor, "Button9");
            fill(editor, "Memo4", u"ИП Иванов Иван Иванович"_s);
            fill(editor, "Edit4", u"500100732259"_s);
            fill(editor, "Edit10", u"40802810000000000003"_s);
            pressAndRelease(child<QWidget>(editor, "Edit10"), Qt::Key_F5);
            fill(editor, "Memo6", u"Оплата по счёту 1"_s);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton2");
        QCOMPARE(shell.errors(), QStringList());

        windows.enqueue([&windows](QWidget *editor) {
            // Whatever an earlier document may have left is wiped, so the values compared below
            // cannot be leftovers. Edit5 is included although the first document never filled it.
            for (const char *name : { "Memo1", "Edit2", "Edit3", "Edit11", "Memo2", "Edit6", "Edit7", "Memo3",
                     "Edit8", "Edit9", "Memo4", "Edit4", "Edit5", "Edit10" })
                fill(editor, name, QString());
            // Each lookup is queued just before the key or button that opens it, while the
            // editor's own script is still running.
            windows.enqueue(typeAndInsert("Edit1", u"Ромашка"_s));
            pressAndRelease(child<QWidget>(editor, "Edit3"), Qt::Key_F4);
            windows.enqueue(typeAndInsert("Edit2", u"044525225"_s));
            pressAndRelease(child<QWidget>(editor, "Edit6"), Qt::Key_F4);
            windows.enqueue(typeAndInsert("Edit2", u"044525593"_s));
            click(editor, "Button8");
            fill(editor, "Edit4", u"500100732259"_s);
            // No lookup is queued here: Return in Edit4 has to find the recipient by the typed
            // number alone and fill in the account checked below.
            pressAndRelease(child<QWidget>(editor, "Edit4"), Qt::Key_Return);
            fill(editor, "Memo6", u"Оплата по счёту 2"_s);
            // None of these five values was typed into the second document; "Ромашка", for
            // example, brought back the full name and the account 40702810000000000001.
            QCOMPARE(text(editor, "Memo1"), u"ООО \"Ромашка\""_s);
            QCOMPARE(text(editor, "Edit11"), u"40702810000000000001"_s);
            QCOMPARE(text(editor, "Edit7"), u"30101810400000000225"_s);
            QCOMPARE(text(editor, "Memo3"), u"АО \"АЛЬФА-БАНК\" Г. МОСКВА"_s);
            QCOMPARE(text(editor, "Edit10"), u"40802810000000000003"_s);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton2");
        // Nothing may be left over: a remaining script would mean that one of the expected windows
        // never opened.
        QCOMPARE(windows.pending(), 0);
        QCOMPARE(shell.errors(), QStringList());
        // The second name was never typed; it came with the number entered in Edit4.
        QCOMPARE(shell.viewColumn(u"Получатель"_s),
            (QStringList { u"ИП Иванов Иван Иванович"_s, u"ИП Иванов Иван Иванович"_s }));
        QCOMPARE(shell.registerColumn(u"БИК2"_s).last(), u"044525593"_s);

        // The program is stopped before its database files are read, so the checks see what
        // remains on disk after it has ended.
        shell.stop();
        QVERIFY(shell.lines(u"postavchik.bds"_s).contains(u"ООО \"Ромашка\""_s));
        QVERIFY(shell.lines(u"Bankpolush.bds"_s).contains(u"044525593"_s));
        QVERIFY(shell.lines(u"BaseLUSCH.bds"_s).contains(u"40802810000000000003"_s));
    }
};

// Supplies main() with the application object the widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestRefdbRoad)
#include "tst_refdb_road.moc"
