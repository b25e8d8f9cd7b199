// SPDX-License-Identifier: GPL-3.0-or-later
// The requisite checks against published test vectors, the amount in figures, and the checks of a whole
// document.
#include "requisites/amount.h"
#include "requisites/checks.h"
#include "requisites/documentcheck.h"

#include <QHash>
#include <QTest>

using namespace requisites;
using namespace Qt::StringLiterals;

namespace {

// The order matters only for the names of the data rows, which begin with the enumerator's number:
// "0 7707083893" is an INN row.
enum class Check { Inn, Kpp, Bik, ClientAccount, CorrespondentAccount, Uin, Oktmo, Status, Kbk, Period };

// Gives all the checks one signature so that a single table can drive them. The result is the
// reason for refusing the value, and an empty string means it is accepted. Only the two account
// checks use bik.
QString run(Check check, const QString &value, const QString &bik)
{
    switch (check) {
    case Check::Inn:
        return checkInn(value);
    case Check::Kpp:
        return checkKpp(value);
    case Check::Bik:
        return checkBik(value);
    case Check::ClientAccount:
        return checkClientAccount(value, bik);
    case Check::CorrespondentAccount:
        return checkCorrespondentAccount(value, bik);
    case Check::Uin:
        return checkUin(value);
    case Check::Oktmo:
        return checkOktmo(value);
    case Check::Status:
        return checkPayerStatus(value);
    case Check::Kbk:
        return checkBudgetClassificationCode(value);
    case Check::Period:
        return checkTaxPeriod(value);
    }
    // Reached only by a value without a case above. The empty string reads as "accepted", so a new
    // enumerator needs its own case to be tested at all.
    return {};
}

} // namespace

// Lets the test data table store a Check in a column. It stands outside the unnamed namespace
// because the macro specialises a template of the global namespace.
Q_DECLARE_METATYPE(Check)

