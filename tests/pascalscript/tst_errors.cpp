// SPDX-License-Identifier: GPL-3.0-or-later
// Compile errors and run-time errors with their messages and positions, and the safety limits.
#include "tst_pascalscript.h"

#include "fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

void TestPascalScript::compileErrors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");
    // The place in a message is that of the token that cannot be accepted. In "y:=10,5+2" it is
    // the comma at column 28, as the 10 takes columns 26 and 27; for a missing semicolon it is the
    // start of the next statement, on the following line.
    const struct {
        const char *name, *source, *message;
    } cases[] = {
        { "unknown identifier", "begin x := 1; end.", "[Error] (1:7): Unknown identifier 'x'" },
        { "reference left in an expression", "Var y:Extended; begin y:=A+1*2 ; SetVars(y); end.",
            "[Error] (1:26): Unknown identifier 'A'" },
        { "decimal comma", "Var y:Extended; begin y:=10,5+2 ; SetVars(y); end.",
            "[Error] (1:28): 'end' expected but ',' found" },
        { "empty expression", "Var y:Extended; begin y:= ; SetVars(y); end.",
            "[Error] (1:27): Expression expected but ';' found" },
        { "real constant out of range", "Var y:Extended; begin y:=1e999 ; SetVars(y); end.",
            "[Error] (1:26): Real constant out of range" },
        { "real to integer", "var i: Integer;\nbegin\n  i := 2.5;\nend.",
            "[Error] (3:8): Incompatible types: 'Integer' and 'Extended'" },
        { "slash is real", "var i: Integer;\nbegin\n  i := 7 / 7;\nend.",
            "[Error] (3:8): Incompatible types: 'Integer' and 'Extended'" },
        { "div of a real", "var r: Extended;\nbegin\n  r := 5 div 2.0;\nend.",
            "[Error] (3:10): Operator not applicable to this operand type" },
        { "missing semicolon", "begin\n  Setvars(1)\n  Setvars(2);\nend.",
            "[Error] (3:3): 'end' expected but identifier 'Setvars' found" },
        { "unterminated string", "var s: String;\nbegin\n  s := 'abc;\nend.",
            "[Error] (3:8): Unterminated string" },
        { "unterminated comment", "begin { never closed\nend.", "[Error] (1:7): Unterminated comment" },
        { "illegal character", "begin\n  Setvars(1 ? 2);\nend.", "[Error] (2:13): Illegal character '?'" },
        { "condition not boolean", "begin\n  if 1 then Writeln('x');\nend.",
            "[Error] (2:6): Type of expression must be Boolean" },
        { "argument type", "begin\n  Writeln(5);\nend.",
            "[Error] (2:11): Incompatible types: 'String' and 'Integer'" },
        { "too many arguments", "begin\n  Setvars(1, 2);\nend.",
            "[Error] (2:3): Too many actual parameters" },
        { "no overload", "var x: Integer;\nbegin\n  x := Abs('a');\nend.",
            "[Error] (3:8): There is no overloaded version of 'Abs' that can be called with these "
            "arguments" },
        { "var argument", "begin\n  Delete('abc', 1, 1);\nend.",
            "[Error] (2:10): Variable of type 'String' required" },
        { "duplicate identifier", "var a, a: Integer;\nbegin\nend.",
            "[Error] (1:8): Duplicate identifier 'a'" },
        { "break outside a loop", "begin\n  break;\nend.", "[Error] (2:3): 'break' outside of a loop" },
        { "missing final dot", "begin\n  Writeln('a')\nend",
            "[Error] (3:4): '.' expected but end of file found" },
        { "unknown member", "begin\n  Memo1.Foo := 'x';\nend.", "[Error] (2:9): Unknown member 'Foo'" },
        { "read-only property", "begin\n  Memo1.Lines.Count := 1;\nend.",
            "[Error] (2:21): Property 'Count' is read-only" },
        { "constant assigned", "const N = 3;\nbegin\n  N := 4;\nend.",
            "[Error] (3:5): Left side cannot be assigned to" },
        { "comparison of text and number", "var b: Boolean;\nbegin\n  b := 'x' = 1;\nend.",
            "[Error] (3:12): Incompatible types: 'Char' and 'Integer'" },
        { "unknown type", "var t: TMemo;\nbegin\nend.", "[Error] (1:8): Unknown type 'TMemo'" },
        { "procedure as a value", "procedure P;\nbegin\nend;\nvar y: Extended;\nbegin\n  y := P;\nend.",
            "[Error] (6:8): Procedure 'P' has no result" },
        { "expression as a statement", "begin\n  1 + 2;\nend.",
            "[Error] (2:3): Statement expected but '1' found" },
        { "missing argument",
            "function F(a, b: Integer): Integer;\nbegin\n  F := a + b;\nend;\nbegin\n  F(1);\nend.",
            "[Error] (6:3): Not enough actual parameters" },
        { "result in a procedure", "procedure P;\nbegin\n  Result := 1;\nend;\nbegin\nend.",
            "[Error] (3:3): Unknown identifier 'Result'" },
        { "nested routine", "procedure P;\n  procedure Q;\n  begin\n  end;\nbegin\nend;\nbegin\nend.",
            "[Error] (2:3): Nested routines are not supported" },
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.source) << QString::fromUtf8(c.message);
}

