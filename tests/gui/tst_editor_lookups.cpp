// SPDX-License-Identifier: GPL-3.0-or-later
// The editor with the reference databases: F4 and F5 by focus, lookups, adds, INN autofill, page scroll,
// templates.
#include "refdbfixture.h"

#include "auxiliary/firststartguide.h"
#include "platform/memo.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

using namespace shelltest;
using namespace refdbtest;
using namespace Qt::StringLiterals;

namespace {

// The tests run the whole program and act on the editor through keys, clicks and menu actions,
// then check its fields, the database windows and the status bar. A database window opened from
// the editor is modal, so a test that needs a choice made in it queues a script before the action
// that opens it. Payers live in form3 and recipients in form4, each with one known record at the
// start of a test. The other databases keep what the program starts with, and tests add to them
// where they need a certain record.
QLineEdit *edit(editor::TForm2 &editor, const char *name)
{
    return child<QLineEdit>(&editor, name);
}

platform::Memo *memo(editor::TForm2 &editor, const char *name)
{
    return child<platform::Memo>(&editor, name);
}

// The running program with its editor active and one known firm in each of the payer and recipient
// databases.
struct Program {
    Program()
    {
        shell.start();
        // Both databases are emptied first so that the records added next stand in row 1, the row
        // that insertRow(1) and setCurrentRow(1) rely on.
        deleteAllRecords(shell.windows->form3());
        deleteAllRecords(shell.windows->form4());
        // The values are the name, INN, KPP and account, in column order. The recipient below has
        // an empty KPP.
        addRecords(shell.windows->form3(),
            { { u"ООО Ромашка"_s, u"7701000001"_s, u"770101001"_s, u"40702810000000000001"_s } });
        addRecords(shell.windows->form4(),
            { { u"ИП Иванов"_s, u"500100732259"_s, QString(), u"40802810000000000003"_s } });
        // Focus changes take effect in an active window, and many tests depend on which control
        // has the focus.
        editor().show();
        editor().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor()));
    }
    // The record count of each of the six databases.
    QList<int> recordCounts() const
    {
        QList<int> counts;
        // The order here is what the addsTo column of the F4 and F5 test counts by: 0 is form3, 1
        // form4, 2 form6, 3 form7, 4 form10 and 5 form18. Reordering the list changes the meaning
        // of those numbers.
        for (const refdb::ReferenceWindow *window : std::initializer_list<const refdb::ReferenceWindow *> {
                 &shell.windows->form3(), &shell.windows->form4(), &shell.windows->form6(),
                 &shell.windows->form7(), &shell.windows->form10(), &shell.windows->form18() }) {
            const QStringList names = columnOf(*window, 0);
            // A row with an empty name is not counted as a record.
            counts << int(
                std::count_if(names.begin(), names.end(), [](const QString &n) { return !n.isEmpty(); }));
        }
        return counts;
    }

    editor::TForm2 &editor() const { return shell.editorWindow(); }

    ShellFixture shell;
};

} // namespace

