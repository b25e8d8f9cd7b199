// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader and writer: what they read, round trips, damaged input and the shipped help topics.
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include "platform/cp1251.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace Qt::StringLiterals;

namespace {

// Feeds RTF bytes to richtext::readRtf and checks the text, formats and tables of the
// QTextDocument that comes out. Two of the tests are driven by rows of input and expected text,
// while others build documents, write them with toRtf or writeRtfFile, or read topic files from
// disk. The helpers below turn a document into flat lists that can be compared: fragments in
// document order, and cell texts row by row.
QTextDocument *read(const QByteArray &rtf)
{
    auto *document = new QTextDocument;
    // qFatal ends the whole test program, so input that readRtf refuses cannot go through this
    // helper; the plain text test calls readRtf itself. The caller owns the returned document.
    if (!richtext::readRtf(rtf, *document))
        qFatal("not read as RTF");
    return document;
}

// Every fragment of the document's top-level blocks, in order, with its format.
QList<QTextFragment> fragments(const QTextDocument &document)
{
    QList<QTextFragment> out;
    // next() follows document order and also enters the blocks inside table cells. An empty block
    // adds nothing to the list, so indexes count runs of text, not paragraphs.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            out.append(it.fragment());
    }
    return out;
}

QTextTable *firstTable(const QTextDocument &document)
{
    // Looks only at the root frame's direct children; a table nested in another table's cell is
    // not found.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

// Lists the cells row by row, left to right, with an empty string for an empty cell. Paragraphs
// within one cell are joined by U+2029, as selectedText() gives them.
QStringList cellTexts(QTextTable &table)
{
    QStringList out;
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            out.append(cursor.selectedText());
        }
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row. The two names must stay in step.
class TestRichText : public QObject {
    Q_OBJECT

private slots:
    void readsText_data();
    void readsText();
    void readsCharacterAndParagraphFormats();
    void readsTablesAndLinks();
    void notRtfIsShownAsPlainText();
    void damagedInputEndsSafely_data();
    void damagedInputEndsSafely();
    void roundTrip();
    void writesWordReadableFile();
    void readsHelpTopics();
};

void TestRichText::readsText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("Windows-1251 by default") << "{\\rtf1 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}"_ba << u"Привет"_s;
    QTest::newRow("\\ansicpg1252") << "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}"_ba << u"café"_s;
    // Two escapes make one character here: C4 E3 is 你. The bytes must be gathered before decoding,
    // as neither half means anything alone.
    QTest::newRow("double-byte code page")
        << "{\\rtf1\\ansi\\ansicpg936 \\'c4\\'e3\\'ba\\'c3}"_ba << u"你好"_s;
    // Byte E4 is ä in code page 1252 but д in the Cyrillic charset 204, so the result shows that
    // the selected font's charset wins.
    QTest::newRow("font charset over code page")
        << "{\\rtf1\\ansicpg1252{\\fonttbl{\\f1\\fcharset204 Arial;}}\\f1 \\'e4\\'e0}"_ba << u"да"_s;
    QTest::newRow("\\u with one fallback") << "{\\rtf1 a\\u8776?b}"_ba << u"a≈b"_s;
    // Each \' escape counts as one fallback character, so both \'e6 go and x stays.
    QTest::newRow("\\uc2 drops two") << "{\\rtf1\\uc2 \\u1078\\'e6\\'e6x}"_ba << u"жx"_s;
    // The space only ends the control word and is not text, so nothing is left to drop before x.
    QTest::newRow("\\uc0 drops none") << "{\\rtf1\\uc0 \\u1078 x}"_ba << u"жx"_s;
    // The parameter is a signed 16-bit number: -4064 + 65536 = 61472, which is U+F020.
    QTest::newRow("negative \\u") << "{\\rtf1 \\u-4064?}"_ba << u"\uF020"_s;
    // One fallback character is still due when the group closes. If that count outlived the brace,
    // x would be swallowed.
    QTest::newRow("fallback ends with the group") << "{\\rtf1 {\\u1078}x}"_ba << u"жx"_s;
    QTest::newRow("\\* destination skipped") << "{\\rtf1 a{\\*\\generator Something 1.0;}b}"_ba << u"ab"_s;
    QTest::newRow("unknown word skipped") << "{\\rtf1 a\\frobnicate42 b}"_ba << u"ab"_s;
    QTest::newRow("known destinations skipped")
        << "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\pict\\pngblip 89504e}x}"_ba << u"x"_s;
    // The closing \par ends the last paragraph without leaving an empty one after it, and \line
    // stays inside its paragraph as U+2028.
    QTest::newRow("paragraphs and line breaks") << "{\\rtf1 a\\par b\\line c\\par}"_ba << u"a\nb\u2028c"_s;
    // The backslash and the line end together act as \par; the CR LF pair gives one break, not
    // two.
    QTest::newRow("backslash before a line end") << "{\\rtf1 a\\\r\nb}"_ba << u"a\nb"_s;
    QTest::newRow("escapes and symbols")
        << "{\\rtf1 \\{x\\}\\\\ a\\~b\\-c\\tab d\\emdash\\ldblquote q\\rdblquote}"_ba
        << u"{x}\\ a\u00A0bc\td—“q”"_s;
    QTest::newRow("line ends inside text vanish") << "{\\rtf1 ab\r\ncd}"_ba << u"abcd"_s;
    // After the delimiting space, the three bytes }{} are data and must not be counted as braces.
    // The next } closes the group, so b is text again.
    QTest::newRow("binary data skipped") << "{\\rtf1 a{\\*\\blob\\bin3 }{}}b}"_ba << u"ab"_s;
    QTest::newRow("text after the document ignored") << "{\\rtf1 a}b"_ba << u"a"_s;
}

