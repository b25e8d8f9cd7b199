// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped print form, empty register, view field lists, settings and fill template, read by the
// program's own loaders, agree with each other.
#include "app/core/registerlogic.h"
#include "app/core/setypfile.h"
#include "app/core/viewfields.h"
#include "gridtable/gridtablefile.h"
#include "platform/programdir.h"
#include "platform/textfile.h"
#include "printform/printform.h"
#include "refdb/bankdirectory.h"
#include "requisites/checks.h"
#include "requisites/documentcheck.h"
#include "richtext/rtfreader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

using gridtable::GridTable;
using printform::PrintForm;

// The path comes from the build, so these tests read the data folder of the source tree itself,
// through the same loaders the program uses. They treat it as read-only: the one test that writes
// a file sends it to a temporary folder. Paths are built as this folder, a slash and a relative
// name whose letter case must match the disk on a case-sensitive file system.
const QString dataDir = QStringLiteral(DATA_SOURCE_DIR);

// The editor's placeholders, in the order of its field map.
const QStringList placeholders = { u"<Nomer>"_qs, u"<Data>"_qs, u"<Вид платежа>"_qs, u"<Сумма прописью>"_qs,
    u"<ИНН1>"_qs, u"<КПП1>"_qs, u"<Сумма1>"_qs, u"<Сч.N1>"_qs, u"<Плательщик>"_qs, u"<Банк плательщика>"_qs,
    u"<БИК1>"_qs, u"<СЧ.N2>"_qs, u"<БИК2>"_qs, u"<Сч.N4>"_qs, u"<Сч.N5>"_qs, u"<Банк получателя>"_qs,
    u"<Получатель>"_qs, u"<ИНН2>"_qs, u"<КПП2>"_qs, u"<Вид оп.>"_qs, u"<Наз. пл.>"_qs, u"<Код>"_qs,
    u"<Срок плат.>"_qs, u"<Очер.плат.>"_qs, u"<Рез.поле>"_qs, u"<Назначение платежа>"_qs, u"<45>"_qs,
    u"<30>"_qs, u"<10>"_qs, u"<25>"_qs, u"<35>"_qs, u"<252>"_qs, u"<102>"_qs, u"<210>"_qs,
    u"<Вторая подпись>"_qs };

// Loads the form from disk afresh on every call. ReadTemplate changes block texts in place, so a
// test that fills a form must not hand it on to the next check.
PrintForm shippedForm()
{
    PrintForm form;
    form.LoadPrintForm(dataDir + u"/Платежка.frd");
    return form;
}

// Keeps the order of the blocks, which matters to callers: the position of an alias here becomes a
// column number of the register.
QStringList blockAliases(const PrintForm &form)
{
    QStringList aliases;
    for (const printform::Tar &block : form.blocks())
        aliases.append(block.Alias);
    return aliases;
}

// In the tables read here row 0 holds the captions and the records start at row 1. A cell is
// addressed by column first, then row, so cell(2, 1) is the third field of the first record.
GridTable readTable(const QString &file)
{
    GridTable table;
    gridtable::readGridTable(table, dataDir + u'/' + file, platform::ProgramDir(dataDir));
    return table;
}

// An empty register named by the program from the shipped form's blocks.
GridTable namedRegister()
{
    // One column per block and two rows, the captions and one free row, which is the shape DIF.ptd
    // is compared with.
    const QStringList aliases = blockAliases(shippedForm());
    GridTable reg(int(aliases.size()), 2);
    // The captions are not the aliases as they stand: "<210>" becomes "210". Tests that need a
    // caption therefore take it from this table and not from the placeholder list.
    app::nameColumns(reg, aliases);
    return reg;
}

