// SPDX-License-Identifier: GPL-3.0-or-later
// Register actions through the main window: edit, similar, delete, removal from the view, sorts, chains.
#include "shellfixture.h"

#include "printform/printform.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// Drives the register of a running program through the main window's buttons, menus and keys.
// Selecting a view row sets ws->registerRow, and commands act on that register row; the two
// numberings differ because empty register rows are left out of the view. Editing commands open
// the editor, where queued scripts press Button11 to save and Button17 to close. These rows are
// the common start: register row 2 is empty, so view rows 1, 2 and 3 show register rows 1, 3 and
// 4, and "Альфа" and "альфа" differ in case.
const QList<QStringList> kThree = { { u"000005"_s, u"05.02.2003"_s, u"Альфа"_s, u"18"_s },
    { u""_s, u""_s, u""_s, u""_s }, { u"000003"_s, u"16.01.2003"_s, u"Яхонт"_s, u""_s },
    { u"000004"_s, u"01.01.2003"_s, u"альфа"_s, u"3"_s } };

} // namespace

// Each test starts its own program, so rows, sort marks and deletions do not carry over. Lists
// from registerColumn() and viewColumn() leave out the caption row: index 0 is row 1.
class TestRegisterActions : public QObject {
    Q_OBJECT

private slots:
    // Opens the last document, replaces its recipient and saves. The number has to stay and the
    // text has to land in register row 4, not in row 3 as the view counts.
    void editsTheSelectedDocument()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        shell.grid().setCurrentRow(3);
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            QCOMPARE(child<QLineEdit>(editor, "Edit1")->text(), u"000004"_s);
            QCOMPARE(child<QDateEdit>(editor, "DateTimePicker1")->date(), QDate(2003, 1, 1));
            // Filling the fields on opening must not count as a change by the user.
            QVERIFY(!shell.ws->editorFlags.modified);
            auto *recipient = child<QPlainTextEdit>(editor, "Memo4");
            // The old text is selected so that typing replaces it instead of adding to it.
            recipient->selectAll();
            type(recipient, u"Бета"_s);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton3");
        // View row 3 shows register row 4: the empty row 2 is not in the view.
        QCOMPARE(shell.ws->registerRow, 4);
        QCOMPARE(shell.registerColumn(u"Получатель"_s).value(3), u"Бета"_s);
        QCOMPARE(shell.registerColumn(u"№"_s).value(3), u"000004"_s);
        QCOMPARE(shell.errors(), QStringList());
    }

    // The save reads the print form as its file is then: a block renamed while the editor is open
    // takes no field's text and keeps the form's own.
    void theSaveTakesTheFormAsItIsThen()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        shell.grid().setCurrentRow(1);
        // The same index serves for the register's column and for the form's block, so the block
        // behind "Получатель" is found by the column's place.
        const int column = app::columnNamed(shell.ws->registerTable, u"Получатель"_s);
        const QString alias = shell.ws->printForm.blocks().at(column).Alias;
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            // The first save, with the form untouched, shows that the block does take the field's
            // text. Without it the later difference could have another cause.
            trigger(editor, "Button11");
            QCOMPARE(shell.registerColumn(u"Получатель"_s).value(0), u"Альфа"_s);
            QStringList form = shell.lines(u"Платежка.frd"_s);
            // indexOf() compares whole lines, so the alias has to stand on a line of its own. The
            // longer name no longer matches the field.
            form[form.indexOf(alias)] = alias + u"Новый"_s;
            shell.writeLines(u"Платежка.frd"_s, form);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton3");
        // Loads the changed form into a separate object to learn which text the renamed block has
        // of its own, reached through the block's ObjectIndex.
        printform::PrintForm renamed;
        renamed.LoadPrintForm(shell.ws->printFormPath());
        QCOMPARE(shell.ws->registerTable.cell(column, 1),
            renamed.objects().at(renamed.blocks().at(column).ObjectIndex).Text);
        // Guards the comparison above: if the form's own text were "Альфа", a save that ignored
        // the renaming would pass as well.
        QVERIFY(shell.ws->registerTable.cell(column, 1) != u"Альфа"_s);
        QCOMPARE(shell.registerColumn(u"№"_s).value(0), u"000005"_s);
        QCOMPARE(shell.errors(), QStringList());
    }

    void editsWithReturnAndTheKeypadsEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Qt reports the main key as Key_Return and the keypad's as Key_Enter with a modifier, so
        // a handler for one of them would miss the other.
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void editsWithReturnAndTheKeypadsEnter()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        shell.activate();
        shell.grid().setFocus();
        shell.grid().setCurrentRow(1);
        // The editor opened by the key is cancelled at once; the test is about its being opened,
        // which the list of shown names tells.
        shell.ui.scriptedWindows.enqueue(platform::ScriptedModalRunner::closeWith(platform::mrCancel));
        QTest::keyClick(&shell.grid(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shell.ui.scriptedWindows.shownNames(), (QStringList { u"TForm8"_s, u"TForm2"_s }));
    }

    // The user moves view rows and columns: the view changes, the register does not, and a moved
    // row still acts on the document it shows.
    void movesViewRowsAndColumns()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        // The register's order is noted before the moves and has to be the same after them.
        const QStringList numbers = shell.registerColumn(u"№"_s);
        gridtable::StringGrid &view = shell.grid();
        QVERIFY(view.verticalHeader()->isVisible() && view.verticalHeader()->sectionsMovable());
        QVERIFY(view.horizontalHeader()->sectionsMovable());
        QCOMPARE(view.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        QCOMPARE(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        view.setCurrentRow(3);
        // Header sections count from 0, so this takes the first document to the end: 5, 3, 4
        // becomes 3, 4, 5. The selection follows its document, and 000004 goes from row 3 to row
        // 2.
        view.verticalHeader()->moveSection(0, 2);
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000003"_s, u"000004"_s, u"000005"_s }));
        QCOMPARE(view.currentRow(), 2);
        view.setCurrentRow(3);
        // View row 3 now shows 000005, which is still in register row 1. The link from view row to
        // register row has to move along with the row.
        QCOMPARE(shell.ws->registerRow, 1);
        const QString first = view.table().cell(0, 0).toString();
        view.horizontalHeader()->moveSection(0, 1);
        // The caption has moved in the view's table itself, not just on screen, while the
        // register's first caption stays "№".
        QCOMPARE(view.table().cell(1, 0).toString(), first);
        QCOMPARE(shell.registerColumn(u"№"_s), numbers);
        QCOMPARE(shell.ws->registerTable.cell(0, 0), u"№"_s);
        shell.ui.scriptedWindows.enqueue([](QWidget *editor) {
            QCOMPARE(child<QLineEdit>(editor, "Edit1")->text(), u"000005"_s);
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton3");
        // The checks on the editor are inside the script, so an editor that did not open would go
        // unnoticed without this.
        QCOMPARE(shell.ui.scriptedWindows.pending(), 0);
    }

    // A click on the row already selected draws its document again.
    void aClickOnTheSelectedRowRunsTheQuickView()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        shell.activate();
        trigger(&shell.main(), "N39");
        gridtable::StringGrid &view = shell.grid();
        const QPoint row1 = view.visualRect(view.model()->index(0, 0)).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row1);
        QLineEdit *number = child<QLineEdit>(&shell.editorWindow(), "Edit1");
        QCOMPARE(number->text(), u"000005"_s);
        // Spoils the number so that a redraw can be seen. The second click hits the row already
        // selected, so the selection does not change and the click itself has to fill the field
        // again.
        number->setText(u"x"_s);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row1);
        QCOMPARE(number->text(), u"000005"_s);
    }

    // Makes a copy of the first document and closes it unsaved. No question is asked, the new
    // register row stays empty, and the view does not show it.
    void similarTakesANewRowAndAsksNothing()
    {
        ShellFixture shell;
        shell.startWithDocuments(
            { { u"000007"_s, u"05.02.2003"_s, u"Альфа"_s }, { u"12"_s, u"06.02.2003"_s, u"Бета"_s } });
        shell.grid().setCurrentRow(1);
        shell.ui.scriptedWindows.enqueue([](QWidget *editor) {
            // One more than the highest number, written with six digits: 12 is higher than 7, so
            // the copy gets 000013. The number of the copied document plays no part.
            QCOMPARE(child<QLineEdit>(editor, "Edit1")->text(), u"000013"_s);
            // The copy is dated today, not 05.02.2003 like its source, while the recipient is
            // taken over.
            QCOMPARE(child<QDateEdit>(editor, "DateTimePicker1")->date(), QDate::currentDate());
            QCOMPARE(child<QPlainTextEdit>(editor, "Memo4")->toPlainText(), u"Альфа"_s);
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton5");
        QCOMPARE(shell.errors(), QStringList());
        // The caption row, two documents and the row taken for the copy.
        QCOMPARE(shell.ws->registerTable.rowCount(), 4);
        QCOMPARE(shell.registerColumn(u"№"_s), (QStringList { u"000007"_s, u"12"_s, QString() }));
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000007"_s, u"12"_s }));
    }

    // Adds a document while register row 2 is free. The save fills that row, so the register keeps
    // its four rows and the new number appears between the old ones.
    void addFillsTheLastEmptyRow()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            QCOMPARE(child<QLineEdit>(editor, "Edit1")->text(), u"000006"_s);
            // A new document counts as changed from the moment it opens, unlike one opened for
            // editing.
            QVERIFY(shell.ws->editorFlags.modified);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton2");
        QCOMPARE(shell.registerColumn(u"№"_s),
            (QStringList { u"000005"_s, u"000006"_s, u"000003"_s, u"000004"_s }));
    }

    // Asks for the next document from inside the editor. The request is kept in
    // editorFlags.newDocumentRequest and is met once the first editor has closed, by a second
    // editor that opens without another click.
    void newDocumentChainsThroughThePaint()
    {
        ShellFixture shell;
        shell.startWithDocuments({ { u"000001"_s } });
        shell.main().show();
        QStringList numbers;
        // "Новый" closes the editor asking to save; Cancel keeps it open and the request set.
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            numbers << child<QLineEdit>(editor, "Edit1")->text();
            // The answer is queued first because the question comes up while actionNew is still
            // being triggered.
            shell.ui.scriptedBoxes.enqueueAnswer(platform::mrCancel);
            trigger(editor, "actionNew");
            QVERIFY(editor->isVisible());
            // Cancelling the close does not cancel the request, so closing the editor later, after
            // a save, still leads to the next document.
            QVERIFY(shell.ws->editorFlags.newDocumentRequest);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            numbers << child<QLineEdit>(editor, "Edit1")->text();
            // The flag is cleared by the time the second editor runs. Left set, it would call for
            // a third document after this one.
            QVERIFY(!shell.ws->editorFlags.newDocumentRequest);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton2");
        // The second editor may open after the click has returned, so the test keeps the event
        // loop running until both scripts are used up.
        QTRY_COMPARE(shell.ui.scriptedWindows.pending(), 0);
        QCOMPARE(numbers, (QStringList { u"000002"_s, u"000003"_s }));
        QTRY_COMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000001"_s, u"000002"_s, u"000003"_s }));
        shell.main().hide();
    }

    // Deletes a document among others and then the single one of another program. In the first
    // case the row goes and the empty row 2 stays; in the second the row is emptied, because the
    // register keeps one row below the captions.
    void deletesDocuments()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        shell.grid().setCurrentRow(3);
        click(&shell.main(), "RxSpeedButton4");
        QCOMPARE(shell.registerColumn(u"№"_s), (QStringList { u"000005"_s, QString(), u"000003"_s }));

        ShellFixture single;
        single.startWithDocuments({ { u"000001"_s, u"01.01.2003"_s } });
        click(&single.main(), "RxSpeedButton4");
        QCOMPARE(single.ws->registerTable.rowCount(), 2);
        QCOMPARE(single.registerColumn(u"№"_s), QStringList { QString() });
        // A second column is checked because the whole row has to be emptied, not the number
        // alone.
        QCOMPARE(single.registerColumn(u"Дата "_s), QStringList { QString() });
        QCOMPARE(single.errors(), QStringList());
    }

    // Each deletion since the book was opened can be taken back, the last first, also after a sort.
    void undoesDeletionsAtTheirRows()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        // One undo is reached in three ways here: this action, its twin in the popup menu and the
        // Ctrl+Z key. All take from the same list of deletions.
        QAction *undo = child<QAction>(&shell.main(), "actionUndoDelete");
        QCOMPARE(undo->shortcut(), QKeySequence(u"Ctrl+Z"_s));
        QVERIFY(!undo->isEnabled());
        shell.grid().setCurrentRow(1);
        click(&shell.main(), "RxSpeedButton4");
        // The selection stays on the row the deleted document left, as before.
        shell.grid().setCurrentRow(3);
        QCOMPARE(shell.ws->registerTable.cell(0, shell.ws->registerRow), u"000004"_s);
        // Deletes 000004 from register row 3, leaving the empty row and 000003. The sort that
        // follows swaps those two, so the rows are no longer as they were when the documents were
        // deleted.
        trigger(&shell.main(), "N61");
        QCOMPARE(shell.registerColumn(u"№"_s), (QStringList { QString(), u"000003"_s }));
        trigger(&shell.main(), "N20");
        QCOMPARE(shell.registerColumn(u"№"_s), (QStringList { u"000003"_s, QString() }));
        QVERIFY(undo->isEnabled());
        trigger(&shell.main(), "actionPopupUndoDelete");
        // The last deletion comes back first and at the row it was taken from: 000004 returns to
        // row 3, below the two sorted rows.
        QCOMPARE(shell.registerColumn(u"№"_s), (QStringList { u"000003"_s, QString(), u"000004"_s }));
        QCOMPARE(shell.ws->registerTable.cell(0, shell.ws->registerRow), u"000004"_s);
        QTest::keyClick(&shell.grid(), Qt::Key_Z, Qt::ControlModifier);
        // 000005 goes back in at row 1 and pushes the others down by one, so nothing is
        // overwritten and the empty row moves from 2 to 3.
        QCOMPARE(
            shell.registerColumn(u"№"_s), (QStringList { u"000005"_s, u"000003"_s, QString(), u"000004"_s }));
        // The recipients show that whole rows come back, each text beside its own number.
        QCOMPARE(shell.registerColumn(u"Получатель"_s),
            (QStringList { u"Альфа"_s, u"Яхонт"_s, QString(), u"альфа"_s }));
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000005"_s, u"000003"_s, u"000004"_s }));
        QCOMPARE(shell.grid().currentRow(), 1);
        // With both deletions taken back there is nothing left to undo, and both actions have to
        // show it.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!child<QAction>(&shell.main(), "actionPopupUndoDelete")->isEnabled());
        QCOMPARE(shell.errors(), QStringList());
    }

    // A deletion in one book is not taken back into another.
    void undoKeepsToTheBookItWasDoneIn()
    {
        // Deletes in the first book, makes a second one and switches to it with a click in the
        // list of books. The undo has to be off there, or it would put the first book's document
        // into the second.
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        click(&shell.main(), "RxSpeedButton4");
        QVERIFY(child<QAction>(&shell.main(), "actionUndoDelete")->isEnabled());
        // Queued for the dialog that SpeedButton1 opens, where the new book is named and
        // confirmed.
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            dialog->findChild<QLineEdit *>(u"Edit1"_s)->setText(u"Аренда"_s);
            dialog->findChild<QAbstractButton *>(u"Button1"_s)->click();
        });
        trigger(&shell.main(), "SpeedButton1");
        auto *panel = child<QListWidget>(&shell.main(), "RxTextListBox1");
        // value(0) gives null when no book has that name, which the next check catches before the
        // item is used.
        const QListWidgetItem *book = panel->findItems(u"Аренда"_s, Qt::MatchExactly).value(0);
        QVERIFY(book);
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, panel->visualItemRect(book).center());
        QCOMPARE(shell.main().currentBook(), u"Аренда"_s);
        QVERIFY(!child<QAction>(&shell.main(), "actionUndoDelete")->isEnabled());
    }

    // "Создать по шаблону...": the templates of Chablons listed; the chosen one fills a new document
    // and the book keeps its own template.
    void createsFromAChosenTemplate()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        // Noted now and compared after the save: making one document from another template must
        // not change the book's choice.
        const QString bookTemplate = shell.main().templateBoxPath();
        auto *templates = child<QMenu>(&shell.main(), "PopupTemplateMenu");
        QCOMPARE(templates->title(), u"Создать по шаблону..."_s);
        QCOMPARE(child<QMenu>(&shell.main(), "TemplateMenu")->title(), templates->title());
        // The list is filled when the menu is about to show. Emitting the signal by hand fills it
        // without opening the menu, which would wait for a user.
        emit templates->aboutToShow();
        QStringList names;
        for (const QAction *item : templates->actions())
            names << item->text();
        QCOMPARE(names, (QStringList { u"1"_s, u"ЕНП"_s }));
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            // The number continues the register, 000005 being the highest, while the fields
            // checked next come from the template.
            QCOMPARE(child<QLineEdit>(editor, "Edit1")->text(), u"000006"_s);
            QCOMPARE(child<QLineEdit>(editor, "Edit22")->text(), u"18201061201010000510"_s);
            QCOMPARE(child<QLineEdit>(editor, "Edit5")->text(), u"770701001"_s);
            QCOMPARE(child<QLineEdit>(editor, "Edit8")->text(), u"017003983"_s);
            trigger(editor, "Button11");
            trigger(editor, "Button17");
        });
        // Item 1 is "ЕНП", the second of the names compared above.
        templates->actions().at(1)->trigger();
        QCOMPARE(shell.registerColumn(u"№"_s),
            (QStringList { u"000005"_s, u"000006"_s, u"000003"_s, u"000004"_s }));
        QCOMPARE(shell.registerColumn(u"45"_s).at(1), u"18201061201010000510"_s);
        QCOMPARE(shell.main().templateBoxPath(), bookTemplate);

        // A folder without templates says so.
        for (const QString &file : QDir(shell.path(u"Chablons"_s)).entryList(QDir::Files))
            QVERIFY(QFile::remove(shell.path(u"Chablons/"_s + file)));
        // The list is built anew at each showing, so the emptied folder is noticed without a
        // restart. One disabled item then stands in for the templates.
        emit templates->aboutToShow();
        QCOMPARE(templates->actions().size(), 1);
        QVERIFY(!templates->actions().at(0)->isEnabled());
    }

    // The register's amounts read like money at the right of their column; the status bar counts and
    // totals the selected documents.
    void amountsAsMoneyAndTheSelectionTotal()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        gridtable::GridTable &reg = shell.ws->registerTable;
        const int amount = app::columnNamed(reg, u"Сумма"_s);
        // Three ways of writing an amount: "85000=" has no kopecks, a space may part the
        // thousands, and "15320-5" has its kopecks after a dash, where a single 5 means 50. Row 2
        // is the empty one and is skipped.
        for (const auto &[row, figures] :
            { std::pair { 1, u"85000="_s }, { 3, u"150 000,00"_s }, { 4, u"15320-5"_s } })
            reg.setCell(amount, row, figures);
        // The cells were written straight into the register, and the view shows them after being
        // rebuilt.
        shell.main().RebuildView();
        gridtable::StringGrid &grid = shell.grid();
        const int column = app::amountColumns(grid.table(), shell.main().viewFields()).value(0, -1);
        // value(0, -1) gives -1 when no amount column is found. Column 0 is ruled out too, because
        // it is used below as the left-aligned one.
        QVERIFY(column > 0);
        QStringList shown;
        // data() gives the text as shown, which the model formats; the table behind it still has
        // the typed one.
        for (int row = 0; row < 3; ++row)
            shown << grid.model()->index(row, column).data().toString();
        QCOMPARE(shown, (QStringList { u"85\u00A0000,00"_s, u"150\u00A0000,00"_s, u"15\u00A0320,50"_s }));
        // The texts themselves stay as typed, in the register and in what the list prints.
        QCOMPARE(reg.cell(amount, 3), u"150 000,00"_s);
        QCOMPARE(shell.viewColumn(u"Сумма"_s).at(1), u"150 000,00"_s);
        const auto alignment
            = grid.model()->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        QVERIFY(alignment.testFlag(Qt::AlignRight));
        QVERIFY(grid.model()
                    ->index(0, 0)
                    .data(Qt::TextAlignmentRole)
                    .value<Qt::Alignment>()
                    .testFlag(Qt::AlignLeft));

        auto *summary = child<QLabel>(&shell.main(), "SelectionSummary");
        grid.setCurrentRow(1);
        QCOMPARE(
            summary->text(), u"Выделено: 1 документ на сумму 85\u00A0000,00 ₽"_s);
        // Adds all three rows to the selection: 85000 + 150000 + 15320,50 = 250320,50. The word
        // for "document" changes its form with the count.
        grid.selectionModel()->select(QItemSelection(grid.model()->index(0, 0), grid.model()->index(2, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(
            summary->text(), u"Выделено: 3 документа на сумму 250\u00A0320,50 ₽"_s);
    }

    void removesFromTheViewOnly()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000005"_s, u"000003"_s, u"000004"_s }));
        // View row 2 is 000003, in register row 3.
        shell.grid().setCurrentRow(2);
        clickOnBar(&shell.main(), "N41", "Button2");
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000005"_s, u"000004"_s }));
        // The register still has four rows, the empty one among them: the document has left the
        // view and nothing else.
        QCOMPARE(shell.registerColumn(u"№"_s).size(), 4);
        // The marked row now shows another document, and that one is what commands act on.
        QCOMPARE(shell.grid().currentRow(), 2);
        QCOMPARE(shell.ws->registerTable.cell(0, shell.ws->registerRow), u"000004"_s);
        // Button3 brings back what was taken out, at its old place between the other two.
        clickOnBar(&shell.main(), "N41", "Button3");
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000005"_s, u"000003"_s, u"000004"_s }));
    }

    // Gives the register's and the view's order after each sort. In these cases the empty register
    // row stays in row 2 and the documents are arranged around it. The tax sort also leaves 000003
    // out of the view, since its tax text is empty, but keeps it in the register.
    void sortsFromTheMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("view");
        QTest::newRow("number") << u"N18"_s << QStringList { u"000003"_s, u""_s, u"000004"_s, u"000005"_s }
                                << QStringList { u"000003"_s, u"000004"_s, u"000005"_s };
        QTest::newRow("date") << u"N19"_s << QStringList { u"000004"_s, u""_s, u"000003"_s, u"000005"_s }
                              << QStringList { u"000004"_s, u"000003"_s, u"000005"_s };
        QTest::newRow("recipient") << u"N20"_s << QStringList { u"000004"_s, u""_s, u"000003"_s, u"000005"_s }
                                   << QStringList { u"000004"_s, u"000003"_s, u"000005"_s };
        QTest::newRow("tax hides rows")
            << u"N21"_s << QStringList { u"000004"_s, u""_s, u"000003"_s, u"000005"_s }
            << QStringList { u"000004"_s, u"000005"_s };
    }
    void sortsFromTheMenu()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, view);
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        QAction *sort = child<QAction>(&shell.main(), item.toLatin1().constData());
        sort->trigger();
        QCOMPARE(shell.errors(), QStringList());
        QCOMPARE(shell.registerColumn(u"№"_s), numbers);
        QCOMPARE(shell.viewColumn(u"№"_s), view);
        QVERIFY(sort->isChecked());
        // Shows the full view again: the document hidden by the tax sort is back, so three are
        // seen after each of the sorts.
        clickOnBar(&shell.main(), "N41", "Button3");
        QCOMPARE(shell.viewColumn(u"№"_s).size(), 3);
    }

    // Makes a sort that works and then one that fails. The mark in the menu has to stay with the
    // sort that was really done, and the failure has to be reported.
    void aFailedSortKeepsTheMarkAndTheView()
    {
        ShellFixture shell;
        // The second date has day 32 and month 13, so sorting by date cannot read it, while
        // sorting by number is not affected.
        shell.startWithDocuments({ { u"2"_s, u"01.01.2003"_s }, { u"1"_s, u"32.13.2003"_s } });
        trigger(&shell.main(), "N18");
        trigger(&shell.main(), "N19");
        QCOMPARE(shell.errors(), QStringList { u"'32.13.2003' is not a valid date"_s });
        QVERIFY(child<QAction>(&shell.main(), "N18")->isChecked());
        QVERIFY(!child<QAction>(&shell.main(), "N19")->isChecked());

        ShellFixture noTax(true);
        noTax.startWithDocuments({ { u"1"_s } });
        // Row 0 holds the captions, so this renames the tax column. The search for "45" then finds
        // none, and its -1 is the index named in the message.
        noTax.ws->registerTable.setCell(app::columnNamed(noTax.ws->registerTable, u"45"_s), 0, u"x"_s);
        trigger(&noTax.main(), "N21");
        QCOMPARE(noTax.errors(), QStringList { u"List index out of bounds (-1)"_s });
        QVERIFY(!child<QAction>(&noTax.main(), "N21")->isChecked());
    }
};

QTEST_MAIN(TestRegisterActions)
#include "tst_register_actions.moc"
