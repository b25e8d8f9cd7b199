// SPDX-License-Identifier: GPL-3.0-or-later
// Whole programs: control flow, script routines and recursion, host objects, the SYSTEM callbacks.
#include "tst_pascalscript.h"

#include "fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Compiles whole scripts, runs them and checks what reached the host: lines from Writeln, numbers
// from Setvars, questions from Readln and the count of message rounds. A fixture::Script already
// holds its compile result once constructed, so memo texts, captions and queued answers are set
// between construction and run(). Most tests check the compile result before they run the script,
// so a broken source shows the compiler's message. The nil object test drives the compiler and
// executor itself, because it needs an executor without host objects.
void TestPascalScript::programs_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output"); // Writeln lines joined by '|'
    // Several rows pin an order of evaluation. In "appending", F sets s to 'changed' while s + F
    // is being worked out, yet the result is "a!": the left operand is taken before the call. In
    // "short-circuit and", i is 0, so evaluating the right side would divide by zero. In "for to
    // and downto", the loop from 2 to 1 has an empty range and must add nothing between "1" and
    // "once".
    const struct {
        const char *name, *source, *output;
    } cases[] = {
        { "for to and downto",
            "var i: Integer; s: String; begin s := ''; for i := 1 to 5 do s := s + IntToStr(i); Writeln(s);"
            " for i := 3 downto 1 do Writeln(IntToStr(i)); for i := 2 to 1 do Writeln('never');"
            " for i := 1 downto 1 do Writeln('once'); end.",
            "12345|3|2|1|once" },
        { "for over chars",
            "var c: Char; s: String; begin s := ''; for c := 'a' to 'e' do s := s + c; Writeln(s); end.",
            "abcde" },
        { "appending",
            "var s: String; function F: String; begin s := 'changed'; Result := '!'; end;"
            " begin s := 'a'; s := s + F; Writeln(s); s := s + 'b' + 'c'; Writeln(s); s := s + s; "
            "Writeln(s); end.",
            "a!|a!bc|a!bca!bc" },
        { "many appends",
            "var i: Integer; s: String; begin for i := 1 to 400000 do s := s + 'x'; "
            "Writeln(IntToStr(Length(s))); end.",
            "400000" },
        { "while and repeat",
            "var i: Integer; begin i := 0; while i < 3 do i := i + 1; Writeln(IntToStr(i));"
            " repeat i := i - 1; Writeln(IntToStr(i)) until i = 0; end.",
            "3|2|1|0" },
        { "if else chain",
            "begin if 1 > 2 then Writeln('a') else if 2 > 1 then Writeln('b') else Writeln('c'); end.", "b" },
        { "break and continue",
            "var i: Integer; begin for i := 1 to 10 do begin if i mod 2 = 0 then continue;"
            " if i > 7 then break; Writeln(IntToStr(i)); end; end.",
            "1|3|5|7" },
        { "exit from the program", "begin Writeln('a'); exit; Writeln('b'); end.", "a" },
        { "case",
            "var i: Integer; begin for i := 0 to 4 do case i of 0: Writeln('zero'); 1, 2: Writeln('small');"
            " 3..9: Writeln('big'); end; case 'x' of 'a': Writeln('a'); else Writeln('other'); end; end.",
            "zero|small|small|big|big|other" },
        { "var parameters",
            "procedure Swap(var a, b: Integer); var t: Integer; begin t := a; a := b; b := t; end;"
            " var x, y: Integer; begin x := 1; y := 2; Swap(x, y); Writeln(IntToStr(x) + IntToStr(y)); end.",
            "21" },
        { "function name and Result",
            "function Twice(x: Extended): Extended; begin Twice := x * 2; end;"
            " function Half(x: Extended): Extended; begin Result := x / 2; end;"
            " begin Writeln(FloatToStr(Twice(1.25) + Half(3))); end.",
            "4" },
        { "exit from a function keeps its result",
            "function Sign(x: Integer): Integer; begin Result := 0; if x < 0 then begin Result := -1; exit; "
            "end;"
            " if x > 0 then Result := 1; end;"
            " begin Writeln(IntToStr(Sign(-5)) + IntToStr(Sign(0)) + IntToStr(Sign(9))); end.",
            "-101" },
        { "value parameters are copies",
            "procedure Bump(n: Integer; s: String); begin n := n + 1; s := s + '!'; end;"
            " var k: Integer; t: String; begin k := 1; t := 'a'; Bump(k, t); Writeln(IntToStr(k) + t); end.",
            "1a" },
        { "locals shadow globals",
            "var x: Integer; procedure P; var x: Integer; begin x := 5; Writeln(IntToStr(x)); end;"
            " begin x := 1; P; Writeln(IntToStr(x)); end.",
            "5|1" },
        { "identifiers ignore case",
            "VAR Total: INTEGER; BEGIN total := 2; TOTAL := Total * 3; WRITELN(INTTOSTR(toTAL)); END.", "6" },
        { "Inc, Dec, Delete, Insert",
            "var i: Integer; s: String; begin i := 5; Inc(i); Inc(i, 10); Dec(i, 2); Dec(i); s := 'Hello';"
            " Delete(s, 2, 3); Insert('XY', s, 2); Writeln(IntToStr(i) + ' ' + s); end.",
            "13 HXYo" },
        { "constants",
            "const N = 3; Greeting = 'hi'; var i, t: Integer; begin t := 0; for i := 1 to N do t := t + i;"
            " Writeln(Greeting + IntToStr(t)); end.",
            "hi6" },
        { "local constants", "procedure P; const K = 7; begin Writeln(IntToStr(K)); end; begin P; P; end.",
            "7|7" },
        { "short-circuit and",
            "var i: Integer; begin i := 0; if (i <> 0) and (10 div i > 1) then Writeln('no')"
            " else Writeln('safe'); end.",
            "safe" },
        { "string indexing",
            "var s: String; c: Char; begin s := 'abc'; c := s[2]; Writeln(c + s[Length(s)]); end.", "bc" },
        { "comments", "begin { a } (* b *) // c\n Writeln('ok'); end.", "ok" },
        { "integer widens to real",
            "var r: Extended; i: Integer; begin i := 3; r := i; r := r / 2;"
            " Writeln(FloatToStr(r)); end.",
            "1.5" },
    };
    // The table holds plain char strings, so the text is decoded as UTF-8 explicitly on its way
    // into the QString columns.
    for (const auto &c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.source) << QString::fromUtf8(c.output);
}