class TestRequisites : public QObject {
    Q_OBJECT

private slots:
    // The UIN rows cover each way to a check digit. With weights 1 to 10 repeated,
    // 18810177200000000009 sums to 174, and 174 mod 11 is the final 9. For 18810177000000000079
    // the first remainder is 10, so the weights restart from 3: 229 mod 11 gives 9. For
    // 18810177000000000410 both remainders are 10, and the digit is then 0.
    void vectors_data()
    {
        // The column names and types have to agree with the QFETCH lines in vectors(), which look
        // them up by name at run time.
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("bik");
        QTest::addColumn<bool>("valid");
        struct Row {
            Check check;
            const char16_t *value;
            // Left empty for the checks that do not depend on a bank; for the accounts it is part
            // of what is tested.
            const char16_t *bik;
            bool valid;
        };
        // Some rows differ in ways the eye misses. The letters of 7709AB002 are Latin in the
        // accepted KPP and Cyrillic in the refused one. Account 40702810101300049173 passes at BIK
        // 044525593 and fails at 044525225, because the key covers the bank too. The year decides
        // between 29.02.2024 and 29.02.2023. For an INN, the weighted sum of the first nine digits
        // of 7707083893 is 267, and 267 mod 11 gives the last digit 3; a final 4 is therefore
        // refused.
        const Row rows[] = {
            // INN: public suites of validators and changed digits.
            { Check::Inn, u"7707083893", u"", true },
            { Check::Inn, u"7830002293", u"", true },
            { Check::Inn, u"3664069397", u"", true },
            { Check::Inn, u"500100732259", u"", true },
            { Check::Inn, u"302502032671", u"", true },
            { Check::Inn, u"771002344404", u"", true },
            { Check::Inn, u"7707083894", u"", false },
            { Check::Inn, u"3664069398", u"", false },
            { Check::Inn, u"7713456564", u"", false },
            { Check::Inn, u"500111732259", u"", false },
            { Check::Inn, u"302502032672", u"", false },
            { Check::Inn, u"925507450247", u"", false },
            { Check::Inn, u"770708389", u"", false },
            { Check::Inn, u"36640A9397", u"", false },
            { Check::Inn, u"0", u"", true },
            // What banks refuse although the control sums pass, and a foreign organisation's code.
            { Check::Inn, u"0000000000", u"", false },
            { Check::Inn, u"000000000000", u"", false },
            { Check::Inn, u"0012345673", u"", false },
            { Check::Inn, u"12345", u"", true },
            { Check::Inn, u"1234", u"", false },
            // KPP: Latin capitals in the reason code only.
            { Check::Kpp, u"773601001", u"", true },
            { Check::Kpp, u"616401001", u"", true },
            { Check::Kpp, u"7709AB002", u"", true },
            { Check::Kpp, u"770701001", u"", true },
            { Check::Kpp, u"0", u"", true },
            { Check::Kpp, u"77070838", u"", false },
            { Check::Kpp, u"7709ab002", u"", false },
            { Check::Kpp, u"77A701001", u"", false },
            { Check::Kpp, u"7709АВ002", u"", false },
            { Check::Kpp, u"7736010011", u"", false },
            { Check::Kpp, u"000000000", u"", false },
            // BIK: nine digits, treasury offices included.
            { Check::Bik, u"044525225", u"", true },
            { Check::Bik, u"044525593", u"", true },
            { Check::Bik, u"017003983", u"", true },
            { Check::Bik, u"004525988", u"", true },
            { Check::Bik, u"04452522", u"", false },
            { Check::Bik, u"0445252250", u"", false },
            { Check::Bik, u"04452A901", u"", false },
            // Client accounts with the bank's BIK.
            { Check::ClientAccount, u"40702810738060051258", u"044525225", true },
            { Check::ClientAccount, u"40702810101300049173", u"044525593", true },
            { Check::ClientAccount, u"40602810700000000025", u"049805746", true },
            { Check::ClientAccount, u"40703810438040104602", u"044525225", true },
            { Check::ClientAccount, u"40702810738060051259", u"044525225", false },
            { Check::ClientAccount, u"40702810101300049174", u"044525593", false },
            { Check::ClientAccount, u"40702810101300049173", u"044525225", false },
            { Check::ClientAccount, u"03100643000000018500", u"017003983", true },
            { Check::ClientAccount, u"03100643000000018500", u"004525988", true },
            { Check::ClientAccount, u"03100643000000018500", u"044525225", false },
            { Check::ClientAccount, u"4070281073806005125", u"044525225", false },
            // Correspondent accounts and the single treasury accounts.
            { Check::CorrespondentAccount, u"30101810400000000225", u"044525225", true },
            { Check::CorrespondentAccount, u"30101810200000000593", u"044525593", true },
            { Check::CorrespondentAccount, u"30101810500000000653", u"044030653", true },
            { Check::CorrespondentAccount, u"30101810800000000746", u"049805746", true },
            { Check::CorrespondentAccount, u"40102810445370000059", u"017003983", true },
            { Check::CorrespondentAccount, u"40102810545370000003", u"004525988", true },
            { Check::CorrespondentAccount, u"30101810400000000225", u"044030653", false },
            { Check::CorrespondentAccount, u"30101810400000000226", u"044525225", false },
            { Check::CorrespondentAccount, u"30102810400000000225", u"044525225", false },
            { Check::CorrespondentAccount, u"40702810738060051258", u"044525225", false },
            { Check::CorrespondentAccount, u"3010181040000000022", u"044525225", false },
            // UIN: both passes of the check digit, "0" for none.
            { Check::Uin, u"18209965144380684245", u"", true },
            { Check::Uin, u"18810177200000000009", u"", true },
            { Check::Uin, u"18810177000000000079", u"", true },
            { Check::Uin, u"18810177000000000410", u"", true },
            { Check::Uin, u"3221160120301900014012342", u"", true },
            { Check::Uin, u"0", u"", true },
            { Check::Uin, u"18209965144380684246", u"", false },
            { Check::Uin, u"18810177000000000411", u"", false },
            { Check::Uin, u"00000000000000000000", u"", false },
            { Check::Uin, u"1820996514438068424", u"", false },
            { Check::Uin, u"1820996514438068424a", u"", false },
            // OKTMO.
            { Check::Oktmo, u"45328000", u"", true },
            { Check::Oktmo, u"69701000001", u"", true },
            { Check::Oktmo, u"25600000", u"", true },
            { Check::Oktmo, u"0", u"", true },
            { Check::Oktmo, u"4532800", u"", false },
            { Check::Oktmo, u"453280001", u"", false },
            { Check::Oktmo, u"00000000", u"", false },
            { Check::Oktmo, u"4532800A", u"", false },
            // Tax fields: today's statuses (a code list leaves a blank after the code), 20-digit KBK,
            // periods.
            { Check::Status, u"01 ", u"", true },
            { Check::Status, u"13", u"", true },
            { Check::Status, u"09", u"", false },
            { Check::Status, u"14", u"", false },
            { Check::Kbk, u"18201061201010000510", u"", true },
            { Check::Kbk, u"0", u"", true },
            { Check::Kbk, u"1820106120101000051", u"", false },
            { Check::Kbk, u"00000000000000000000", u"", false },
            { Check::Period, u"МС.03.2026", u"", true },
            { Check::Period, u"КВ.04.2026", u"", true },
            { Check::Period, u"ПЛ.02.2026", u"", true },
            { Check::Period, u"ГД.00.2026", u"", true },
            { Check::Period, u"29.02.2024", u"", true },
            { Check::Period, u"10020000", u"", true },
            { Check::Period, u"0", u"", true },
            { Check::Period, u"МС.13.2026", u"", false },
            { Check::Period, u"КВ.05.2026", u"", false },
            { Check::Period, u"ГД.01.2026", u"", false },
            { Check::Period, u"29.02.2023", u"", false },
            { Check::Period, u"Д3.02.2007", u"", false },
            // What the period composer once offered: no month, years of three or six digits.
            { Check::Period, u"МС.00.2007", u"", false },
            { Check::Period, u"ГД.00.999", u"", false },
            { Check::Period, u"ГД.00.200700", u"", false },
        };
        for (const Row &r : rows) {
            // fromUtf16() without a length reads up to the terminating zero, which the literals in
            // the table have.
            const QString value = QString::fromUtf16(r.value);
            // addRow() formats like printf and cannot take a QString, hence qPrintable(). The
            // values streamed in must follow the order of the addColumn() calls.
            QTest::addRow("%d %s", int(r.check), qPrintable(value))
                << r.check << value << QString::fromUtf16(r.bik) << r.valid;
        }
    }

