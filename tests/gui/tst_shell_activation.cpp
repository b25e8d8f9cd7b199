// Which returns of the focus activate the main window: a window of the program does; another
// program and message boxes do not.
#include "shellfixture.h"

#include "platform/qtmessageboxes.h"
#include "platform/qtmodal.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

const QList<QStringList> kThree = {{u"000005"_s, u"05.02.2003"_s}, {u"000003"_s, u"32.13.2003"_s},
                                   {u"000004"_s, u"01.01.2003"_s}};

// Real message boxes (and, when asked, real modal windows) over the scripted seams: they take the
// focus and hand it back.
struct RealBoxes
{
    platform::QtMessageBoxes boxes;
    platform::QtModalRunner windows;
    platform::Ui ui;
    explicit RealBoxes(platform::ScriptedUi &scripted, bool realWindows = false)
        : ui(realWindows ? static_cast<platform::ModalRunner &>(windows) : scripted.scriptedWindows, boxes,
             scripted.scriptedDialogs, scripted.scriptedShell, scripted.recordingPrinter)
    {
    }
};

// Answers every message box with its default button once it has become the active window, as a
// user does; a book dialog is answered with the name "Касса" and "Да", the editor is closed.
class BoxCloser : public QObject
{
public:
    QStringList texts;
    BoxCloser() { startTimer(5); }

protected:
    void timerEvent(QTimerEvent *) override
    {
        QWidget *active = QApplication::activeWindow();
        if (!active || m_answering)
            return;
        // Answered outside the timer event, which does not fire again while a box it opened is up.
        m_answering = true;
        QMetaObject::invokeMethod(this, [this, active] {
            if (auto *box = qobject_cast<QMessageBox *>(active)) {
                texts << box->text();
                box->defaultButton()->click();
            } else if (active->objectName() == u"TForm8"_s) {
                child<QLineEdit>(active, "Edit1")->setText(u"Касса"_s);
                click(active, "Button1");
            } else if (active->objectName() == u"TForm2"_s) {
                m_answering = false;
                active->close();
            }
            m_answering = false;
        }, Qt::QueuedConnection);
    }

private:
    bool m_answering = false;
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

    // Adding a document with no book shows the book dialog, then the editor; when the editor
    // closes, the keyboard works in the main window again.
    void theMainWindowHasTheFocusAfterTheBookDialogAndTheEditor()
    {
        ShellFixture shell;
        RealBoxes real(shell.ui, true);
        shell.start(real.ui);
        shell.activate();
        BoxCloser closer;
        click(&shell.main(), "RxSpeedButton2");
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);
        QTRY_COMPARE(QApplication::activeWindow(), &shell.main());
        QVERIFY(shell.main().isAncestorOf(QApplication::focusWidget()));
        shell.stop();
    }
};

QTEST_MAIN(TestShellActivation)
#include "tst_shell_activation.moc"
