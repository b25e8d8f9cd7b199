// SPDX-License-Identifier: GPL-3.0-or-later
// Values of expressions: arithmetic, precedence, integer and real rules, strings, standard routines,
// and the general float format.
#include "tst_pascalscript.h"

#include "fixture.h"
#include "pascalscript/conversions.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

// Checks single expressions by running them in a small script, and the float conversions by
// calling them directly. A numeric expression goes through fixture::wrapper and comes back as the
// host's one result; a text expression is assigned to a String variable and written out as one
// line. The formatFloat and parseFloat tests use no script, so they can choose the decimal
// separator themselves.
void TestPascalScript::numericExpressions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("value");
    // The rows fix the integer rules. div cuts towards zero and mod takes the sign of the
    // dividend, so -7 gives -3 and -1. 2147483647+1 wraps at 32 bits, while a literal too big for
    // 32 bits keeps its value. shl and shr bind tighter than +, giving 16 + 16 = 32. Round sends
    // halves to the even neighbour: 2 + 4 * 10 - 2 * 100 = -158.
    const struct {
        const char *expression;
        double value;
    } cases[] = {
        { "1+2*3", 7 },
        { "(1+2)*3", 9 },
        { "10-4-3", 3 },
        { "2*3/4", 1.5 },
        { "7/2", 3.5 },
        { "1/3*3", 1 },
        { "7 div 2", 3 },
        { "-7 div 2", -3 },
        { "7 mod 3", 1 },
        { "-7 mod 3", -1 },
        { "-5", -5 },
        { "2+-3", -1 },
        { "-(2+3)*2", -10 },
        { "10+2.5 ", 12.5 },
        { "2147483647+1", -2147483648.0 },
        { "12345678901", 12345678901.0 },
        { "1e3", 1000 },
        { "1.5E-2", 0.015 },
        { "$FF and 15", 15 },
        { "5 or 2", 7 },
        { "5 xor 1", 4 },
        { "not 0", -1 },
        { "1 shl 4 + 256 shr 4", 32 },
        { "Ord(3 > 2) + Ord(True xor True)", 1 },
        { "Ord((1 < 2) and not (2 < 1))", 1 },
        { "Abs(-3) + Abs(-2.5)", 5.5 },
        { "Sqr(3) + Sqr(1.5)", 11.25 },
        { "Sqrt(16)", 4 },
        { "Round(2.5) + Round(3.5) * 10 + Round(-2.5) * 100", -158 },
        { "Trunc(-2.7) + Int(2.7)", 0 },
        { "Frac(2.75)", 0.75 },
        { "Sin(0) + Cos(0)", 1 },
        { "ArcTan(1) * 4", std::numbers::pi },
        { "Ln(Exp(2))", 2 },
        { "Pi", std::numbers::pi },
        { "Power(2, 10)", 1024 },
        { "Max(2, 7) + Min(2.5, 1)", 8 },
        { "Length('abc') + Pos('c', 'abc')", 6 },
        { "StrToInt('42') + StrToInt(' -$10')", 26 },
        { "StrToIntDef('x', 7)", 7 },
        { "StrToFloat(' 2.5 ') * 2", 5 },
        { "Ord('A') + Ord(Chr(66))", 131 },
        { "Length(IntToStr(-12345))", 6 },
        { "Succ(1) + Pred(1) + Ord(Odd(3))", 3 },
        { "random2(1)", 0 },
    };
    // The expression doubles as the row name, so a failure report shows what was evaluated.
    for (const auto &c : cases)
        QTest::newRow(c.expression) << QString::fromUtf8(c.expression) << c.value;
}

void TestPascalScript::numericExpressions()
{
    QFETCH(QString, expression);
    QFETCH(double, value);
    fixture::Script script(fixture::wrapper(expression));
    QVERIFY2(script.compiled.success, qPrintable(script.firstMessage()));
    const auto result = script.run();
    QVERIFY2(result.success, qPrintable(result.error));
    // first() must not be called on an empty list; a mismatch here ends the test before that line
    // is reached.
    QCOMPARE(script.host.results.size(), 1);
    // QCOMPARE on doubles allows a tiny relative difference, which rows such as ArcTan(1) * 4 may
    // need.
    QCOMPARE(script.host.results.first(), value);
}

void TestPascalScript::textExpressions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    // Copy clips its range: from 4 for 10 characters gives "lo", a start of 0 counts as 1 and
    // gives "He", and a start past the end gives nothing, hence "loHe". UpperCase changes only
    // Latin letters and leaves ж alone, while AnsiUpperCase turns it into Ж.
    const struct {
        const char *expression, *text;
    } cases[] = {
        { "'a' + 'b'", "ab" },
        { "'x' + IntToStr(5)", "x5" },
        { "FloatToStr(12.5)", "12.5" },
        { "FloatToStr(1/3)", "0.333333333333333" },
        { "FloatToStr(7 / 7)", "1" },
        { "Copy('Hello', 2, 3)", "ell" },
        { "Copy('Hello', 4, 10) + Copy('Hello', 0, 2) + Copy('Hello', 9, 1)", "loHe" },
        { "UpperCase('abcж')", "ABCж" },
        { "AnsiUpperCase('abж')", "ABЖ" },
        { "LowerCase('ABC')", "abc" },
        { "'[' + Trim('  x  ') + '|' + TrimLeft(' y ') + '|' + TrimRight(' z ') + ']'", "[x|y | z]" },
        { "Chr(65) + UpCase('q')", "AQ" },
        { "'It''s'", "It's" },
        { "#72#105", "Hi" },
        { "'a'#9'b'", "a\tb" },
        { "StringOfChar('*', 3)", "***" },
        { "IntToStr(Ord('abc' < 'abd')) + IntToStr(Ord('b' > 'a')) + IntToStr(Ord('a' = 'a'))", "111" },
        { "'Сумма: ' + FloatToStr(10 + 2.5)", "Сумма: 12.5" },
    };
    for (const auto &c : cases)
        QTest::newRow(c.expression) << QString::fromUtf8(c.expression) << QString::fromUtf8(c.text);
}

