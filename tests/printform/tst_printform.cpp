// SPDX-License-Identifier: GPL-3.0-or-later
// The print form model: loading its file, properties, blocks, fonts, line widths and templates.
#include "gridtable/gridtable.h"
#include "platform/cp1251.h"
#include "platform/runtimeerror.h"
#include "printform/printform.h"
#include "tests/errorof.h"
#include "tests/filebytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace printform;

namespace {

// Loads a small fixture of five objects, four of them blocks, and checks what each operation of
// the model leaves in its objects, properties and blocks. The tests get fresh forms from
// loadedForm, so edits in one do not reach another. The tests of damaged files change or cut the
// fixture's bytes at one place, write them to the shared temporary directory and load the result.
// Objects are addressed by index, blocks either by alias or by position, and the tests pin down
// where these differ.
QString fixture(const char *name)
{
    return QStringLiteral(TESTS_SOURCE_DIR "/fixtures/") + QLatin1String(name);
}

// Templates are compared as raw bytes, so the Cyrillic of the expected text has to be in the
// file's character set.
QByteArray encode(const QString &text)
{
    return platform::cp1251::encode(text);
}

PrintForm loadedForm()
{
    PrintForm form;
    form.LoadPrintForm(fixture("form.frd"));
    return form;
}

// A block holds only the index of its object. The text is read from the object, so changes made
// after loading are seen here.
QStringList blockTexts(const PrintForm &form)
{
    QStringList texts;
    for (const Tar &block : form.blocks())
        texts << form.objects().at(block.ObjectIndex).Text;
    return texts;
}

} // namespace

