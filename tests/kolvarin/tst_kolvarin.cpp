// SPDX-License-Identifier: GPL-3.0-or-later
// Kolvarin through its C export, as a caller sees it: the Windows-1251 result decoded and compared.
#include "kolvarin/kolvarin.h"
#include "platform/cp1251.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Calls kolvarin with an amount and three format numbers and compares the decoded text with the
// expected one. The data functions share five columns through addColumns and addRow, and several
// slots only forward to conversion(), which fetches the row of the slot that is running. Calls go
// through words(), which first fills the buffer with this mark so that a missing terminator or a
// stray write turns into a readable text; only the test of the raw bytes calls the export
// directly.
constexpr char kUnwritten = '\x7f';

// The result decoded; a buffer without terminator or written past it shows as a marker text.
QString words(double amount, int kopeckFormat, int roubleFormat, int powerFormat)
{
    char dest[1000];
    // The whole buffer is marked, so bytes the call leaves alone can be recognised: after a text
    // of 11 bytes and its terminator, bytes 12 to 999 must still hold the mark.
    std::memset(dest, kUnwritten, sizeof dest);
    kolvarin(amount, kopeckFormat, roubleFormat, powerFormat, dest);
    // The search is bounded by the buffer; strlen would read past its end if no terminator had
    // been written.
    const auto *end = static_cast<const char *>(std::memchr(dest, 0, sizeof dest));
    // Problems are returned as texts because QCOMPARE cannot be used in a function that returns a
    // value. The caller's comparison then fails and prints the marker.
    if (end == nullptr)
        return u"<no terminator>"_s;
    for (const char *p = end + 1; p < dest + sizeof dest; ++p) {
        if (*p != kUnwritten)
            return u"<written past the terminator>"_s;
    }
    return platform::cp1251::decode(QByteArrayView(dest, end - dest));
}

// The columns must stand in the order in which addRow streams its values, since Qt Test assigns
// them by position.
void addColumns()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("kopeckFormat");
    QTest::addColumn<int>("roubleFormat");
    QTest::addColumn<int>("powerFormat");
    QTest::addColumn<QString>("expected");
}

void addRow(double amount, int kopeckFormat, int roubleFormat, int powerFormat, const QString &expected)
{
    // Seventeen significant digits tell any two doubles apart and show the value really stored:
    // 0.29 is named 0.28999999999999998.
    QTest::addRow("%.17g %d,%d,%d", amount, kopeckFormat, roubleFormat, powerFormat)
        << amount << kopeckFormat << roubleFormat << powerFormat << expected;
}

// The form of a unit after a number: "1" form, "2-4" form or "many".
QString formAfter(int n, const QString &one, const QString &few, const QString &many)
{
    const int units = n % 10;
    // The first test looks at the tens digit, because 11 to 19 take "many" whatever their last
    // digit. 12 has tens digit 1 and gives many; 21 has tens digit 2 and unit 1 and gives one; 304
    // has tens digit 0 and unit 4 and gives few.
    if (n % 100 / 10 == 1 || units == 0 || units > 4)
        return many;
    return units == 1 ? one : few;
}

// Index i holds the word for i + 1, in the masculine form that roubles need; zero has no entry.
const QStringList kUnits { u"один"_s, u"два"_s, u"три"_s, u"четыре"_s, u"пять"_s, u"шесть"_s, u"семь"_s,
    u"восемь"_s, u"девять"_s };
// Index i holds 11 + i. Ten is not here but first in kTens, where index i holds 10 * (i + 1).
const QStringList kTeens { u"одиннадцать"_s, u"двенадцать"_s, u"тринадцать"_s, u"четырнадцать"_s,
    u"пятнадцать"_s, u"шестнадцать"_s, u"семнадцать"_s, u"восемнадцать"_s, u"девятнадцать"_s };
const QStringList kTens { u"десять"_s, u"двадцать"_s, u"тридцать"_s, u"сорок"_s, u"пятьдесят"_s,
    u"шестьдесят"_s, u"семьдесят"_s, u"восемьдесят"_s, u"девяносто"_s };