void TestPascalScript::textExpressions()
{
    QFETCH(QString, expression);
    QFETCH(QString, text);
    // The expression is pasted into the source as it stands, so it must be something a String
    // variable accepts.
    fixture::Script script(u"var s: String; begin s := "_s + expression + u"; Writeln(s); end."_s);
    QVERIFY2(script.compiled.success, qPrintable(script.firstMessage()));
    const auto result = script.run();
    QVERIFY2(result.success, qPrintable(result.error));
    QCOMPARE(script.host.lines, QStringList { text });
}

void TestPascalScript::formatFloat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << u"."_s << u"12.5"_s;
    QTest::newRow("comma") << 12.5 << u","_s << u"12,5"_s;
    QTest::newRow("-5") << -5.0 << u"."_s << u"-5"_s;
    QTest::newRow("zero") << 0.0 << u"."_s << u"0"_s;
    // Negating 0.0 in C++ gives a zero with its sign bit set, and the sign must not show in the
    // text.
    QTest::newRow("negative zero") << -0.0 << u"."_s << u"0"_s;
    // The sum is slightly more than 0.3 as a double; rounding to 15 significant digits hides the
    // excess.
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << u"."_s << u"0.3"_s;
    QTest::newRow("2/3") << 2.0 / 3 << u"."_s << u"0.666666666666667"_s;
    QTest::newRow("-0.5") << -0.5 << u"."_s << u"-0.5"_s;
    QTest::newRow("0.0001") << 0.0001 << u"."_s << u"0.0001"_s;
    // Plain notation still holds at 0.0001; one decimal place further the exponent form takes
    // over, without zero padding.
    QTest::newRow("0.00001") << 0.00001 << u"."_s << u"1E-5"_s;
    QTest::newRow("1.5e-7") << 1.5e-7 << u","_s << u"1,5E-7"_s;
    QTest::newRow("15 digits") << 123456789012345.0 << u"."_s << u"123456789012345"_s;
    QTest::newRow("1e14") << 1e14 << u"."_s << u"100000000000000"_s;
    // The upper switch lies between 1e14, written out in 15 digits, and 1e15. The exponent carries
    // no plus sign.
    QTest::newRow("1e15") << 1e15 << u"."_s << u"1E15"_s;
    // Sixteen digits are rounded to fifteen: the final 6 turns ...345 into ...346.
    QTest::newRow("16 digits") << 1234567890123456.0 << u"."_s << u"1.23456789012346E15"_s;
    QTest::newRow("1e100") << 1e100 << u"."_s << u"1E100"_s;
    QTest::newRow("infinity") << HUGE_VAL << u"."_s << u"INF"_s;
}

void TestPascalScript::formatFloat()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    // Only the first character of the separator column is used, so a row must not leave that
    // column empty.
    QCOMPARE(pascalscript::formatFloat(value, separator.at(0)), text);
}

void TestPascalScript::parseFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("2.5") << u"2.5"_s << u"."_s << true << 2.5;
    QTest::newRow("blanks") << u" 2.5 "_s << u"."_s << true << 2.5;
    QTest::newRow("exponent") << u"-1e3"_s << u"."_s << true << -1000.0;
    QTest::newRow("plus") << u"+4"_s << u"."_s << true << 4.0;
    QTest::newRow(".5") << u".5"_s << u"."_s << true << 0.5;
    QTest::newRow("5.") << u"5."_s << u"."_s << true << 5.0;
    // Just the chosen separator is accepted. A point is refused when the comma is set, and the
    // reverse, so neither is quietly taken for the other.
    QTest::newRow("comma with point") << u"1,5"_s << u"."_s << false << 0.0;
    QTest::newRow("comma with comma") << u"1,5"_s << u","_s << true << 1.5;
    QTest::newRow("point with comma") << u"1.5"_s << u","_s << false << 0.0;
    QTest::newRow("empty") << QString() << u"."_s << false << 0.0;
    QTest::newRow("bare exponent") << u"1e"_s << u"."_s << false << 0.0;
    QTest::newRow("two separators") << u"1.2.3"_s << u"."_s << false << 0.0;
    QTest::newRow("letters") << u"abc"_s << u"."_s << false << 0.0;
    // The text is well formed but beyond the range of a double, and it must give no value instead
    // of infinity.
    QTest::newRow("overflow") << u"1e999"_s << u"."_s << false << 0.0;
}

void TestPascalScript::parseFloat()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const auto parsed = pascalscript::parseFloat(text, separator.at(0));
    QCOMPARE(parsed.has_value(), valid);
    // Rows marked invalid carry 0.0 only to fill the column. Reading the optional is allowed here
    // because the comparison above has already shown that it holds a value.
    if (valid)
        QCOMPARE(*parsed, value);
}