    void vectors()
    {
        QFETCH(Check, check);
        QFETCH(QString, value);
        QFETCH(QString, bik);
        QFETCH(bool, valid);
        const QString reason = run(check, value, bik);
        // Only acceptance or refusal is compared here, so a value refused for an unexpected reason
        // still passes. The wording is pinned by the document tests further down.
        QCOMPARE(reason.isEmpty(), valid);
    }

    // A field not filled in is no error to any check. The document tests rely on this: they fill a
    // few fields and leave the others empty.
    void emptyValuesPass()
    {
        for (Check c :
            { Check::Inn, Check::Kpp, Check::Bik, Check::ClientAccount, Check::CorrespondentAccount,
                Check::Uin, Check::Oktmo, Check::Status, Check::Kbk, Check::Period })
            QVERIFY(run(c, QString(), QStringLiteral("044525225")).isEmpty());
    }

    // The last three digits of the BIK are put before the account, the digits are weighted 7, 1, 3
    // in turn, and the last digits of the products must sum to a multiple of ten. Without the key,
    // 746 and this account give 59. Key 7 has weight 3 and adds the 1 of 21, making 60.
    void keyDigitFollowsTheSettlementCentreExample()
    {
        // The worked example: the key of 40602810?00000000025 at BIK 049805746 is 7.
        for (int key = 0; key <= 9; ++key) {
            const QString account = u"40602810" + QString::number(key) + u"00000000025";
            // Comparing with key == 7 also proves that the other nine keys fail. Exactly one can
            // fit, since multiplying by 3 gives each key a different last digit.
            QCOMPARE(accountKeyMatches(account, QStringLiteral("049805746"), false), key == 7);
        }
    }