const QStringList kHundreds { u"сто"_s, u"двести"_s, u"триста"_s, u"четыреста"_s, u"пятьсот"_s, u"шестьсот"_s,
    u"семьсот"_s, u"восемьсот"_s, u"девятьсот"_s };

QString roubles(int n)
{
    return formAfter(n, u"рубль"_s, u"рубля"_s, u"рублей"_s);
}

} // namespace

class TestKolvarin : public QObject {
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void numerals_data();
    // Qt Test pairs a slot with the function of the same name plus _data, so the forwarding slots
    // run one test body over different tables.
    void numerals() { conversion(); }
    void powers_data();
    void powers() { conversion(); }
    void formats_data();
    void formats() { conversion(); }
    void floatingPoint_data();
    void floatingPoint() { conversion(); }
    void unspellable_data();
    void unspellable();
    void writesWindows1251();
    void reentrant();
};

void TestKolvarin::conversion_data()
{
    addColumns();
    const QString big = u"девять миллионов восемьсот семьдесят шесть тысяч пятьсот сорок три "_s;
    // Kopeck format 4 writes two digits and the full word, which still follows the number: 21
    // takes the singular.
    addRow(9876543.21, 4, 2, 2, big + u"рубля 21 копейка"_s);
    addRow(9876543.21, 1, 1, 1,
        u"девять млн. восемьсот семьдесят шесть тыс. пятьсот сорок три руб. двадцать одна коп."_s);
    addRow(9876543.21, 2, 2, 2, big + u"рубля двадцать одна копейка"_s);
    // Roubles are masculine and kopecks feminine, so the numeral for one differs within the same
    // text.
    addRow(21.01, 2, 2, 2, u"двадцать один рубль одна копейка"_s);
    addRow(22.22, 2, 2, 2, u"двадцать два рубля двадцать две копейки"_s);
    // A number that ends in a power takes the "many" form of the rouble, whatever the count of
    // thousands.
    addRow(2000, 4, 2, 2, u"две тысячи рублей 00 копеек"_s);
    addRow(1001001, 4, 2, 2, u"один миллион одна тысяча один рубль 00 копеек"_s);
    addRow(1000, 4, 1, 1, u"одна тыс. руб. 00 копеек"_s);
    addRow(112.11, 4, 2, 2, u"сто двенадцать рублей 11 копеек"_s);
    addRow(10.05, 2, 2, 2, u"десять рублей пять копеек"_s);
    addRow(1, 2, 2, 2, u"один рубль ноль копеек"_s);
    addRow(0, 4, 2, 2, u"ноль рублей 00 копеек"_s);
    addRow(0, 0, 0, 1, u"ноль"_s);
    // Without whole roubles but with kopecks the rouble numeral is left out and the text begins
    // with the unit. An amount of zero, as two rows above, does get its numeral.
    addRow(0.5, 4, 2, 2, u"рублей 50 копеек"_s);
    addRow(40, 3, 1, 1, u"сорок руб. 00 коп."_s);
    addRow(12.12, 4, 0, 2, u"двенадцать 12 копеек"_s);
    addRow(5, 0, 2, 2, u"пять рублей "_s);
    // A negative amount is spelled by its absolute value, in parentheses.
    addRow(-15.5, 4, 2, 2, u"(пятнадцать рублей 50 копеек)"_s);
    // This amount does not fit a signed 32-bit integer.
    addRow(3000000000, 4, 2, 2, u"три миллиарда рублей 00 копеек"_s);
    addRow(5.12, 2, 2, 2, u"пять рублей двенадцать копеек"_s);
}

void TestKolvarin::conversion()
{
    QFETCH(double, amount);
    QFETCH(int, kopeckFormat);
    QFETCH(int, roubleFormat);
    QFETCH(int, powerFormat);
    QFETCH(QString, expected);
    QCOMPARE(words(amount, kopeckFormat, roubleFormat, powerFormat), expected);
}