void TestPascalScript::compileErrors()
{
    QFETCH(QString, source);
    QFETCH(QString, message);
    const fixture::Script script(source);
    QVERIFY(!script.compiled.success);
    // A failed compilation must not hand out a program that could still be loaded.
    QVERIFY(!script.compiled.program.isValid());
    // One mistake gives one message, with no further errors caused by the first.
    QCOMPARE(script.compiled.messages.size(), 1);
    QCOMPARE(script.compiled.messages.first().kind, pascalscript::Message::Kind::Error);
    // The text form holds kind, place and wording, so this comparison covers all three.
    QCOMPARE(script.firstMessage(), message);
}

void TestPascalScript::runtimeErrors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error");
    // 0 stands for the main block; routines count from 1 in the order of their declaration, so an
    // error in B, declared after A, expects 2.
    QTest::addColumn<int>("procedure");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // Where a loop and its body share a line, the body's statement is reported: in "while true do
    // s := s + s" it starts at column 17. The case "after a call returned" checks that the place
    // goes back to the caller, as F has run without error when the main block divides by its
    // result. The memory cases reach the bound in different ways: one huge request, doubling,
    // small additions, Insert, and lines added to a memo.
    const struct {
        const char *name, *source, *error;
        int procedure, line, column;
    } cases[] = {
        { "integer division by zero", "var i: Integer;\nbegin\n  i := 0;\n  i := 5 div i;\nend.",
            "Division by zero", 0, 4, 3 },
        { "modulo by zero", "var i: Integer;\nbegin\n  i := 5 mod (i * 2);\nend.", "Division by zero", 0, 3,
            3 },
        { "real division by zero", "Var y:Extended; begin y:=1/0 ; SetVars(y); end.",
            "Floating point division by zero", 0, 1, 23 },
        { "zero by zero", "Var y:Extended; begin y:=0/0 ; SetVars(y); end.",
            "Invalid floating point operation", 0, 1, 23 },
        { "square root of a negative", "Var y:Extended; begin y:=Sqrt(-1) ; SetVars(y); end.",
            "Invalid floating point operation", 0, 1, 23 },
        { "logarithm of zero", "Var y:Extended; begin y:=Ln(0) ; SetVars(y); end.",
            "Invalid floating point operation", 0, 1, 23 },
        { "overflow", "Var y:Extended; begin y:=Exp(1000) ; SetVars(y); end.", "Floating point overflow", 0,
            1, 23 },
        { "round out of range", "var i: Integer;\nbegin\n  i := Round(1e10);\nend.", "Integer overflow", 0, 3,
            3 },
        { "not an integer", "Var y:Extended; begin y:=StrToInt('12a') ; SetVars(y); end.",
            "'12a' is not a valid integer value", 0, 1, 23 },
        { "not a float", "Var y:Extended; begin y:=StrToFloat('1,5') ; SetVars(y); end.",
            "'1,5' is not a valid floating point value", 0, 1, 23 },
        { "list index", "begin\n  Writeln(Memo1.Lines[5]);\nend.", "List index out of bounds (5)", 0, 2, 3 },
        { "string index", "var s: String;\nbegin\n  s := 'ab';\n  Writeln(s[3]);\nend.",
            "String index out of range (3)", 0, 4, 3 },
        { "in a procedure",
            "procedure P(k: Integer);\nbegin\n  Writeln(IntToStr(10 div k));\nend;\nbegin\n  P(2);\n  "
            "P(0);\nend.",
            "Division by zero", 1, 3, 3 },
        { "in the second routine",
            "procedure A;\nbegin\nend;\nfunction B(x: Extended): Extended;\nbegin\n  Result := 1 / "
            "x;\nend;\nbegin\n  A;\n  Setvars(B(0));\nend.",
            "Floating point division by zero", 2, 6, 3 },
        { "after a call returned",
            "function F: Integer;\nbegin\n  F := 0;\nend;\nvar i: Integer;\nbegin\n  i := 1 div F;\nend.",
            "Division by zero", 0, 7, 3 },
        { "string of a huge length", "var s: String;\nbegin\n  s := StringOfChar('x', 2147483647);\nend.",
            "Out of memory", 0, 3, 3 },
        { "doubling a string", "var s: String;\nbegin\n  s := 'x';\n  while true do s := s + s;\nend.",
            "Out of memory", 0, 4, 17 },
        { "appending past the bound",
            "var s: String;\nbegin\n  s := '';\n  while true do s := s + 'xxxxxxxxxxxxxxxx';\nend.",
            "Out of memory", 0, 4, 17 },
        { "doubling by Insert", "var s: String;\nbegin\n  s := 'x';\n  while true do Insert(s, s, 1);\nend.",
            "Out of memory", 0, 4, 17 },
        { "memo lines past the bound",
            "var s: String;\nbegin\n  s := StringOfChar('x', 8000000);\n  while true do "
            "Memo1.Lines.Add(s);\nend.",
            "Out of memory", 0, 4, 17 },
        { "endless recursion",
            "function F(n: Integer): Integer;\nbegin\n  Result := F(n + 1);\nend;\nbegin\n  F(0);\nend.",
            "Stack overflow", 1, 3, 3 },
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.source) << QString::fromUtf8(c.error) << c.procedure
                              << c.line << c.column;
}

