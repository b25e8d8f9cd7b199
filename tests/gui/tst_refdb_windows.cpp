// SPDX-License-Identifier: GPL-3.0-or-later
// The reference database windows of a running program: menu, find, records, hand-over, taxes, directory.
#include "refdbfixture.h"
#include "tests/errorof.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>

using namespace shelltest;
using namespace refdbtest;
using namespace Qt::StringLiterals;

// Starts a program in a fresh ShellFixture for each test and drives its reference windows through
// their buttons, fields and keys. A script queued in scriptedWindows runs on a window shown later,
// so it is queued before the call that shows the window, be it showModal(), lookup() or a click.
// The outcome is then read from the window's table and search texts, from the messages collected
// by errors() and from the database files on disk. Row 0 of a table holds the captions and records
// start at row 1, while the grid's model counts the same records from 0.
class TestRefdbWindows : public QObject {
    Q_OBJECT

private slots:
    void menuShowsEachWindow()
    {
        ShellFixture shell;
        shell.start();
        // The items are triggered in the order of the form names compared below, so a menu item
        // wired to the wrong window shows up as a name out of place.
        for (const char *item : { "N24", "N25", "N26", "N27", "N28", "N29", "N30" })
            trigger(&shell.main(), item);
        QCOMPARE(shell.ui.scriptedWindows.shownNames(),
            (QStringList { u"TForm3"_s, u"TForm4"_s, u"TForm6"_s, u"TForm7"_s, u"TForm10"_s, u"TForm14"_s,
                u"TForm18"_s }));
        QCOMPARE(shell.errors(), QStringList());
        // Cell 0, 0 is a caption, so this holds whatever records the file has.
        QCOMPARE(shell.windows->form10().table().cell(0, 0), u"Назначение платежа"_s);
    }

    // Walks the find through a match inside a name, an emptied field and a difference in case,
    // with the selected row as the evidence. "Ром" stops at row 2, "ООО Ромашка", although row 3
    // begins with it: the first name containing the text wins, not the best match.
    void typingFindsTheFirstNameThatContainsIt()
    {
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &payers = shell.windows->form3();
        addRecords(payers, { { u"Лютик"_s }, { u"ООО Ромашка"_s }, { u"Ромашка"_s } });
        // Empties the field so that the letters typed next are its whole text.
        payers.putSearchText(1, QString());
        auto *name = child<QLineEdit>(&payers, "Edit1");
        type(name, u"Ром"_s);
        QCOMPARE(payers.selectedRow(), 2);
        // An empty search text moves nothing: the selection stays where the last find left it.
        name->clear();
        QCOMPARE(payers.selectedRow(), 2);
        // Row 1 is selected first, so that a find that fails can be told from one that lands on
        // row 2 again. "ром" in small letters matches neither "ООО Ромашка" nor "Ромашка", and row
        // 1 stays.
        gridOf(&payers)->setCurrentRow(1);
        type(name, u"ром"_s);
        QCOMPARE(payers.selectedRow(), 1);
    }