// Units, teens, tens and hundreds as roubles, then compounds; kopeck format 0 leaves the trailing space.
void TestKolvarin::numerals_data()
{
    addColumns();
    for (int i = 0; i < 9; ++i) {
        const int digit = i + 1;
        // Only the units need roubles() to choose the form; teens, tens and hundreds take "many"
        // throughout. For i = 0 the four amounts are 1, 11, 10 and 100.
        addRow(digit, 0, 2, 2, kUnits[i] + u' ' + roubles(digit) + u' ');
        addRow(10 + digit, 0, 2, 2, kTeens[i] + u" рублей "_s);
        addRow(10 * digit, 0, 2, 2, kTens[i] + u" рублей "_s);
        addRow(100 * digit, 0, 2, 2, kHundreds[i] + u" рублей "_s);
    }
    addRow(101, 0, 2, 2, u"сто один рубль "_s);
    addRow(110, 0, 2, 2, u"сто десять рублей "_s);
    addRow(111, 0, 2, 2, u"сто одиннадцать рублей "_s);
    addRow(222, 0, 2, 2, u"двести двадцать два рубля "_s);
    addRow(999, 0, 2, 2, u"девятьсот девяносто девять рублей "_s);
    addRow(2002, 0, 2, 2, u"две тысячи два рубля "_s);
    // Both genders occur in one number: the 21 before the thousand is feminine, the 21 before the
    // rouble masculine.
    addRow(21021, 0, 2, 2, u"двадцать одна тысяча двадцать один рубль "_s);
}

// Every power in every power format, with counts that take each unit form.
void TestKolvarin::powers_data()
{
    addColumns();
    struct Power {
        double scale;
        bool feminine;
        QString shortForm, one, few, many;
    };
    const Power powers[] = {
        { 1e3, true, u"тыс."_s, u"тысяча"_s, u"тысячи"_s, u"тысяч"_s },
        { 1e6, false, u"млн."_s, u"миллион"_s, u"миллиона"_s, u"миллионов"_s },
        { 1e9, false, u"млрд."_s, u"миллиард"_s, u"миллиарда"_s, u"миллиардов"_s },
        { 1e12, false, u"трлн."_s, u"триллион"_s, u"триллиона"_s, u"триллионов"_s },
    };
    struct Count {
        int n;
        QString masculine, feminine;
    };
    // 1 and 21 take the first form, 2 and 304 the second, 5 and 12 the third.
    const Count counts[] = {
        { 1, u"один"_s, u"одна"_s },
        { 2, u"два"_s, u"две"_s },
        { 5, u"пять"_s, u"пять"_s },
        { 12, u"двенадцать"_s, u"двенадцать"_s },
        { 21, u"двадцать один"_s, u"двадцать одна"_s },
        { 304, u"триста четыре"_s, u"триста четыре"_s },
    };
    for (const Power &power : powers) {
        for (const Count &count : counts) {
            const QString numeral = power.feminine ? count.feminine : count.masculine;
            // The products are whole numbers that a double holds exactly. The largest, 304 *
            // 10^12, stays below the 10^15 that unspellable() expects to be refused.
            const double amount = count.n * power.scale;
            // With kopeck format 0, no space follows the rouble word when the number ends in a
            // power, unlike the trailing space in numerals_data.
            addRow(amount, 0, 2, 1, numeral + u' ' + power.shortForm + u" рублей"_s);
            addRow(amount, 0, 2, 2,
                numeral + u' ' + formAfter(count.n, power.one, power.few, power.many) + u" рублей"_s);
            // A power format other than 1 and 2 drops the word but keeps the spaces on both sides
            // of it, hence the double space.
            for (int noWord : { 0, 3, -1 })
                addRow(amount, 0, 2, noWord, numeral + u"  рублей"_s);
        }
    }
}

