// SPDX-License-Identifier: GPL-3.0-or-later
// The script host window: its caption, text boxes and message pane bound to scripts, Readln and messages.
#include "platform/locale.h"
#include "platform/scriptedui.h"
#include "printform/computedvalues.h"
#include "printform/printform.h"
#include "printform/scripthostwindow.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace printform;

namespace {

// The lookup result is dereferenced unchecked, so the name must be the object name of a
// QPlainTextEdit inside the window.
QPlainTextEdit &memo(const TMainForm2 &host, const char *name)
{
    return *host.findChild<QPlainTextEdit *>(QLatin1String(name));
}

// Empty parts are dropped, so the break after the last message adds no element; a blank line
// written by a script would not show here either.
QStringList paneLines(const TMainForm2 &host)
{
    return memo(host, "Memo2").toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Each test starts with a new window and scripted interface from init, runs a script to its end
// with RunScript, then reads what it left in the text boxes, the message pane, result() or the
// scripted interface.
class TestScriptHostWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createdHidden();
    void globalsBound();
    void selfTwoNilWithoutMainWindow();
    void readlnAsksThroughTheInputBox();
    void messagesProcessedWhileRunning();
    void memoLinesAddedOneByOne();
    void computedValueWithTheLocale();

private:
    platform::Locale m_locale;
    std::unique_ptr<platform::ScriptedUi> m_ui;
    std::unique_ptr<QWidget> m_mainWindow;
    std::unique_ptr<TMainForm2> m_host;
};

void TestScriptHostWindow::init()
{
    // The comma is set before the window is built with this locale. The tests rely on it both
    // ways: FloatToStr(2.5) gives "2,5" and StrToFloat reads "12,5".
    m_locale.decimalSeparator = u',';
    m_ui = std::make_unique<platform::ScriptedUi>();
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->setWindowTitle(u"Платежка"_s);
    m_host = std::make_unique<TMainForm2>(m_locale, *m_ui, m_mainWindow.get());
}

void TestScriptHostWindow::cleanup()
{
    // The window goes first, while the main window and the interface it was built with still
    // exist.
    m_host.reset();
    m_mainWindow.reset();
    m_ui.reset();
}

void TestScriptHostWindow::createdHidden()
{
    QCOMPARE(m_host->windowTitle(), u"Innerfuse Pascal Script III"_s);
    QVERIFY(!m_host->isVisible());
    QVERIFY(memo(*m_host, "Memo2").isReadOnly());
}

void TestScriptHostWindow::globalsBound()
{
    // Lines counts from 0, so Lines[1] is "second" and Count is 2.
    memo(*m_host, "Memo1").setPlainText(u"first\nsecond"_s);
    m_host->RunScript(u"begin\n"
                      "  Memo3.Lines.Add(Memo1.Lines[1]);\n"
                      "  Memo3.Lines.Add(IntToStr(Memo1.Lines.Count));\n"
                      "  Memo1.Text := 'one' + #13#10 + 'two';\n"
                      "  Writeln(Self.Caption);\n"
                      "  Writeln(Self2.Caption);\n"
                      "  Writeln(Application.Title);\n"
                      "  Writeln(FloatToStr(2.5));\n"
                      "  Application.Title := 'Script';\n"
                      "end."_s);
    // The script joins the lines with CR LF, but the text box hands its text back with a single
    // line feed between them.
    QCOMPARE(memo(*m_host, "Memo1").toPlainText(), u"one\ntwo"_s);
    // Lines.Add ends the line it adds, hence the break after "2".
    QCOMPARE(memo(*m_host, "Memo3").toPlainText(), u"second\n2\n"_s);
    // Self is the script window and Self2 the main window given to the constructor. "Test" is the
    // application title before the script changes it three statements later.
    QCOMPARE(paneLines(*m_host),
        (QStringList { u"Succesfully compiled"_s, u"Innerfuse Pascal Script III"_s, u"Платежка"_s, u"Test"_s,
            u"2,5"_s, u"Successfully executed"_s }));
    QCOMPARE(m_ui->applicationTitle(), u"Script"_s);

    // The message pane is cleared by the next run; the other text boxes keep their texts.
    m_host->RunScript(u"begin Memo2.Lines.Add('own line'); end."_s);
    QCOMPARE(paneLines(*m_host),
        (QStringList { u"Succesfully compiled"_s, u"own line"_s, u"Successfully executed"_s }));
    QCOMPARE(memo(*m_host, "Memo3").toPlainText(), u"second\n2\n"_s);
}

void TestScriptHostWindow::selfTwoNilWithoutMainWindow()
{
    // A second window on the same locale and interface, with no main window for Self2 to stand
    // for.
    TMainForm2 host(m_locale, *m_ui, nullptr);
    host.RunScript(u"begin Writeln(Self2.Caption); end."_s);
    // The script still compiles: the nil object is noticed when its caption is read, and the error
    // line takes the place of the success line.
    QCOMPARE(paneLines(host),
        (QStringList { u"Succesfully compiled"_s, u"[Runtime Error] : Object 'Self2' is nil in 0 at 6"_s }));
}

void TestScriptHostWindow::readlnAsksThroughTheInputBox()
{
    // One answer is queued for two questions, so the second Readln finds the queue empty and
    // counts as cancelled.
    m_ui->scriptedDialogs.inputs.enqueue(u"12,5"_s);
    m_host->RunScript(
        u"begin Setvars(StrToFloat(Readln('Сумма?'))); Writeln('[' + Readln('Ещё?') + ']'); end."_s);
    // The number passed to Setvars comes out as the window's result.
    QCOMPARE(m_host->result(), 12.5);
    const platform::InputRequest first { u"Innerfuse Pascal Script III"_s, u"Сумма?"_s, QString() };
    const platform::InputRequest second { u"Innerfuse Pascal Script III"_s, u"Ещё?"_s, QString() };
    // A question is recorded even when no answer is queued for it, and the order of asking is
    // kept.
    QCOMPARE(m_ui->scriptedDialogs.inputs.requests(), (QList { first, second }));
    // The cancelled box answers the empty text.
    QCOMPARE(paneLines(*m_host).at(1), u"[]"_s);
}

void TestScriptHostWindow::messagesProcessedWhileRunning()
{
    bool delivered = false;
    // A zero timer fires only when events are processed. The test does not return to the event
    // loop before its check, so the flag can be set only from within RunScript.
    QTimer::singleShot(0, this, [&] { delivered = true; });
    m_host->RunScript(u"var i: Integer; begin for i := 1 to 100 do Setvars(i); end."_s);
    QVERIFY(delivered);
}

void TestScriptHostWindow::memoLinesAddedOneByOne()
{
    // The starting text has no break at its end, so the first Add has to open a new line and not
    // continue "first".
    memo(*m_host, "Memo1").setPlainText(u"first"_s);
    m_host->RunScript(u"var i, n: Integer; begin"
                      " for i := 1 to 20000 do n := Memo1.Lines.Add(IntToStr(i));"
                      " Writeln(IntToStr(n) + ' ' + IntToStr(Memo1.Lines.Count) + ' ' + Memo1.Lines[20000]);"
                      " Memo1.Lines.Add(''); Memo1.Lines.Add('last');"
                      " Writeln(IntToStr(Memo1.Lines.Count) + ' ' + IntToStr(Length(Memo1.Text)));"
                      " end."_s);
    // The script sees line breaks as CR LF, two characters each, so the text is converted before
    // its size is compared with the script's Length.
    const QString text = memo(*m_host, "Memo1").toPlainText().replace(u'\n', u"\r\n"_s);
    QCOMPARE(paneLines(*m_host).mid(1, 2),
        (QStringList { u"20000 20001 20000"_s, u"20003 "_s + QString::number(text.size()) }));
    QVERIFY(text.endsWith(u"20000\r\n\r\nlast\r\n"_s));
}

void TestScriptHostWindow::computedValueWithTheLocale()
{
    PrintForm form;
    Tobects a, total;
    a.Name = u"A"_s;
    a.Text = u"1.25"_s;
    total.Name = u"Total"_s;
    // The formula names the object it belongs to, which cannot be computed: one message box
    // appears and the text becomes "None".
    total.Props.append({ u"function"_s, u"a*2+total"_s });
    form.objects() = { a, total };
    EvaluateComputed(form, *m_host);
    QCOMPARE(m_ui->scriptedBoxes.texts(), QStringList { u"Ошибка "_s });
    QCOMPARE(form.objects().at(1).Text, u"None"_s);

    // The same form is evaluated again without the self-reference: 1.25 is read with a point,
    // doubled, and written with the locale's comma as "2,5".
    form.objects()[1].Props[0].Value = u"a*2"_s;
    EvaluateComputed(form, *m_host);
    QCOMPARE(form.objects().at(1).Text, u"2,5"_s);
}

QTEST_MAIN(TestScriptHostWindow)
#include "tst_scripthostwindow.moc"
