// Which returns of the focus activate the main window: a window of the program does; another
// program and message boxes do not.
#include "shellfixture.h"

#include "platform/qtmessageboxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

const QList<QStringList> kThree = {{u"000005"_s, u"05.02.2003"_s}, {u"000003"_s, u"32.13.2003"_s},
                                   {u"000004"_s, u"01.01.2003"_s}};

// Real message boxes over the scripted windows and dialogs: a box takes the focus and hands it back.
struct RealBoxes
{
    platform::QtMessageBoxes boxes;
    platform::Ui ui;
    explicit RealBoxes(platform::ScriptedUi &scripted)
        : ui(scripted.scriptedWindows, boxes, scripted.scriptedDialogs, scripted.scriptedShell,
             scripted.recordingPrinter)
    {
    }
};

// Presses the default button of every message box once it has become the active window, as a user does.
class BoxCloser : public QObject
{
public:
    QStringList texts;
    BoxCloser() { startTimer(5); }

protected:
    void timerEvent(QTimerEvent *) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeWindow())) {
            texts << box->text();
            box->defaultButton()->click();
        }
    }
};

// Lets the main window take the focus back after a box has closed.
void settle(ShellFixture &shell)
{
    QVERIFY(QTest::qWaitForWindowActive(&shell.main()));
    QTest::qWait(20);
}

} // namespace

class TestShellActivation : public QObject
{
    Q_OBJECT

private slots:
    void onlyAWindowOfTheProgramActivatesTheMainWindow()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        shell.activate();
        shell.grid().setCurrentRow(2);
        click(&shell.main(), "Button2");
        // A window that is no widget of the program stands for another program.
        QWindow otherProgram;
        otherProgram.show();
        otherProgram.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
        QVERIFY(!QApplication::activeWindow());
        shell.activate();
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList{u"000005"_s, u"000004"_s}));
        // Coming back from a window of the program activates it, and the view is built anew.
        shell.activate();
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList{u"000005"_s, u"000003"_s, u"000004"_s}));
    }

    // The error box of a failed date sort hands the focus back: the view keeps its removals.
    void anErrorBoxIsNoActivation()
    {
        ShellFixture shell;
        RealBoxes real(shell.ui);
        shell.startWithDocuments(kThree, real.ui);
        shell.activate();
        shell.grid().setCurrentRow(3);
        click(&shell.main(), "Button2");
        BoxCloser closer;
        trigger(&shell.main(), "N19");
        settle(shell);
        QCOMPARE(closer.texts, QStringList{u"'32.13.2003' is not a valid date"_s});
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList{u"000005"_s, u"000003"_s}));
        shell.stop();
    }

    // A failed first activation shows its error once; the focus coming back from the box does not
    // try again.
    void aFailedFirstActivationAsksOnce()
    {
        ShellFixture shell;
        QStringList fields = shell.lines(u"settebl.ini"_s);
        fields[0] = u"x"_s;
        shell.writeLines(u"settebl.ini"_s, fields);
        RealBoxes real(shell.ui);
        shell.start(real.ui);
        BoxCloser closer;
        shell.activate();
        settle(shell);
        QCOMPARE(closer.texts, QStringList{u"'x' is not a valid integer value"_s});
        QVERIFY(shell.main().firstActivationPending());
        shell.stop();
    }
};

QTEST_MAIN(TestShellActivation)
#include "tst_shell_activation.moc"