class TestEditorLookups : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well, so records, selections and field texts
    // never carry over from one row to the next.
    void init() { m_program = std::make_unique<Program>(); }
    void cleanup() { m_program.reset(); }

    void f4AndF5ActOnTheFocusedGroupOnly_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<int>("addsTo"); // index into the six databases, -1 for none
        QTest::newRow("payer INN") << u"Edit2"_s << u"TForm3"_s << 0;
        QTest::newRow("payer's load button") << u"Button1"_s << u"TForm3"_s << 0;
        QTest::newRow("payer's bank name") << u"Memo2"_s << u"TForm6"_s << 2;
        QTest::newRow("recipient's bank add button") << u"Button9"_s << u"TForm7"_s << 3;
        QTest::newRow("recipient INN") << u"Edit4"_s << u"TForm4"_s << 1;
        QTest::newRow("a small recipient field") << u"Edit19"_s << u"TForm4"_s << 1;
        QTest::newRow("OKATO") << u"Edit16"_s << u"TForm10"_s << 4;
        // The two keys part here: F4 opens TForm18, while F5 is expected to add to index 4,
        // form10, the same database as for OKATO.
        QTest::newRow("tax code") << u"Edit22"_s << u"TForm18"_s << 4;
        // An empty window name and -1 mean that F4 opens nothing and F5 leaves all six counts as
        // they were.
        QTest::newRow("amount") << u"Edit12"_s << QString() << -1;
        QTest::newRow("number") << u"Edit1"_s << QString() << -1;
        QTest::newRow("date") << u"DateTimePicker1"_s << QString() << -1;
        QTest::newRow("payer status") << u"Edit26"_s << QString() << -1;
    }
    void f4AndF5ActOnTheFocusedGroupOnly()
    {
        QFETCH(QString, control);
        QFETCH(QString, opens);
        QFETCH(int, addsTo);
        editor::TForm2 &editor = m_program->editor();
        // F5 takes its record from the fields, and an add without a name can be refused, as
        // addAndSaveSaySo shows. Filling the memos gives every group a name.
        for (const char *name : { "Memo1", "Memo2", "Memo3", "Memo4", "Memo6" })
            memo(editor, name)->setText(u"Текст "_s + QLatin1StringView(name));
        QWidget *focus = editor.findChild<QWidget *>(control);
        QVERIFY(focus);

        // No script is queued, so nothing is chosen in the window; the list of shown names tells
        // which one F4 opened.
        pressAndRelease(focus, Qt::Key_F4);
        QCOMPARE(m_program->shell.ui.scriptedWindows.shownNames(),
            opens.isEmpty() ? QStringList() : QStringList { opens });

        // Counted after F4 and just before F5, so any difference comes from F5. Comparing all six
        // counts also catches a record that lands in a second database.
        QList<int> expected = m_program->recordCounts();
        if (addsTo >= 0)
            ++expected[addsTo];
        pressAndRelease(focus, Qt::Key_F5);
        QCOMPARE(m_program->recordCounts(), expected);
        QCOMPARE(m_program->shell.errors(), QStringList());
    }

    void theMenuActsOnTheFocusedControl()
    {
        editor::TForm2 &editor = m_program->editor();
        // The menu action is given no control, so the focus has to be set first. Edit8 belongs to
        // the recipient's bank, hence TForm7.
        edit(editor, "Edit8")->setFocus();
        trigger(&editor, "actionLoadFromDatabase");
        QCOMPARE(m_program->shell.ui.scriptedWindows.shownNames(), QStringList { u"TForm7"_s });
    }

    void anInsertedPayerLookupFillsTheGroupAndClosesTheGuide()
    {
        editor::TForm2 &editor = m_program->editor();
        platform::ScriptedModalRunner &windows = m_program->shell.ui.scriptedWindows;
        int guideClosed = 0;
        // Replaces the closer with a counter, so the test sees how often a lookup asks for the
        // guide to close.
        editor.setFirstStartGuideCloser([&] { ++guideClosed; });
        windows.enqueue(insertRow(1));
        click(&editor, "Button1");
        QCOMPARE(memo(editor, "Memo1")->text(), u"ООО Ромашка"_s);
        QCOMPARE(edit(editor, "Edit2")->text(), u"7701000001"_s);
        QCOMPARE(edit(editor, "Edit3")->text(), u"770101001"_s);
        QCOMPARE(edit(editor, "Edit11")->text(), u"40702810000000000001"_s);
        QCOMPARE(guideClosed, 1);

        // A text no record holds. It shows that closing the window without inserting leaves the
        // field alone.
        edit(editor, "Edit2")->setText(u"свой"_s);
        windows.enqueue([](QWidget *window) { window->close(); });
        click(&editor, "Button1");
        QCOMPARE(edit(editor, "Edit2")->text(), u"свой"_s);
        windows.enqueue(insertRow(1));
        click(&editor, "Button10");
        QCOMPARE(edit(editor, "Edit10")->text(), u"40802810000000000003"_s);
        // Still 1 after two more lookups: the payer window closed without inserting and the
        // recipient's insert do not call the closer.
        QCOMPARE(guideClosed, 1);
    }

    void theFirstStartGuideClosesAfterAnInsertedPayerLookup()
    {
        QWidget &guide = m_program->shell.windows->form12();
        // The guide is shown first, since a guide that was never visible would pass the last check
        // without being closed. The program's own closer is in place here, not a counter.
        guide.show();
        m_program->shell.ui.scriptedWindows.enqueue(insertRow(1));
        click(&m_program->editor(), "Button1");
        QVERIFY(!guide.isVisible());
    }

    void theTaxLookupFillsThePurposeWhenTicked_data()
    {
        QTest::addColumn<bool>("ticked");
        // The flag also picks the way in, so the two rows cover both F4 in the code field and the
        // button beside it.
        QTest::newRow("unticked, F4 in the code") << false;
        QTest::newRow("ticked, the code's button") << true;
    }
    void theTaxLookupFillsThePurposeWhenTicked()
    {
        QFETCH(bool, ticked);
        editor::TForm2 &editor = m_program->editor();
        // The line break lets the unticked case check that the purpose stays exactly as it was.
        memo(editor, "Memo6")->setText(u"Оплата\r\nпо счёту"_s);
        m_program->shell.ui.scriptedWindows.enqueue([ticked](QWidget *window) {
            // The box is set before Button5 inserts the row, because the insert is what acts on
            // it.
            child<QCheckBox>(window, "CheckBox1")->setChecked(ticked);
            gridOf(window)->setCurrentRow(1);
            click(window, "Button5");
        });
        if (ticked)
            click(&editor, "SpeedButton5");
        else
            pressAndRelease(edit(editor, "Edit22"), Qt::Key_F4);
        QCOMPARE(m_program->shell.ui.scriptedWindows.shownNames(), QStringList { u"TForm18"_s });
        // The code is filled in both cases; the tick decides about the purpose alone.
        QCOMPARE(edit(editor, "Edit22")->text(), u"18201061201010000510"_s);
        QCOMPARE(
            memo(editor, "Memo6")->text(), ticked ? u"Единый налоговый платеж"_s : u"Оплата\r\nпо счёту"_s);
    }

    // An INN that no record holds fills nothing: the user's own texts stay.
    void enterFillsTheGroupByItsInn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("innAfter");
        const QString own = u"свой"_s;
        QTest::newRow("payer, in the KPP")
            << u"Edit3"_s << u"7701000001"_s << u"ООО Ромашка"_s << u"7701000001"_s;
        // Part of an INN is enough: 77010 finds the record with 7701000001, and the field then
        // gets the full number.
        QTest::newRow("payer, part of the INN")
            << u"Edit2"_s << u"77010"_s << u"ООО Ромашка"_s << u"7701000001"_s;
        QTest::newRow("recipient, in the account")
            << u"Edit10"_s << u"500100732259"_s << u"ИП Иванов"_s << u"500100732259"_s;
        QTest::newRow("payer, unknown INN") << u"Edit2"_s << u"1234567890"_s << own << u"1234567890"_s;
        QTest::newRow("recipient, unknown INN") << u"Edit5"_s << u"1234567890"_s << own << u"1234567890"_s;
        // Every INN contains an empty text, so with matching by part an empty field has to be held
        // back from finding the first record.
        QTest::newRow("payer, no INN") << u"Edit11"_s << QString() << own << QString();
    }
    void enterFillsTheGroupByItsInn()
    {
        QFETCH(QString, control);
        QFETCH(QString, inn);
        QFETCH(QString, name);
        QFETCH(QString, innAfter);
        editor::TForm2 &editor = m_program->editor();
        // These three fields stand for the payer's group, and any other name in the data is taken
        // as the recipient's. A new payer row with another control must be added here too.
        const bool payer = control == u"Edit2"_s || control == u"Edit3"_s || control == u"Edit11"_s;
        platform::Memo *nameField = memo(editor, payer ? "Memo1" : "Memo4");
        QLineEdit *innField = edit(editor, payer ? "Edit2" : "Edit4");
        // Marks the name as the user's own, so the test can tell a filled group from an untouched
        // one.
        nameField->setText(u"свой"_s);
        innField->setText(inn);
        // Enter goes to the control from the data row, which may be the KPP or the account, while
        // the search uses the INN field of the same group.
        pressAndRelease(edit(editor, qPrintable(control)), Qt::Key_Return);
        QCOMPARE(nameField->text(), name);
        QCOMPARE(innField->text(), innAfter);
        QCOMPARE(m_program->shell.ui.scriptedWindows.shownNames(), QStringList());
    }

    // A lookup left without inserting may leave another firm selected; the autofill still takes the
    // record that holds the INN typed.
    void enterFillsByTheInnAfterALookupMovedTheSelection()
    {
        editor::TForm2 &editor = m_program->editor();
        // Becomes row 2, after the firm that every test starts with.
        addRecords(m_program->shell.windows->form3(),
            { { u"ООО Лютик"_s, u"7702000002"_s, u"770201001"_s, u"40702810000000000002"_s } });
        edit(editor, "Edit2")->setText(u"7701000001"_s);
        // The first Enter finds the record in row 1, so the lookup that follows really moves the
        // selection away from it.
        pressAndRelease(edit(editor, "Edit2"), Qt::Key_Return);
        m_program->shell.ui.scriptedWindows.enqueue([](QWidget *window) {
            // Selects the other firm and leaves by Button6, which does not insert.
            gridOf(window)->setCurrentRow(2);
            click(window, "Button6");
        });
        pressAndRelease(edit(editor, "Edit2"), Qt::Key_F4);
        // Overwrites the name filled by the first Enter; otherwise the check below would pass even
        // if the second Enter did nothing.
        memo(editor, "Memo1")->setText(u"свой"_s);

        pressAndRelease(edit(editor, "Edit2"), Qt::Key_Return);
        QCOMPARE(memo(editor, "Memo1")->text(), u"ООО Ромашка"_s);
        QCOMPARE(edit(editor, "Edit2")->text(), u"7701000001"_s);
        QCOMPARE(edit(editor, "Edit11")->text(), u"40702810000000000001"_s);
    }

    // Enter in a BIK field fills the bank from the directory or a bank database; an unknown BIK fills
    // nothing.
    void enterFillsTheBankByItsBik_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("bik");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("account");
        // The test adds no record for this BIK, so the name and account have to come from the
        // directory.
        QTest::newRow("payer's bank, directory")
            << u"Edit6"_s << u"044525593"_s << u"АО \"АЛЬФА-БАНК\" Г. МОСКВА"_s << u"30101810200000000593"_s;
        // The spaces around the BIK must not prevent the match with 045004999.
        QTest::newRow("recipient's bank, its database")
            << u"Edit8"_s << u" 045004999 "_s << u"АО «Сибирский» Г. НОВОСИБИРСК"_s
            << u"30101810900000000999"_s;
        QTest::newRow("unknown BIK") << u"Edit8"_s << u"049999999"_s << u"свой"_s << u"свой счет"_s;
        QTest::newRow("no BIK") << u"Edit6"_s << QString() << u"свой"_s << u"свой счет"_s;
    }
    void enterFillsTheBankByItsBik()
    {
        QFETCH(QString, control);
        QFETCH(QString, bik);
        QFETCH(QString, name);
        QFETCH(QString, account);
        // Added for every data row, though just the row for the recipient's bank database looks
        // for it.
        addRecords(m_program->shell.windows->form7(),
            { { u"АО «Сибирский» Г. НОВОСИБИРСК"_s, u"045004999"_s, u"30101810900000000999"_s } });
        editor::TForm2 &editor = m_program->editor();
        const bool payer = control == u"Edit6"_s;
        // The bank's name and account get marker texts, which the rows with an unknown or empty
        // BIK expect to find unchanged.
        memo(editor, payer ? "Memo2" : "Memo3")->setText(u"свой"_s);
        edit(editor, payer ? "Edit7" : "Edit9")->setText(u"свой счет"_s);
        edit(editor, qPrintable(control))->setText(bik);
        pressAndRelease(edit(editor, qPrintable(control)), Qt::Key_Return);
        QCOMPARE(memo(editor, payer ? "Memo2" : "Memo3")->text(), name);
        QCOMPARE(edit(editor, payer ? "Edit7" : "Edit9")->text(), account);
        QCOMPARE(m_program->shell.ui.scriptedWindows.shownNames(), QStringList());
    }

    // F5 into a database and "Сохранить" say so in the editor's status bar.
    void addAndSaveSaySo()
    {
        editor::TForm2 &editor = m_program->editor();
        m_program->shell.ws->registerTable = gridtable::GridTable(1, 2);
        m_program->shell.ws->registerRow = 1;
        // The add needs a name; the end of this test clears the same field to get the refusal.
        memo(editor, "Memo4")->setText(u"ООО «Василек»"_s);
        pressAndRelease(edit(editor, "Edit4"), Qt::Key_F5);
        QCOMPARE(editor.statusBar()->currentMessage(), u"Запись добавлена в базу"_s);
        trigger(&editor, "Button11");
        QCOMPARE(editor.statusBar()->currentMessage(), u"Документ сохранён"_s);
        // A change after the save makes the note untrue.
        edit(editor, "Edit12")->setText(u"100="_s);
        QCOMPARE(editor.statusBar()->currentMessage(), QString());
        // An add the window refuses ("Введите данные!") says nothing of an added record.
        memo(editor, "Memo4")->clear();
        pressAndRelease(edit(editor, "Edit4"), Qt::Key_F5);
        QCOMPARE(editor.statusBar()->currentMessage(), QString());
    }

    void upAndDownScrollThePageExceptInSomeControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("memo") << u"Memo4"_s << true;
        QTest::newRow("edit") << u"Edit5"_s << true;
        QTest::newRow("button") << u"Button14"_s << true;
        // From here on the rows name controls in which the arrows must leave the page where it is.
        QTest::newRow("date of the basis document") << u"Edit24"_s << false;
        QTest::newRow("second signature") << u"ComboBox2"_s << false;
        QTest::newRow("payer's bank load button") << u"Button4"_s << false;
    }
    void upAndDownScrollThePageExceptInSomeControls()
    {
        QFETCH(QString, control);
        QFETCH(bool, scrolls);
        editor::TForm2 &editor = m_program->editor();
        QScrollBar *page = child<QScrollArea>(&editor, "ScrollBox1")->verticalScrollBar();
        // Two presses of 55 have to fit. On a shorter page the value would stop at the maximum and
        // 110 could not be reached.
        QVERIFY(page->maximum() > 110);
        QWidget *focus = editor.findChild<QWidget *>(control);
        // Taking the focus scrolls the control into view; the keys scroll from there.
        focus->setFocus(Qt::OtherFocusReason);
        page->setValue(0);
        // Each press starts in the control: arrows also move the focus on from a button.
        pressAndRelease(focus, Qt::Key_Down);
        pressAndRelease(focus, Qt::Key_Down);
        // Two steps down give 2 × 55 = 110, and one step up then leaves 55. In the excluded
        // controls the value stays 0.
        QCOMPARE(page->value(), scrolls ? 110 : 0);
        pressAndRelease(focus, Qt::Key_Up);
        QCOMPARE(page->value(), scrolls ? 55 : 0);
        // At the bottom a further press must not go past the maximum, whether the control scrolls
        // the page or not.
        page->setValue(page->maximum());
        pressAndRelease(focus, Qt::Key_Down);
        QCOMPARE(page->value(), page->maximum());
    }

    void upAndDownInAMemoAlsoMoveItsCaret()
    {
        editor::TForm2 &editor = m_program->editor();
        platform::Memo *purpose = memo(editor, "Memo4");
        purpose->setText(u"первая\r\nвторая"_s);
        // The caret starts in the first line, so that Down has a second line, block 1, to move to.
        purpose->moveCursor(QTextCursor::Start);
        pressAndRelease(purpose, Qt::Key_Down);
        QCOMPARE(purpose->textCursor().blockNumber(), 1);
    }

    void typingSelectsTheMatchingRecords()
    {
        editor::TForm2 &editor = m_program->editor();
        refdb::DatabaseWindow &payers = m_program->shell.windows->form3();
        refdb::DatabaseWindow &recipients = m_program->shell.windows->form4();
        // With the starting firm in row 1, the new one is row 2 in both databases.
        addRecords(payers, { { u"ООО Лютик"_s, u"7702"_s, QString(), u"40702810000000000002"_s } });
        addRecords(recipients, { { u"ООО Лютик"_s, u"7702000002"_s } });
        // Both selections are put on row 1, so finding row 2 later proves that typing moved them.
        gridOf(&payers)->setCurrentRow(1);
        gridOf(&recipients)->setCurrentRow(1);

        edit(editor, "Edit11")->setFocus();
        type(edit(editor, "Edit11"), u"40702810000000000002"_s);
        // The payer's selection is read once the account field has lost the focus. The recipient's
        // INN below is checked without leaving its field.
        edit(editor, "Edit12")->setFocus();
        QCOMPARE(payers.selectedRow(), 2);

        // The beginning is enough: 7702 fits 7702000002 in row 2 and not 500100732259 in row 1.
        // The typed text also reaches the window's search field.
        type(edit(editor, "Edit4"), u"7702"_s);
        QCOMPARE(recipients.searchText(2), u"7702"_s);
        QCOMPARE(recipients.selectedRow(), 2);

        type(edit(editor, "Edit22"), u"18210102020"_s);
        // Nothing was added to this database, so row 3 depends on the codes the program starts
        // with.
        QCOMPARE(m_program->shell.windows->form18().selectedRow(), 3);
    }

    void bringToTemplateTakesTheBooksFillTemplate()
    {
        editor::TForm2 &editor = m_program->editor();
        memo(editor, "Memo6")->setText(u"своё"_s);
        // With no template chosen the action must leave the purpose as it is.
        m_program->shell.main().setTemplateBoxPath(QString());
        trigger(&editor, "N18");
        QCOMPARE(memo(editor, "Memo6")->text(), u"своё"_s);

        const QString fillTemplate = m_program->shell.path(u"Chablons/Аренда.DEC"_s);
        memo(editor, "Memo6")->setText(u"Аренда за декабрь"_s);
        // The file name is queued before Button12, which asks for it when saving the current
        // fields as a template.
        m_program->shell.ui.scriptedDialogs.saveFiles.enqueue(fillTemplate);
        trigger(&editor, "Button12");
        // Changes the purpose after the save, so that the old text can come back from the saved
        // file alone.
        memo(editor, "Memo6")->setText(u"своё"_s);
        m_program->shell.main().setTemplateBoxPath(fillTemplate);
        trigger(&editor, "N18");
        QCOMPARE(memo(editor, "Memo6")->text(), u"Аренда за декабрь"_s);
        QCOMPARE(m_program->shell.errors(), QStringList());
    }

    // The account's warning goes as soon as a lookup puts the bank it belongs to, without leaving a field.
    void aLookupThatMendsARequisiteClearsItsWarning()
    {
        editor::TForm2 &editor = m_program->editor();
        addRecords(m_program->shell.windows->form7(),
            { { u"БАНК ВТБ (ПАО) Г. МОСКВА"_s, u"044525187"_s, u"30101810700000000187"_s } });
        // The database may already hold other banks, so the row is looked up by BIK, column 1. The
        // list counts from 0 and grid rows from 1, hence the + 1.
        const int vtb = int(columnOf(m_program->shell.windows->form7(), 1).indexOf(u"044525187"_s)) + 1;
        // The account typed below does not fit this BIK by its key, but it does fit 044525187, the
        // bank inserted later.
        edit(editor, "Edit8")->setText(u"044525225"_s);
        QLineEdit *account = edit(editor, "Edit10");
        account->setFocus();
        type(account, u"40702810538060051259"_s);
        // Moving the focus out of the account brings up its warning. Edit9 lies in the recipient's
        // bank group, so the later F4 there opens that bank's database.
        edit(editor, "Edit9")->setFocus();
        QCOMPARE(account->toolTip(), u"Ключ счета не сходится с БИК"_s);
        auto *summary = editor.findChild<QLabel *>(u"RequisiteSummary"_s);
        QVERIFY(!summary->text().isEmpty());

        m_program->shell.ui.scriptedWindows.enqueue(insertRow(vtb));
        pressAndRelease(edit(editor, "Edit9"), Qt::Key_F4);
        QCOMPARE(edit(editor, "Edit8")->text(), u"044525187"_s);
        // The tooltip text marked the warning above; now the field's own style and the summary
        // must both be empty again.
        QVERIFY(account->styleSheet().isEmpty());
        QVERIFY(summary->text().isEmpty());
        QCOMPARE(m_program->shell.errors(), QStringList());
    }

    void bringToTheShippedTemplateKeepsNumberAndDate()
    {
        editor::TForm2 &editor = m_program->editor();
        edit(editor, "Edit1")->setText(u"000042"_s);
        auto *date = editor.findChild<QDateEdit *>(u"DateTimePicker1"_s);
        date->setDate(QDate(2026, 3, 5));
        // Differs from the 01 expected below. That change proves the template was applied, so the
        // kept number and date are not just the result of an action that did nothing.
        edit(editor, "Edit13")->setText(u"06"_s);
        m_program->shell.main().setTemplateBoxPath(m_program->shell.path(u"Chablons/1.dec"_s));
        trigger(&editor, "N18");
        QCOMPARE(edit(editor, "Edit1")->text(), u"000042"_s);
        QCOMPARE(date->date(), QDate(2026, 3, 5));
        QCOMPARE(edit(editor, "Edit13")->text(), u"01"_s);
        QCOMPARE(m_program->shell.errors(), QStringList());
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(TestEditorLookups)
#include "tst_editor_lookups.moc"