    // The red mark stands over the match in the name's cell, on the line the name wraps it to, and
    // the row grows so that the line is seen; the 20 digits of an account are seen whole.
    void theFindMarksAMatchOnItsWrappedLine()
    {
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &payers = shell.windows->form3();
        // The long name has to be in row 2, and the rectangles below are taken from that row, so
        // no other record may be left in the table.
        deleteAllRecords(payers);
        addRecords(payers,
            { { u"ИП Иванов"_s },
                { u"Общество с ограниченной ответственностью «Северная звезда» и партнёры"_s, u"7701000001"_s,
                    u"770101001"_s, u"40702810538060051259"_s } });
        // 40 pixels cannot hold the 20 digits. The grid has to widen the column itself on
        // refresh(), which the comparison with the width of the digits checks.
        payers.table().setColumnWidth(3, 40);
        payers.grid().refresh();
        payers.show();
        QVERIFY(QTest::qWaitForWindowExposed(&payers));
        refdb::DatabaseGrid *grid = gridOf(&payers);
        const QFontMetrics metrics(grid->font());
        QVERIFY(grid->columnWidth(3) > metrics.horizontalAdvance(u"40702810538060051259"_s));

        payers.putSearchText(1, u"партнёры"_s);
        QCOMPARE(payers.selectedRow(), 2);
        // Table row 2 is model row 1, because the model does not count the caption row.
        const QRect cell = grid->visualRect(grid->model()->index(1, 0));
        const QRect mark = grid->markRect();
        QVERIFY(!mark.isEmpty());
        QVERIFY2(cell.contains(mark), "the mark stays in the name's cell, off the INN");
        QVERIFY(mark.top() >= cell.top() + metrics.height()); // below the first line
        // The mark is as wide as the matched word alone, measured in the grid's own font, so the
        // test does not depend on which font that is.
        QCOMPARE(mark.width(), metrics.horizontalAdvance(u"партнёры"_s));

        // A match on the first line is marked there, after the text before it.
        payers.putSearchText(1, u"ограниченной"_s);
        // The second find stays on the same record, so the cell's rectangle taken above still
        // serves. Text starts 3 pixels in from the cell's top and left edges, and the mark's left
        // edge adds the width of "Общество с " to that.
        const QRect first = grid->markRect();
        QCOMPARE(first.top(), cell.top() + 3);
        QCOMPARE(first.left(), cell.left() + 3 + metrics.horizontalAdvance(u"Общество с "_s));
        payers.hide();
    }

    // Fills in the bank's number but no name and presses the add button. The window has to give
    // its message, put the focus in the missing field and leave the table as it was.
    void addWithoutANameAsksForData()
    {
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &banks = shell.windows->form6();
        shell.ui.scriptedWindows.enqueue([&](QWidget *window) {
            window->activateWindow();
            child<QLineEdit>(window, "Edit2")->setText(u"044525225"_s);
            click(window, "Button1");
            QCOMPARE(window->focusWidget(), child<QLineEdit>(window, "Edit1"));
        });
        shell.ui.showModal(&banks);
        QCOMPARE(shell.errors(), QStringList { u"Введите данные!"_s });
        // A table without records still has one free row, so its column reads as one empty text
        // and not as an empty list.
        QCOMPARE(columnOf(banks, 1), QStringList { QString() });
    }

    // Deletes the one record and closes the window, then reads the file the closing wrote. Row 1
    // is emptied rather than taken away, since the table needs a free row to add the next record
    // to.
    void deletingTheOnlyRecordLeavesOneFreeRowInTheFile()
    {
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &purposes = shell.windows->form10();
        addRecords(purposes, { { u"Оплата\r\nпо счёту"_s } });
        shell.ui.scriptedWindows.enqueue([](QWidget *window) {
            click(window, "Button2");
            click(window, "Button6");
        });
        shell.ui.showModal(&purposes);
        QCOMPARE(shell.ui.scriptedShell.beeps(), 0);
        const QStringList file = shell.lines(u"Naznach.bds"_s);
        QCOMPARE(file.mid(0, 3), (QStringList { u"Ver2.1"_s, u"2"_s, u"1"_s }));
        // The lines are joined so that one search covers the whole file, wherever the purpose
        // stood in it.
        QVERIFY(!file.join(u'\n').contains(u"Оплата"_s));
    }

    void aMultiLinePurposeKeepsItsLines()
    {
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &purposes = shell.windows->form10();
        addRecords(purposes, { { u"Оплата\r\nпо счёту 5"_s } });
        // Starts from the "not inserted" tag, so that the true returned by lookup() comes from the
        // row inserted here and not from an earlier state.
        purposes.setTag(refdb::ReferenceWindow::kNotInserted);
        shell.ui.scriptedWindows.enqueue(insertRow(1));
        QVERIFY(purposes.lookup());
        // The line break comes back as the CR LF pair that was stored. Qt's text edits return a
        // bare LF, so a text passed through one unchanged would fail here.
        QCOMPARE(purposes.searchText(1), u"Оплата\r\nпо счёту 5"_s);
    }