    void documentFindsWrongFieldsWithTheirReasons()
    {
        // Two values are spoiled in their last digit: the INN ends in 4 where 3 is right, and the
        // account in 9 where 8 is right. The other three are valid and must not be reported.
        QHash<QString, QString> doc = {
            { QStringLiteral("<ИНН1>"), QStringLiteral("7707083894") },
            { QStringLiteral("<БИК2>"), QStringLiteral("044525225") },
            { QStringLiteral("<Сч.N5>"), QStringLiteral("40702810738060051259") },
            { QStringLiteral("<Сч.N4>"), QStringLiteral("30101810400000000225") },
            { QStringLiteral("<ИНН2>"), QStringLiteral("7707083893") },
        };
        // The document is read through a function from alias to text. QHash::value() returns an
        // empty string for an alias it does not hold, so the fields left out count as not filled
        // in.
        const QList<Finding> findings = checkDocument([&doc](const QString &a) { return doc.value(a); });
        QCOMPARE(findings.size(), 2);
        // The order is part of the result. It cannot come from the QHash, which has no fixed order
        // and is only asked for single aliases.
        QCOMPARE(findings.at(0).alias, QStringLiteral("<ИНН1>"));
        QCOMPARE(findings.at(0).reason, QStringLiteral("Неверное контрольное число ИНН"));
        QCOMPARE(findings.at(1).alias, QStringLiteral("<Сч.N5>"));
        QCOMPARE(findings.at(1).reason, QStringLiteral("Ключ счета не сходится с БИК"));
        // The summary puts a readable field name in place of the alias and joins the findings with
        // "; " in their own order.
        QCOMPARE(summary(findings),
            QStringLiteral("ИНН плательщика: Неверное контрольное число ИНН; "
                           "Счет получателя: Ключ счета не сходится с БИК"));
    }

    void singleTaxPaymentRules()
    {
        // A payment that passes as a whole, so that each finding below comes from the two changes
        // made later. The blank after "01" is intended: the status is accepted with it.
        QHash<QString, QString> doc = {
            { QStringLiteral("<БИК2>"), QStringLiteral("017003983") },
            { QStringLiteral("<Сч.N4>"), QStringLiteral("40102810445370000059") },
            { QStringLiteral("<Сч.N5>"), QStringLiteral("03100643000000018500") },
            { QStringLiteral("<ИНН2>"), QStringLiteral("7727406020") },
            { QStringLiteral("<КПП2>"), QStringLiteral("770701001") },
            { QStringLiteral("<210>"), QStringLiteral("01 ") },
            { QStringLiteral("<45>"), QStringLiteral("18201061201010000510") },
            { QStringLiteral("<30>"), QStringLiteral("0") },
            { QStringLiteral("<10>"), QStringLiteral("0") },
            { QStringLiteral("<25>"), QStringLiteral("0") },
            { QStringLiteral("<35>"), QStringLiteral("0") },
            { QStringLiteral("<252>"), QStringLiteral("0") },
            { QStringLiteral("<Код>"), QStringLiteral("0") },
        };
        // Captures doc by reference, so each call sees the fields as they are at that moment. A
        // copy would miss the changes below.
        auto check = [&doc] { return checkDocument([&doc](const QString &a) { return doc.value(a); }); };
        QVERIFY(check().isEmpty());

        doc[QStringLiteral("<210>")] = QStringLiteral("08");
        // The same period is accepted by checkTaxPeriod() in the vectors. Its finding here comes
        // from the rules for the whole payment, not from its form.
        doc[QStringLiteral("<25>")] = QStringLiteral("МС.03.2026");
        const QList<Finding> findings = check();
        QCOMPARE(findings.size(), 2);
        QCOMPARE(findings.at(0).alias, QStringLiteral("<210>"));
        QCOMPARE(findings.at(1).alias, QStringLiteral("<25>"));
        QCOMPARE(findings.at(1).reason, QStringLiteral("В едином налоговом платеже здесь пишется «0»"));
    }

