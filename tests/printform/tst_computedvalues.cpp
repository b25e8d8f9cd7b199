// SPDX-License-Identifier: GPL-3.0-or-later
// Computed values: reference expansion, evaluation with its second run and "None", and script runs.
#include "platform/locale.h"
#include "platform/runtimeerror.h"
#include "printform/computedvalues.h"
#include "printform/printform.h"
#include "printform/scripthost.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace printform;

namespace {

// The message pane: the lines of the last run and the number of runs (each run clears it once).
class Pane : public pascalscript::HostObject {
public:
    // Lines stay in the order the host sends them, which is what the message tests compare.
    void addLine(const QString &line) override { lines.append(line); }
    // The lines go but the count stays, so runs counts from the creation of the pane while lines
    // shows the last run only. A test that checks the count therefore needs a host of its own.
    void clearLines() override
    {
        lines.clear();
        ++runs;
    }

    QStringList lines;
    int runs = 0;
};

// A host with a decimal comma that records its messages; scripts see every global as nil.
class TestHost : public ScriptHost {
public:
    // The locale is passed on before the members of this class exist, so it comes from a static
    // function and not from a field.
    TestHost() : ScriptHost(commaLocale()) { }

    void showMessage(const QString &text) override { messages.append(text); }
    // Stands in for the input box: the hook plays what the user does while the box is open, then
    // the answer is "1" whatever the prompt.
    QString readln(const QString &) override
    {
        // Most tests set no hook, and calling an empty std::function would throw.
        if (duringReadln)
            duringReadln();
        return u"1"_s;
    }

    Pane pane;
    QStringList messages;
    std::function<void()> duringReadln;

protected:
    pascalscript::HostObject &messagePane() override { return pane; }
    pascalscript::HostObject *globalObject(pascalscript::GlobalObject) override { return nullptr; }

private:
    static const platform::Locale &commaLocale()
    {
        // Built once at first use and alive until the program ends, so the reference handed to the
        // base class stays valid for every host.
        static const platform::Locale locale = [] {
            platform::Locale l;
            l.decimalSeparator = u',';
            return l;
        }();
        return locale;
    }
};

// A form object; a null function means the object has no "function" property.
Tobects object(const QString &name, const QString &text, const QString &function = QString())
{
    Tobects o;
    o.Name = name;
    o.Text = text;
    // The test is for null, not for empty: an empty but non-null string would still add the
    // property and mark the object as computed.
    if (!function.isNull())
        o.Props.append({ u"function"_s, function });
    return o;
}

// Builds a form in memory, without a file. The position in the list is the index the evaluation
// functions take.
PrintForm formOf(const QList<Tobects> &objects)
{
    PrintForm form;
    form.objects() = objects;
    return form;
}

QStringList texts(const PrintForm &form)
{
    QStringList result;
    for (const Tobects &o : form.objects())
        result.append(o.Text);
    return result;
}

} // namespace

// The tests of expressions give one ready expression to EvaluateExpression, expansion looks at
// ExpandReferences alone, and evaluateComputed runs over whole forms. The message tests pass
// complete programs to RunScript. Each test makes its own TestHost, so messages and run counts
// start from nothing.
class TestComputedValues : public QObject {
    Q_OBJECT

private slots:
    void expressions_data();
    void expressions();
    void runsAndNone_data();
    void runsAndNone();
    void expansion_data();
    void expansion();
    void evaluateComputed();
    void selfReference();
    void messages_data();
    void messages();
    void paneClearedEveryRun();
    void formReplacedDuringARun();
};

// Expressions are written with a decimal point and results come out with the comma of the host:
// 7/2 gives "3,5". A comma inside an expression is no decimal sign, so 10+2,5 fails. The row of
// numeric routines adds up as 4+2.5+9+7-1+0.25 = 21.75, and that of string routines as 3+3+234 =
// 240.
void TestComputedValues::expressions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    const struct {
        const char *name, *expression, *text;
    } cases[] = {
        { "precedence", "1+2*3-4/2", "5" },
        { "parentheses", "(1+2)*3", "9" },
        { "real division", "7/2", "3,5" },
        { "integer division and modulo", "17 div 5 + 17 mod 5", "5" },
        { "unary minus", "-(2+3)*-2", "10" },
        { "fifteen digits", "1/3", "0,333333333333333" },
        { "exponent form", "1e15*10", "1E16" },
        { "small value", "0.00001", "1E-5" },
        { "standard numeric routines", "Sqrt(16)+Abs(-2.5)+Sqr(3)+Trunc(7.9)+Int(-1.5)+Frac(2.25)", "21,75" },
        { "round", "Round(2.4)+Round(-2.6)", "-1" },
        { "pi and trigonometry", "Pi+Sin(0)+Cos(0)", "4,14159265358979" },
        { "logarithm and exponent", "Ln(Exp(2))", "2" },
        { "string routines", "Length('abc')+Pos('c', 'abc')+StrToInt(Copy('12345', 2, 3))", "240" },
        { "float text with the decimal comma", "StrToFloat('2,5')*2", "5" },
        { "float to text and back", "StrToFloat(FloatToStr(0.5))+Length(FloatToStr(0.5))", "3,5" },
        { "random2 of one", "random2(1)", "0" },
        { "a string is no number", "'12'", "None" },
        { "decimal comma in the text", "10+2,5", "None" },
        { "unknown identifier", "A+1*2", "None" },
        { "empty", "", "None" },
        { "division by zero", "1/0", "None" },
        { "float text with a point", "StrToFloat('2.5')", "None" },
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.expression) << QString::fromUtf8(c.text);
}

