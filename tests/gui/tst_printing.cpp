// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and previewing documents from the register and the editor, the quick view, PDF and the form
// designer.
#include "shellfixture.h"
#include "tests/pdfreaders.h"

#include "printform/printwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// Makes rows for startWithDocuments: number, date and recipient. Counting starts at 1, so document
// i lies in row i; documents(2) gives "000001" with "Получатель 1" and "000002" with "Получатель
// 2". The prefix is a fixed "00000", so numbers keep six digits only up to a count of 9.
QList<QStringList> documents(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({ u"00000%1"_s.arg(i), u"05.03.2003"_s, u"Получатель %1"_s.arg(i) });
    return rows;
}

// Rows are counted from 1 here and from 0 in the model, so 1 to 5 selects the model's rows 0 to 4.
// The current row is set first and the selection added to it; select() does not move the current
// index, so the current row stays at the top of the range.
void selectViewRows(ShellFixture &shell, int top, int bottom)
{
    gridtable::StringGrid &grid = shell.grid();
    grid.setCurrentRow(top);
    const QModelIndex first = grid.model()->index(top - 1, 0);
    const QModelIndex last = grid.model()->index(bottom - 1, 0);
    grid.selectionModel()->select(
        QItemSelection(first, last), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// One title for each job, in the order the jobs were recorded, so a document printed in several
// copies shows up as a repeated title.
QStringList jobTitles(const ShellFixture &shell)
{
    QStringList titles;
    for (const platform::RecordingPrinter::Job &job : shell.ui.recordingPrinter.jobs())
        titles << job.title;
    return titles;
}

} // namespace

// Every slot that needs the program builds its own ShellFixture, so no settings, queued answers or
// recorded jobs pass from one test to the next. Answers are queued before the action that asks for
// them, because the action runs inside trigger() or click().
class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    // Before a picture is handed over, the print window shows a white page of 1260 × 998 pixels.
    void printWindowStartsWithAWhitePage()
    {
        printform::TForm5 window;
        // The argument sets only the width; the height is that of the picture now held. It is 998
        // for the first page and 200 once the 300 × 200 picture has been set.
        QCOMPARE(window.blankImage(500).size(), QSize(500, 998));
        window.show();
        const QImage shown = child<QLabel>(&window, "Image1")->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(1260, 998));
        QCOMPARE(window.image().size(), QSize(1260, 998));
        QCOMPARE(shown.pixel(630, 499), 0xffffffff);
        QImage page(300, 200, QImage::Format_RGB32);
        page.fill(Qt::black);
        window.setImage(page);
        QCOMPARE(child<QLabel>(&window, "Image1")->pixmap().size(), QSize(300, 200));
        QCOMPARE(window.blankImage(500).size(), QSize(500, 200));
    }

    void printsOneDocumentOneJobPerCopy()
    {
        ShellFixture shell;
        shell.startWithDocuments(documents(2));
        shell.grid().setCurrentRow(2);
        // Set by hand so that the check after printing can show that printing clears the flag.
        shell.ws->editorFlags.modified = true;
        shell.ui.scriptedDialogs.prints.enqueue(2);
        trigger(&shell.main(), "N12");
        QCOMPARE(shell.errors(), QStringList());
        // The list holds what the program passed to the dialog, not the answer: it is also 2 in
        // the range test, where the answer is 3. A single entry means the dialog came up once.
        QCOMPARE(shell.ui.scriptedDialogs.prints.requests(), QList<int> { 2 });
        QCOMPARE(jobTitles(shell),
            (QStringList { u"Платежное поручение N 000002"_s, u"Платежное поручение N 000002"_s }));
        // Copies are made by repeating the job, so each one is a single page with its own copy
        // count left at 1. A count of 2 here would multiply the copies.
        for (const platform::RecordingPrinter::Job &job : shell.ui.recordingPrinter.jobs()) {
            QCOMPARE(job.pages.size(), 1);
            QCOMPARE(job.copies, 1);
        }
        QVERIFY(!shell.ws->editorFlags.modified);
        // The model is left as the file describes it.
        QCOMPARE(shell.ws->printForm.objects().at(0).X, 60);
    }

    void printsARangeWithOneDialogInDocumentOrder()
    {
        ShellFixture shell;
        shell.startWithDocuments(documents(5));
        selectViewRows(shell, 1, 5);
        shell.ui.scriptedDialogs.prints.enqueue(3);
        click(&shell.main(), "RxSpeedButton1");
        QCOMPARE(shell.errors(), QStringList());
        QCOMPARE(shell.ui.scriptedDialogs.prints.requests(), QList<int> { 2 });
        // Five documents with three copies each make 15 jobs. The copies of one document stay
        // together: 000001 three times, then 000002 three times, and so on.
        QStringList expected;
        for (int i = 1; i <= 5; ++i)
            expected << QStringList(3, u"Платежное поручение N 00000%1"_s.arg(i));
        QCOMPARE(jobTitles(shell), expected);
        // The range began with row 1 as the current one; printing leaves the register on the last
        // document of the range.
        QCOMPARE(shell.ws->registerRow, 5);
    }

    void cancellingOrAnEmptyRowPrintsNothing()
    {
        ShellFixture shell;
        // The second row has no cells at all and serves as the empty document below.
        shell.startWithDocuments({ { u"000001"_s }, {} });
        // Counted after the start, so that only windows opened by the actions below would change
        // the number.
        const qsizetype shownBefore = shell.ui.scriptedWindows.shown().size();
        // No answer is queued for the print dialog, which counts as cancelling: the request is
        // recorded but no job follows.
        trigger(&shell.main(), "N12");
        QCOMPARE(shell.ui.scriptedDialogs.prints.requests(), QList<int> { 2 });
        // With the empty row current, neither printing nor the preview gets as far as a window.
        // The request list still holds only the entry from the cancelled dialog.
        shell.ws->registerRow = 2;
        trigger(&shell.main(), "N12");
        trigger(&shell.main(), "N13");
        QCOMPARE(shell.ui.scriptedDialogs.prints.requests(), QList<int> { 2 });
        QCOMPARE(shell.ui.scriptedWindows.shown().size(), shownBefore);
        QVERIFY(shell.ui.recordingPrinter.jobs().isEmpty());
        QCOMPARE(shell.errors(), QStringList());
    }

    void aMarginThatIsNoNumberStartsNoJob()
    {
        ShellFixture shell;
        shell.startWithDocuments(documents(1));
        // Margins are kept as text and turned into whole numbers only when printing, so a fraction
        // such as 1.5 is refused at that point.
        shell.ws->settings.leftMargin = u"1.5"_s;
        shell.ui.scriptedDialogs.prints.enqueue(2);
        trigger(&shell.main(), "N66");
        QCOMPARE(shell.errors(), QStringList { u"'1.5' is not a valid integer value"_s });
        QVERIFY(shell.ui.recordingPrinter.jobs().isEmpty());
        // Tells a job that was never begun from one begun and then dropped: the margin is read
        // before the printer is started.
        QCOMPARE(shell.ui.recordingPrinter.abortedJobs(), 0);
    }

    void previewShowsArialSevenAndTheSettingsDate()
    {
        ShellFixture shell;
        shell.startWithDocuments(documents(1));
        shell.ws->settings.dateFormat = u"yyyy/mm/dd"_s;
        // A copy, compared after the preview closes, to show that the preview's Arial 7 does not
        // get into the user's settings.
        const QFont inputFont = shell.ws->settings.fonts.at(0).font;
        const qsizetype shownBefore = shell.ui.scriptedWindows.shown().size();
        // Runs while the preview is open, inside the click below. The form must be examined here,
        // since the preview's fonts and texts are put into the shared print form. A failed check
        // returns only from this lambda, not from the test.
        shell.ui.scriptedWindows.enqueue([&](QWidget *window) {
            QVERIFY(qobject_cast<printform::TForm5 *>(window));
            QCOMPARE(window->windowTitle(), u"Печатать"_s);
            const printform::PrintForm &form = shell.ws->printForm;
            for (int i = 0; i < form.objects().size(); ++i) {
                QCOMPARE(form.GetProp(i, u"FontName"_s), u"Arial"_s);
                QCOMPARE(form.GetProp(i, u"FontSize"_s), u"7"_s);
                QCOMPARE(form.GetProp(i, u"FontStyle"_s), QString());
            }
            QString date;
            form.GetBlockText(u"<Data>"_s, date);
            // The document holds 05.03.2003; the settings' format reorders it, and its slashes
            // come out as dots.
            QCOMPARE(date, u"2003.03.05"_s);
            // A millimetre is 3 × 1.52 = 4.56 pixels here. The sheet's 210 mm give 957.6, rounded
            // to 958, and the point checked below, 190 mm by 10 mm, is pixel (866, 46).
            const QImage &image = static_cast<printform::TForm5 *>(window)->image();
            QCOMPARE(image.width(), 958); // the A4 sheet's width at the factor 1.52
            QCOMPARE(image.height(), 998);
            // The OKUD box's top line at y = 10 mm of the sheet.
            QCOMPARE(image.pixel(qRound(190 * 3 * 1.52), qRound(10 * 3 * 1.52)), 0xff000000);
            // At its default size the window holds the picture beside a vertical scroll bar.
            const auto *box = child<QScrollArea>(window, "ScrollBox1");
            QVERIFY(image.width() + 2 * box->frameWidth() + box->verticalScrollBar()->sizeHint().width()
                <= window->width());
            trigger(window, "ToolButton1");
        });
        click(&shell.main(), "RxSpeedButton9");
        QCOMPARE(shell.errors(), QStringList());
        // Also proves that the script ran; had no window opened, its checks would have been passed
        // over silently.
        QCOMPARE(shell.ui.scriptedWindows.shown().size(), shownBefore + 1);
        QCOMPARE(shell.ws->settings.fonts.at(0).font, inputFont);
        QCOMPARE(shell.ws->printForm.objects().at(0).X, 60);
    }

    void quickViewDrawsTheClickedDocument()
    {
        ShellFixture shell;
        shell.startWithDocuments(documents(2));
        shell.main().show();
        trigger(&shell.main(), "N39");
        // Opening the panel draws the current document.
        auto *image = child<QLabel>(&shell.main(), "Image1");
        QVERIFY(!image->pixmap().isNull());
        // Emptied so that a picture found afterwards can only come from a new drawing.
        image->setPixmap(QPixmap());
        shell.grid().setCurrentRow(2);
        QCOMPARE(shell.errors(), QStringList());
        const QImage picture = image->pixmap().toImage();
        // The whole form, with as much paper below it as above (220 mm drawn at 4.5 pixels a
        // millimetre), scaled to fit the panel.
        const QSize room = child<QScrollArea>(&shell.main(), "ScrollBox1")->viewport()->size();
        QVERIFY(picture.width() <= room.width() && picture.height() <= room.height());
        // Scaling keeps the proportions, so at least one side must fill the panel exactly.
        QVERIFY(picture.width() == room.width() || picture.height() == room.height());
        // The OKUD box of the default form: its top line at y = 10 mm, x from 185 to 200 mm.
        const double scale = picture.height() / 990.0;
        // Rounding and smoothing can move the thin line by a row, so the darkest of three
        // neighbouring rows counts.
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            darkest = qMin(
                darkest, qGray(picture.pixel(qRound(190 * 4.5 * scale), qRound(10 * 4.5 * scale) + dy)));
        QVERIFY(darkest < 224); // a line made thinner than a pixel turns grey
        QCOMPARE(shell.ws->printForm.objects().at(0).X, 60);

        // A click on the current row draws it again, over what is there.
        image->setPixmap(QPixmap());
        QAbstractItemView &grid = shell.grid();
        // Row 2 is already current, so setting it again would change nothing; a real mouse click
        // is needed.
        QTest::mouseClick(
            grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 1)).center());
        QVERIFY(!image->pixmap().isNull());
    }

    void savesTheSelectedDocumentsAsOnePdf()
    {
        ShellFixture shell;
        shell.startWithDocuments(documents(3));
        selectViewRows(shell, 1, 3);
        const QString path = shell.path(u"поручения.pdf"_s);
        shell.ui.scriptedDialogs.saveFiles.enqueue(path);
        trigger(&shell.main(), "actionSavePdf");
        QCOMPARE(shell.errors(), QStringList());
        // The suggested name comes from the first document of the selection.
        QCOMPARE(shell.ui.scriptedDialogs.saveFiles.requests().at(0).fileName,
            u"Платежное поручение N 000001.pdf"_s);
        // Placed here so that the checks above still run on a machine without the PDF tools.
        SKIP_WITHOUT_PDF_READERS();
        QProcess text;
        text.start(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s });
        QVERIFY(text.waitForFinished());
        const QString content = QString::fromUtf8(text.readAllStandardOutput());
        // The title is printed once per form, so three of them mean that all three documents went
        // into the one file.
        QCOMPARE(content.count(u"ПЛАТЕЖНОЕ ПОРУЧЕНИЕ"_s), 3);
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(content.contains(u"Получатель %1"_s.arg(i)), qPrintable(content));
        QVERIFY(content.contains(u"05.03.2003"_s));
        QVERIFY(shell.ui.recordingPrinter.jobs().isEmpty());
    }

    void editorAsksBeforeReplacingAPdf()
    {
        ShellFixture shell;
        shell.startWithDocuments(documents(1));
        const QString path = shell.path(u"N 1.pdf"_s);
        shell.writeLines(u"N 1.pdf"_s, { u"earlier"_s });
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            // The file name is queued before the answer to the overwrite question, the order in
            // which the program asks. After No the old text must still be there; after Yes the
            // file is replaced.
            shell.ui.scriptedDialogs.saveFiles.enqueue(path);
            shell.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
            trigger(editor, "actionSavePdf");
            QCOMPARE(shell.lines(u"N 1.pdf"_s), QStringList { u"earlier"_s });
            shell.ui.scriptedDialogs.saveFiles.enqueue(path);
            shell.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
            trigger(editor, "actionSavePdf");
            trigger(editor, "Button17");
        });
        click(&shell.main(), "RxSpeedButton3");
        // The fixture's list takes in questions as well as errors, so the two overwrite questions
        // are the expected content here.
        QCOMPARE(shell.errors(),
            (QStringList(
                2, u"Файл \"%1\" уже существует. Заменить его?"_s.arg(QDir::toNativeSeparators(path)))));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        QVERIFY(!shell.ws->editorFlags.modified);
    }

    void formDesignerGetsAFreshCopyEachTime()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        QDir(shell.dir.path()).mkdir(u"Report"_s);
        // Leftovers of an earlier session, which must be gone once the designer is started.
        shell.writeLines(u"Report/temp.tmp"_s, { u"old"_s });
        shell.writeLines(u"Report/temp2.tmp"_s, { u"old"_s });
        trigger(&shell.main(), "N48");
        QVERIFY(!QFile::exists(shell.path(u"Report/temp.tmp"_s)));
        QVERIFY(!QFile::exists(shell.path(u"Report/temp2.tmp"_s)));
        QCOMPARE(shell.lines(u"temp.tmp"_s), shell.lines(u"Платежка.frd"_s));
        QStringList form = shell.lines(u"Платежка.frd"_s);
        // The form's first line is changed between the two starts, so an old temp.tmp left in
        // place would be noticed.
        form[0] = u"{B#@3}"_s;
        shell.writeLines(u"Платежка.frd"_s, form);
        trigger(&shell.main(), "N48");
        QCOMPARE(shell.lines(u"temp.tmp"_s).value(0), u"{B#@3}"_s);
        // Each start is recorded as the program's full path and the program folder with a closing
        // slash; both starts must be the same.
        const platform::ScriptedShell::Call started { shell.path(u"Report.exe"_s), shell.dir.path() + u'/' };
        QCOMPARE(shell.ui.scriptedShell.startedPrograms(),
            (QList<platform::ScriptedShell::Call> { started, started }));
        QCOMPARE(shell.errors(), QStringList());

        // Without the designer in the folder the user is told which program is missing.
        shell.ui.scriptedShell.setSucceeds(false);
        trigger(&shell.main(), "N48");
        QCOMPARE(shell.errors(),
            QStringList { u"Не удалось запустить редактор форм \"%1\"."_s.arg(
                QDir::toNativeSeparators(shell.path(u"Report.exe"_s))) });
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
