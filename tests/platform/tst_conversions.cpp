// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point and date conversions, date patterns and the list index error.
#include "platform/dateconvert.h"
#include "platform/datetimeformat.h"
#include "platform/floatconvert.h"
#include "platform/locale.h"
#include "platform/runtimeerror.h"
#include "tests/errorof.h"

#include <QTest>

#include <limits>

using namespace platform;

namespace {

// Checks the conversions between text and numbers or dates, in both directions, and the error for
// a list index out of range. Each data slot feeds its rows one by one to the test slot of the same
// name. Separators, locale and, where a year may be missing, today's date are handed in as
// arguments, so the expected texts can be written out literally. Refused input is checked by the
// exact text of the error, which errorOf returns. The Russian locale built here serves the tests
// of date patterns and of dateToStr.
Locale russian()
{
    return Locale::fromQLocale(QLocale(QLocale::Russian, QLocale::Russia));
}

} // namespace

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void strToFloat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("valid");
        const QChar comma(u','), point(u'.');
        QTest::newRow("comma") << u"123,45"_qs << comma << 123.45 << true;
        QTest::newRow("point") << u"123.45"_qs << point << 123.45 << true;
        QTest::newRow("point under comma") << u"123.45"_qs << comma << 0.0 << false;
        QTest::newRow("comma under point") << u"123,45"_qs << point << 0.0 << false;
        QTest::newRow("blanks around") << u"  -7,5  "_qs << comma << -7.5 << true;
        QTest::newRow("plus") << u"+2"_qs << comma << 2.0 << true;
        QTest::newRow("no integer part") << u",5"_qs << comma << 0.5 << true;
        QTest::newRow("no fraction") << u"5,"_qs << comma << 5.0 << true;
        QTest::newRow("exponent") << u"1,5E3"_qs << comma << 1500.0 << true;
        QTest::newRow("negative exponent") << u"25e-1"_qs << comma << 2.5 << true;
        QTest::newRow("exponent without digits") << u"1E"_qs << comma << 0.0 << false;
        QTest::newRow("empty") << QString() << comma << 0.0 << false;
        QTest::newRow("blanks only") << u"   "_qs << comma << 0.0 << false;
        QTest::newRow("separator only") << u","_qs << comma << 0.0 << false;
        QTest::newRow("sign only") << u"-"_qs << comma << 0.0 << false;
        QTest::newRow("inner blank") << u"1 000"_qs << comma << 0.0 << false;
        QTest::newRow("two separators") << u"1,2,3"_qs << comma << 0.0 << false;
        QTest::newRow("letters") << u"abc"_qs << comma << 0.0 << false;
        QTest::newRow("blank after sign") << u"- 5"_qs << comma << 0.0 << false;
        QTest::newRow("overflow") << u"1E400"_qs << comma << 0.0 << false;
        // Too small for a double, whose least positive value is about 4.9E-324, yet accepted as
        // zero, while the overflow in the row before is an error.
        QTest::newRow("underflow") << u"1E-400"_qs << comma << 0.0 << true;
        // The value is -5E-3992: far below a double but still within the range of 80-bit extended
        // precision, so it counts as zero and not as an error.
        QTest::newRow("underflow of a fraction") << u"-0,05E-3990"_qs << comma << 0.0 << true;
        // Extended precision ends near 1E-4951, so this one is refused instead of becoming zero.
        QTest::newRow("below extended precision") << u"1E-5000"_qs << comma << 0.0 << false;
        // Must not be flushed to zero: the comparison is relative, so 0 would not pass for 2E-310.
        QTest::newRow("denormal") << u"2E-310"_qs << comma << 2e-310 << true;
        // A one and 400 zeros overflow without any exponent in the text, so the range check cannot
        // rest on the exponent alone.
        QTest::newRow("many digits overflow") << (u"1"_qs + QString(400, u'0')) << comma << 0.0 << false;
    }
    void strToFloat()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(double, value);
        QFETCH(bool, valid);
        if (valid) {
            // The qualification is needed: inside the class the plain name finds this slot, which
            // hides the function under test. The other slots named after their function do the
            // same.
            QCOMPARE(platform::strToFloat(text, separator), value);
        } else {
            // The message quotes the text as it was given, blanks included. The value column plays
            // no part in these rows.
            QCOMPARE(errorOf([&] { platform::strToFloat(text, separator); }),
                u"'"_qs + text + u"' is not a valid floating point value"_qs);
        }
    }

    void floatToStr_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << u"0"_qs;
        QTest::newRow("negative zero") << -0.0 << u"0"_qs;
        QTest::newRow("integer") << 100.0 << u"100"_qs;
        QTest::newRow("fraction") << 12.5 << u"12,5"_qs;
        QTest::newRow("negative") << -0.25 << u"-0,25"_qs;
        // The sum is stored as 0.30000000000000004; cut to 15 significant digits it reads 0,3.
        QTest::newRow("binary noise") << 0.1 + 0.2 << u"0,3"_qs;
        QTest::newRow("15 digits") << 123456789012345.0 << u"123456789012345"_qs;
        // Sixteen integer digits no longer fit the 15 shown: the last 6 rounds the 5 before it up
        // to 6, and the number changes to exponent form.
        QTest::newRow("16 digits") << 1234567890123456.0 << u"1,23456789012346E15"_qs;
        // The form depends on the size and not on the digits needed: 1E15 has 16 integer digits,
        // so it gets an exponent although one digit says it all.
        QTest::newRow("1E15") << 1e15 << u"1E15"_qs;
        QTest::newRow("small fixed") << 0.0001 << u"0,0001"_qs;
        // The fixed form ends between 0.0001 and 0.00001. The exponent is written without padding
        // zeros.
        QTest::newRow("small exponent") << 0.00001 << u"1E-5"_qs;
        QTest::newRow("exponent with fraction") << -1.5e-7 << u"-1,5E-7"_qs;
        QTest::newRow("third") << 1.0 / 3 << u"0,333333333333333"_qs;
        QTest::newRow("two thirds rounds") << 2.0 / 3 << u"0,666666666666667"_qs;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << u"INF"_qs;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << u"NAN"_qs;
    }
    void floatToStr()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(platform::floatToStr(value, u','), text);
        // The separator may be the only difference between the two calls; texts without one, such
        // as INF or 1E15, must come out the same.
        QCOMPARE(platform::floatToStr(value, u'.'), QString(text).replace(u',', u'.'));
    }

    void formatFixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // 1000 / 118 * 18 is 152.5423..., the tax contained in a gross sum of 1000 at 18 per cent.
        QTest::newRow("vat 18") << 1000.0 / 118 * 18 << 2 << u"152,54"_qs;
        QTest::newRow("vat 10") << 1000.0 / 110 * 10 << 2 << u"90,91"_qs;
        QTest::newRow("padding") << 200.0 << 2 << u"200,00"_qs;
        // 0.125 is exact in binary, so this is a true tie: it goes to 0,13, where rounding to even
        // would give 0,12.
        QTest::newRow("half away up") << 0.125 << 2 << u"0,13"_qs;
        // The double nearest to 2.675 lies slightly below it, so rounding the exact binary value
        // would give 2,67. The result has to follow the decimal number as typed.
        QTest::newRow("half as typed") << 2.675 << 2 << u"2,68"_qs;
        QTest::newRow("half away negative") << -0.125 << 2 << u"-0,13"_qs;
        QTest::newRow("carry") << 9.999 << 2 << u"10,00"_qs;
        QTest::newRow("below a cent") << 0.004 << 2 << u"0,00"_qs;
        // The sign goes when the rounded digits are all zero, so no "-0,00" appears.
        QTest::newRow("negative to zero") << -0.004 << 2 << u"0,00"_qs;
        QTest::newRow("no decimals") << 2.5 << 0 << u"3"_qs;
        QTest::newRow("zero") << 0.0 << 2 << u"0,00"_qs;
    }
    void formatFixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(platform::formatFixed(value, decimals, u','), text);
    }

    void strToDate_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: the text is not a date
        const QString dmy = u"dd.MM.yyyy"_qs;
        QTest::newRow("full") << dmy << u"05.03.2003"_qs << QDate(2003, 3, 5);
        QTest::newRow("short numbers") << dmy << u"5.3.2003"_qs << QDate(2003, 3, 5);
        QTest::newRow("blanks") << dmy << u" 5 . 3 . 2003 "_qs << QDate(2003, 3, 5);
        QTest::newRow("trailing separator") << dmy << u"5.3.2003."_qs << QDate(2003, 3, 5);
        // A missing year is taken from the fixed today of the test, 1 June 2025.
        QTest::newRow("no year") << dmy << u"5.3"_qs << QDate(2025, 3, 5);
        QTest::newRow("two-digit year, this century") << dmy << u"5.3.03"_qs << QDate(2003, 3, 5);
        QTest::newRow("two-digit year, last century") << dmy << u"5.3.76"_qs << QDate(1976, 3, 5);
        // With today in 2025, 74 becomes 2074, 49 years ahead, while 76 in the row before becomes
        // 1976, 49 years back.
        QTest::newRow("window edge") << dmy << u"5.3.74"_qs << QDate(2074, 3, 5);
        QTest::newRow("day out of range") << dmy << u"32.13.2003"_qs << QDate();
        QTest::newRow("29 February, no leap year") << dmy << u"29.02.2003"_qs << QDate();
        QTest::newRow("29 February, leap year") << dmy << u"29.02.2004"_qs << QDate(2004, 2, 29);
        QTest::newRow("empty") << dmy << QString() << QDate();
        QTest::newRow("one number") << dmy << u"5"_qs << QDate();
        // A closing separator is accepted after a full date, as in "5.3.2003.", but not after day
        // and month alone.
        QTest::newRow("separator after month") << dmy << u"5.3."_qs << QDate();
        QTest::newRow("other separator") << dmy << u"05/03/2003"_qs << QDate();
        QTest::newRow("text after") << dmy << u"05.03.2003 x"_qs << QDate();
        QTest::newRow("placeholder") << dmy << u"<Data>"_qs << QDate();
        QTest::newRow("month first") << u"M/d/yy"_qs << u"3/5/2003"_qs << QDate(2003, 3, 5);
        QTest::newRow("year first") << u"yyyy-MM-dd"_qs << u"2003-03-05"_qs << QDate(2003, 3, 5);
        // Without a year the two numbers keep the order the format gives to month and day: here 3
        // is the month and 5 the day.
        QTest::newRow("year first, no year") << u"yyyy-MM-dd"_qs << u"3-5"_qs << QDate(2025, 3, 5);
        QTest::newRow("month first, no year") << u"M/d/yy"_qs << u"3/5"_qs << QDate(2025, 3, 5);
    }
    void strToDate()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        Locale locale;
        locale.shortDateFormat = format;
        // The separator is the first character of the format that is not d, M or y, so
        // "yyyy-MM-dd" gives "-". Each format in the rows must hold one, since at() needs a valid
        // index.
        locale.dateSeparator = format.at(format.indexOf(QRegularExpression(u"[^dMy]"_qs)));
        const QDate today(2025, 6, 1);
        // An invalid date in the row stands for an expected error.
        if (date.isValid())
            QCOMPARE(platform::strToDate(text, locale, today), date);
        else
            QCOMPARE(errorOf([&] { platform::strToDate(text, locale, today); }),
                u"'"_qs + text + u"' is not a valid date"_qs);
    }

    void formatDateTime_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("default setting") << u"dd.mm.yyyy"_qs << u"05.03.2003"_qs;
        QTest::newRow("upper case year") << u"YYYY"_qs << u"2003"_qs;
        QTest::newRow("mixed case") << u"Dd.Mm.yY"_qs << u"05.03.03"_qs;
        QTest::newRow("no leading zeros") << u"d.m.yy"_qs << u"5.3.03"_qs;
        // One y gives two digits and three give four; the bar is no pattern letter and is copied.
        QTest::newRow("one or three y") << u"y|yyy"_qs << u"03|2003"_qs;
        QTest::newRow("month names") << u"dd mmmm yyyy, mmm"_qs << u"05 Март 2003, Март"_qs;
        QTest::newRow("day names") << u"ddd dddd"_qs << u"ср среда"_qs;
        QTest::newRow("locale short date") << u"ddddd"_qs << u"05.03.2003"_qs;
        // The slash stands for the locale's date separator, which is a point in Russian.
        QTest::newRow("date separator") << u"dd/mm/yyyy"_qs << u"05.03.2003"_qs;
        QTest::newRow("quoted literals") << u"yyyy \"год\" 'dd'"_qs << u"2003 год dd"_qs;
        // A quote left open runs to the end of the pattern, so dd is copied and not replaced by
        // the day.
        QTest::newRow("unclosed quote") << u"yyyy 'dd"_qs << u"2003 dd"_qs;
        QTest::newRow("other characters copied") << u"[dd] №"_qs << u"[05] №"_qs;
        // After hours mm means minutes, 07 here, while in the date patterns above it is the month,
        // 03.
        QTest::newRow("minutes after hours") << u"hh:mm:ss"_qs << u"14:07:09"_qs;
        QTest::newRow("minutes") << u"h:nn z zzz"_qs << u"14:07 8 008"_qs;
        // The marker further on in the pattern already turns 14 hours into 2.
        QTest::newRow("12-hour clock") << u"h:nn am/pm a/p ampm"_qs << u"2:07 pm p PM"_qs;
        QTest::newRow("empty") << QString() << QString();
    }
    void formatDateTime()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        // The day, month, minute, second and millisecond are all below ten and differ from each
        // other, so lost padding or a mixed-up field changes the text.
        const QDateTime when(QDate(2003, 3, 5), QTime(14, 7, 9, 8));
        QCOMPARE(platform::formatDateTime(pattern, when, russian()), text);
    }

    void russianLocaleAndDateToStr()
    {
        const Locale ru = russian();
        QCOMPARE(ru.decimalSeparator, QChar(u','));
        QCOMPARE(ru.dateSeparator, QChar(u'.'));
        QCOMPARE(dateToStr(QDate(2003, 3, 5), ru), u"05.03.2003"_qs);
        // The 31st cannot be a month, so a swapped order would fail. The year is in the text, so
        // the omitted today does not matter.
        QCOMPARE(platform::strToDate(dateToStr(QDate(2003, 12, 31), ru), ru), QDate(2003, 12, 31));
    }

    void listIndexError()
    {
        QCOMPARE(errorOf([] { checkListIndex(-1, 3); }), u"List index out of bounds (-1)"_qs);
        // An index equal to the count is already out of range: with three items the last valid one
        // is 2.
        QCOMPARE(errorOf([] { checkListIndex(3, 3); }), u"List index out of bounds (3)"_qs);
        // errorOf gives an empty text when nothing is thrown.
        QCOMPARE(errorOf([] { checkListIndex(2, 3); }), QString());
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
