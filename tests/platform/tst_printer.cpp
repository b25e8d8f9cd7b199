// SPDX-License-Identifier: GPL-3.0-or-later
// The recording printer and the PDF output of the desktop printer.
#include "platform/qtprinter.h"
#include "platform/recordingprinter.h"
#include "platform/runtimeerror.h"
#include "tests/errorof.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

// Prints small jobs through two printers and checks what comes out: page images held in memory for
// RecordingPrinter, a PDF file on disk for QtPrinter. A job runs from beginJob(), which opens the
// first page, through newPage() for further ones, to endJob(), and the results are read after
// that; jobErrors() breaks this order on purpose. The tests share no state, as each makes its own
// printer and, where files are written, its own temporary folder.
class TestPrinter : public QObject {
    Q_OBJECT

private slots:
    void areaFollowsTheOrientation()
    {
        RecordingPrinter printer;
        QCOMPARE(printer.pageSizeMm(), QSizeF(210, 297));
        // Pixels follow from millimetres and resolution: 210 / 25.4 * 100 = 826.8, rounded to 827,
        // and 297 mm gives 1169.
        QCOMPARE(printer.pageSizePixels(), QSize(827, 1169));
        QCOMPARE(printer.resolution(), 100);
        printer.setOrientation(QPageLayout::Landscape);
        QCOMPARE(printer.pageSizeMm(), QSizeF(297, 210));
        QCOMPARE(printer.pageSizePixels(), QSize(1169, 827));
        // The area is given upright although the printer is already in landscape, so the pixels
        // come back turned. The resolution is derived from it: 4800 / (200 / 25.4) = 609.6,
        // rounded to 610.
        printer.setPrintableArea(QSizeF(200, 280), QSize(4800, 6720));
        QCOMPARE(printer.pageSizePixels(), QSize(6720, 4800));
        QCOMPARE(printer.resolution(), 610);
    }

    void recordsEveryJobAndPage()
    {
        RecordingPrinter printer(QSizeF(50, 40), 100);
        for (int copy = 0; copy < 2; ++copy) {
            printer.setCopies(1);
            QPainter &painter = printer.beginJob(u"Платежка"_qs);
            painter.setPen(Qt::red);
            painter.drawPoint(1, 1);
            if (copy == 1) {
                printer.newPage();
                printer.painter().drawPoint(2, 2); // the pen carries over to the next page
            }
            printer.endJob();
        }
        QCOMPARE(printer.jobs().size(), 2);
        QCOMPARE(printer.jobs().at(0).pages.size(), 1);
        QCOMPARE(printer.jobs().at(1).pages.size(), 2);
        QCOMPARE(printer.jobs().at(0).title, u"Платежка"_qs);
        const QImage first = printer.jobs().at(0).pages.at(0);
        QCOMPARE(first.size(), QSize(197, 157));
        QCOMPARE(first.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(first.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(printer.jobs().at(1).pages.at(1).pixelColor(2, 2), QColor(Qt::red));
        // An image stores whole dots per metre, 3937 for 100 dpi, and 3937 * 0.0254 is just under
        // 100, hence the rounding.
        QCOMPARE(qRound(first.dotsPerMeterX() * 0.0254), 100);
    }

    void jobErrors()
    {
        RecordingPrinter printer(QSizeF(10, 10), 50);
        QCOMPARE(errorOf([&] { printer.newPage(); }), u"Printer is not currently printing"_qs);
        QCOMPARE(errorOf([&] { printer.endJob(); }), u"Printer is not currently printing"_qs);
        printer.beginJob();
        // The refused second start must leave the running job intact: endJob() still works after
        // it, and one job is recorded.
        QCOMPARE(errorOf([&] { printer.beginJob(); }), u"Printing in progress"_qs);
        printer.endJob();
        QVERIFY(!printer.printing());
        QCOMPARE(printer.jobs().size(), 1);
    }

    void desktopPrinterWritesPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"out.pdf"_qs);
        QtPrinter printer;
        printer.setPdfOutput(path);
        printer.setOrientation(QPageLayout::Landscape);
        QCOMPARE(printer.orientation(), QPageLayout::Landscape);
        const QSizeF mm = printer.pageSizeMm();
        const QSize pixels = printer.pageSizePixels();
        QVERIFY(mm.width() > mm.height());
        QCOMPARE(qRound(mm.width() / 25.4 * printer.resolution() / pixels.width()), 1);
        printer.beginJob(u"test"_qs).drawText(100, 100, u"Платеж"_qs);
        printer.newPage();
        printer.endJob();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // The character after "/Page" keeps the page tree's "/Type /Pages" object out of the
        // count.
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
    }

    void jobsIntoOneFileDoNotOverwriteEachOther()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"out.pdf"_qs);
        // beginJob() already gives page one, so the loop adds pages - 1 more.
        const auto printJob = [](QtPrinter &printer, int pages) {
            printer.beginJob();
            for (int page = 1; page < pages; ++page)
                printer.newPage();
            printer.endJob();
        };
        // A file that can't be opened gives -1, which matches no expected count.
        const auto pageCount = [](const QString &file) {
            QFile pdf(file);
            if (!pdf.open(QIODevice::ReadOnly))
                return -1;
            const QByteArray bytes = pdf.readAll();
            return int(
                bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "));
        };
        QtPrinter printer;
        printer.setPdfOutput(path);
        // Each job has its own number of pages, so the count tells which job went into which file.
        printJob(printer, 1);
        printJob(printer, 2);
        printJob(printer, 3);
        QCOMPARE(pageCount(path), 1);
        QCOMPARE(pageCount(dir.filePath(u"out (2).pdf"_qs)), 2);
        QCOMPARE(pageCount(dir.filePath(u"out (3).pdf"_qs)), 3);
        // The numbered names are used for the jobs alone; the chosen name stays set.
        QCOMPARE(printer.qPrinter()->outputFileName(), path);
        // Choosing the file again starts over with it.
        printer.outputChosen();
        printJob(printer, 2);
        QCOMPARE(pageCount(path), 2);
        QVERIFY(!QFileInfo::exists(dir.filePath(u"out (4).pdf"_qs)));
    }
};

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