// The temporary directory is shared by the tests, so each one writes under its own file name, and
// "none.frd" must never be created there.
class TestPrintForm : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void loadsObjects()
    {
        const PrintForm form = loadedForm();
        QCOMPARE(form.objects().size(), 5);
        const Tobects &nomer = form.objects().at(0);
        QCOMPARE(nomer.Name, u"Nomer"_s);
        QCOMPARE(nomer.Kind, u"Tlabel"_s);
        QCOMPARE(nomer.BackColor, 16777215);
        QCOMPARE((QList<qint32> { nomer.X, nomer.Y, nomer.Width, nomer.Height }),
            (QList<qint32> { 10, 20, 30, 40 }));
        QCOMPARE(nomer.Text, u"123"_s);
        QCOMPARE(nomer.Props.size(), 6);
        QCOMPARE(nomer.Props.at(1), (TVars { u"Visible"_s, u"Да"_s }));

        const Tobects &memo = form.objects().at(1);
        QCOMPARE(memo.Name, u"ПолучательПолучательПолуч"_s); // cut to 25 characters
        // Widths of 0 and -1 are kept as read, not turned into a usual width; SetLineWidths later
        // relies on them to know which lines are absent.
        QCOMPARE((QList<qint32> { memo.LeftLine, memo.TopLine, memo.RightLine, memo.BottomLine }),
            (QList<qint32> { 0, 2, -1, 3 }));
        // "psSolid" and "psClear" are no names of the table: both read as solid.
        QCOMPARE(
            (QList<int> { memo.LeftLineStyle, memo.TopLineStyle, memo.RightLineStyle, memo.BottomLineStyle }),
            (QList<int> { 4, 0, 0, 0 }));
        // Close to the lowest 32-bit number, -2147483648: a colour with the top bit set has to be
        // read as a signed value.
        QCOMPARE(memo.BackColor, -2147483643);
        QCOMPARE(memo.X, -5);
        QCOMPARE(memo.Text, u"a\r\n\r\nb"_s);
        QCOMPARE(memo.Props.at(1).Value, u"first\r\n\r\nlast"_s); // leading empty lines are dropped

        QCOMPARE(form.objects().at(2).Text, QString()); // a text without the begin marker is empty
        QCOMPARE(form.objects().at(3).Text, u"logo.jpg"_s);
        QCOMPARE(form.objects().at(4).Text, u"dup"_s);
    }

    void blocksAreObjectsWithAnAlias()
    {
        const PrintForm form = loadedForm();
        const QList<Tar> expected = {
            { 0, u"Nomer"_s, u"<Nomer>"_s },
            { 1, u"ПолучательПолучательПолуч"_s, u"<Получатель>"_s },
            { 3, u"Picture"_s, u"-1"_s }, // no "Psevdonim" property
            { 4, u"Nomer2"_s, u"<Nomer>"_s },
        };
        QCOMPARE(form.blocks(), expected);
    }

    void propertiesByName()
    {
        PrintForm form = loadedForm();
        // Object 1 has the property "Note" twice, at positions 1 and 2; reading takes the last
        // one.
        QCOMPARE(form.GetProp(1, u"Note"_s), u"second"_s);
        // Names are compared with case, so this one counts as missing.
        QCOMPARE(form.GetProp(1, u"note"_s), u"-1"_s);
        QCOMPARE(form.GetProp(3, u"Psevdonim"_s), u"-1"_s);
        // Writing reaches every property of that name, unlike reading, which takes one.
        form.SetProp(1, u"Note"_s, u"both"_s);
        QCOMPARE(form.objects().at(1).Props.at(1).Value, u"both"_s);
        QCOMPARE(form.objects().at(1).Props.at(2).Value, u"both"_s);
        // An unknown name is ignored without an error and adds nothing: the object still has six
        // properties.
        form.SetProp(0, u"Missing"_s, u"x"_s);
        QCOMPARE(form.objects().at(0).Props.size(), 6);
        // Five objects have the indexes 0 to 4, so 5 is the first one past the end.
        QCOMPARE(errorOf([&] { form.GetProp(5, u"Note"_s); }), u"List index out of bounds (5)"_s);
        QCOMPARE(errorOf([&] { form.SetProp(-1, u"Note"_s, {}); }), u"List index out of bounds (-1)"_s);
    }

    void blockTextsReachTheLastObjectWithTheAlias()
    {
        PrintForm form = loadedForm();
        // Objects 0 and 4 share this alias and the later one wins. The result is an index into the
        // objects, not into the blocks, where the same entry is number 3.
        QCOMPARE(form.FindBlock(u"<Nomer>"_s), 4);
        QCOMPARE(form.FindBlock(u"<Получатель>"_s), 1);
        // Found although it is not in the block list: the search goes over the objects.
        QCOMPARE(form.FindBlock(u"<?\?\?>"_s), 2);
        QCOMPARE(form.FindBlock(u"<Data>"_s), -1);
        form.SetBlockText(u"<Nomer>"_s, u"77"_s);
        // A text for an unknown alias is dropped without an error.
        form.SetBlockText(u"<Data>"_s, u"lost"_s);
        QCOMPARE(blockTexts(form), (QStringList { u"123"_s, u"a\r\n\r\nb"_s, u"logo.jpg"_s, u"77"_s }));
        // The argument is left as it was when the alias is unknown, so a caller has to give it a
        // starting value.
        QString text = u"kept"_s;
        form.GetBlockText(u"<Data>"_s, text);
        QCOMPARE(text, u"kept"_s);
        form.GetBlockText(u"<Nomer>"_s, text);
        QCOMPARE(text, u"77"_s);
    }

    void fontsAndLineWidths()
    {
        PrintForm form = loadedForm();
        QFont font(u"Arial"_s, 12);
        font.setBold(true);
        font.setUnderline(true);
        form.SetAllFonts({ font, 255 });
        QCOMPARE(form.GetProp(0, u"FontSize"_s), u"12"_s);
        QCOMPARE(form.GetProp(0, u"FontStyle"_s), u"BU"_s);
        QCOMPARE(form.GetProp(0, u"FontName"_s), u"Arial"_s);
        QCOMPARE(form.GetProp(0, u"FontColor"_s), u"255"_s);
        // Object 1 has no font properties, and setting all fonts only changes properties that
        // exist.
        QCOMPARE(form.GetProp(1, u"FontSize"_s), u"-1"_s); // no property is added

        // By alias, the font reaches only object 4, the last with this alias; object 0 keeps its
        // size 12.
        form.SetBlockFont(u"<Nomer>"_s, { QFont(u"Courier New"_s, 9), -16 });
        QCOMPARE(form.GetProp(4, u"FontSize"_s), u"9"_s);
        QCOMPARE(form.GetProp(0, u"FontSize"_s), u"12"_s);

        // Only widths above zero are replaced: the top line goes from 2 to 3, while 0 and -1 stay,
        // so absent lines do not appear.
        form.SetLineWidths(3);
        const Tobects &memo = form.objects().at(1);
        QCOMPARE((QList<qint32> { memo.LeftLine, memo.TopLine, memo.RightLine, memo.BottomLine }),
            (QList<qint32> { 0, 3, -1, 3 }));
    }

    // Printing gives the blocks the input fields' font and the rest the other font; the bold title
    // keeps its style and its larger size.
    void printFontsOfTheDefaultForm()
    {
        PrintForm form;
        form.LoadPrintForm(QStringLiteral(TESTS_SOURCE_DIR "/../../data/Платежка.frd"));
        // The first font is for everything that is no block, the second for the blocks.
        form.SetPrintFonts({ QFont(u"Times New Roman"_s, 9), 0 }, { QFont(u"Arial"_s, 11), 255 });
        int blocks = 0;
        for (int i = 0; i < form.objects().size(); ++i) {
            const QString alias = form.GetProp(i, u"Psevdonim"_s);
            const QString font = form.GetProp(i, u"FontName"_s) + u' ' + form.GetProp(i, u"FontSize"_s) + u' '
                + form.GetProp(i, u"FontStyle"_s) + u' ' + form.GetProp(i, u"FontColor"_s);
            // The title is tested first because it is the exception: it gets the family and colour
            // of the other texts but size 12 and bold.
            if (form.objects().at(i).Text == u"ПЛАТЕЖНОЕ ПОРУЧЕНИЕ №"_s)
                QCOMPARE(font, u"Times New Roman 12 B 0"_s);
            else if (alias.startsWith(u'<') && alias != u"<?\?\?>"_s) {
                // The two spaces in a row enclose an empty style.
                QCOMPARE(font, u"Arial 11  255"_s);
                ++blocks;
            } else
                QCOMPARE(font, u"Times New Roman 9  0"_s);
        }
        // Proves that the block branch ran for as many objects as the form has blocks, so the loop
        // cannot pass by finding none.
        QCOMPARE(blocks, form.blocks().size());
    }

    void blocksAndRegisterRows()
    {
        PrintForm form = loadedForm();
        gridtable::GridTable reg(2, 3);
        // Each block goes into the column of its position, and the table is widened from two
        // columns to four to hold them.
        form.BlocksToRow(reg, 2);
        QCOMPARE(reg.columnCount(), 4);
        QCOMPARE(reg.cell(1, 2), u"a\r\n\r\nb"_s);
        QCOMPARE(reg.cell(3, 2), u"dup"_s);

        gridtable::GridTable beyond(9, 2);
        // Rows 0 and 1 exist, so row 2 lies past the end. The column count is still set to the
        // number of blocks, here down from nine.
        form.BlocksToRow(beyond, 2);
        QCOMPARE(beyond.columnCount(), 4);

        gridtable::GridTable narrow(2, 2);
        narrow.setCell(0, 1, u"5"_s);
        narrow.setCell(1, 1, u"ООО"_s);
        // Columns go to blocks by position, so the first "<Nomer>" gets its text here, which
        // SetBlockText cannot do. Blocks without a column are emptied.
        form.RowToBlocks(narrow, 1);
        QCOMPARE(blockTexts(form), (QStringList { u"5"_s, u"ООО"_s, QString(), QString() }));
        // A row past the end changes nothing: the texts of the previous call remain.
        form.RowToBlocks(narrow, 2);
        QCOMPARE(blockTexts(form).at(0), u"5"_s);
    }

    void writesTemplates()
    {
        PrintForm form = loadedForm();
        form.SetBlockText(u"<Получатель>"_s, u"\r\nООО «Ромашка»"_s);
        // Renamed after loading, on the object alone: the template takes the name from there and
        // cuts its 31 characters to 25.
        form.objects()[3].Name = u"AVeryLongNameOfThirtyCharacters"_s;
        const QString path = m_dir.filePath(u"t.DEC"_s);
        form.WriteTemplate(path);
        const QByteArray expected
            = encode(u"4\r\n{B#@2}\r\n{E#@2}\r\n"
                     "Name block =Nomer\r\n{B#@2}\r\n123\r\n{E#@2}\r\n"
                     "Name block =ПолучательПолучательПолуч\r\n{B#@2}\r\n\r\nООО «Ромашка»\r\n{E#@2}\r\n"
                     "Name block =AVeryLongNameOfThirtyChar\r\n{B#@2}\r\nlogo.jpg\r\n{E#@2}\r\n"
                     "Name block =Nomer2\r\n{B#@2}\r\ndup\r\n{E#@2}\r\n"_s);
        QCOMPARE(readBytes(path), expected);

        // Read back: the leading line break is lost, everything else comes back.
        PrintForm back = loadedForm();
        back.ReadTemplate(path);
        QCOMPARE(blockTexts(back), (QStringList { u"123"_s, u"ООО «Ромашка»"_s, u"logo.jpg"_s, u"dup"_s }));
    }

    void readsTemplatesByPosition()
    {
        // Written for another form, with its own markers and fewer entries than this form's blocks.
        PrintForm form = loadedForm();
        // Entries are handed out in order, without matching names, and the blocks left over are
        // emptied rather than keeping their old texts.
        form.ReadTemplate(fixture("short.DEC"));
        QCOMPARE(
            blockTexts(form), (QStringList { u"первый\r\n\r\nвторой"_s, QString(), QString(), QString() }));
    }

    void loadErrors_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("message");
        // The leading space of " 5" is accepted in the unchanged file; letters before or after the
        // digits are not.
        QTest::newRow("object count") << QByteArray("\r\n 5\r\n") << QByteArray("\r\nfive\r\n")
                                      << u"'five' is not a valid integer value"_s;
        QTest::newRow("header record") << QByteArray("\r\n20\r\n") << QByteArray("\r\nx20\r\n")
                                       << u"'x20' is not a valid integer value"_s;
        QTest::newRow("line width with a tail") << QByteArray("\r\n 3\r\n") << QByteArray("\r\n3 px\r\n")
                                                << u"'3 px' is not a valid integer value"_s;
    }

    void loadErrors()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        QByteArray bytes = readBytes(fixture("form.frd"));
        // Without this check a changed fixture would give the replacement a position of -1.
        QVERIFY(bytes.contains(from));
        // Only the first match is replaced, which keeps the damage to one record.
        bytes.replace(bytes.indexOf(from), from.size(), to);
        const QString path = m_dir.filePath(u"bad.frd"_s);
        writeBytes(path, bytes);
        PrintForm form;
        QCOMPARE(errorOf([&] { form.LoadPrintForm(path); }), message);
    }

    void fileEndingInsideATextStopsTheLoad()
    {
        const QByteArray bytes = readBytes(fixture("form.frd"));
        const QString path = m_dir.filePath(u"cut.frd"_s);
        // The 5 is the length of "123" with its line break, so the file ends after the first text
        // line and before the end marker.
        writeBytes(path, bytes.left(bytes.indexOf("123\r\n") + 5));
        // Starts from a loaded form on purpose: the single object left afterwards shows that a
        // load discards the earlier objects before it reads.
        PrintForm form = loadedForm();
        QCOMPARE(errorOf([&] { form.LoadPrintForm(path); }), u"Read beyond end of file"_s);
        // The model is left as far as it was read.
        QCOMPARE(form.objects().size(), 1);
        QCOMPARE(form.objects().at(0).Name, u"Nomer"_s);
        QVERIFY(form.blocks().isEmpty());

        QCOMPARE(errorOf([&] { form.LoadPrintForm(m_dir.filePath(u"none.frd"_s)); }), u"File not found"_s);
    }

    void propertyCountPastTheEndOfTheFile()
    {
        // The last object claims two thousand million properties and the file ends after two.
        QByteArray bytes = readBytes(fixture("form.frd"));
        const QByteArray count("\r\n2\r\nFontSize\r\n");
        QVERIFY(bytes.contains(count));
        // The last match is taken so that the change lands in the last object even if an earlier
        // one has the same lines.
        bytes.replace(bytes.lastIndexOf(count), count.size(), "\r\n2000000000\r\nFontSize\r\n");
        const QByteArray lastValue("<Nomer>\r\n{E#@1}\r\n");
        bytes.truncate(bytes.lastIndexOf(lastValue) + lastValue.size());
        const QString path = m_dir.filePath(u"count.frd"_s);
        writeBytes(path, bytes);
        PrintForm form;
        // No error this time: a file that ends between properties just ends the list, while one
        // that ends inside a text throws. The list must grow with what is read, since room for the
        // claimed count could exhaust memory.
        form.LoadPrintForm(path);
        QCOMPARE(form.objects().size(), 5);
        QCOMPARE(form.objects().at(4).Props.size(), 2);
        QCOMPARE(form.objects().at(4).Text, QString());
        // The alias was among the two properties read, so the incomplete object can still be
        // found.
        QCOMPARE(form.FindBlock(u"<Nomer>"_s), 4);
    }

    void penStyleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("style");
        // The capital P belongs to the name; the comparison is with case, and a name that matches
        // nothing gives 0, which is also solid.
        QTest::newRow("PsSolid") << u"PsSolid"_s << 0;
        QTest::newRow("psDash") << u"psDash"_s << 1;
        QTest::newRow("psDot") << u"psDot"_s << 2;
        QTest::newRow("psDashDot") << u"psDashDot"_s << 3;
        QTest::newRow("psDashDotDot") << u"psDashDotDot"_s << 4;
        QTest::newRow("psSolid") << u"psSolid"_s << 0;
        QTest::newRow("psdash") << u"psdash"_s << 0;
        QTest::newRow("psClear") << u"psClear"_s << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void penStyleNames()
    {
        QFETCH(QString, name);
        QFETCH(int, style);
        QCOMPARE(int(PenStyleFromName(name)), style);
    }

    void styleLetters_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("read");
        const int bold = int(FontStyle::Bold), italic = int(FontStyle::Italic);
        const int underline = int(FontStyle::Underline), strikeOut = int(FontStyle::StrikeOut);
        QTest::newRow("plain") << 0 << QString() << u"xyz"_s;
        QTest::newRow("bold underline") << (bold | underline) << u"BU"_s << u"ub"_s;
        QTest::newRow("all") << (bold | italic | underline | strikeOut) << u"BIUS"_s << u"sUiB"_s;
        QTest::newRow("italic strike-out") << (italic | strikeOut) << u"IS"_s << u"Italics"_s;
    }

    void styleLetters()
    {
        QFETCH(int, style);
        QFETCH(QString, letters);
        QFETCH(QString, read);
        const FontStyles styles = FontStyles::fromInt(style);
        QCOMPARE(StyleToLetters(styles), letters);
        QCOMPARE(StyleFromLetters(letters), styles);
        QCOMPARE(StyleFromLetters(read), styles);
    }
};

// Runs without a GUI application, so tests added here must not paint or measure text; the fonts
// only carry family, size and style.
QTEST_GUILESS_MAIN(TestPrintForm)
#include "tst_printform.moc"