// Rouble formats (with the zero texts) and kopeck formats, in range and out of it.
void TestKolvarin::formats_data()
{
    addColumns();
    addRow(0, 0, 0, 2, u"ноль"_s);
    addRow(0, 0, 1, 2, u"ноль руб."_s);
    addRow(0, 0, 2, 2, u"ноль рублей"_s);
    // An unknown rouble format drops the zero numeral too, so nothing is left. For a nonzero
    // amount such as 3 or 5000, formats 0 and 3 give the same text.
    addRow(0, 0, 3, 2, QString());
    addRow(0, 4, -1, 2, u" 00 копеек"_s);
    addRow(3, 4, 1, 2, u"три руб. 00 копеек"_s);
    addRow(3, 0, 0, 2, u"три  "_s);
    addRow(3, 0, 3, 2, u"три  "_s);
    addRow(3, 4, 3, 2, u"три 00 копеек"_s);
    addRow(5000, 0, 1, 2, u"пять тысяч руб."_s);
    addRow(5000, 0, 0, 2, u"пять тысяч "_s);
    addRow(5000, 0, 3, 2, u"пять тысяч "_s);
    addRow(0.5, 4, 1, 2, u"руб. 50 копеек"_s);
    addRow(0.5, 4, 0, 2, u" 50 копеек"_s);

    struct Kopecks {
        double amount;
        // withoutKopecks is kept apart from roubles because the trailing space depends on the
        // numeral: 5.12 leaves one after the rouble word, 0.05 does not.
        QString withoutKopecks, roubles, inWords, digits, fullForm;
    };
    const Kopecks cases[] = {
        { 5.12, u"пять рублей "_s, u"пять рублей"_s, u"двенадцать"_s, u"12"_s, u"копеек"_s },
        { 1.01, u"один рубль "_s, u"один рубль"_s, u"одна"_s, u"01"_s, u"копейка"_s },
        { 3.22, u"три рубля "_s, u"три рубля"_s, u"двадцать две"_s, u"22"_s, u"копейки"_s },
        { 7.0, u"семь рублей "_s, u"семь рублей"_s, u"ноль"_s, u"00"_s, u"копеек"_s },
        { 0.05, u"рублей"_s, u"рублей"_s, u"пять"_s, u"05"_s, u"копеек"_s },
    };
    // Formats 1 and 2 spell the kopecks and 3 and 4 write digits; 1 and 3 abbreviate the unit, 2
    // and 4 write it in full. Format -1 acts like 0, while 5 leaves two spaces where number and
    // unit would stand.
    for (const Kopecks &c : cases) {
        addRow(c.amount, 0, 2, 2, c.withoutKopecks);
        addRow(c.amount, -1, 2, 2, c.withoutKopecks);
        addRow(c.amount, 1, 2, 2, c.roubles + u' ' + c.inWords + u" коп."_s);
        addRow(c.amount, 2, 2, 2, c.roubles + u' ' + c.inWords + u' ' + c.fullForm);
        addRow(c.amount, 3, 2, 2, c.roubles + u' ' + c.digits + u" коп."_s);
        addRow(c.amount, 4, 2, 2, c.roubles + u' ' + c.digits + u' ' + c.fullForm);
        addRow(c.amount, 5, 2, 2, c.roubles + u"  "_s);
    }
}