    // A treasury account (03…) lies at a treasury office, whose bank account is the single treasury
    // account 40102…; on either side of the payment.
    void treasuryAccountsNeedTheTreasurysBank_data()
    {
        // All rows share the account 03100643000000018500 and vary only the bank. The third column
        // holds the expected findings in the form the test builds: label, reason, joined by "; ".
        QTest::addColumn<QString>("bik");
        QTest::addColumn<QString>("correspondent");
        QTest::addColumn<QString>("reasons");
        QTest::newRow("treasury office") << u"017003983"_s << u"40102810445370000059"_s << QString();
        QTest::newRow("bank's BIK and account")
            << u"044525225"_s << u"30101810400000000225"_s
            << u"Счет: Казначейский счет (03…) открыт в казначействе, а этот БИК — не казначейства"_s;
        // The correspondent account ends in 983 like the BIK, as a bank's own account should, so
        // the two match each other. Only the treasury account makes it wrong, and the finding
        // falls on the correspondent account alone.
        QTest::newRow("treasury's BIK, bank's account")
            << u"017003983"_s << u"30101810300000000983"_s
            << u"Корр. счет: При казначейском счете (03…) корр. счет банка — единый казначейский счет 40102…"_s;
    }

    void treasuryAccountsNeedTheTreasurysBank()
    {
        QFETCH(QString, bik);
        QFETCH(QString, correspondent);
        QFETCH(QString, reasons);
        // The aliases of one side of the payment; the values are the same for both.
        struct Side {
            QString bik, correspondent, account;
        };
        // The same bank and account go first to the payer's fields and then to the payee's, with
        // equal findings expected. The spelling of the aliases counts, as QHash compares case:
        // <СЧ.N2> has a capital Ч and <Сч.N4> does not.
        for (const Side &side : { Side { u"<БИК1>"_s, u"<СЧ.N2>"_s, u"<Сч.N1>"_s },
                 Side { u"<БИК2>"_s, u"<Сч.N4>"_s, u"<Сч.N5>"_s } }) {
            // Only one side is filled in each time, so every finding belongs to the side under
            // test.
            const QHash<QString, QString> doc = { { side.bik, bik }, { side.correspondent, correspondent },
                { side.account, u"03100643000000018500"_s } };
            QStringList found;
            // A finding on a field other than the account gets the second label. An unexpected one
            // therefore still enters the joined text and fails the comparison.
            for (const Finding &f : checkDocument([&doc](const QString &a) { return doc.value(a); }))
                found.append((f.alias == side.account ? u"Счет: "_s : u"Корр. счет: "_s) + f.reason);
            QCOMPARE(found.join(u"; "), reasons);
        }
    }

    // The amount however a user types it or the editor keeps it; std::nullopt where it does not read.
    void amountInFigures_data()
    {
        QTest::addColumn<QString>("figures");
        QTest::addColumn<qint64>("kopecks");
        // Stands for std::nullopt in the table. It cannot be mistaken for an amount, because a
        // leading dash is the separator before the kopecks and not a minus: "-50" is 50 kopecks.
        const qint64 unreadable = -1;
        QTest::newRow("dash") << u"1234567-89"_s << qint64(123456789);
        QTest::newRow("whole roubles") << u"123="_s << qint64(12300);
        QTest::newRow("digits only") << u"85000"_s << qint64(8500000);
        QTest::newRow("comma") << u"10000,00"_s << qint64(1000000);
        QTest::newRow("point") << u"10000.00"_s << qint64(1000000);
        // A single digit after the separator counts tens of kopecks: "123,4" is 123 roubles 40,
        // not 4.
        QTest::newRow("one kopeck digit") << u"123,4"_s << qint64(12340);
        QTest::newRow("blank groups") << u"10 000,00"_s << qint64(1000000);
        QTest::newRow("no-break space groups") << u"1\u00A0250\u00A0320-50"_s << qint64(125032050);
        QTest::newRow("narrow no-break space") << u"10\u202F000.5"_s << qint64(1000050);
        QTest::newRow("groups, whole roubles") << u" 10 000= "_s << qint64(1000000);
        QTest::newRow("below one rouble, as kept") << u"-50"_s << qint64(50);
        QTest::newRow("zero") << u"0="_s << qint64(0);
        QTest::newRow("letters") << u"abc"_s << unreadable;
        QTest::newRow("empty") << QString() << unreadable;
        // Blanks are accepted only singly and before groups of exactly three digits, so a slip in
        // typing is refused instead of being read as another amount.
        QTest::newRow("group of four") << u"1 0000,00"_s << unreadable;
        QTest::newRow("group of two") << u"10 00"_s << unreadable;
        QTest::newRow("two blanks") << u"10  000"_s << unreadable;
        QTest::newRow("two separators") << u"1,000.50"_s << unreadable;
        QTest::newRow("three kopeck digits") << u"5,555"_s << unreadable;
        QTest::newRow("exponent") << u"1E3"_s << unreadable;
        QTest::newRow("sign") << u"+5"_s << unreadable;
        QTest::newRow("equals inside") << u"12=34"_s << unreadable;
        QTest::newRow("no digits") << u"-"_s << unreadable;
        // Fifteen digits of roubles with two of kopecks make a seventeen-digit number, well within
        // qint64. One more digit of roubles is refused.
        QTest::newRow("fifteen rouble digits") << u"123 456 789 012 345-67"_s << qint64(12345678901234567);
        QTest::newRow("sixteen rouble digits") << u"1234567890123456="_s << unreadable;
    }

