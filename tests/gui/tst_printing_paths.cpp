// SPDX-License-Identifier: GPL-3.0-or-later
// Every way of printing a document shows the texts it holds, each in its box of form 0401060: the
// editor, the main window and its pop-up menu, F9, the preview and the quick view, in one run.
#include "shellfixture.h"
#include "tests/pdfwords.h"
#include "tests/printform/taxpayment.h"

#include "editor/fieldmap.h"
#include "platform/qtprinter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTimer>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

constexpr double kToleranceMm = 1;

using Document = QMap<QString, QString>; // alias -> text

// The long tax payment with its payment kind, and a second order without one.
QList<Document> documents()
{
    Document first;
    for (const TaxPaymentField &field : kTaxPayment)
        first.insert(QString::fromUtf16(field.alias), QString::fromUtf16(field.text));
    Document second = first;
    second[u"<Nomer>"_s] = u"1235"_s;
    second[u"<Вид платежа>"_s] = QString();
    second[u"<Код>"_s] = u"0"_s;
    second[u"<Назначение платежа>"_s] = u"Налог на доходы физических лиц за июль 2024 года"_s;
    return { first, second };
}

// The texts of an alias-to-text table that printing puts into blocks.
Document blockTexts(const printform::PrintForm &form)
{
    Document texts;
    for (const TaxPaymentField &field : kTaxPayment) {
        const QString alias = QString::fromUtf16(field.alias);
        form.GetBlockText(alias, texts[alias]);
    }
    return texts;
}

// The texts of the editor's fields, by the placeholders they fill.
Document editorTexts(QWidget &editor)
{
    Document texts;
    for (const editor::FieldMapRow &row : editor::fieldMap) {
        QWidget *control = editor.findChild<QWidget *>(QString::fromLatin1(row.control));
        QString text;
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            text = edit->text();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            text = memo->toPlainText().replace(u'\n', u"\r\n"_s);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            text = combo->currentText();
        else if (auto *date = qobject_cast<QDateEdit *>(control))
            text = date->date().toString(u"dd.MM.yyyy"_s);
        texts.insert(QString::fromUtf16(row.placeholder), text);
    }
    return texts;
}

void compareTexts(const Document &drawn, const Document &expected, const QString &path)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(drawn.value(it.key()) == it.value(),
            qPrintable(u"%1, %2: \"%3\""_s.arg(path, it.key(), drawn.value(it.key()))));
}

// Every word of every field inside its box.
void compareWords(pdfwords::Page page, const Document &expected, const QString &path)
{
    for (const TaxPaymentField &field : kTaxPayment) {
        const QString alias = QString::fromUtf16(field.alias);
        const QStringList missing
            = pdfwords::missingWords(page, expected.value(alias), sheetBox(field, kToleranceMm));
        QVERIFY2(missing.isEmpty(), qPrintable(u"%1, %2: %3"_s.arg(path, alias, missing.join(u' '))));
    }
}

void comparePdf(const QString &file, const QList<Document> &expected, const QString &path)
{
    const QList<pdfwords::Page> pages = pdfwords::pagesOf(file);
    QCOMPARE(pages.size(), expected.size());
    for (int i = 0; i < pages.size(); ++i)
        compareWords(pages.at(i), expected.at(i), path);
}

// A click on the view row, as the user chooses a document.
void clickViewRow(ShellFixture &shell, int row)
{
    QAbstractItemView &grid = shell.grid();
    QTest::mouseClick(
        grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row - 1, 1)).center());
}