void TestComputedValues::expressions()
{
    QFETCH(QString, expression);
    QFETCH(QString, text);
    TestHost host;
    // The object starts with the text "old", so an evaluation that leaves it untouched cannot
    // pass, not even where "None" is expected.
    PrintForm form = formOf({ object(u"X"_s, u"old"_s) });
    EvaluateExpression(form, 0, expression, host);
    QCOMPARE(form.objects().at(0).Text, text);
}

// A value of -5 is told from a failure by a second run; a value of -6 needs no second run.
void TestComputedValues::runsAndNone_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("runs");
    QTest::newRow("value") << u"12.5"_s << u"12,5"_s << 1;
    // These rows cost two runs, as the failures below do, so the count alone does not separate
    // them; the text does, "-5" against "None". The computed 2-7 shows that it is the value that
    // matters and not how it is written.
    QTest::newRow("minus five") << u"-5"_s << u"-5"_s << 2;
    QTest::newRow("minus five computed") << u"2-7"_s << u"-5"_s << 2;
    QTest::newRow("minus six") << u"-6"_s << u"-6"_s << 1;
    QTest::newRow("compile failure") << u"2+"_s << u"None"_s << 2;
    QTest::newRow("run failure") << u"1 div (1-1)"_s << u"None"_s << 2;
}

void TestComputedValues::runsAndNone()
{
    QFETCH(QString, expression);
    QFETCH(QString, text);
    QFETCH(int, runs);
    TestHost host;
    PrintForm form = formOf({ object(u"X"_s, u"old"_s) });
    EvaluateExpression(form, 0, expression, host);
    QCOMPARE(form.objects().at(0).Text, text);
    // The pane is cleared once at each run of a fresh host, so its count is the number of scripts
    // this one evaluation ran.
    QCOMPARE(host.pane.runs, runs);
}

// The expression of the last object, expanded over the objects before it.
void TestComputedValues::expansion_data()
{
    QTest::addColumn<QList<Tobects>>("objects");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expanded");
    // Every expected text in this table ends with a space that the expression does not have:
    // expansion adds it, and it is part of the result.
    QTest::newRow("names in any letter case")
        << QList { object(u"SUM1"_s, u"10"_s), object(u"sum2"_s, u"2.5"_s) } << u"Sum1+Sum2"_s
        << u"10+2.5 "_s;
    QTest::newRow("cyrillic names in any letter case")
        << QList { object(u"СУММА"_s, u"7"_s) } << u"(сумма-1)*2"_s << u"(7-1)*2 "_s;
    QTest::newRow("every separator") << QList { object(u"a"_s, u"1"_s) } << u"a+a-a*a/a\\a (a)"_s
                                     << u"1+1-1*1/1\\1 (1) "_s;
    // The text goes in as it stands, so S*3 with S = "1+2" becomes 1+2*3, which is 7 and not 9.
    QTest::newRow("inserted text not parenthesised")
        << QList { object(u"S"_s, u"1+2"_s) } << u"S*3"_s << u"1+2*3 "_s;
    // B has an expression, so that is inserted and its text "7" is ignored. The A that comes in
    // with it stays a name although an object A exists.
    QTest::newRow("an expression instead of the text, not rescanned")
        << QList { object(u"A"_s, u"3"_s), object(u"B"_s, u"7"_s, u"A+1"_s) } << u"B*2"_s << u"A+1*2 "_s;
    // The Q put in place of P stays, while the Q written in the expression becomes 5.
    QTest::newRow("inserted names not rescanned")
        << QList { object(u"P"_s, u"Q"_s), object(u"Q"_s, u"5"_s) } << u"P+Q"_s << u"Q+5 "_s;
    // Replacements change the length of the expression both ways, eight characters to one and one
    // to six, and the later references must still be found.
    QTest::newRow("longer and shorter texts")
        << QList { object(u"LongName"_s, u"1"_s), object(u"x"_s, u"123456"_s) } << u"LongName+x+LongName"_s
        << u"1+123456+1 "_s;
    // A name counts only as a whole piece between separators. The comma is not one of them, so
    // "Sum," stays as it is, while the brackets of Sqrt(Sum) do set the name free.
    QTest::newRow("part of a name or a call is no reference")
        << QList { object(u"Sum"_s, u"4"_s) } << u"Sum1+Sqrt(Sum)+Sum,"_s << u"Sum1+Sqrt(4)+Sum, "_s;
    QTest::newRow("empty text") << QList { object(u"E"_s, QString()) } << u"E+1"_s << u"+1 "_s;
    // Both names match without regard to case, and the later object wins: 20, not 10.
    QTest::newRow("names differing in case: the last object stays")
        << QList { object(u"x"_s, u"10"_s), object(u"X"_s, u"20"_s) } << u"x+1"_s << u"20+1 "_s;
}