    void amountInFigures()
    {
        QFETCH(QString, figures);
        QFETCH(qint64, kopecks);
        const std::optional<qint64> read = amountInKopecks(figures);
        // value_or(-1) turns an unreadable amount into the marker used by the table.
        QCOMPARE(read.value_or(-1), kopecks);
        // A text that is not empty is marked exactly when it does not read.
        QCOMPARE(checkAmount(figures).isEmpty(), read.has_value() || figures.isEmpty());
        // With the amount as the only field filled in, the document has a finding exactly when
        // checkAmount() has a reason. The empty text is the exception to reading: it gives no
        // amount, yet neither check marks it.
        QHash<QString, QString> doc = { { QStringLiteral("<Сумма1>"), figures } };
        const QList<Finding> findings = checkDocument([&doc](const QString &a) { return doc.value(a); });
        QCOMPARE(findings.isEmpty(), read.has_value() || figures.isEmpty());
    }

    void amountWithoutGroupsAndAsMoney()
    {
        // Only the blanks go. The separator and the kopecks stay as typed, so "-5" is not filled
        // up to "-50".
        QCOMPARE(withoutDigitGroups(u"10 000,00"_s), u"10000,00"_s);
        QCOMPARE(withoutDigitGroups(u"1\u00A0000\u00A0000-5"_s), u"1000000-5"_s);
        // A text that does not read keeps its blanks, so the user sees what was typed.
        QCOMPARE(withoutDigitGroups(u"1 0000"_s), u"1 0000"_s);
        // The argument is in kopecks: 8500000 is 85000 roubles. The groups are parted by no-break
        // spaces, which keep an amount from breaking across lines.
        QCOMPARE(moneyText(8500000), u"85\u00A0000,00"_s);
        QCOMPARE(moneyText(25032000), u"250\u00A0320,00"_s);
        QCOMPARE(moneyText(123456789), u"1\u00A0234\u00A0567,89"_s);
        // Below one rouble a zero is written before the comma, and the kopecks always take two
        // digits.
        QCOMPARE(moneyText(5), u"0,05"_s);
        QCOMPARE(moneyText(99900), u"999,00"_s);
    }

    // Both BIKs pass the check of their form, as the vectors show. The finding depends only on the
    // second function given to checkDocument(), which tells whether a BIK is known; the other
    // tests leave it out and get no such finding.
    void bikMissingFromTheDirectoryIsAWarningOfItsOwn()
    {
        const QHash<QString, QString> doc = { { QStringLiteral("<БИК1>"), QStringLiteral("044525225") },
            { QStringLiteral("<БИК2>"), QStringLiteral("044525593") } };
        const QList<Finding> findings = checkDocument([&doc](const QString &a) { return doc.value(a); },
            [](const QString &bik) { return bik == u"044525225"; });
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.at(0).alias, QStringLiteral("<БИК2>"));
        QCOMPARE(findings.at(0).reason, QStringLiteral("БИК не найден в справочнике банков"));
    }
};

// Nothing here draws or uses fonts, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestRequisites)
#include "tst_requisites.moc"
