// SPDX-License-Identifier: GPL-3.0-or-later
// The reference databases without windows: finds, record operations, files, the bank directory and ED807.
#include "refdb/bankdirectory.h"
#include "refdb/ed807.h"
#include "refdb/records.h"

#include "platform/cp1251.h"
#include "platform/programdir.h"

#include "../errorof.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using gridtable::GridTable;
using refdb::Database;

namespace {

// The macro comes from the build; the closing slash lets file names be appended directly.
const QString kFixtures = QStringLiteral(TESTS_SOURCE_DIR "/fixtures/");

// Builds a table of four columns with the names in column 0. Row 0 is left for captions, so the
// first name is in row 1 and the row count is one more than the number of names.
GridTable tableOf(const QStringList &names)
{
    GridTable table(4, int(names.size()) + 1);
    for (int r = 0; r < names.size(); ++r)
        table.setCell(0, r + 1, names.at(r));
    return table;
}

// Starts at row 1 to leave the caption out, so an empty table with one blank row gives a list of
// one empty string.
QStringList column(const GridTable &table, int c)
{
    QStringList cells;
    for (int r = 1; r < table.rowCount(); ++r)
        cells << table.cell(c, r).toString();
    return cells;
}

// The last line gets its CR LF as well, which readLines counts on. The text is stored in the
// Windows-1251 encoding.
void writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(platform::cp1251::encode(QString(lines.join(u"\r\n"_s) + u"\r\n"_s)));
}

// A file that cannot be opened gives an empty list, so a comparison with expected lines fails
// instead of the helper.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = platform::cp1251::decode(file.readAll()).split(u"\r\n"_s);
    // The text ends with CR LF, so the split leaves one empty string after the last line. Only
    // that one is dropped: a last line that is itself empty stays in the list.
    lines.removeLast();
    return lines;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answering true lets the import go on; stoppedImportWritesNothing passes a callback that answers
// false.
const refdb::Ed807Progress kRead = [](qint64, qint64) { return true; };

// A full directory of the given participants ("<BICDirectoryEntry …>…</BICDirectoryEntry>").
QByteArray ed807Of(const QString &entries)
{
    // The code type FIRR marks a full directory; the refusal test uses SIRR for one that holds
    // only changes. The entries are encoded in UTF-8 to match the declaration.
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><ED807 xmlns=\"urn:cbr-ru:ed:v2.0\" "
           u"InfoTypeCode=\"FIRR\">"_s.toUtf8()
        + entries.toUtf8() + "</ED807>";
}

// The participant's attributes are inserted as raw XML, so a caller can leave the name out or
// write character references that the parser will resolve. Type, town and account are the same for
// each bank, which is why the imported names end in "Г. МОСКВА".
QString bankEntry(const QString &bik, const QString &participant)
{
    return u"<BICDirectoryEntry BIC=\"%1\"><ParticipantInfo PtType=\"20\" Tnp=\"г\" Nnp=\"Москва\" %2/>"
           u"<Accounts Account=\"30101810400000000225\" RegulationAccountType=\"CRSA\" "
           u"AccountStatus=\"ACAC\"/></BICDirectoryEntry>"_s.arg(bik, participant);
}

// This entry has no account, so it gives no bank of its own. It serves to name the division that
// tulaTreasury refers to by BIC 047003001.
const QString kTulaDivision
    = u"<BICDirectoryEntry BIC=\"047003001\"><ParticipantInfo NameP=\"ОКЦ № 7 ГУ Банка "
      u"России по ЦФО\" PtType=\"12\" Tnp=\"г\" Nnp=\"Тула\"/></BICDirectoryEntry>"_s;

// The account's AccountCBRBIC points at the division's BIC, and through it the import finds the
// text to put before "//".
QString tulaTreasury(const QString &name)
{
    return u"<BICDirectoryEntry BIC=\"017003983\"><ParticipantInfo NameP=\"%1\" PtType=\"52\" Tnp=\"г\" "
           u"Nnp=\"Тула\"/><Accounts Account=\"40102810445370000059\" RegulationAccountType=\"UTRA\" "
           u"AccountCBRBIC=\"047003001\" AccountStatus=\"ACAC\"/></BICDirectoryEntry>"_s.arg(name);
}