void selectViewRows(ShellFixture &shell, int top, int bottom)
{
    gridtable::StringGrid &grid = shell.grid();
    grid.setCurrentRow(top);
    grid.selectionModel()->select(
        QItemSelection(grid.model()->index(top - 1, 0), grid.model()->index(bottom - 1, 0)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TestPrintingPaths : public QObject {
    Q_OBJECT

private slots:
    void everyPathShowsTheDocumentAsTyped()
    {
        SKIP_WITHOUT_PDF_READERS();
        ShellFixture shell;
        const QString f9File = shell.path(u"F9.pdf"_s);
        platform::QtPrinter printer;
        printer.setPdfOutput(f9File);
        platform::Ui ui(shell.ui.scriptedWindows, shell.ui.scriptedBoxes, shell.ui.scriptedDialogs,
            shell.ui.scriptedShell, printer);
        ui.setApplicationTitle(u"Test"_s);
        const QList<Document> docs = documents();
        shell.startWithDocuments(
            { { docs.at(0).value(u"<Nomer>"_s) }, { docs.at(1).value(u"<Nomer>"_s) } }, ui);
        gridtable::GridTable &reg = shell.ws->registerTable;
        const QList<printform::Tar> &blocks = shell.ws->printForm.blocks();
        for (int row = 1; row <= docs.size(); ++row) {
            for (int k = 0; k < blocks.size(); ++k)
                reg.setCell(k, row, docs.at(row - 1).value(blocks.at(k).Alias));
        }
        shell.main().RebuildView();

        // The main window's PDF with the activation that the closing save dialog leaves pending,
        // which loads the print form again, then the pop-up menu's.
        for (const char *action : { "actionSavePdf", "actionPopupSavePdf" }) {
            selectViewRows(shell, 1, 2);
            const QString file = shell.path(QString::fromLatin1(action) + u".pdf"_s);
            shell.ui.scriptedDialogs.saveFiles.enqueue(file);
            QTimer::singleShot(0, &shell.main(), [&shell] { shell.main().FormActivate(); });
            trigger(&shell.main(), action);
            comparePdf(file, docs, QString::fromLatin1(action));
        }

        // F9 for both documents into a file: one job, and so one file, per document.
        selectViewRows(shell, 1, 2);
        shell.ui.scriptedDialogs.prints.enqueue(1);
        trigger(&shell.main(), "N12");
        comparePdf(f9File, { docs.at(0) }, u"F9"_s);
        comparePdf(shell.path(u"F9 (2).pdf"_s), { docs.at(1) }, u"F9"_s);

        for (int row = 1; row <= docs.size(); ++row) {
            Document expected = docs.at(row - 1);
            clickViewRow(shell, row);
            // The editor's PDF.
            const QString editorFile = shell.path(u"editor %1.pdf"_s.arg(row));
            shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
                shell.ui.scriptedDialogs.saveFiles.enqueue(editorFile);
                trigger(editor, "actionSavePdf");
                trigger(editor, "Button17");
            });
            click(&shell.main(), "RxSpeedButton3");
            comparePdf(editorFile, { expected }, u"editor"_s);
            // Ctrl+F9: the blocks as the preview drew them.
            shell.ui.scriptedWindows.enqueue([&](QWidget *window) {
                compareTexts(blockTexts(shell.ws->printForm), expected, u"preview"_s);
                trigger(window, "ToolButton1");
            });
            trigger(&shell.main(), "N13");
            // The quick view: the fields it wrote into the blocks it drew.
            if (!child<QAction>(&shell.main(), "N39")->isChecked())
                trigger(&shell.main(), "N39");
            clickViewRow(shell, row);
            compareTexts(editorTexts(shell.editorWindow()), expected, u"quick view"_s);
        }
        QCOMPARE(shell.errors(), QStringList());
        shell.stop();
    }

    // F9 into a file puts the form where "Сохранить в PDF" does, at the place of form 0401060.
    void printingToAFileAndSavingAsPdfAgree()
    {
        SKIP_WITHOUT_PDF_READERS();
        ShellFixture shell;
        const QString f9File = shell.path(u"F9.pdf"_s);
        platform::QtPrinter printer;
        printer.setPdfOutput(f9File);
        platform::Ui ui(shell.ui.scriptedWindows, shell.ui.scriptedBoxes, shell.ui.scriptedDialogs,
            shell.ui.scriptedShell, printer);
        shell.startWithDocuments(
            { { u"000001"_s, u"05.03.2003"_s, u"Казначейство России (ФНС России)"_s } }, ui);
        shell.ui.scriptedDialogs.prints.enqueue(1);
        trigger(&shell.main(), "N12");
        const QString pdfFile = shell.path(u"saved.pdf"_s);
        shell.ui.scriptedDialogs.saveFiles.enqueue(pdfFile);
        trigger(&shell.main(), "actionSavePdf");
        const QList<pdfwords::Page> printed = pdfwords::pagesOf(f9File);
        const QList<pdfwords::Page> saved = pdfwords::pagesOf(pdfFile);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(printed.first().size(), saved.first().size());
        for (int i = 0; i < saved.first().size(); ++i) {
            const pdfwords::Word &a = printed.first().at(i);
            const pdfwords::Word &b = saved.first().at(i);
            QCOMPARE(a.text, b.text);
            QVERIFY2((a.mm.topLeft() - b.mm.topLeft()).manhattanLength() < 0.1, qPrintable(a.text));
        }
        // The OKUD code lies in its box 185 mm from the sheet's left edge.
        const auto okud = std::find_if(saved.first().cbegin(), saved.first().cend(),
            [](const pdfwords::Word &w) { return w.text == u"0401060"_s; });
        QVERIFY(okud != saved.first().cend());
        QVERIFY(QRectF(185, 10, 15, 5)
                    .adjusted(-kToleranceMm, -kToleranceMm, kToleranceMm, kToleranceMm)
                    .contains(okud->mm));
        shell.stop();
    }
};

QTEST_MAIN(TestPrintingPaths)
#include "tst_printing_paths.moc"