// Binary values near a kopeck, halves to even, and fractions that round to 100 kopecks.
void TestKolvarin::floatingPoint_data()
{
    addColumns();
    addRow(1234567890123.45, 4, 2, 2,
        u"один триллион двести тридцать четыре миллиарда пятьсот шестьдесят семь миллионов восемьсот "
        "девяносто тысяч сто двадцать три рубля 45 копеек"_s);
    addRow(2147483648.5, 4, 2, 2,
        u"два миллиарда сто сорок семь миллионов четыреста восемьдесят три тысячи шестьсот сорок "
        "восемь рублей 50 копеек"_s);
    // The fraction rounds to 100 kopecks, which are written as 00 without raising the roubles;
    // likewise 1.995 stays at one rouble.
    addRow(0.995, 4, 2, 2, u"рублей 00 копеек"_s);
    addRow(0.995, 2, 2, 2, u"рублей ноль копеек"_s);
    addRow(1.995, 4, 2, 2, u"один рубль 00 копеек"_s);
    addRow(0.994, 4, 2, 2, u"рублей 99 копеек"_s);
    // 0.125 and 0.375 are exact in binary, so these are true halves: 12.5 goes to 12 and 37.5 to
    // 38.
    addRow(0.125, 4, 2, 2, u"рублей 12 копеек"_s);
    addRow(0.375, 4, 2, 2, u"рублей 38 копеек"_s);
    // The stored value lies just below 0.29, so cutting off the fraction instead of rounding would
    // give 28.
    addRow(0.29, 4, 2, 2, u"рублей 29 копеек"_s);
    addRow(1.15, 4, 2, 2, u"один рубль 15 копеек"_s);
    // Negative zero equals zero and gets no parentheses.
    addRow(-0.0, 4, 2, 2, u"ноль рублей 00 копеек"_s);
    addRow(-0.01, 2, 2, 2, u"(рублей одна копейка)"_s);
    // Tiny but not zero, so the numeral for zero is not written although the kopecks are 00.
    addRow(1e-300, 4, 2, 2, u"рублей 00 копеек"_s);
    // The largest double below 10^15, where neighbours are 0.125 apart. Its 87.5 kopecks round to
    // the even 88.
    addRow(999999999999999.875, 4, 2, 2,
        u"девятьсот девяносто девять триллионов девятьсот девяносто девять миллиардов девятьсот "
        "девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять "
        "рублей 88 копеек"_s);
}

void TestKolvarin::unspellable_data()
{
    QTest::addColumn<double>("amount");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("10^15") << 1e15;
    QTest::newRow("-10^15") << -1e15;
    QTest::newRow("max") << std::numeric_limits<double>::max();
    QTest::newRow("+inf") << inf;
    QTest::newRow("-inf") << -inf;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("-nan") << -std::numeric_limits<double>::quiet_NaN();
}

void TestKolvarin::unspellable()
{
    QFETCH(double, amount);
    // Even a refused amount must leave a terminated string; without the terminator words() would
    // return its marker instead of an empty text.
    for (int format = 0; format <= 4; ++format)
        QCOMPARE(words(amount, format, 2, 2), QString());
}

void TestKolvarin::writesWindows1251()
{
    char dest[1000];
    // Compared as bytes without decoding, so a mistake shared by encoder and decoder cannot cancel
    // itself out.
    kolvarin(0, 0, 2, 2, dest);
    QCOMPARE(QByteArray(dest), QByteArray("\xED\xEE\xEB\xFC \xF0\xF3\xE1\xEB\xE5\xE9"));
}

// Threads converting at once get the same texts as one thread alone.
void TestKolvarin::reentrant()
{
    std::vector<double> amounts;
    std::vector<QString> expected;
    for (int i = 0; i < 2000; ++i) {
        amounts.push_back(i * 7919.37 + i / 100.0);
        // The remainders run through all 30 combinations of five kopeck, three rouble and two
        // power formats. These texts are finished before any thread starts.
        expected.push_back(words(amounts.back(), i % 5, i % 3, 1 + i % 2));
    }
    // Each thread counts in its own element of a vector that is not resized, so no lock is needed.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs; the
        // vectors outlive the threads.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 5; ++round) {
                for (int i = 0; i < 2000; ++i) {
                    if (words(amounts[i], i % 5, i % 3, 1 + i % 2) != expected[i])
                        ++mismatches[t];
                }
            }
        });
    }
    // Joining makes the counts safe to read, and destroying a thread that is still joinable would
    // end the program.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(mismatches, std::vector<int>(4, 0));
}

QTEST_GUILESS_MAIN(TestKolvarin)
#include "tst_kolvarin.moc"