// A file that cannot be opened gives an empty array, just as an empty file does. The bytes are
// read without text translation, so a comparison of two results also covers line endings and
// encoding.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the slot of the same name. A failed check leaves its slot at once and the next slot still
// runs. Nothing is carried from one slot to another: each loads the files it needs.
class TestDefaultData : public QObject {
    Q_OBJECT

private slots:
    void printFormHasOneBlockPerPlaceholder()
    {
        const PrintForm form = shippedForm();
        const QStringList aliases = blockAliases(form);
        // The count and the set comparison work together. A set drops duplicates, so with 35
        // different placeholders a doubled "<Data>" would either push the count to 36 or leave
        // only 34 distinct aliases.
        QCOMPARE(aliases.size(), 35);
        QCOMPARE(QSet<QString>(aliases.cbegin(), aliases.cend()),
            QSet<QString>(placeholders.cbegin(), placeholders.cend()));
        // A block shows its placeholder until a document fills it.
        for (const printform::Tar &block : form.blocks())
            QCOMPARE(form.objects().at(block.ObjectIndex).Text, block.Alias);
        // The sets say nothing about order, but the number and the date are reached by fixed
        // column constants, so these two blocks must keep their places in the form.
        QCOMPARE(aliases.at(app::kNumberColumn), QStringLiteral("<Nomer>"));
        QCOMPARE(aliases.at(app::kDateColumn), QStringLiteral("<Data>"));
    }

    void everyObjectIsDrawnInsideTheSheet()
    {
        const PrintForm form = shippedForm();
        QSet<QString> names;
        for (int i = 0; i < form.objects().size(); ++i) {
            // The bounds at the end of the loop, turned back into millimetres, run from 20 to 200
            // across and from 10 to 210 down. An object 100 units wide may therefore start at 500
            // at the latest.
            const printform::Tobects &o = form.objects().at(i);
            // Names must be unique because objects are looked up by name;
            // bankDatesAreCentredOnTheirLines, for one, takes the first match.
            QVERIFY2(!names.contains(o.Name), qPrintable(o.Name));
            names.insert(o.Name);
            QVERIFY(o.Kind == QLatin1String("Tlabel") || o.Kind == QLatin1String("Tmemo"));
            QCOMPARE(form.GetProp(i, QStringLiteral("Visible")), QStringLiteral("Да"));
            QCOMPARE(form.GetProp(i, QStringLiteral("Parent")), QStringLiteral("-1"));
            // For these properties the text "-1" counts as a failure, while Parent above must be
            // exactly "-1". That is why Parent cannot join this list.
            for (const char *prop : { "FontName", "FontSize", "FontStyle", "FontColor", "POSX", "POSY",
                     "TGColor", "LGColor", "WGColor", "HGColor" })
                QVERIFY2(form.GetProp(i, QLatin1String(prop)) != QLatin1String("-1"), prop);
            // A4 in form units (1/3 mm), the form area 20 mm from the left and 10 mm from the top.
            QVERIFY2(
                o.X >= 60 && o.X + o.Width <= 600 && o.Y >= 30 && o.Y + o.Height <= 630, qPrintable(o.Name));
        }
    }

    // Fields 62 and 71, the bank's dates, stand centred on their lines.
    void bankDatesAreCentredOnTheirLines()
    {
        const PrintForm form = shippedForm();
        for (const char *name : { "Received", "Debited" }) {
            // The iterators come from separate calls of objects() and are later compared and
            // subtracted, which is valid only while those calls refer to one and the same list.
            const auto object = std::find_if(form.objects().cbegin(), form.objects().cend(),
                [&](const printform::Tobects &o) { return o.Name == QLatin1String(name); });
            // This has to come before the subtraction: the end iterator would turn into an index
            // one past the last object.
            QVERIFY2(object != form.objects().cend(), name);
            // GetProp takes the position of an object, not its name, so the iterator is turned
            // into an index.
            const int i = int(object - form.objects().cbegin());
            QCOMPARE(form.GetProp(i, QStringLiteral("POSX")), QStringLiteral("1"));
            QCOMPARE(form.GetProp(i, QStringLiteral("POSY")), QStringLiteral("2"));
        }
    }

    void emptyRegisterIsNamedByTheFormsBlocks()
    {
        // The file is compared with a register named from the form at run time. A block added,
        // removed or moved in the form therefore calls for a matching change in DIF.ptd.
        const GridTable dif = readTable(u"DIF.ptd"_qs);
        const GridTable named = namedRegister();
        QCOMPARE(dif.rowCount(), 2);
        QCOMPARE(dif.columnCount(), named.columnCount());
        QStringList hidden;
        for (int c = 0; c < dif.columnCount(); ++c) {
            QCOMPARE(dif.cell(c, 0), named.cell(c, 0));
            QCOMPARE(dif.cell(c, 1), QString());
            // Only whether a column is hidden, that is of zero width, has to agree; the widths of
            // visible columns may differ.
            QCOMPARE(dif.columnWidth(c) == 0, named.columnWidth(c) == 0);
            // The hidden captions are collected for a check against a fixed set. The comparison
            // above would also pass if both tables hid the same wrong columns.
            if (dif.columnWidth(c) == 0)
                hidden.append(dif.cell(c, 0).toString());
        }
        // The columns kept for the tax fields.
        QCOMPARE(QSet<QString>(hidden.cbegin(), hidden.cend()),
            (QSet<QString> { u"210"_qs, u"252"_qs, u"102"_qs, u"35"_qs }));
    }