void TestPascalScript::runtimeErrors()
{
    QFETCH(QString, source);
    QFETCH(QString, error);
    QFETCH(int, procedure);
    QFETCH(int, line);
    QFETCH(int, column);
    fixture::Script script(source);
    // The fault must show only when the script runs; if it does not compile, the compiler's
    // message is printed.
    QVERIFY2(script.compiled.success, qPrintable(script.firstMessage()));
    const auto result = script.run();
    QVERIFY(!result.success);
    QCOMPARE(result.error, error);
    QCOMPARE(result.procedure, procedure);
    QCOMPARE(result.line, line);
    QCOMPARE(result.column, column);
    const QStringList lines = source.split(u'\n');
    qsizetype offset = 0;
    for (int k = 0; k < line - 1; ++k)
        offset += lines[k].size() + 1;
    QCOMPARE(result.position, int(offset) + column - 1);
    // The result holder is never reached after the failing statement.
    QVERIFY(script.host.results.isEmpty());
}

void TestPascalScript::usesClause_data()
{
    QTest::addColumn<QString>("header");
    // An empty message marks a header that must compile.
    QTest::addColumn<QString>("message");
    // The unit name is accepted in any letter case. Other units are refused at their own place,
    // also later in the list: "Classes" stands at column 14.
    QTest::newRow("SYSTEM") << u"uses SYSTEM;"_s << QString();
    QTest::newRow("lower case") << u"uses system;"_s << QString();
    QTest::newRow("after program") << u"program Calc; uses System;"_s << QString();
    QTest::newRow("other unit") << u"uses Windows;"_s << u"[Error] (1:6): Unknown unit 'Windows'"_s;
    QTest::newRow("second unit") << u"uses SYSTEM, Classes;"_s << u"[Error] (1:14): Unknown unit 'Classes'"_s;
}

void TestPascalScript::usesClause()
{
    QFETCH(QString, header);
    QFETCH(QString, message);
    // The header comes first, so columns in the messages are those of the header itself.
    fixture::Script script(header + u" begin Setvars(1); end."_s);
    QCOMPARE(script.compiled.success, message.isEmpty());
    // firstMessage() is empty when there are no messages, so accepted headers must not produce
    // hints either.
    QCOMPARE(script.firstMessage(), message);
}

void TestPascalScript::externalRefused()
{
    const fixture::Script script(
        u"function MessageBox(h: Integer; t, c: String; f: Integer): Integer;\n"
        "  external 'MessageBoxA@user32.dll stdcall';\nbegin\n  MessageBox(0, 'a', 'b', 0);\nend."_s);
    QVERIFY(!script.compiled.success);
    QCOMPARE(script.firstMessage(), u"[Error] (2:3): Routines of outside libraries are not allowed"_s);
}