void TestPascalScript::programs()
{
    QFETCH(QString, source);
    QFETCH(QString, output);
    fixture::Script script(source);
    // A failed QVERIFY2 returns from the test function, so a script that did not compile is never
    // run.
    QVERIFY2(script.compiled.success, qPrintable(script.firstMessage()));
    const auto result = script.run();
    QVERIFY2(result.success, qPrintable(result.error));
    // Joining the lines checks their number and order in one comparison. "while and repeat" writes
    // 3 after the first loop, then 2, 1 and 0 from the second, which gives "3|2|1|0".
    QCOMPARE(script.host.lines.join(u'|'), output);
}

// Covers three shapes of recursion: a function returning through Result, one returning through its
// own name, and a procedure handing a var parameter down through its levels.
void TestPascalScript::recursion()
{
    // In Fib the bare name on the left of := sets the result, while the same name with arguments
    // calls the function again. The adjacent literals join into one UTF-16 string, and the closing
    // _s applies to the whole of it.
    fixture::Script script(
        u"function Fact(n: Integer): Extended; begin if n <= 1 then Result := 1 else Result := n * Fact(n - "
        u"1); end;\n"
        "function Fib(n: Integer): Integer; begin if n < 2 then Fib := n else Fib := Fib(n - 1) + Fib(n - "
        "2); end;\n"
        "procedure Count(n: Integer; var total: Integer); begin if n > 0 then begin Inc(total); Count(n - 1, "
        "total); end; end;\n"
        "var t: Integer;\n"
        "begin Setvars(Fact(10)); Setvars(Fib(20)); t := 0; Count(500, t); Setvars(t); end."_s);
    QVERIFY2(script.compiled.success, qPrintable(script.firstMessage()));
    const auto result = script.run();
    QVERIFY2(result.success, qPrintable(result.error));
    // Results stand in the order of the Setvars calls: 10! is 3628800 and Fib(20) is 6765.
    // Count(500) increments once for each n from 500 down to 1 and stops at 0. The total reaches
    // 500 only if each level changes the caller's t and not a copy.
    QCOMPARE(script.host.results, (QList<double> { 3628800, 6765, 500 }));
}

