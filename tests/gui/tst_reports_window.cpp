// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the list of documents: the report window, "В Word" and the file it writes.
#include "shellfixture.h"
#include "tests/errorof.h"

#include "reports/reportdocument.h"
#include "reports/reportwindow.h"
#include "richtext/rtfreader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// Looks at the direct children of the root frame, so a table nested inside a cell is not counted.
// The pointers belong to the document and must not outlive it.
QList<QTextTable *> tablesOf(const QTextDocument &document)
{
    QList<QTextTable *> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables.append(table);
    }
    return tables;
}

// A text cursor's selection separates paragraphs with U+2029, which becomes a line feed here so
// that a cell compares with ordinary strings.
QString cellText(QTextTable &table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

// Three documents; the second one's recipient is written on three lines.
void startWithThreeDocuments(ShellFixture &shell)
{
    // The breaks inside the second recipient test how a cell with several lines is carried into
    // the report; the empty code gives a blank cell.
    shell.startWithDocuments(
        { { u"000001"_s, u"01.02.2025"_s, u"ООО \"Ромашка\""_s, u"18201061201010000510"_s },
            { u"000002"_s, u"03.02.2025"_s, u"a\r\nb\r\nc"_s, QString() },
            { u"000003"_s, u"05.02.2025"_s, u"ИП Петров П. П."_s, QString() } });
}

// Converts the report with LibreOffice into out/DocN1.<extension>; empty when it could not.
QString convertReport(const ShellFixture &shell, const QString &office, const QString &filter)
{
    // A profile of its own keeps the conversion apart from the user's settings and from an
    // instance already running. It is deleted when the function returns.
    QTemporaryDir profile;
    QProcess convert;
    convert.setWorkingDirectory(shell.path(QString()));
    convert.start(office,
        { u"-env:UserInstallation=file://"_s + profile.path(), u"--headless"_s, u"--convert-to"_s, filter,
            u"--outdir"_s, shell.path(u"out"_s), shell.path(u"DocN1.Doc"_s) });
    // A timeout or a bad exit code only leaves a warning; whether the output file exists decides
    // the result.
    if (!convert.waitForFinished(120'000) || convert.exitCode() != 0)
        qWarning() << convert.readAllStandardError();
    // The part before the first colon is the extension: "txt:Text (encoded):UTF8" gives "txt", and
    // plain "pdf" stays "pdf".
    const QString extension = filter.section(u':', 0, 0);
    return QFileInfo::exists(shell.path(u"out/DocN1."_s + extension))
        ? shell.path(u"out/DocN1."_s + extension)
        : QString();
}

// What a poppler tool prints about a file.
QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess run;
    run.start(tool, arguments);
    // The outcome of the wait is not checked: a tool that fails to start yields an empty string,
    // and the caller's check on the text then fails.
    run.waitForFinished(60'000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

QByteArray reportFile(const ShellFixture &shell)
{
    QFile file(shell.path(u"DocN1.Doc"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Word1 builds the report, writes DocN1.Doc and hands it to the scripted shell, which records the
// call instead of starting a program. N49 shows the same report in its window first. The tests
// read the file back as RTF, or let LibreOffice convert it.
class TestReportsWindow : public QObject {
    Q_OBJECT

private slots:
    void f5WritesTheReportAndOpensIt();
    void reportWindowShowsTheTableToEdit();
    void unwritableReportFileShowsTheError();
    void reportNoProgramOpensSaysWhereItIs();
    void reportOpensInLibreOffice();
    void reportIsA4InTheListsOrientation_data();
    void reportIsA4InTheListsOrientation();
};

void TestReportsWindow::f5WritesTheReportAndOpensIt()
{
    ShellFixture shell;
    startWithThreeDocuments(shell);
    const gridtable::GridTable &view = shell.grid().table();
    reports::TForm25 &report = shell.windows->form25();
    QAction *word = child<QAction>(&shell.main(), "Word1");
    QCOMPARE(word->shortcut(), QKeySequence(Qt::Key_F5));
    // The second press must replace the report in the window's document; if it were appended, two
    // tables would be found.
    for (int press = 0; press < 2; ++press) {
        word->trigger();
        QCOMPARE(tablesOf(report.document()).size(), 1);
    }
    QVERIFY(!report.isVisible());
    QCOMPARE(shell.ui.scriptedShell.openedDocuments().size(), 2);
    const auto opened = shell.ui.scriptedShell.openedDocuments().last();
    // Canonical paths resolve links and relative parts, so two spellings of the same file compare
    // equal.
    QCOMPARE(QFileInfo(opened.target).canonicalFilePath(),
        QFileInfo(shell.path(u"DocN1.Doc"_s)).canonicalFilePath());
    QCOMPARE(opened.workingDirectory, shell.ws->programDir.path() + u'/');

    // The file holds the view's table, row 0 included, cell by cell.
    QTextDocument back;
    QVERIFY(richtext::readRtf(reportFile(shell), back));
    const QList<QTextTable *> tables = tablesOf(back);
    QCOMPARE(tables.size(), 1);
    QCOMPARE(tables.first()->rows(), view.rowCount());
    QCOMPARE(tables.first()->columns(), view.columnCount());
    // The grid takes the column first and the text table takes the row first, hence the swapped
    // arguments.
    for (int r = 0; r < view.rowCount(); ++r)
        for (int c = 0; c < view.columnCount(); ++c)
            QCOMPARE(cellText(*tables.first(), r, c), reports::reportCellText(view.cell(c, r)));
    // The column is found by its content, so the test does not depend on the order of the view's
    // columns. Row 2 is the second document, as row 0 holds the captions.
    int recipient = 0;
    while (recipient < view.columnCount() && view.cell(recipient, 2) != u"a\r\nb\r\nc")
        ++recipient;
    QVERIFY(recipient < view.columnCount());
    // The cell text is not a plain copy: of the two breaks in "a\r\nb\r\nc" the first is dropped
    // and the second stays, giving "ab" and "c".
    QCOMPARE(cellText(*tables.first(), 2, recipient), u"ab\nc"_s);
    QVERIFY(shell.errors().isEmpty());
}

void TestReportsWindow::reportWindowShowsTheTableToEdit()
{
    ShellFixture shell;
    startWithThreeDocuments(shell);
    reports::TForm25 &report = shell.windows->form25();
    // Text left in the document shows that opening the report clears what was there.
    report.document().setPlainText(u"left from before"_s);
    // Stays 0 if the script never runs; the expected 4 is the caption row plus three documents.
    int rows = 0;
    shell.ui.scriptedWindows.enqueue([&](QWidget *window) {
        QCOMPARE(window, &report);
        QCOMPARE(window->windowTitle(), u"Отчет"_s);
        rows = tablesOf(report.document()).value(0)->rows();
        QVERIFY(!report.document().toPlainText().contains(u"left from before"_s));
        // The user adds a line above the table, styles it as a heading and sends it all to Word.
        QTextCursor top(&report.document());
        // A new cursor stands at the start of the document, so the heading lands before the table.
        top.insertText(u"Реестр платежей"_s, reports::textStyle(1));
        click(window, "ToolButton1");
    });
    trigger(&shell.main(), "N49");
    QCOMPARE(rows, 4);
    const QByteArray written = reportFile(shell);
    // The six escapes are the Windows-1251 bytes of "Реестр", so Cyrillic is written as escaped
    // single bytes.
    QVERIFY(written.contains("\\'d0\\'e5\\'e5\\'f1\\'f2\\'f0"));
    QTextDocument back;
    QVERIFY(richtext::readRtf(written, back));
    QVERIFY(back.toPlainText().startsWith(u"Реестр платежей"_s));
    QCOMPARE(tablesOf(back).size(), 1);
}

void TestReportsWindow::unwritableReportFileShowsTheError()
{
    ShellFixture shell;
    startWithThreeDocuments(shell);
    // A folder with the report's name makes opening the file for writing fail.
    QVERIFY(QDir(shell.path(QString())).mkdir(u"DocN1.Doc"_s));
    trigger(&shell.main(), "Word1");
    QCOMPARE(shell.errors(),
        QStringList { shownFileError(
            u"File access denied"_s, shell.path(u"DocN1.Doc"_s), platform::FileAction::Write) });
    QVERIFY(shell.ui.scriptedShell.openedDocuments().isEmpty());
}

// Without a program for .Doc files the user learns where the report was written.
void TestReportsWindow::reportNoProgramOpensSaysWhereItIs()
{
    ShellFixture shell;
    startWithThreeDocuments(shell);
    shell.ui.scriptedShell.setSucceeds(false);
    trigger(&shell.main(), "Word1");
    // The file is written before the shell is asked to open it, so it remains when that fails.
    QVERIFY(QFile::exists(shell.path(u"DocN1.Doc"_s)));
    QCOMPARE(shell.errors().size(), 1);
    const QString message = shell.errors().at(0);
    QVERIFY2(message.contains(QDir::toNativeSeparators(shell.path(u"DocN1.Doc"_s))), qPrintable(message));
    QVERIFY(message.contains(u"ни одна программа не смогла его открыть"_s));
}

void TestReportsWindow::reportOpensInLibreOffice()
{
    const QString office = QStandardPaths::findExecutable(u"soffice"_s);
    if (office.isEmpty())
        QSKIP("LibreOffice (soffice) is not installed: scripts/install-deps.sh installs "
              "libreoffice-writer-nogui");
    ShellFixture shell;
    startWithThreeDocuments(shell);
    trigger(&shell.main(), "Word1");
    const QString converted = convertReport(shell, office, u"txt:Text (encoded):UTF8"_s);
    QFile text(converted);
    // A failed conversion returns an empty path, and the open then fails here.
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString plain = QString::fromUtf8(text.readAll());
    // Every cell of the view, in order, each line of it found after the one before.
    const gridtable::GridTable &view = shell.grid().table();
    qsizetype at = 0;
    for (int r = 0; r < view.rowCount(); ++r) {
        for (int c = 0; c < view.columnCount(); ++c) {
            // Empty parts are skipped, so a blank cell asks for nothing.
            for (const QString &line :
                reports::reportCellText(view.cell(c, r)).split(u'\n', Qt::SkipEmptyParts)) {
                const qsizetype found = plain.indexOf(line.trimmed(), at);
                QVERIFY2(found >= 0, qPrintable(u"row %1, column %2: %3"_s.arg(r).arg(c).arg(line)));
                // Searching on from the end of the last match enforces the order: for "ab\nc", "c"
                // must come after "ab", and an earlier "c" does not count.
                at = found + line.trimmed().size();
            }
        }
    }
}

void TestReportsWindow::reportIsA4InTheListsOrientation_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait") << false;
    QTest::newRow("landscape") << true;
}

void TestReportsWindow::reportIsA4InTheListsOrientation()
{
    QFETCH(bool, landscape);
    const QString office = QStandardPaths::findExecutable(u"soffice"_s);
    const QString info = QStandardPaths::findExecutable(u"pdfinfo"_s);
    const QString text = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (office.isEmpty() || info.isEmpty() || text.isEmpty())
        QSKIP("LibreOffice and poppler-utils are not installed: scripts/install-deps.sh installs them");
    ShellFixture shell;
    startWithThreeDocuments(shell);
    // A full row: the amount, and a payment purpose long enough to fill its column.
    gridtable::GridTable &reg = shell.ws->registerTable;
    // Starts at 1 to leave the caption row alone.
    for (int r = 1; r < reg.rowCount(); ++r) {
        reg.setCell(app::columnNamed(reg, u"Сумма"_s), r, u"1 234 567-89"_s);
        reg.setCell(app::columnNamed(reg, u"Назначение платежа"_s), r,
            u"Оплата по договору поставки № 15/2025 от 03.02.2025 за товары, в т.ч. НДС 20% - 205 761-31"_s);
    }
    // The cells were set directly in the register, so the view has to be rebuilt before the report
    // can take them from it.
    shell.main().RebuildView();
    shell.ws->settings.landscapeList = landscape;
    trigger(&shell.main(), "Word1");
    const QString pdf = convertReport(shell, office, u"pdf"_s);
    QVERIFY(!pdf.isEmpty());
    const QString pages = popplerOutput(info, { pdf });
    // The "(A4)" in the pattern checks the paper, and the two captured numbers give the
    // orientation: upright A4 is about 595 x 842 points, so width > height is false.
    const QRegularExpressionMatch size
        = QRegularExpression(u"Page size: +([0-9.]+) x ([0-9.]+) pts \\(A4\\)"_s).match(pages);
    QVERIFY2(size.hasMatch(), qPrintable(pages));
    QCOMPARE(size.captured(1).toDouble() > size.captured(2).toDouble(), landscape);
    // The number and date columns hold their texts whole, on one line.
    const QString layout = popplerOutput(text, { u"-layout"_s, pdf, u"-"_s });
    for (const QString &whole : { u"000001"_s, u"01.02.2025"_s, u"05.02.2025"_s, u"1 234 567-89"_s })
        QVERIFY2(layout.contains(whole), qPrintable(whole + u'\n' + layout));
}

QTEST_MAIN(TestReportsWindow)
#include "tst_reports_window.moc"