void TestRichText::readsText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    std::unique_ptr<QTextDocument> document(read(rtf));
    // toRawText() keeps U+2028 and the no-break space, which toPlainText() would turn into a
    // newline and a plain space, hiding differences the rows test for.
    QCOMPARE(document->toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
}

void TestRichText::readsCharacterAndParagraphFormats()
{
    // The colour table opens with an empty entry, which is number 0, so \cf1 is the red one. The
    // space after \b0 belongs to the control word, so the fourth fragment is exactly "plain".
    std::unique_ptr<QTextDocument> document(
        read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New "
             "Roman;}}{\\colortbl;\\red255\\green0\\blue0;}"
             "\\pard\\qc\\li300\\sa120 {\\b\\fs28 Bold}{\\i\\f1 It}{\\ul\\cf1 Red}\\b0 plain\\par"
             "\\pard\\qr right\\par}"_ba));
    const QList<QTextFragment> parts = fragments(*document);
    QCOMPARE(parts.size(), 5);
    QCOMPARE(parts[0].text(), u"Bold"_s);
    QCOMPARE(parts[0].charFormat().fontWeight(), int(QFont::Bold));
    // \fs counts half-points: 28 gives 14 points.
    QCOMPARE(parts[0].charFormat().fontPointSize(), 14.0);
    QCOMPARE(parts[0].charFormat().fontFamilies().toStringList(), QStringList { u"Arial"_s });
    QVERIFY(parts[1].charFormat().fontItalic());
    QCOMPARE(parts[1].charFormat().fontFamilies().toStringList(), QStringList { u"Times New Roman"_s });
    QVERIFY(parts[2].charFormat().fontUnderline());
    QCOMPARE(parts[2].charFormat().foreground().color(), QColor(Qt::red));
    // The group ended, so "plain" has none of the formats set inside it.
    QCOMPARE(parts[3].text(), u"plain"_s);
    QCOMPARE(parts[3].charFormat().fontWeight(), int(QFont::Normal));
    QVERIFY(!parts[3].charFormat().fontItalic());
    // With no \fs in force the size is 12 points, not the 14 set inside the first group.
    QCOMPARE(parts[3].charFormat().fontPointSize(), 12.0);
    const QTextBlock first = document->begin();
    QCOMPARE(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Lengths are in twips and 15 of them make one document unit: \li300 gives 20 and \sa120 gives
    // 8.
    QCOMPARE(first.blockFormat().leftMargin(), 20.0);
    QCOMPARE(first.blockFormat().bottomMargin(), 8.0);
    // \pard clears the first paragraph's settings before \qr applies.
    QCOMPARE(first.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

void TestRichText::readsTablesAndLinks()
{
    std::unique_ptr<QTextDocument> document(read(
        "{\\rtf1 before\\par"
        "\\trowd\\clbrdrt\\brdrs\\brdrw15\\cellx1500\\clbrdrt\\brdrs\\cellx4500"
        "\\pard\\intbl a1\\cell b1\\par b1 more\\cell\\row"
        "\\trowd\\cellx1500\\cellx4500\\pard\\intbl a2\\cell\\cell\\row"
        "\\pard see {\\field{\\*\\fldinst HYPERLINK \"https://example.org\"}{\\fldrslt site}}\\par}"_ba));
    QTextTable *table = firstTable(*document);
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    // The \par inside the second cell starts a new paragraph there instead of leaving the table,
    // and the bare \cell still yields an empty cell.
    QCOMPARE(cellTexts(*table), (QStringList { u"a1"_s, u"b1\u2029b1 more"_s, u"a2"_s, QString() }));
    QCOMPARE(table->format().border(), 1.0);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 2);
    // \cellx gives a cell's right edge, not its width. The first column is 1500 / 15 = 100, the
    // second (4500 - 1500) / 15 = 200.
    QCOMPARE(widths[0].rawValue(), 100.0);
    QCOMPARE(widths[1].rawValue(), 200.0);
    QVERIFY(document->toPlainText().startsWith(u"before\n"_s));
    QVERIFY(document->toPlainText().endsWith(u"\nsee site"_s));
    const QList<QTextFragment> parts = fragments(*document);
    QCOMPARE(parts.last().text(), u"site"_s);
    // The link's address comes from the \fldinst part and its visible text from \fldrslt; the
    // instruction itself must not show up as text.
    QVERIFY(parts.last().charFormat().isAnchor());
    QCOMPARE(parts.last().charFormat().anchorHref(), u"https://example.org"_s);
}

void TestRichText::notRtfIsShownAsPlainText()
{
    QTextDocument document;
    document.setPlainText(u"kept"_s);
    const QByteArray plain = platform::cp1251::encode(u"Просто текст\r\nвторая строка");
    // A refused read must leave the document's former content in place, which the next check
    // confirms.
    QVERIFY(!richtext::readRtf(plain, document));
    QCOMPARE(document.toPlainText(), u"kept"_s);
    // The fallback decodes the bytes as Windows-1251 and takes CR LF as a single paragraph break.
    richtext::setRichOrPlainText(plain, document);
    QCOMPARE(document.toPlainText(), u"Просто текст\nвторая строка"_s);
    // Blanks before the opening brace do not stop the text from being taken as RTF.
    richtext::setRichOrPlainText("  {\\rtf1 rich}", document);
    QCOMPARE(document.toPlainText(), u"rich"_s);
}

void TestRichText::damagedInputEndsSafely_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // The x at the bottom is missing from the expected text, but b is present: text nested too
    // deep is dropped while the braces are still matched, so reading resumes in the outer group.
    const QByteArray deep
        = "{\\rtf1 a" + QByteArray(1'000'000, '{') + "x" + QByteArray(1'000'000, '}') + "b}";
    QTest::newRow("a million nested groups") << deep << u"ab"_s;
    QTest::newRow("unclosed groups") << "{\\rtf1 a{\\b b{\\i c"_ba << u"abc"_s;
    QTest::newRow("extra closing braces") << "{\\rtf1 a}}}}b"_ba << u"a"_s;
    // The single digit left after \' is kept as ordinary text, hence "ae".
    QTest::newRow("cut inside \\'") << "{\\rtf1 a\\'e"_ba << u"ae"_s;
    QTest::newRow("bad hex digits") << "{\\rtf1 a\\'zzb}"_ba << u"azzb"_s;
    QTest::newRow("cut after a backslash") << "{\\rtf1 a\\"_ba << u"a"_s;
    QTest::newRow("huge parameters") << "{\\rtf1\\fs99999999999999\\uc99999999 \\u99999999999 a}"_ba
                                     << u"\uFFFF"_s;
    // A length beyond the end of the input swallows what remains, so neither xyz nor the brace is
    // read. A negative length, as in the next row, skips nothing.
    QTest::newRow("\\bin past the end") << "{\\rtf1 a\\bin999999999 xyz}"_ba << u"a"_s;
    QTest::newRow("negative \\bin") << "{\\rtf1 a\\bin-5 b}"_ba << u"ab"_s;
    // The null expected text switches off the text comparison; this row is about finishing and
    // about the column limit checked by the test.
    QTest::newRow("a hundred thousand cells") << "{\\rtf1\\trowd" + QByteArray("\\cellx100").repeated(100'000)
            + "\\intbl" + QByteArray("x\\cell").repeated(100'000)
            + "\\row}" << QString();
    QTest::newRow("a table never ended") << "{\\rtf1\\trowd\\cellx100\\intbl x"_ba << u"x"_s;
    QTest::newRow("a cell outside any row definition") << "{\\rtf1 a\\cell b\\row c}"_ba << QString();
}

void TestRichText::damagedInputEndsSafely()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    std::unique_ptr<QTextDocument> document(read(rtf));
    // An empty expected text means that the row only has to be read to its end, with no claim
    // about the text.
    if (!text.isEmpty())
        QCOMPARE(document->toPlainText().trimmed(), text);
    // However many \cellx words the input holds, a table may not exceed 63 columns.
    if (QTextTable *table = firstTable(*document))
        QVERIFY(table->columns() <= 63);
}

void TestRichText::roundTrip()
{
    QTextDocument source;
    QTextCursor cursor(&source);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat heading;
    heading.setFontFamilies({ u"Arial"_s });
    heading.setFontPointSize(16);
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(0, 0, 128));
    // The text mixes Cyrillic, a sign that Windows-1251 lacks, and braces and a backslash, which
    // the writer must escape or they would be read back as markup.
    cursor.insertText(u"Отчёт ≈ {1}\\"_s, heading);
    // The explicit default format stops the new paragraph from inheriting the centring of the
    // heading.
    cursor.insertBlock(QTextBlockFormat());
    QTextCharFormat body;
    body.setFontFamilies({ u"Arial"_s });
    body.setFontPointSize(10);
    body.setFontItalic(true);
    body.setFontUnderline(true);
    cursor.insertText(u"строка\u2028вторая\tтаб"_s, body);
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    tableFormat.setColumnWidthConstraints(
        { QTextLength(QTextLength::FixedLength, 80), QTextLength(QTextLength::FixedLength, 120) });
    QTextTable *table = cursor.insertTable(2, 2, tableFormat);
    const QStringList cells { u"№"_s, u"Сумма"_s, u"1"_s, u"1500-00\u2028НДС"_s };
    // Maps the flat index to row and column: 2 is row 1, column 0. It is the same order in which
    // cellTexts lists the cells.
    for (int i = 0; i < 4; ++i)
        table->cellAt(i / 2, i % 2).firstCursorPosition().insertText(cells.at(i), body);

    const QString rtf = richtext::toRtf(source);
    // Because every character is below 0x80, the toLatin1() call that follows loses nothing.
    for (const QChar c : rtf)
        QVERIFY2(c.unicode() < 0x80, "the RTF text is plain ASCII");
    std::unique_ptr<QTextDocument> back(read(rtf.toLatin1()));
    QCOMPARE(back->toPlainText(), source.toPlainText());
    const QList<QTextFragment> parts = fragments(*back);
    // Guards the indexing below, since QVERIFY leaves the test when it fails.
    QVERIFY(parts.size() >= 2);
    QCOMPARE(parts[0].text(), u"Отчёт ≈ {1}\\"_s);
    QCOMPARE(parts[0].charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(parts[0].charFormat().fontPointSize(), 16.0);
    QCOMPARE(parts[0].charFormat().foreground().color(), QColor(0, 0, 128));
    QCOMPARE(back->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(parts[1].charFormat().fontItalic());
    QVERIFY(parts[1].charFormat().fontUnderline());
    QCOMPARE(parts[1].charFormat().fontFamilies().toStringList(), QStringList { u"Arial"_s });
    QTextTable *backTable = firstTable(*back);
    QVERIFY(backTable);
    QCOMPARE(cellTexts(*backTable), cells);
    QCOMPARE(backTable->format().border(), 1.0);
    // The columns are 80 and 120 wide, so the second one's right edge lies at 200; getting 120
    // back shows that edges were turned into widths again.
    QCOMPARE(backTable->format().columnWidthConstraints().at(1).rawValue(), 120.0);
}

void TestRichText::writesWordReadableFile()
{
    // Declared before the QFile so that it is destroyed after it: the file is closed by the time
    // the directory is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"DocN1.Doc"_s);
    QTextDocument document;
    document.setPlainText(u"Платёж"_s);
    richtext::writeRtfFile(document, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
    // The first six letters of "Платёж" as Windows-1251 bytes: the writer uses \' escapes for
    // characters that the declared code page holds.
    QVERIFY(bytes.contains("\\'cf\\'eb\\'e0\\'f2\\'b8\\'e6"));
    QVERIFY(bytes.contains("\r\n"));
}

void TestRichText::readsHelpTopics()
{
    const QDir help(QStringLiteral(TESTS_SOURCE_DIR "/../../data/help"));
    const QStringList topics = help.entryList({ u"*.DCL"_s }, QDir::Files, QDir::Name);
    // Without a fixed count, a wrong path would give an empty list and the loop would pass without
    // checking anything. Adding or removing a topic means changing this number.
    QCOMPARE(topics.size(), 4);
    for (const QString &topic : topics) {
        QFile file(help.filePath(topic));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument document;
        QVERIFY2(richtext::readRtf(file.readAll(), document), qPrintable(topic));
        const QString text = document.toPlainText();
        // A backslash or brace in the text would be markup that leaked through the reader.
        QVERIFY2(!text.contains(u'\\') && !text.contains(u'{') && !text.contains(u'}'), qPrintable(topic));
        // A question mark is the usual fallback for a character that could not be converted, so a
        // topic that really contains one would fail here.
        QVERIFY2(!text.contains(u'?') && !text.contains(QChar::ReplacementCharacter), qPrintable(topic));
        // Each topic opens with its bold title, then at least two paragraphs of text.
        const QTextBlock title = document.begin();
        QVERIFY2(title.begin().fragment().charFormat().fontWeight() == QFont::Bold, qPrintable(topic));
        QVERIFY2(document.blockCount() >= 3, qPrintable(topic));
        QVERIFY2(title.text().size() > 5, qPrintable(topic));
    }
}

QTEST_MAIN(TestRichText)
#include "tst_richtext.moc"