void TestPascalScript::hostObjects()
{
    fixture::Script script(u"begin\n"
                           "  Memo1.Text := 'first';\n"
                           "  Memo1.Lines.Add('second');\n"
                           "  Writeln(IntToStr(Memo1.Lines.Count) + Memo1.Lines[1]);\n"
                           "  Memo1.Lines.Strings[0] := 'one';\n"
                           "  Memo2.Lines.Delete(0);\n"
                           "  Memo3.Clear;\n"
                           "  Memo3.Lines.Add(IntToStr(Memo1.Lines.Add('third')));\n"
                           "  Self.Caption := Self.Caption + '!';\n"
                           "  Self2.Caption := 'main';\n"
                           "  Application.Title := Memo2.Lines.Text;\n"
                           "end."_s);
    QVERIFY2(script.compiled.success, qPrintable(script.firstMessage()));
    // These values are set after compiling and before the run, so the script has to read them from
    // the live objects. Memo3 starts with text so that Clear has something to remove.
    script.memo2.setText(u"a\r\nb\r\n"_s);
    script.memo3.setText(u"old"_s);
    script.self.setCaption(u"Innerfuse Pascal Script III"_s);
    const auto result = script.run();
    QVERIFY2(result.success, qPrintable(result.error));
    QCOMPARE(script.host.lines, QStringList { u"2second"_s });
    // Each line comes back with a closing CR LF, the last one included, although the script
    // supplied no line breaks.
    QCOMPARE(script.memo1.text(), u"one\r\nsecond\r\nthird\r\n"_s);
    QCOMPARE(script.memo2.text(), u"b\r\n"_s);
    QCOMPARE(script.memo3.text(), u"2\r\n"_s);
    QCOMPARE(script.self.caption(), u"Innerfuse Pascal Script III!"_s);
    QCOMPARE(script.self2.caption(), u"main"_s);
    QCOMPARE(script.application.caption(), u"b\r\n"_s);
}

void TestPascalScript::nilObject()
{
    const auto compiled = pascalscript::compile(u"begin\n  Memo1.Text := 'x';\nend."_s);
    QVERIFY(compiled.success);
    fixture::Host host;
    pascalscript::Executor executor(host);
    // Loading succeeds even with a null second argument. The error is due only when a statement
    // uses Memo1, so a script that touches no object is not turned away here.
    QVERIFY(executor.load(compiled.program, nullptr));
    const auto result = executor.run();
    QVERIFY(!result.success);
    QCOMPARE(result.error, u"Object 'Memo1' is nil"_s);
    QCOMPARE(result.line, 2);
}

void TestPascalScript::readlnAndRandom()
{
    // The flag bad is only ever or-ed, so one draw outside 0 to 2 in the 200 passes leaves it True
    // to the end. The two bounds are tested on separate draws. An argument of 0 must yield 0 and
    // not an error.
    fixture::Script script(u"var s: String; i: Integer; bad: Boolean;\n"
                           "begin\n"
                           "  s := Readln('How many?');\n"
                           "  Setvars(StrToInt(s));\n"
                           "  bad := False;\n"
                           "  for i := 1 to 200 do bad := bad or (random2(3) < 0) or (random2(3) > 2);\n"
                           "  Setvars(Ord(bad));\n"
                           "  Setvars(random2(0));\n"
                           "end."_s);
    QVERIFY2(script.compiled.success, qPrintable(script.firstMessage()));
    // The answer has to be queued before the run, since Readln takes it while the script is
    // executing.
    script.host.answers = QStringList { u"42"_s };
    const auto result = script.run();
    QVERIFY2(result.success, qPrintable(result.error));
    QCOMPARE(script.host.questions, QStringList { u"How many?"_s });
    // 42 is the answer passed through StrToInt, the first 0 is Ord(False) from the range check,
    // and the second is random2(0).
    QCOMPARE(script.host.results, (QList<double> { 42, 0, 0 }));
}

void TestPascalScript::messagesEveryFifteenStatements()
{
    // The program's block is a statement too: 44 calls make 45 statements, 43 make 44.
    for (const auto &[calls, rounds] : { std::pair { 44, 3 }, std::pair { 43, 2 } }) {
        // QStringList(calls, text) repeats the call, and join puts semicolons only between the
        // copies, so no empty statement follows the last call.
        fixture::Script script(u"begin "_s + QStringList(calls, u"Setvars(1)"_s).join(u';') + u" end."_s);
        QVERIFY(script.run().success);
        // The two counts sit on either side of a multiple of fifteen: 45 statements give 45 / 15 =
        // 3 rounds, while 44 give 2 with 14 left over.
        QCOMPARE(script.host.messageRounds, rounds);
    }
}