void TestPascalScript::runawayLoopEnded()
{
    // Two of the loops have no work in their body and must still use up the statement limit. In
    // the third, mod keeps i between 0 and 9, so neither its condition nor an overflow can end it.
    for (const QString &source : { u"begin while true do ; end."_s, u"begin repeat until false; end."_s,
             u"var i: Integer; begin i := 0; while i >= 0 do i := (i + 1) mod 10; end."_s }) {
        fixture::Script script(source);
        QVERIFY2(script.compiled.success, qPrintable(script.firstMessage()));
        // No limit is passed, so the default one applies. Until it is reached, processMessages()
        // must be called at least once per 15 statements on average, which messageRounds counts.
        const auto result = script.run();
        QVERIFY2(!result.success, qPrintable(source));
        QCOMPARE(result.error, u"Script stopped: too many statements executed"_s);
        // The windows were served all along.
        QVERIFY(script.host.messageRounds >= pascalscript::Executor::defaultStatementLimit / 15);
    }
    fixture::Script limited(u"var i: Integer; begin for i := 1 to 100 do Setvars(i); end."_s);
    // Each recorded value costs a statement, so a limit of 50 stops the loop well before its 100
    // values.
    QVERIFY(!limited.run(50).success);
    QVERIFY(limited.host.results.size() < 50);
    // The limit counts for one run only, and a stopped script can be run again from its start.
    QVERIFY(limited.run(1000).success);
}

void TestPascalScript::nestingBounded()
{
    // Expressions come from form files: deep nesting must end in a compile error, not a stack overflow.
    const auto parens = [](int n) -> QString { return QString(n, u'(') + u'1' + QString(n, u')'); };
    // terms(3) is "1+1+1": long but without brackets, so it meets a different bound with its own
    // message. The return type is spelled out because, where + is Qt's string builder, a deduced
    // type would refer to temporaries that are gone after the return.
    const auto terms = [](int n) -> QString { return u"1"_s + QString(u"+1"_s).repeated(n - 1); };
    const auto blocks = [](int n) -> QString {
        return u"begin "_s.repeated(n) + u"Setvars(1)"_s + u" end"_s.repeated(n) + u'.';
    };
    // These sizes must keep working, so the bounds may not be lowered beneath 150 brackets, 900
    // terms or 150 blocks.
    QVERIFY(fixture::Script(fixture::wrapper(parens(150))).run().success);
    QVERIFY(fixture::Script(fixture::wrapper(terms(900))).run().success);
    QVERIFY(fixture::Script(blocks(150)).run().success);
    // The sources nest in different ways, through brackets, signs, blocks and call arguments,
    // since a bound on one does not cover the others. The long sum is the one that expects the
    // other message.
    const struct {
        QString source, message;
    } tooDeep[] = {
        { fixture::wrapper(parens(100000)), u"Nesting too deep"_s },
        { fixture::wrapper(u"-"_s.repeated(100000) + u'1'), u"Nesting too deep"_s },
        { blocks(100000), u"Nesting too deep"_s },
        { fixture::wrapper(terms(100000)), u"Expression too complex"_s },
        { fixture::wrapper(u"Abs("_s.repeated(100000) + u'1' + QString(100000, u')')),
            u"Nesting too deep"_s },
    };
    for (const auto &c : tooDeep) {
        // Building the script is the whole test here: a parser without a bound would exhaust the
        // stack and take the test program down with it.
        const fixture::Script script(c.source);
        QVERIFY(!script.compiled.success);
        // Only the wording is compared, which leaves open at which column the bound is met.
        QCOMPARE(script.compiled.messages.first().text, c.message);
    }
}

void TestPascalScript::unusedVariableHint()
{
    // Assigning to a is enough to count as use, so only b is named, at its declaration in column
    // 8. A hint does not make the compilation fail.
    const fixture::Script script(u"var a, b: Integer;\nbegin\n  a := 1;\nend."_s);
    QVERIFY(script.compiled.success);
    QCOMPARE(script.compiled.messages.size(), 1);
    QCOMPARE(script.compiled.messages.first().kind, pascalscript::Message::Kind::Hint);
    QCOMPARE(script.firstMessage(), u"[Hint] (1:8): Variable 'b' is declared but never used"_s);
    // The wrapper passes its own y to SetVars, so a computed value brings no hint of its own.
    QVERIFY(fixture::Script(fixture::wrapper(u"1"_s)).compiled.messages.isEmpty());
}

void TestPascalScript::unloadedProgramRefused()
{
    fixture::Host host;
    // The executor is used directly because fixture::Script always compiles a source first.
    pascalscript::Executor executor(host);
    QString error;
    // A default-constructed program was never compiled; load() must refuse it and give a reason.
    QVERIFY(!executor.load(pascalscript::Program(), &error));
    QVERIFY(!error.isEmpty());
    // Running after the refused load must report failure as well.
    QVERIFY(!executor.run().success);
}