void TestComputedValues::expansion()
{
    QFETCH(QList<Tobects>, objects);
    QFETCH(QString, expression);
    QFETCH(QString, expanded);
    // The computed object goes last, after the objects it refers to, and its index tells
    // ExpandReferences which object would be a reference to itself.
    objects.append(object(u"Result"_s, QString(), expression));
    const PrintForm form = formOf(objects);
    TestHost host;
    QCOMPARE(ExpandReferences(form, int(objects.size()) - 1, expression, host), expanded);
    QVERIFY(host.messages.isEmpty());
}

// Every object with an expression gets its value in object order; the others keep their texts.
void TestComputedValues::evaluateComputed()
{
    PrintForm form = formOf({
        object(u"SUM1"_s, u"10"_s),
        object(u"sum2"_s, u"2.5"_s),
        object(u"Total"_s, u"from the register"_s, u"Sum1+Sum2"_s),
        object(u"Comma"_s, u"2,5"_s),
        object(u"WithComma"_s, u"x"_s, u"Sum1+Comma"_s),
        object(u"A"_s, u"3"_s),
        object(u"B"_s, u"x"_s, u"A+1"_s),
        object(u"C"_s, u"x"_s, u"B*2"_s),
        // Total's expression comes in, not its value: Sum1+Sum2*2 names Sum1 unexpanded.
        object(u"Twice"_s, u"x"_s, u"total*2"_s),
    });
    TestHost host;
    // Total is 10+2.5, stored as "12,5". Sum1+Comma becomes 10+2,5, which does not compile. C
    // fails even though B already shows 4, because the expression of B is inserted and not its
    // value: A+1*2 leaves A unknown.
    EvaluateComputed(form, host);
    QCOMPARE(texts(form),
        (QStringList {
            u"10"_s, u"2.5"_s, u"12,5"_s, u"2,5"_s, u"None"_s, u"3"_s, u"4"_s, u"None"_s, u"None"_s }));
    QVERIFY(host.messages.isEmpty());
}

// A reference to the object itself warns once per reference and is evaluated all the same.
void TestComputedValues::selfReference()
{
    PrintForm form = formOf({ object(u"N"_s, u"4"_s), object(u"Self1"_s, u"2"_s, u"N+SELF1+self1"_s) });
    TestHost host;
    // N becomes 4 and each of the two self references becomes the whole expression again, as it
    // was typed. Inserted text is not scanned, so the expansion ends after two warnings instead of
    // going round for ever.
    QCOMPARE(ExpandReferences(form, 1, u"N+SELF1+self1"_s, host), u"4+N+SELF1+self1+N+SELF1+self1 "_s);
    QCOMPARE(host.messages, (QStringList { u"Ошибка "_s, u"Ошибка "_s }));

    // Messages pile up over the life of the host; a new run clears the pane but not this list.
    host.messages.clear();
    EvaluateComputed(form, host);
    // Still two warnings, although an evaluation that ends in "None" runs its script twice: the
    // references are expanded once, not once per run.
    QCOMPARE(host.messages, (QStringList { u"Ошибка "_s, u"Ошибка "_s }));
    QCOMPARE(form.objects().at(1).Text, u"None"_s);

    // A name the engine knows as well gives a value after the warning.
    form = formOf({ object(u"pi"_s, u"0"_s, u"Pi*2"_s) });
    host.messages.clear();
    EvaluateComputed(form, host);
    QCOMPARE(host.messages, QStringList { u"Ошибка "_s });
    // Pi*2 turns into Pi*2*2, because the self reference brings in the expression. The engine
    // reads the remaining Pi as its own constant, which gives four times pi.
    QCOMPARE(form.objects().at(0).Text, u"12,5663706143592"_s);
}

