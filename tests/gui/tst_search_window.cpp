// SPDX-License-Identifier: GPL-3.0-or-later
// Search through the real windows: the dialog's marks, the query, the results window and going to hits.
#include "shellfixture.h"

#include "app/core/registerlogic.h"
#include "app/searchdialog.h"
#include "app/searchresults.h"
#include "gridtable/gridtablefile.h"

#include <QRadioButton>
#include <QScreen>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The same number serves as a register column and as an entry of the dialog's CheckListBox1,
// because the list has its entries in column order; marksButtons checks that entry 12 reads
// "Сумма".
constexpr int kSumColumn = 12;

// The search dialog's script: where, which entries marked (all others cleared), what.
platform::ScriptedModalRunner::Script query(bool allBooks, const QList<int> &entries, const QString &text)
{
    // Captured by value: the script runs only when a later trigger opens the dialog, after the
    // arguments of query() are gone.
    return [=](QWidget *dialog) {
        child<QRadioButton>(dialog, allBooks ? "RadioButton2" : "RadioButton1")->setChecked(true);
        // The dialog opens with the register's shown columns already marked, so these are cleared
        // first; otherwise they would be searched along with the wanted entries.
        click(dialog, "Button2");
        auto *fields = child<QListWidget>(dialog, "CheckListBox1");
        for (int entry : entries)
            fields->item(entry)->setCheckState(Qt::Checked);
        child<QLineEdit>(dialog, "Edit1")->setText(text);
        click(dialog, "Button5");
    };
}

} // namespace

// Each test fills a register, queues a query() script and only then triggers the menu action,
// since the dialog runs modally inside trigger(). Once it returns, hits() reads the results grid,
// and the results window's buttons walk through the hits while the tests watch the current book
// and row.
class TestSearchWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { m_shell = std::make_unique<ShellFixture>(); }
    // Qt Test calls cleanup after a failed check too, so no fixture outlives its test.
    void cleanup() { m_shell.reset(); }

    // The text matches anywhere in a field. Document 12 matches by its number and by its sum
    // 112-00 and gets two rows; document 7 matches only by its sum 12-50 and gets one.
    void documentListedOncePerMatchingField()
    {
        ShellFixture &shell = *m_shell;
        shell.startWithDocuments({ { u"12"_s }, { u"7"_s } });
        shell.ws->registerTable.setCell(kSumColumn, 1, u"112-00"_s);
        shell.ws->registerTable.setCell(kSumColumn, 2, u"12-50"_s);
        shell.ui.scriptedWindows.enqueue(query(false, { 0, kSumColumn }, u"12"_s));
        trigger(&shell.main(), "N22");
        QVERIFY(results().isVisible());
        QCOMPARE(hits(), (QStringList { u"Касса 12"_s, u"Касса 12"_s, u"Касса 7"_s }));
        QVERIFY(shell.errors().isEmpty());
        // The results lie across the top, the main window below them.
        const QRect area = results().screen()->availableGeometry();
        QCOMPARE(results().frameGeometry().top(), area.top());
        QVERIFY(shell.main().frameGeometry().top() > results().frameGeometry().bottom());
        click(&results(), "Button4");
        QVERIFY(!results().isVisible());
        // Closing the results moves the main window back up to its place at the corner.
        QCOMPARE(shell.main().pos(), QPoint(2, 2));
    }

    // The number equals the text sought, yet with no entry marked no field is compared, and the
    // user gets the "not found" message instead of an empty results window.
    void noMarkedFieldFindsNothing()
    {
        ShellFixture &shell = *m_shell;
        shell.startWithDocuments({ { u"12"_s } });
        shell.ui.scriptedWindows.enqueue(query(false, {}, u"12"_s));
        trigger(&shell.main(), "N68");
        QVERIFY(!results().isVisible());
        QCOMPARE(shell.errors(), QStringList { u"Нет в базе!"_s });
    }

    void marksButtons()
    {
        ShellFixture &shell = *m_shell;
        shell.startWithDocuments({ { u"1"_s } });
        app::TForm20 &dialog = shell.windows->form20();
        auto *fields = child<QListWidget>(&dialog, "CheckListBox1");
        const auto marked = [fields] {
            QList<int> entries;
            for (int i = 0; i < fields->count(); ++i)
                if (fields->item(i)->checkState() == Qt::Checked)
                    entries << i;
            return entries;
        };
        // The expected starting marks come from the main window's view fields, whose indexes match
        // the entries of the list.
        QList<int> shown;
        for (int i = 0; i < shell.main().viewFields().size(); ++i)
            if (shell.main().viewFields().at(i).shown)
                shown << i;
        QCOMPARE(fields->count(), 35);
        QCOMPARE(marked(), shown);
        // The fields under the captions the register view shows.
        QCOMPARE(fields->item(2)->text(), u"Статус плательщика (101)"_s);
        QCOMPARE(fields->item(kSumColumn)->text(), u"Сумма"_s);
        click(&dialog, "Button1");
        QCOMPARE(marked().size(), 35);
        fields->item(3)->setCheckState(Qt::Unchecked);
        // Button3 inverts the marks: with 34 of 35 set and entry 3 cleared, entry 3 alone remains.
        click(&dialog, "Button3");
        QCOMPARE(marked(), QList<int> { 3 });
        click(&dialog, "Button2");
        QVERIFY(marked().isEmpty());
        // Button4 brings back the marks of the shown columns, whatever was marked before.
        click(&dialog, "Button4");
        QCOMPARE(marked(), shown);
    }

    void allBooksSearchTheCurrentBookInMemoryAndGoToEachHitsOwnRow()
    {
        ShellFixture &shell = *m_shell;
        shell.startWithDocuments({ { u"000001"_s } });
        // "Касса" is current with an unsaved document that holds the text; two other books hold it
        // saved, one of them twice under the same number; one book has lost its register.
        shell.ws->registerTable.setCell(kSumColumn, 1, u"500-00"_s);
        addBook(u"Склад"_s,
            { { u"000004"_s, u"500-00"_s }, { u"000005"_s, u"1-00"_s }, { u"000004"_s, u"2500-00"_s } });
        // Only the book's record is written, without its .ptd register, so reading this book
        // fails.
        shell.writeLines(u"Document/Архив.bok"_s, { QString() });
        addBook(u"Цех"_s, { { u"000009"_s, u"500-00"_s } });
        shell.activate();
        shell.ui.scriptedWindows.enqueue(query(true, { kSumColumn }, u"500"_s));
        trigger(&shell.main(), "N22");
        // A book that can't be read costs one message and the search goes on: the hits below
        // include Цех, which comes after it.
        QCOMPARE(shell.errors().size(), 1);
        const QString skipped = shell.errors().first();
        QVERIFY2(skipped.startsWith(u"Книга \"Архив\" пропущена: File not found\n"_s), qPrintable(skipped));
        QVERIFY2(skipped.contains(QDir::toNativeSeparators(u"Document/Архив.ptd"_s)), qPrintable(skipped));
        // 500 is found in 500-00 and also in 2500-00, but not in 1-00, so Склад gives its rows 1
        // and 3.
        QCOMPARE(hits(),
            (QStringList { u"Касса 000001"_s, u"Склад 000004"_s, u"Склад 000004"_s, u"Цех 000009"_s }));
        // Reading the other books for the search must not switch the current one.
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);

        // Going to a hit in another book saves the current one first; of two equal numbers each hit
        // selects its own document.
        click(&results(), "Button2");
        QCOMPARE(shell.main().currentBook(), u"Склад"_s);
        QCOMPARE(shell.ws->registerRow, 1);
        QCOMPARE(shell.grid().currentRow(), 1);
        gridtable::GridTable saved;
        gridtable::readGridTable(saved, shell.path(u"Document/Касса.ptd"_s), shell.ws->programDir);
        // This sum was set only in memory; finding it in the file shows that the switch wrote the
        // register before leaving the book.
        QCOMPARE(saved.cell(kSumColumn, 1), u"500-00"_s);
        click(&results(), "Button2");
        // Both hits bear the number 000004. A lookup by number would stop at row 1 again, so the
        // hit has to carry its own row.
        QCOMPARE(shell.ws->registerRow, 3);
        QCOMPARE(shell.grid().currentRow(), 3);
        click(&results(), "Button3");
        QCOMPARE(shell.ws->registerRow, 1);
        click(&results(), "Button2");
        click(&results(), "Button2");
        QCOMPARE(shell.main().currentBook(), u"Цех"_s);
        QCOMPARE(shell.ws->registerRow, 1);
        // "Далее " on the last row stays; "Назад " goes back.
        click(&results(), "Button2");
        QCOMPARE(shell.main().currentBook(), u"Цех"_s);
        // A single step back is enough, so the extra press on the last row did not move the
        // position past the end.
        click(&results(), "Button3");
        QCOMPARE(shell.main().currentBook(), u"Склад"_s);
    }

    void aRegisterWiderThanTheFieldListStopsTheQuery()
    {
        ShellFixture &shell = *m_shell;
        shell.startWithDocuments({ { u"1"_s } });
        // The dialog lists 35 fields, indexes 0 to 34. A 36th column asks for entry 35, and the
        // query ends with that error although column 0 holds a match.
        shell.ws->registerTable.setColumnCount(36);
        shell.ui.scriptedWindows.enqueue(query(false, { 0 }, u"1"_s));
        trigger(&shell.main(), "N22");
        QCOMPARE(shell.errors(), QStringList { u"List index out of bounds (35)"_s });
        QVERIFY(!results().isVisible());
    }