    void viewFieldListsFollowTheRegisterColumns_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("settebl.ini") << u"settebl.ini"_qs;
        QTest::newRow("settebl2.ini") << u"settebl2.ini"_qs;
    }

    void viewFieldListsFollowTheRegisterColumns()
    {
        QFETCH(QString, file);
        const app::ViewFields fields = app::readViewFields(dataDir + u'/' + file);
        const GridTable named = namedRegister();
        // The lists are matched by position: entry c of the file describes column c of the
        // register, so the sizes must agree before the loop indexes both.
        QCOMPARE(fields.size(), named.columnCount());
        QStringList shown;
        QSet<QString> captions;
        for (int c = 0; c < fields.size(); ++c) {
            const app::tpole &field = fields.at(c);
            QCOMPARE(field.name, named.cell(c, 0));
            // The view finds its fields by caption.
            QVERIFY2(!captions.contains(field.caption), qPrintable(field.caption));
            captions.insert(field.caption);
            // A width is required even of a field that is not shown. Here the shown flag hides a
            // field, unlike the register, where a zero width does.
            QVERIFY(field.width > 0);
            if (field.shown)
                shown.append(field.name);
        }
        // Compared as a list, so the order counts as well as the choice of fields. The space at
        // the end of "Дата " belongs to the name.
        QCOMPARE(shown,
            (QStringList { u"№"_qs, u"Дата "_qs, u"Сумма"_qs, u"Получатель"_qs, u"Назначение платежа"_qs }));
    }

    void fillTemplateHasOneEntryPerBlock()
    {
        // Written back, the blocks as the template filled them give the same file: one entry per
        // block, in block order, each under its block's name.
        PrintForm form = shippedForm();
        const QString shipped = dataDir + u"/Chablons/1.dec";
        form.ReadTemplate(shipped);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString written = dir.filePath(QStringLiteral("1.dec"));
        // Written into a temporary folder, which is removed when dir goes out of scope, so the
        // shipped template stays as it was.
        form.WriteTemplate(written);
        QCOMPARE(contentOf(written), contentOf(shipped));
    }

    // "Привести к шаблону" takes every value of the template: a shipped one must not date a
    // document or take its number.
    void shippedTemplatesHoldNoDateAndNoNumber_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("new book") << u"Chablons/1.dec"_qs;
        QTest::newRow("single tax payment") << u"Chablons/ЕНП.DEC"_qs;
    }
    void shippedTemplatesHoldNoDateAndNoNumber()
    {
        QFETCH(QString, file);
        PrintForm form = shippedForm();
        form.ReadTemplate(dataDir + u'/' + file);
        for (const QString &alias : { u"<Nomer>"_qs, u"<Data>"_qs }) {
            // GetBlockText answers through its second argument. Starting from a text that is not
            // empty makes a call that leaves the argument alone fail the comparison, where an
            // empty start would pass it.
            QString text = u"unread"_qs;
            form.GetBlockText(alias, text);
            QCOMPARE(text, QString());
        }
    }

    // The recipient of the single tax payment and its bank are one record in every shipped file.
    void helpNamesTheSingleTaxRecipientAsTheShippedRecords()
    {
        const GridTable recipients = readTable(u"BaseLUSCH.bds"_qs);
        const GridTable banks = readTable(u"Bankpolush.bds"_qs);
        // Row 1 is the first record below the captions. Recipients hold name, ИНН, КПП and account
        // in that order; banks hold name, БИК and account.
        const QString recipient = recipients.cell(0, 1).toString();
        const QString inn = recipients.cell(1, 1).toString();
        const QString kpp = recipients.cell(2, 1).toString();
        const QString account = recipients.cell(3, 1).toString();
        const QString bank = banks.cell(0, 1).toString();
        const QString bik = banks.cell(1, 1).toString();
        const QString bankAccount = banks.cell(2, 1).toString();
        // Two values are fixed here, so an empty or different first record stops the test before
        // its strings are used as the reference for all the other files.
        QCOMPARE(kpp, u"770701001"_qs);
        QCOMPARE(bik, u"017003983"_qs);

        QTextDocument help;
        // The topic is RTF and is compared as plain text, so formatting inside the sentence does
        // not matter but its wording, spaces and punctuation do. The numbered markers follow the
        // sentence, not the table: %6 is the account of the bank and %7 that of the recipient.
        QVERIFY(richtext::readRtf(contentOf(dataDir + u"/help/Zembrolt 2003.DCL"), help));
        QVERIFY(help.toPlainText().contains(QStringLiteral(
            "Реквизиты получателя одинаковы для всей страны: %1, ИНН %2, КПП %3; банк получателя: "
            "%4, БИК %5, счет банка %6, счет получателя %7.")
                                                .arg(recipient, inn, kpp, bank, bik, bankAccount, account)));

        GridTable directory = refdb::emptyBankDirectory();
        refdb::readBankDirectory(directory, dataDir + u"/BANC3.BAS", [] {});
        const std::optional<refdb::Bank> listed = refdb::bankByBik(directory, bik);
        // The optional must hold a bank before the next lines reach into it; on failure the macro
        // returns from the test.
        QVERIFY(listed);
        // The directory keeps names in capitals and the database in mixed case, so only the
        // database name is converted: "г Тула" is compared as "Г ТУЛА".
        QCOMPARE(listed->name, bank.toUpper());
        QCOMPARE(listed->account, bankAccount);

        PrintForm form = shippedForm();
        form.ReadTemplate(dataDir + u"/Chablons/ЕНП.DEC");
        const QStringList aliases = { u"<Получатель>"_qs, u"<ИНН2>"_qs, u"<КПП2>"_qs, u"<Сч.N5>"_qs,
            u"<Банк получателя>"_qs, u"<БИК2>"_qs, u"<Сч.N4>"_qs };
        // Parallel to the aliases above and paired by index, so a field added to one list needs
        // its value at the same place in the other.
        const QStringList values = { recipient, inn, kpp, account, bank, bik, bankAccount };
        for (qsizetype i = 0; i < aliases.size(); ++i) {
            QString text;
            form.GetBlockText(aliases.at(i), text);
            QCOMPARE(text, values.at(i));
        }
    }

    void singleTaxPaymentTemplatePassesTheChecks()
    {
        PrintForm form = shippedForm();
        form.ReadTemplate(dataDir + u"/Chablons/ЕНП.DEC");
        // Gives the checks a field by its alias, read from the form at the moment of the call. It
        // holds a reference, so the form must outlive it.
        auto text = [&form](const QString &alias) {
            QString t;
            form.GetBlockText(alias, t);
            return t;
        };
        // The values are pinned before the checks run because a blank document draws no finding
        // either, as the free rows in shippedDataPassesTheRequisiteChecks show.
        QCOMPARE(text(u"<45>"_qs), u"18201061201010000510"_qs);
        QCOMPARE(text(u"<Сч.N5>"_qs), u"03100643000000018500"_qs);
        QCOMPARE(text(u"<Назначение платежа>"_qs), u"Единый налоговый платеж"_qs);
        // No directory lookup is passed here; shippedDataPassesTheRequisiteChecks repeats the
        // check for this template with one.
        const QList<requisites::Finding> findings = requisites::checkDocument(text);
        QVERIFY2(findings.isEmpty(), qPrintable(requisites::summary(findings)));
    }

    // Nothing the program ships draws a warning of its own checks: every bank of the directory, every
    // record of the databases and every template.
    void shippedDataPassesTheRequisiteChecks()
    {
        // Objections are gathered and reported together at the end, so one run lists every bad
        // record instead of stopping at the first.
        QStringList failures;
        QSet<QString> biks;
        platform::TextReader directory(dataDir + u"/BANC3.BAS");
        while (!directory.atEnd()) {
            const QString name = directory.readLine();
            const QString bik = directory.readLine();
            const QString account = directory.readLine();
            // The fourth line of a bank is not used but must be read; without this the next name
            // would be taken from it and every later field would shift by one.
            directory.readLine();
            // The set filled here answers the lookup used for the databases and templates below,
            // so the directory has to be read first.
            biks.insert(bik);
            // Each check returns its objection as text, empty when there is none, so the joined
            // text is empty only if both pass.
            const QString reason
                = requisites::checkBik(bik) + requisites::checkCorrespondentAccount(account, bik);
            if (!reason.isEmpty())
                failures.append(u"BANC3.BAS " + name + u": " + reason);
        }

        // The columns of each database as the fields of a document.
        const QList<std::pair<QString, QStringList>> databases = {
            { u"postavchik.bds"_qs, { u"<Плательщик>"_qs, u"<ИНН1>"_qs, u"<КПП1>"_qs, u"<Сч.N1>"_qs } },
            { u"BaseLUSCH.bds"_qs, { u"<Получатель>"_qs, u"<ИНН2>"_qs, u"<КПП2>"_qs, u"<Сч.N5>"_qs } },
            { u"Bankplat.bds"_qs, { u"<Банк плательщика>"_qs, u"<БИК1>"_qs, u"<СЧ.N2>"_qs } },
            { u"Bankpolush.bds"_qs, { u"<Банк получателя>"_qs, u"<БИК2>"_qs, u"<Сч.N4>"_qs } },
        };
        const requisites::BikKnown known = [&biks](const QString &bik) { return biks.contains(bik); };
        for (const auto &[file, aliases] : databases) {
            const GridTable table = readTable(file);
            // The loop starts below the captions and includes the free last row, so a document
            // with every field blank must pass as well.
            for (int r = 1; r < table.rowCount(); ++r) {
                // Presents one table row as a document. For Bankplat.bds "<БИК1>" is at index 1
                // and gives column 1, while "<ИНН1>" is not listed, gives -1 and reads as an empty
                // field.
                const auto text = [&](const QString &alias) {
                    const qsizetype c = aliases.indexOf(alias);
                    return c < 0 ? QString() : table.cell(int(c), r).toString();
                };
                const QList<requisites::Finding> findings = requisites::checkDocument(text, known);
                if (!findings.isEmpty())
                    failures.append(file + u": " + requisites::summary(findings));
            }
        }

        const QDir templates(dataDir + u"/Chablons");
        // Every file in the folder is taken, whatever its extension, so a new template is checked
        // without being named here.
        const QStringList names = templates.entryList(QDir::Files);
        // Without a lower limit a folder that is empty or not found would skip the loop and pass.
        QVERIFY(names.size() >= 2);
        for (const QString &name : names) {
            // A new form for each template keeps texts of the previous one out of the check.
            PrintForm form = shippedForm();
            form.ReadTemplate(templates.filePath(name));
            const auto text = [&form](const QString &alias) {
                QString t;
                form.GetBlockText(alias, t);
                return t;
            };
            const QList<requisites::Finding> findings = requisites::checkDocument(text, known);
            if (!findings.isEmpty())
                failures.append(name + u": " + requisites::summary(findings));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    void settingsOfANewFolder()
    {
        const app::SetypContent setyp = app::readSetyp(dataDir + u"/setyp.ini");
        // A new folder has no book yet, so the settings must not name one.
        QCOMPARE(setyp.bookName, QString());
        const workspace::Settings &s = setyp.settings;
        QCOMPARE(s.fonts.size(), 2);
        for (const workspace::Tpolefont &entry : s.fonts) {
            QVERIFY(!entry.caption.isEmpty());
            QVERIFY(!entry.font.family().isEmpty());
            QVERIFY(entry.font.pointSize() > 0);
        }
        QCOMPARE(s.amountFormats.kopeck, 4);
        QCOMPARE(s.amountFormats.rouble, 2);
        QCOMPARE(s.amountFormats.power, 2);
        QCOMPARE(s.digitCount, 6);
        QCOMPARE(s.lineThickness, 1);
        QCOMPARE(s.editorColour, 16776960);
        // The pattern is compared as stored text. In Qt's own date notation "mm" stands for
        // minutes, so it is not a pattern for QDate::toString as it stands.
        QCOMPARE(s.dateFormat, QStringLiteral("dd.mm.yyyy"));
        // The margins are kept as text, so "0" must match exactly; "0,0" would fail.
        QCOMPARE(s.leftMargin, QStringLiteral("0"));
        QCOMPARE(s.topMargin, QStringLiteral("0"));
    }

    void referenceDatabasesHaveCaptionsAndAFreeRow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("editable"); // a user database ends with a free row
        QTest::addColumn<QStringList>("record"); // the first record, where one is shipped
        QTest::newRow("payers") << u"postavchik.bds"_qs
                                << QStringList { u"Плательщик"_qs, u"ИНН"_qs, u"КПП"_qs, u"Сч. N"_qs } << true
                                << QStringList();
        QTest::newRow("recipients") << u"BaseLUSCH.bds"_qs
                                    << QStringList { u"Получатель"_qs, u"ИНН получателя"_qs, u"КПП"_qs,
                                           u"Сч N."_qs }
                                    << true
                                    << QStringList { u"Казначейство России (ФНС России)"_qs, u"7727406020"_qs,
                                           u"770701001"_qs, u"03100643000000018500"_qs };
        QTest::newRow("payer's banks")
            << u"Bankplat.bds"_qs << QStringList { u"Банк плательщика"_qs, u"БИК"_qs, u"Сч.N"_qs } << true
            << QStringList();
        QTest::newRow("recipient's banks")
            << u"Bankpolush.bds"_qs << QStringList { u"Банк получателя"_qs, u"БИК"_qs, u"Сч.N"_qs } << true
            << QStringList { u"ОКЦ № 7 ГУ Банка России по ЦФО//УФК по Тульской области, г Тула"_qs,
                   u"017003983"_qs, u"40102810445370000059"_qs };
        QTest::newRow("purposes") << u"Naznach.bds"_qs << QStringList { u"Назначение платежа"_qs } << true
                                  << QStringList();
        QTest::newRow("taxes") << u"Nalog.bds"_qs << QStringList { u"Код налога"_qs, u"Налог"_qs } << false
                               << QStringList();
    }

    void referenceDatabasesHaveCaptionsAndAFreeRow()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, captions);
        QFETCH(bool, editable);
        QFETCH(QStringList, record);
        const GridTable g = readTable(file);
        // Checked first, since the loop below takes one expected caption for each column of the
        // table.
        QCOMPARE(g.columnCount(), captions.size());
        for (int c = 0; c < g.columnCount(); ++c)
            QCOMPARE(g.cell(c, 0), captions.at(c));
        if (editable) {
            // The shipped records, then one free row.
            const int records = record.isEmpty() ? 0 : 1;
            // Captions, shipped records and the free row: three rows for the recipients, who have
            // one record, and two for the payers, who have none.
            QCOMPARE(g.rowCount(), 2 + records);
            for (int c = 0; c < record.size(); ++c)
                QCOMPARE(g.cell(c, 1), record.at(c));
            QCOMPARE(g.cell(0, 1 + records), QString());
            // What follows applies only to the table of taxes, the one row marked as not editable.
            return;
        }
        // Budget classification codes and their taxes.
        static const QRegularExpression code(QStringLiteral("^[0-9]{20}$"));
        for (int r = 1; r < g.rowCount(); ++r) {
            QVERIFY2(code.match(g.cell(0, r)).hasMatch(), qPrintable(g.cell(0, r).toString()));
            QVERIFY(!g.cell(1, r).isEmpty());
        }
    }

    void bankDirectoryHasFourLinesABank()
    {
        platform::TextReader in(dataDir + u"/BANC3.BAS");
        int banks = 0;
        while (!in.atEnd()) {
            QVERIFY(!in.readLine().isEmpty()); // an empty name would make the reader skip lines
            const QString bik = in.readLine();
            const QString account = in.readLine();
            in.readLine();
            QCOMPARE(bik.size(), 9);
            // The rule below covers accounts starting with 301 only. The treasury account
            // 40102810445370000059 ends in 059 while its БИК 017003983 ends in 983, and it is
            // rightly passed over.
            QCOMPARE(account.size(), 20);
            // The last three digits of a bank's correspondent account are those of its BIK.
            if (account.startsWith(u"301"))
                QCOMPARE(account.right(3), bik.right(3));
            ++banks;
        }
        // A directory without banks would never enter the loop, so a minimum count is required as
        // well.
        QVERIFY(banks >= 10);
    }
};

// Starts a QCoreApplication rather than a GUI application: the tests run without a display, and
// none of them may create a widget.
QTEST_GUILESS_MAIN(TestDefaultData)
#include "tst_defaultdata.moc"