    // The find on the name moves the selection to "ООО Ромашка-2" on the way; the row chosen is handed over
    // whole.
    void theChosenRowIsHandedOverWhole()
    {
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &recipients = shell.windows->form4();
        deleteAllRecords(recipients);
        addRecords(recipients,
            { { u"ООО Ромашка-2"_s, u"7701000002"_s, u"770101002"_s, u"40702810000000000002"_s },
                { u"ООО Ромашка"_s, u"7701000001"_s, u"770101001"_s, u"40702810000000000001"_s } });
        shell.ui.scriptedWindows.enqueue(insertRow(2));
        QVERIFY(recipients.lookup());
        QCOMPARE(recipients.searchText(1), u"ООО Ромашка"_s);
        // Row 1 also contains "ООО Ромашка". If the other fields were read from the selection
        // after the name was put in, this would be 7701000002, the number of the wrong firm.
        QCOMPARE(recipients.searchText(2), u"7701000001"_s);
        QCOMPARE(recipients.searchText(4), u"40702810000000000001"_s);
    }

    void aLookupClosedOtherwiseHandsNothingOver_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Esc") << 0;
        QTest::newRow("title bar") << 1;
        QTest::newRow("Выйти") << 2;
    }
    // Makes one lookup that succeeds and then one closed in the given way. The first matters: its
    // result must not linger and make the second look successful.
    void aLookupClosedOtherwiseHandsNothingOver()
    {
        QFETCH(int, way);
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &recipients = shell.windows->form4();
        addRecords(recipients, { { u"ООО Лютик"_s } });
        shell.ui.scriptedWindows.enqueue(insertRow(1));
        QVERIFY(recipients.lookup());
        // Each way has to close the window by itself, which the visibility check at the end of the
        // script proves before the result of lookup() is looked at.
        shell.ui.scriptedWindows.enqueue([way](QWidget *window) {
            if (way == 0)
                QTest::keyClick(window, Qt::Key_Escape);
            else if (way == 1)
                window->close();
            else
                click(window, "Button6");
            QVERIFY(!window->isVisible());
        });
        QVERIFY(!recipients.lookup());
    }

    void doubleClickOnARecipientFillsEveryField()
    {
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &recipients = shell.windows->form4();
        deleteAllRecords(recipients);
        addRecords(
            recipients, { { u"ИП Иванов"_s, u"500100732259"_s, QString(), u"40802810000000000003"_s } });
        // All four fields are emptied, so whatever they hold afterwards was put there by the
        // double click.
        for (int field = 1; field <= 4; ++field)
            recipients.putSearchText(field, QString());
        refdb::DatabaseGrid *grid = gridOf(&recipients);
        recipients.show();
        QVERIFY(QTest::qWaitForWindowExposed(&recipients));
        // Aims at column 1 of the first record, not at the name, so the test also shows that a
        // double click outside the name column takes the whole row.
        const QPoint cell = grid->visualRect(grid->model()->index(0, 1)).center();
        // A single click comes first, as it does under a user's hand, so the row is already
        // selected when the double click arrives.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(recipients.searchText(1), u"ИП Иванов"_s);
        QCOMPARE(recipients.searchText(4), u"40802810000000000003"_s);
        recipients.hide();
    }

    void changeInTheRecipientsBanksRenamesOnly()
    {
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &banks = shell.windows->form7();
        deleteAllRecords(banks);
        addRecords(banks, { { u"Банк"_s, u"044525225"_s, u"30101810400000000225"_s } });
        banks.putSearchText(1, u"Банк новый"_s);
        // A different number is typed on purpose. After the change the name is the new one, but
        // column 1 still reads 044525225: this window's change button does not write the number
        // field.
        banks.putSearchText(2, u"000000000"_s);
        banks.Button3Click();
        QCOMPARE(columnOf(banks, 0), QStringList { u"Банк новый"_s });
        QCOMPARE(columnOf(banks, 1), QStringList { u"044525225"_s });
    }

    // The directory's name field turns letters into capitals, so the bank goes in as the directory has it.
    void aBankImportedFromTheDirectoryTakesCapitals()
    {
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &banks = shell.windows->form6();
        // The recipients' banks are noted beforehand and compared at the end, since an import into
        // the payer's banks must not reach the other database.
        const QStringList recipientsBanks = columnOf(shell.windows->form7(), 0);
        // The two windows are nested, and so are the scripts. The directory's script is queued
        // from inside the bank window's script, just before the click that opens the directory,
        // and that click returns after the directory has closed.
        shell.ui.scriptedWindows.enqueue([&](QWidget *bankWindow) {
            shell.ui.scriptedWindows.enqueue([](QWidget *directory) {
                auto *name = child<QLineEdit>(directory, "Edit1");
                type(name, u"втб"_s);
                QCOMPARE(name->text(), u"ВТБ"_s);
                click(directory, "Button5");
            });
            click(bankWindow, "Button4");
            // Taking a bank closes the directory but leaves the bank window open, so it needs its
            // own closing click.
            QVERIFY(bankWindow->isVisible());
            click(bankWindow, "Button6");
        });
        shell.ui.showModal(&banks);
        QCOMPARE(shell.ui.scriptedWindows.shownNames(), (QStringList { u"TForm6"_s, u"TForm14"_s }));
        QCOMPARE(columnOf(banks, 0), QStringList { u"БАНК ВТБ (ПАО) Г. МОСКВА"_s });
        QCOMPARE(columnOf(banks, 1), QStringList { u"044525187"_s });
        QCOMPARE(banks.selectedRow(), 1);
        QVERIFY(shell.lines(u"Bankplat.bds"_s).contains(u"БАНК ВТБ (ПАО) Г. МОСКВА"_s));
        QCOMPARE(columnOf(shell.windows->form7(), 0), recipientsBanks);
    }

    void theTaxesSearchWalksDownAndSaysWhenNothingIsLeft()
    {
        ShellFixture shell;
        shell.start();
        refdb::TForm18 &taxes = shell.windows->form18();
        auto *search = child<QPushButton>(&taxes, "Button7");
        // The button's caption tells the state of the search: "Искать " with a trailing space at
        // start, "Искать" once a search text is put in, and "Искать далее" after a find. A search
        // that finds nothing leaves "Искать".
        QCOMPARE(search->text(), u"Искать "_s);
        taxes.putSearchText(2, u"нет такого налога"_s);
        QCOMPARE(search->text(), u"Искать"_s);
        taxes.Button7Click();
        QCOMPARE(shell.errors(), QStringList { u"Нет в базе"_s });
        QCOMPARE(search->text(), u"Искать"_s);

        taxes.putSearchText(2, u"Страховые взносы"_s);
        taxes.Button7Click();
        QCOMPARE(search->text(), u"Искать далее"_s);
        const int first = taxes.selectedRow();
        QVERIFY(taxes.table().cell(1, first).startsWith(u"Страховые взносы по единому"_s));
        // A second press goes on below the selected row. The row must be strictly greater: an
        // equal one would mean that the search found the same tax again.
        taxes.Button7Click();
        QVERIFY(taxes.selectedRow() > first);
        QVERIFY(taxes.table().cell(1, taxes.selectedRow()).contains(u"Страховые взносы"_s));
    }

    void aGrownTaxRowIsStillGrownAfterReopening()
    {
        ShellFixture shell;
        shell.start();
        refdb::TForm18 &taxes = shell.windows->form18();
        // Row 1 starts at 24 and serves as the control: it has to keep this height while a wrapped
        // row grows.
        QCOMPARE(taxes.table().rowHeight(1), 24);
        // Which names wrap depends on the interface font: the first that does in the window's.
        int tall = 0;
        int lines = 0; // their height
        // grab() paints the window without waiting for the screen, and painting is what lets a row
        // grow. Events are processed before the closing click so that work the painting queued is
        // done by then.
        const auto paintAndClose = [](QWidget *window) {
            window->grab();
            QCoreApplication::processEvents();
            click(window, "Button6");
        };
        shell.ui.scriptedWindows.enqueue([&](QWidget *window) {
            const auto *grid = window->findChild<refdb::DatabaseGrid *>();
            const QFontMetrics metrics = grid->fontMetrics();
            // Stops at the first name taller than one line of text, so lines keeps the height of
            // that very row. Row 0 is left out because it holds captions.
            for (int r = 1; r < grid->table().rowCount() && tall == 0; ++r) {
                lines = refdb::CellDelegate::textHeight(
                    grid->table().cell(1, r).toString(), metrics, grid->columnWidth(1));
                if (lines > metrics.height())
                    tall = r;
            }
            paintAndClose(window);
        });
        shell.ui.showModal(&taxes);
        // Zero would mean that no name wrapped, and 1 would clash with the control row, so neither
        // may go on.
        QVERIFY(tall > 1);
        const int grown = taxes.table().rowHeight(tall);
        QVERIFY2(grown > 24, qPrintable(QString::number(grown)));
        // The restart reads the files again, so the height compared next has been through
        // Nalog.bds.
        shell.restart();
        refdb::TForm18 &reopened = shell.windows->form18();
        QCOMPARE(reopened.table().rowHeight(tall), grown);
        QCOMPARE(reopened.table().rowHeight(1), 24);

        // A row just as high as the lines still cuts the last one: the first starts 3 pixels down.
        reopened.table().setRowHeight(tall, lines);
        // The height was set in the table behind the grid's back, and refresh() carries it over
        // before the window is painted.
        reopened.grid().refresh();
        shell.ui.scriptedWindows.enqueue(paintAndClose);
        shell.ui.showModal(&reopened);
        QCOMPARE(reopened.table().rowHeight(tall), lines + refdb::CellDelegate::kGrowthMargin);
    }

    // Enter in a search field takes the row; in the taxes window it presses "Вставить в документ ".
    void enterInASearchField_data()
    {
        QTest::addColumn<bool>("taxes");
        QTest::newRow("payer's banks: take row") << false;
        QTest::newRow("taxes: insert") << true;
    }
    void enterInASearchField()
    {
        QFETCH(bool, taxes);
        ShellFixture shell;
        shell.start();
        refdb::DatabaseWindow &window = taxes ? shell.windows->form18() : shell.windows->form6();
        if (!taxes)
            addRecords(window, { { u"ПАО СБЕРБАНК"_s, u"044525225"_s, u"30101810400000000225"_s } });
        // Field 2 is emptied so that the value compared at the end is the result of pressing
        // Enter.
        window.putSearchText(2, QString());
        shell.ui.scriptedWindows.enqueue([taxes](QWidget *shown) {
            auto *field = child<QLineEdit>(shown, taxes ? "Edit1" : "Edit2");
            type(field, taxes ? u"182101020100"_s : u"0445"_s);
            QTest::keyClick(field, Qt::Key_Return);
            // Enter closes the taxes window, as inserting does, but leaves the payer's banks open:
            // there it fills the fields and hands nothing over, so lookup() gives false.
            QCOMPARE(shown->isVisible(), !taxes);
        });
        QCOMPARE(window.lookup(), taxes);
        // Part of a value is enough: "0445" typed in the bank's number field becomes 044525225,
        // and the code typed in the taxes window brings the tax's name into field 2.
        QCOMPARE(window.searchText(2),
            taxes ? u"НДФЛ с доходов, источником которых является налоговый агент"_s : u"044525225"_s);
    }

    void theTaxesCheckBoxKeepsItsState()
    {
        ShellFixture shell;
        shell.start();
        refdb::TForm18 &taxes = shell.windows->form18();
        QVERIFY(!taxes.insertIntoPurpose());
        shell.ui.scriptedWindows.enqueue(
            [](QWidget *window) { child<QCheckBox>(window, "CheckBox1")->click(); });
        shell.ui.showModal(&taxes);
        // Read after the window has closed, so the state has outlived the showing in which the box
        // was clicked.
        QVERIFY(taxes.insertIntoPurpose());
    }

    void aMissingDatabaseGivesOneMessageAndANewFileAfterTheFirstClose()
    {
        ShellFixture shell;
        // The file has to go before start(), which is when the databases are read.
        QVERIFY(QFile::remove(shell.path(u"postavchik.bds"_s)));
        shell.start();
        QCOMPARE(shell.errors(),
            QStringList { shownFileError(
                u"File not found"_s, shell.path(u"postavchik.bds"_s), platform::FileAction::Read) });
        refdb::DatabaseWindow &payers = shell.windows->form3();
        // The caption row and one free row: a missing file gives an empty table that can be used
        // at once.
        QCOMPARE(payers.table().rowCount(), 2);
        shell.ui.showModal(&payers);
        QCOMPARE(shell.lines(u"postavchik.bds"_s).value(0), u"Ver2.1"_s);
        // Still the one message from the start: neither showing the window nor writing the new
        // file adds another.
        QCOMPARE(shell.errors().size(), 1);
    }

    // The editor fills these five while their windows are hidden; the taxes are written by their window only.
    void exitSavesTheFiveDatabases()
    {
        ShellFixture shell;
        shell.start();
        const QStringList taxes = shell.lines(u"Nalog.bds"_s);
        refdb::DatabaseWindow *windows[] = { &shell.windows->form3(), &shell.windows->form4(),
            &shell.windows->form6(), &shell.windows->form7(), &shell.windows->form10() };
        // Each record carries its window's object name, and the windows are filled without being
        // shown, so the text found in a file can come from the save at exit alone.
        for (refdb::DatabaseWindow *window : windows)
            addRecords(*window, { { u"Запись "_s + window->objectName() } });
        // Changes the taxes table without showing its window. The unchanged lines of Nalog.bds
        // after stop() prove that the exit does not write it.
        shell.windows->form18().table().setRowHeight(1, 99);
        shell.stop();
        for (const char *file :
            { "postavchik.bds", "BaseLUSCH.bds", "Bankplat.bds", "Bankpolush.bds", "Naznach.bds" })
            QVERIFY2(shell.lines(QLatin1StringView(file)).join(u'\n').contains(u"Запись TForm"_s), file);
        QCOMPARE(shell.lines(u"Nalog.bds"_s), taxes);
    }

    void theDirectoryIsUpdatedFromAnEd807File()
    {
        ShellFixture shell;
        shell.start();
        refdb::TForm14 &directory = shell.windows->form14();
        QCOMPARE(directory.table().rowCount(), 15);
        // Answers the file dialog that the click opens, so it has to be queued before the click.
        shell.ui.scriptedDialogs.openFiles.enqueue(
            QStringLiteral(TESTS_SOURCE_DIR "/../refdb/fixtures/ed807.zip"));
        click(&directory, "Button7");
        // errors() collects this notice of success too, not failures alone, which is why the
        // damaged file's message below is the second.
        QCOMPARE(shell.errors(), QStringList { u"Справочник банков обновлён, банков в нём: 2."_s });
        QCOMPARE(columnOf(directory, 1), (QStringList { u"044525225"_s, u"017003983"_s }));
        QCOMPARE(directory.table().cell(0, 0), u"Имя банка"_s);
        // A name typed in lower case finds the bank the directory now holds.
        type(child<QLineEdit>(&directory, "Edit1"), u"области"_s);
        QCOMPARE(directory.selectedRow(), 2);

        shell.ui.scriptedDialogs.openFiles.enqueue(
            QStringLiteral(TESTS_SOURCE_DIR "/../refdb/fixtures/ed807-damaged.xml"));
        click(&directory, "Button7");
        QCOMPARE(shell.errors().size(), 2);
        QVERIFY(shell.errors().last().startsWith(u"Справочник БИК повреждён"_s));
        // The refused file leaves the stored directory as the first update wrote it.
        QCOMPARE(shell.lines(u"BANC3.BAS"_s).size(), 8);
    }
};

QTEST_MAIN(TestRefdbWindows)
#include "tst_refdb_windows.moc"