private:
    app::TForm21 &results() const { return m_shell->windows->form21(); }
    QStringList hits() const
    {
        const gridtable::GridTable &table = child<gridtable::StringGrid>(&results(), "StringGrid1")->table();
        QStringList texts;
        // Row 0 holds the captions. In the rows below, column 0 is the book and column 1 the
        // document number.
        for (int r = 1; r < table.rowCount(); ++r)
            texts << table.cell(0, r).toString() + u' ' + table.cell(1, r).toString();
        return texts;
    }
    // A book saved on disk: its record and a register of documents (number, sum).
    void addBook(const QString &name, const QList<QStringList> &documents) const
    {
        gridtable::GridTable reg;
        // DIF.ptd serves as the template, so the new register gets its columns from there and only
        // the number and sum are filled in.
        gridtable::readGridTable(reg, m_shell->path(u"DIF.ptd"_s), m_shell->ws->programDir);
        // One row more than the documents, for the captions in row 0.
        reg.setRowCount(int(documents.size()) + 1);
        for (int r = 0; r < documents.size(); ++r) {
            reg.setCell(0, r + 1, documents.at(r).at(0));
            reg.setCell(kSumColumn, r + 1, documents.at(r).at(1));
        }
        gridtable::writeGridTable(reg, m_shell->path(u"Document/"_s + name + u".ptd"_s));
        m_shell->writeLines(u"Document/"_s + name + u".bok"_s, { QString() });
    }

    std::unique_ptr<ShellFixture> m_shell;
};

// The class is declared in a .cpp file, so its moc output has to be included here for Q_OBJECT to
// link.
QTEST_MAIN(TestSearchWindow)
#include "tst_search_window.moc"