void TestComputedValues::messages_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("executed") << u"begin Writeln('a'); Writeln(FloatToStr(1.5)); end."_s
                              << QStringList { u"Succesfully compiled"_s, u"a"_s, u"1,5"_s,
                                     u"Successfully executed"_s };
    // A hint does not stop the script: it stands after the line for the compilation and before the
    // one for the execution.
    QTest::newRow("hints after the success")
        << u"var unused: Integer;\nbegin\nend."_s
        << QStringList { u"Succesfully compiled"_s,
               u"[Hint] (1:5): Variable 'unused' is declared but never used"_s, u"Successfully executed"_s };
    // The program has the form of a computed value, with the space left by the expansion before
    // the semicolon. After a failed compilation no line about execution follows.
    QTest::newRow("compile error") << u"Var y:Extended; begin y:=A+1*2 ; SetVars(y); end."_s
                                   << QStringList { u"Failed when compiling"_s,
                                          u"[Error] (1:26): Unknown identifier 'A'"_s };
    QTest::newRow("another unit") << u"uses Windows;\nbegin\nend."_s
                                  << QStringList { u"Failed when compiling"_s,
                                         u"[Error] (1:6): Unknown unit 'Windows'"_s };
    // The declaration alone is refused, at the word "external" in column 40, so a script cannot
    // reach a library even without calling the routine.
    QTest::newRow("outside library")
        << u"function Beep(f, d: Integer): Boolean; external 'Beep@kernel32.dll stdcall';\nbegin\nend."_s
        << QStringList { u"Failed when compiling"_s,
               u"[Error] (1:40): Routines of outside libraries are not allowed"_s };
    // The compilation succeeds and is reported; the error then takes the place of the line for a
    // successful execution. The number after "in" is 0 for the main program here and 1 for the
    // routine in the next row.
    QTest::newRow("run-time error in the main program")
        << u"Var y:Extended; begin y:=1/0 ; SetVars(y); end."_s
        << QStringList { u"Succesfully compiled"_s,
               u"[Runtime Error] : Floating point division by zero in 0 at 22"_s };
    QTest::newRow("run-time error in a routine")
        << u"procedure P(k: Integer);\nbegin\n  Writeln(IntToStr(10 div k));\nend;\nbegin\n  P(0);\nend."_s
        << QStringList { u"Succesfully compiled"_s, u"[Runtime Error] : Division by zero in 1 at 33"_s };
}

void TestComputedValues::messages()
{
    QFETCH(QString, source);
    QFETCH(QStringList, lines);
    TestHost host;
    host.RunScript(source);
    QCOMPARE(host.pane.lines, lines);
}

void TestComputedValues::paneClearedEveryRun()
{
    // One host serves both runs on purpose: the line "first" must be gone after the second.
    TestHost host;
    host.RunScript(u"begin Writeln('first'); end."_s);
    host.RunScript(u"begin Setvars(2.5); end."_s);
    QCOMPARE(host.pane.lines, (QStringList { u"Succesfully compiled"_s, u"Successfully executed"_s }));
    QCOMPARE(host.pane.runs, 2);
    // The number the script passes to SetVars is what result() returns. The name is written in
    // another letter case here, which Pascal allows.
    QCOMPARE(host.result(), 2.5);
}

// The input box lets the user act on the windows, which may load a form with fewer objects.
void TestComputedValues::formReplacedDuringARun()
{
    // The evaluation is for index 1, which no longer exists once the hook has put a single object
    // in the form.
    PrintForm form = formOf({ object(u"X"_s, u"old"_s), object(u"Y"_s, u"old"_s) });
    TestHost host;
    // The hook runs inside Readln, in the middle of the script, and changes the very form being
    // evaluated.
    host.duringReadln = [&] { form.objects() = { object(u"Z"_s, u"new"_s) }; };
    // The result must not be written to an object that is gone, so an exception is expected. The
    // script itself would succeed, with the value 1.
    QVERIFY_THROWS_EXCEPTION(
        platform::RuntimeError, EvaluateExpression(form, 1, u"StrToFloat(Readln('?'))"_s, host));
    // The new form keeps its text: the value meant for the old object is not stored anywhere in
    // it.
    QCOMPARE(texts(form), QStringList { u"new"_s });
}

// The host replaces the input and message boxes by plain functions, so a QCoreApplication is
// enough and no display is needed.
QTEST_GUILESS_MAIN(TestComputedValues)
#include "tst_computedvalues.moc"