// The banks a directory file gives the window, with the count the import reported.
struct Imported {
    // Minus one stands for an import that returned no count, which keeps it apart from a count of
    // zero.
    qsizetype count = 0;
    QStringList names;
    QStringList biks;
};

// Takes the data the whole way: to a source file, through the import into a directory file, and
// from there into a table. The names and BICs are thus what the reader sees, not just what the
// import wrote.
Imported importedFrom(const QByteArray &ed807)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"ed807.xml"_s);
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(ed807);
    // Closing writes out the buffered bytes before the import opens the file by its path.
    file.close();
    const QString directory = dir.filePath(u"BANC3.BAS"_s);
    Imported imported;
    imported.count = refdb::importEd807(source, directory, kRead).value_or(-1);
    GridTable table = refdb::emptyBankDirectory();
    refdb::readBankDirectory(table, directory, [] {});
    imported.names = column(table, 0);
    imported.biks = column(table, 1);
    return imported;
}

} // namespace

// The tests run from single records to whole files: finding and editing rows in a table, saving
// and loading a database, reading and writing the bank directory, and importing ED807 into it.
// Files live in temporary directories made by the test, so no test depends on what another one
// left.
class TestRefdb : public QObject {
    Q_OBJECT

private slots:
    void findIsExactSubstringFromTheTop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        // Rows 1 and 3 both contain the text; the upper one is the answer.
        QTest::newRow("inside a name") << u"Ром"_s << 1;
        QTest::newRow("lower case finds no capital") << u"ром"_s << -1;
        // Row 3 equals the text exactly, yet row 1 wins because it contains it and comes first.
        QTest::newRow("the whole name") << u"Ромашка"_s << 1;
        QTest::newRow("only the second") << u"Лютик"_s << 2;
        // An empty text is a substring of every name, so it has to be ruled out separately to give
        // -1.
        QTest::newRow("empty matches nothing") << QString() << -1;
    }
    void findIsExactSubstringFromTheTop()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        const GridTable table = tableOf({ u"ООО Ромашка"_s, u"Лютик"_s, u"Ромашка"_s });
        QCOMPARE(refdb::findRow(table, 0, text), row);
    }

    void findStartsWhereAsked()
    {
        const GridTable table = tableOf({ u"ООО Ромашка"_s, u"Лютик"_s, u"Ромашка"_s });
        // The search begins at row 2, passing over the match in row 1. Starting at 4, beyond the
        // last row, finds nothing and does not wrap round to the top.
        QCOMPARE(refdb::findRow(table, 0, u"Ром"_s, 2), 3);
        QCOMPARE(refdb::findRow(table, 0, u"Ром"_s, 4), -1);
    }

    void addFillsTheLastFreeRowOrAppends_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("the only row free") << QStringList { QString() } << QStringList { u"Новый"_s };
        // Rows 1 and 3 are free. The new record goes to row 3, the one furthest down, and row 1
        // stays empty.
        QTest::newRow("several free: the lowest") << QStringList { QString(), u"А"_s, QString(), u"Б"_s }
                                                  << QStringList { QString(), u"А"_s, u"Новый"_s, u"Б"_s };
        // With no free row the table grows by one, and the order of the old records is kept.
        QTest::newRow("none free: appended")
            << QStringList { u"А"_s, u"Б"_s } << QStringList { u"А"_s, u"Б"_s, u"Новый"_s };
    }
    void addFillsTheLastFreeRowOrAppends()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, after);
        GridTable table = tableOf(names);
        // The returned number is the row that was written, whether filled or appended; the checks
        // below read the record back through it.
        const int row = refdb::addRecord(table, 1, refdb::databaseConfig(Database::Payers),
            { u"Новый"_s, u"7701"_s, u"7701"_s, u"4070"_s });
        QCOMPARE(column(table, 0), after);
        QCOMPARE(table.cell(0, row), u"Новый"_s);
        QCOMPARE(table.cell(3, row), u"4070"_s);
    }

    void deleteTheOnlyRecordEmptiesIt()
    {
        GridTable table = tableOf({ u"А"_s });
        // A second filled column shows that the whole record is emptied, not just its name.
        table.setCell(1, 1, u"7701"_s);
        int beeps = 0;
        refdb::deleteRecord(table, 1, [&] { ++beeps; });
        // The table never loses its last record row: the caption and one blank row remain, which
        // addRecord can fill again.
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(column(table, 0), QStringList { QString() });
        QCOMPARE(column(table, 1), QStringList { QString() });
        // Row 0 holds the captions and cannot be deleted; the request only beeps. A total of one
        // also shows that the deletion before it was silent.
        refdb::deleteRecord(table, 0, [&] { ++beeps; });
        QCOMPARE(beeps, 1);

        GridTable two = tableOf({ u"А"_s, u"Б"_s });
        // With two records the row itself is removed and the next one moves up. An empty callback
        // will do, as a valid row does not beep.
        refdb::deleteRecord(two, 1, {});
        QCOMPARE(column(two, 0), QStringList { u"Б"_s });
    }

    void changeOfARecipientsBankKeepsBikAndAccount()
    {
        GridTable table(3, 2);
        table.setCell(0, 1, u"Старый банк"_s);
        table.setCell(1, 1, u"044525225"_s);
        table.setCell(2, 1, u"30101"_s);
        // Values are given for all three columns, but the list of changed fields lets only the
        // name through, so "000" and "111" are not written.
        refdb::writeRecord(table, 1, refdb::databaseConfig(Database::RecipientBanks),
            { u"Новый банк"_s, u"000"_s, u"111"_s },
            refdb::databaseConfig(Database::RecipientBanks).changedFields);
        QCOMPARE(table.cell(0, 1), u"Новый банк"_s);
        QCOMPARE(table.cell(1, 1), u"044525225"_s);
        QCOMPARE(table.cell(2, 1), u"30101"_s);
    }

    // A save brings the column count and captions to the database's own; the taxes keep the file's.
    void saveWritesCountsAndCaptions_data()
    {
        QTest::addColumn<Database>("database");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("firstCaption");
        // The table starts with six columns, so this row shows two of them being cut; the payer's
        // banks below lose three.
        QTest::newRow("recipients: 4") << Database::Recipients << 4 << u"Получатель"_s;
        QTest::newRow("payer's banks: 3") << Database::PayerBanks << 3 << u"Банк плательщика"_s;
        // The number of columns stays at six, but the caption is still replaced by the database's
        // own.
        QTest::newRow("payers keep theirs") << Database::Payers << 6 << u"Плательщик"_s;
        QTest::newRow("taxes keep the file's captions") << Database::Taxes << 6 << u"своя"_s;
        // After a save and a load the file's caption is still there, as with the taxes.
        QTest::newRow("purposes take theirs when shown") << Database::Purposes << 6 << u"своя"_s;
    }
    void saveWritesCountsAndCaptions()
    {
        QFETCH(Database, database);
        QFETCH(int, columns);
        QFETCH(QString, firstCaption);
        QTemporaryDir dir;
        const platform::ProgramDir programDir(dir.path());
        GridTable table(6, 2);
        // A caption that no database uses, so the check can tell a replaced caption from a kept
        // one.
        table.setCell(0, 0, u"своя"_s);
        table.setCell(0, 1, u"запись"_s);
        const refdb::DatabaseConfig &config = refdb::databaseConfig(database);
        refdb::saveDatabase(table, config, programDir.file(config.fileName));
        // Loading into a new table makes sure that the counts and captions come through the file
        // and not from the table that was saved.
        GridTable read;
        refdb::loadDatabase(read, config, programDir);
        // The file begins with its version mark. Asking for value(0) gives an empty string if the
        // file could not be read, so the comparison fails without an index error.
        QCOMPARE(readLines(programDir.file(config.fileName)).value(0), u"Ver2.1"_s);
        QCOMPARE(read.columnCount(), columns);
        QCOMPARE(read.cell(0, 0), firstCaption);
        QCOMPARE(read.cell(0, 1), u"запись"_s);
    }

    void missingDatabaseLeavesAnEmptyTable()
    {
        QTemporaryDir dir;
        // The table holds a record beforehand, to show that a failed load does not leave old data
        // on view.
        GridTable table = tableOf({ u"прежняя"_s });
        const QString error = errorOf([&] {
            refdb::loadDatabase(
                table, refdb::databaseConfig(Database::Payers), platform::ProgramDir(dir.path()));
        });
        QCOMPARE(error, u"File not found"_s);
        // The error is raised, but the table has by then been given its blank shape: a caption row
        // and one record row, four columns and their widths, with no captions.
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.columnCount(), 4);
        QCOMPARE(table.cell(0, 0), QString());
        QCOMPARE(table.cell(0, 1), QString());
        QCOMPARE(table.columnWidth(0), 293);
    }

    void directoryPadsBiksAndSkipsAfterAnEmptyName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"BANC3.BAS"_s);
        // A bank takes four lines: name, BIC, account, town. The fifth line is an empty name,
        // after which two more lines are dropped, so the second bank starts at the eighth. The
        // last bank has a name and nothing after it.
        writeLines(path,
            { u"ПЕРВЫЙ БАНК"_s, u"12345678"_s, u"30101810400000000225"_s, u"МОСКВА"_s, QString(),
                u"выпадает"_s, u"выпадает"_s, u"ВТОРОЙ БАНК"_s, u"044525225"_s, u"30101"_s, u"ТУЛА"_s,
                u"ТРЕТИЙ БАНК"_s, QString(), u"40102"_s, QString(), u"КОРОТКИЙ"_s });
        GridTable table = refdb::emptyBankDirectory();
        int yields = 0;
        refdb::readBankDirectory(table, path, [&] { ++yields; });
        // The bank cut off by the end of the file is kept, with its lacking values treated as
        // empty.
        QCOMPARE(column(table, 0),
            (QStringList { u"ПЕРВЫЙ БАНК"_s, u"ВТОРОЙ БАНК"_s, u"ТРЕТИЙ БАНК"_s, u"КОРОТКИЙ"_s }));
        // A BIC is padded with zeros on the left to nine digits: "12345678" becomes "012345678",
        // and an empty one becomes nine zeros.
        QCOMPARE(column(table, 1),
            (QStringList { u"012345678"_s, u"044525225"_s, u"000000000"_s, u"000000000"_s }));
        QCOMPARE(
            column(table, 2), (QStringList { u"30101810400000000225"_s, u"30101"_s, u"40102"_s, QString() }));
        QCOMPARE(table.cell(0, 0), u"Имя банка"_s);
        QCOMPARE(table.cell(2, 0), u"Сч.№ банка"_s);
        // Three complete banks of four lines each set the lower bound of twelve calls; the exact
        // number is left open.
        QVERIFY(yields >= 3 * 4);
        // The result is dereferenced, so this BIC must be in the table. The next check differs in
        // the last digit and must find nothing.
        QCOMPARE(refdb::bankByBik(table, u"044525225"_s)->name, u"ВТОРОЙ БАНК"_s);
        QVERIFY(!refdb::bankByBik(table, u"044525226"_s));
    }

    void missingDirectoryKeepsTheTableBlank()
    {
        QTemporaryDir dir;
        GridTable table = refdb::emptyBankDirectory();
        const QString path = dir.filePath(u"BANC3.BAS"_s);
        // The text shown to the user has three lines: what happened, the path in the system's own
        // notation, and the reason.
        QCOMPARE(shownErrorOf([&] { refdb::readBankDirectory(table, path, [] {}); }),
            u"File not found\n"_s + QDir::toNativeSeparators(path) + u"\nНе удалось прочитать файл."_s);
        QCOMPARE(table, refdb::emptyBankDirectory());
        // The captions appear only after a successful read, so a blank caption tells that the
        // directory was not loaded.
        QCOMPARE(table.cell(0, 0), QString());
    }

    void ed807GivesBanksAndTreasuryOffices_data()
    {
        QTest::addColumn<QString>("file");
        // The same directory as plain XML and inside an archive has to give the same result.
        QTest::newRow("XML") << u"ed807.xml"_s;
        QTest::newRow("zip") << u"ed807.zip"_s;
    }
    void ed807GivesBanksAndTreasuryOffices()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString directory = dir.filePath(u"BANC3.BAS"_s);
        QList<qint64> progress;
        const std::optional<qsizetype> count
            = refdb::importEd807(kFixtures + file, directory, [&](qint64 done, qint64) {
                  progress << done;
                  return true;
              });
        // The division's entry is not counted: the number is that of the banks written, two with
        // four lines each.
        QCOMPARE(count, 2);
        QVERIFY(!progress.isEmpty());
        // The Bank of Russia's division has no account of its own: it names the treasury's bank.
        QCOMPARE(readLines(directory),
            (QStringList { u"ПАО СБЕРБАНК Г. МОСКВА"_s, u"044525225"_s, u"30101810400000000225"_s,
                u"Москва"_s, u"ОКЦ № 7 ГУ БАНКА РОССИИ ПО ЦФО//УФК ПО ТУЛЬСКОЙ ОБЛАСТИ, Г ТУЛА"_s,
                u"017003983"_s, u"40102810445370000059"_s, u"Тула"_s }));
        GridTable table = refdb::emptyBankDirectory();
        refdb::readBankDirectory(table, directory, [] {});
        // Reading the file back gives the same two banks in the order of the file.
        QCOMPARE(column(table, 1), (QStringList { u"044525225"_s, u"017003983"_s }));
    }

    // Line breaks and tabs inside a value would split it over the lines of the next values.
    void directoryKeepsEveryValueOnItsLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        // The pair of characters becomes a single space, not two.
        QTest::newRow("CR LF") << u"ПАО\r\nСбербанк"_s << u"ПАО Сбербанк"_s;
        QTest::newRow("lone LF") << u"ПАО\nСбербанк"_s << u"ПАО Сбербанк"_s;
        QTest::newRow("lone CR") << u"ПАО\rСбербанк"_s << u"ПАО Сбербанк"_s;
        // Tab, 0x1f and 0x7f each turn into one space, and the two at the end are not trimmed.
        QTest::newRow("tab and other controls") << u"ПАО\tСбер\x1f\x7f"_s << u"ПАО Сбер  "_s;
    }
    void directoryKeepsEveryValueOnItsLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"BANC3.BAS"_s);
        // Breaks are put in the account and the town as well, and a second bank follows: if one
        // value took an extra line, that bank's values would all be shifted.
        refdb::writeBankDirectory({ { name, u"044525225"_s, u"30101\r\n810"_s, u"МОСКВА\n"_s },
                                      { u"ВТОРОЙ"_s, u"044525226"_s, u"30102"_s, QString() } },
            path);
        // Two banks make exactly eight lines, the empty town included, since the reader tells
        // values apart by their position alone.
        QCOMPARE(readLines(path),
            (QStringList { written, u"044525225"_s, u"30101 810"_s, u"МОСКВА "_s, u"ВТОРОЙ"_s, u"044525226"_s,
                u"30102"_s, QString() }));
    }

    void ed807NameWithALineBreakStaysOneBank()
    {
        // The breaks are written as character references because an XML parser turns literal ones
        // in an attribute into spaces by itself. Only references bring a real CR, LF or tab as far
        // as the import.
        const Imported imported
            = importedFrom(ed807Of(bankEntry(u"044525225"_s, u"NameP=\"ПАО&#13;&#10;Сбербанк\""_s)
                + bankEntry(u"044525226"_s, u"NameP=\"ВТОРОЙ&#9;БАНК\""_s)));
        QCOMPARE(imported.count, 2);
        // The import puts names in capitals and adds the town, with the break or tab reduced to
        // one space.
        QCOMPARE(imported.names, (QStringList { u"ПАО СБЕРБАНК Г. МОСКВА"_s, u"ВТОРОЙ БАНК Г. МОСКВА"_s }));
        QCOMPARE(imported.biks, (QStringList { u"044525225"_s, u"044525226"_s }));
    }

    // An empty name line would make the reader skip the bank: every bank gets a name it is found by.
    void ed807BankWithoutANameIsFoundAllTheSame()
    {
        // The three banks go through the choices in turn: an empty name falls back on EnglName, a
        // name of blanks alone with no EnglName gives "БИК" and the number, and an ordinary name
        // is used as it is.
        const Imported imported
            = importedFrom(ed807Of(bankEntry(u"044525225"_s, u"NameP=\"\" EnglName=\"Sberbank\""_s)
                + bankEntry(u"044525226"_s, u"NameP=\" &#10; \""_s)
                + bankEntry(u"044525227"_s, u"NameP=\"ТРЕТИЙ\""_s)));
        QCOMPARE(imported.count, 3);
        QCOMPARE(imported.names,
            (QStringList { u"SBERBANK Г. МОСКВА"_s, u"БИК 044525226 Г. МОСКВА"_s, u"ТРЕТИЙ Г. МОСКВА"_s }));
        QCOMPARE(imported.biks, (QStringList { u"044525225"_s, u"044525226"_s, u"044525227"_s }));
    }

    // Field 13 of the single tax payment: the keeping division, "//", the office, the town once.
    void ed807NamesATreasuryOfficeOnce_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("name");
        const QString fieldThirteen = u"ОКЦ № 7 ГУ БАНКА РОССИИ ПО ЦФО//УФК ПО ТУЛЬСКОЙ ОБЛАСТИ, Г ТУЛА"_s;
        QTest::newRow("division and office")
            << kTulaDivision + tulaTreasury(u"УФК по Тульской области"_s) << fieldThirteen;
        // The name already contains the division and the town, so nothing is added and neither
        // appears twice.
        QTest::newRow("office named in full") << kTulaDivision
                + tulaTreasury(u"ОКЦ № 7 ГУ Банка России по ЦФО//УФК по Тульской области, г Тула"_s)
                                              << fieldThirteen;
        // Here only the town is lacking: it is appended, while the division is recognised and not
        // put in front again.
        QTest::newRow("office named with its division, no town")
            << kTulaDivision + tulaTreasury(u"ОКЦ № 7 ГУ Банка России по ЦФО//УФК по Тульской области"_s)
            << fieldThirteen;
        // AccountCBRBIC points at an entry that is not there, so the name starts with the office
        // and has no "//".
        QTest::newRow("division not in the file")
            << tulaTreasury(u"УФК по Тульской области"_s) << u"УФК ПО ТУЛЬСКОЙ ОБЛАСТИ, Г ТУЛА"_s;
    }
    void ed807NamesATreasuryOfficeOnce()
    {
        QFETCH(QString, entries);
        QFETCH(QString, name);
        const Imported imported = importedFrom(ed807Of(entries));
        // A list of exactly one name also shows that the division has not become a bank of its
        // own.
        QCOMPARE(imported.names, QStringList { name });
        QCOMPARE(imported.biks, QStringList { u"017003983"_s });
    }

    // A file that is no full directory leaves the old directory as it was, byte for byte.
    void importRefusesWhatIsNoDirectory_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
        // The namespace is the right one but the root element is not, and that alone is enough to
        // refuse the file.
        QTest::newRow("other XML") << head + "<ED101 xmlns=\"urn:cbr-ru:ed:v2.0\"/>"
                                   << u"Выбранный файл не является электронным справочником БИК (ED807)."_s;
        QTest::newRow("not XML") << QByteArray("%PDF-1.4 ...")
                                 << u"Выбранный файл не является электронным справочником БИК (ED807)."_s;
        QTest::newRow("empty") << QByteArray()
                               << u"Выбранный файл не является электронным справочником БИК (ED807)."_s;
        QTest::newRow("changes only")
            << head + "<ED807 xmlns=\"urn:cbr-ru:ed:v2.0\" InfoTypeCode=\"SIRR\"></ED807>"
            << u"Файл содержит только изменения справочника БИК, а нужен полный справочник."_s;
        // The account is active, but the participant is marked PSDL and left out. No bank remains,
        // and an empty result is an error, so that it cannot replace a filled directory.
        QTest::newRow("deleted bank only")
            << head
                + "<ED807 xmlns=\"urn:cbr-ru:ed:v2.0\" InfoTypeCode=\"FIRR\"><BICDirectoryEntry "
                  "BIC=\"044525225\">"
                  "<ParticipantInfo NameP=\"X\" PtType=\"20\" ParticipantStatus=\"PSDL\"/>"
                  "<Accounts Account=\"30101\" RegulationAccountType=\"CRSA\" AccountStatus=\"ACAC\"/>"
                  "</BICDirectoryEntry></ED807>"
            << u"В справочнике БИК нет ни одного банка с корреспондентским счётом."_s;
        // The first 900 bytes begin as a proper directory, so the fault shows only when parsing is
        // under way; the message gives the line reached.
        QTest::newRow("cut short") << bytesOf(kFixtures + u"ed807.xml"_s).left(900)
                                   << u"Справочник БИК повреждён (строка 11): Premature end of document."_s;
        QTest::newRow("damaged")
            << bytesOf(kFixtures + u"ed807-damaged.xml"_s)
            << u"Справочник БИК повреждён (строка 6): Opening and ending tag mismatch."_s;
        // Both suffixes have four characters, so the archive's offsets remain right and it still
        // opens; only the member's name no longer ends in ".xml".
        QTest::newRow("zip without XML") << bytesOf(kFixtures + u"ed807.zip"_s).replace(".xml", ".txt")
                                         << u"В архиве нет файла справочника БИК (XML)."_s;
    }
    void importRefusesWhatIsNoDirectory()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // Every content is stored under an .xml name, the archive too. Its row expects the message
        // about archives, so the kind of file has to be told from its bytes.
        const QString source = dir.filePath(u"source.xml"_s);
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The content must be on disk before the import reads the file by its path.
        file.close();
        const QString directory = dir.filePath(u"BANC3.BAS"_s);
        writeLines(directory, { u"СТАРЫЙ БАНК"_s, u"044525225"_s, u"30101"_s, QString() });
        // Compared as raw bytes, so a rewrite with the same banks but other line ends or encoding
        // would also be noticed.
        const QByteArray before = bytesOf(directory);
        QCOMPARE(errorOf([&] { refdb::importEd807(source, directory, kRead); }), error);
        QCOMPARE(bytesOf(directory), before);
    }

    void stoppedImportWritesNothing()
    {
        QTemporaryDir dir;
        const QString directory = dir.filePath(u"BANC3.BAS"_s);
        // A callback that answers false ends the import without an error: the result is no count
        // at all, which differs from zero banks.
        QCOMPARE(
            refdb::importEd807(kFixtures + u"ed807.xml"_s, directory, [](qint64, qint64) { return false; }),
            std::nullopt);
        // There was no directory beforehand, so not even an empty or partial file may be left.
        QVERIFY(!QFile::exists(directory));
    }
};

QTEST_GUILESS_MAIN(TestRefdb)
#include "tst_refdb.moc"
