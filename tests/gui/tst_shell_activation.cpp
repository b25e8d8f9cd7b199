// SPDX-License-Identifier: GPL-3.0-or-later
// Which returns of the focus activate the main window: a window of the program does; another
// program and message boxes do not.
#include "shellfixture.h"

#include "auxiliary/firststartguide.h"
#include "platform/qtmessageboxes.h"
#include "platform/qtmodal.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

const QList<QStringList> kThree = { { u"000005"_s, u"05.02.2003"_s }, { u"000003"_s, u"32.13.2003"_s },
    { u"000004"_s, u"01.01.2003"_s } };

// Real message boxes (and, when asked, real modal windows) over the scripted seams: they take the
// focus and hand it back.
struct RealSeams {
    platform::QtMessageBoxes boxes;
    platform::QtModalRunner windows;
    platform::Ui ui;
    explicit RealSeams(platform::ScriptedUi &scripted, bool realWindows = false)
        : ui(realWindows ? static_cast<platform::ModalRunner &>(windows) : scripted.scriptedWindows, boxes,
            scripted.scriptedDialogs, scripted.scriptedShell, scripted.recordingPrinter)
    {
    }
};

// Answers every message box with its default button once it has become the active window, as a
// user does; a book dialog is answered with a name and "Да", the editor is closed.
class ModalAnswerer : public QObject {
public:
    QStringList texts;
    QString bookName = u"Касса"_s; // empty: the name the dialog proposes
    ModalAnswerer() { startTimer(5); }

protected:
    void timerEvent(QTimerEvent *) override
    {
        QWidget *active = QApplication::activeWindow();
        if (!active || !active->isVisible() || m_answering)
            return;
        // Answered outside the timer event, which does not fire again while a box it opened is up; by
        // then the window may be gone (a window of the test that was active for a moment).
        m_answering = true;
        QMetaObject::invokeMethod(
            this,
            [this, active = QPointer<QWidget>(active)] {
                m_answering = false;
                if (!active)
                    return;
                if (auto *box = qobject_cast<QMessageBox *>(active)) {
                    texts << box->text();
                    box->defaultButton()->click();
                } else if (active->objectName() == u"TForm8"_s) {
                    if (!bookName.isEmpty())
                        child<QLineEdit>(active, "Edit1")->setText(bookName);
                    click(active, "Button1");
                } else if (active->objectName() == u"TForm2"_s) {
                    active->close();
                }
            },
            Qt::QueuedConnection);
    }

private:
    bool m_answering = false;
};

// The number block's text differs from its alias, so that the two namings of the columns differ.
void giveTheNumberBlockAText(ShellFixture &shell)
{
    QStringList form = shell.lines(u"Платежка.frd"_s);
    const qsizetype text = form.indexOf(u"PaymentKind"_s) - 2;
    QCOMPARE(form.value(text), u"<Nomer>"_s);
    form[text] = u"<Номер>"_s;
    shell.writeLines(u"Платежка.frd"_s, form);
}

// Lets the main window take the focus back after a box has closed.
void settle(ShellFixture &shell)
{
    QVERIFY(QTest::qWaitForWindowActive(&shell.main()));
    QTest::qWait(20);
}

} // namespace

class TestShellActivation : public QObject {
    Q_OBJECT

private slots:
    void onlyAWindowOfTheProgramActivatesTheMainWindow()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        shell.activate();
        shell.grid().setCurrentRow(2);
        clickOnBar(&shell.main(), "N41", "Button2");
        // A window that is no widget of the program stands for another program.
        QWindow otherProgram;
        otherProgram.show();
        otherProgram.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
        QVERIFY(!QApplication::activeWindow());
        shell.activate();
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000005"_s, u"000004"_s }));
        // Coming back from a window of the program activates it, and the view is built anew.
        shell.activate();
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000005"_s, u"000003"_s, u"000004"_s }));
    }

    // Wine hands the focus first to the window on top, the first-start guide, on its way from the
    // main window to another one: coming back from that one still activates, from the guide alone not.
    void theGuideOnTheWayToAnotherWindowIsNoStop()
    {
        ShellFixture shell;
        shell.startWithDocuments(kThree);
        QWidget &guide = shell.windows->form12();
        QVERIFY(guide.isVisible());
        shell.grid().setCurrentRow(2);
        clickOnBar(&shell.main(), "N41", "Button2");
        const auto activate = [](QWidget &window) {
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        };
        activate(guide);
        activate(shell.main());
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000005"_s, u"000004"_s }));
        activate(guide);
        QWidget other;
        other.show();
        activate(other);
        activate(shell.main());
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000005"_s, u"000003"_s, u"000004"_s }));
    }

    // The error box of a failed date sort hands the focus back: the view keeps its removals.
    void anErrorBoxIsNoActivation()
    {
        ShellFixture shell;
        RealSeams real(shell.ui);
        shell.startWithDocuments(kThree, real.ui);
        shell.activate();
        shell.grid().setCurrentRow(3);
        clickOnBar(&shell.main(), "N41", "Button2");
        ModalAnswerer answerer;
        trigger(&shell.main(), "N19");
        settle(shell);
        QCOMPARE(answerer.texts, QStringList { u"'32.13.2003' is not a valid date"_s });
        QCOMPARE(shell.viewColumn(u"№"_s), (QStringList { u"000005"_s, u"000003"_s }));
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
        RealSeams real(shell.ui);
        shell.start(real.ui);
        ModalAnswerer answerer;
        shell.activate();
        settle(shell);
        QCOMPARE(withoutTimes(answerer.texts),
            QStringList { u"'x' is not a valid integer value\nФайл settebl.ini повреждён и сохранён как "
                          "settebl.ini.bad-<date-time>"_s });
        QVERIFY(shell.main().firstActivationPending());
        shell.stop();
    }

    // Adding a document with no book shows the book dialog, then the editor; when the editor
    // closes, the keyboard works in the main window again.
    void theMainWindowHasTheFocusAfterTheBookDialogAndTheEditor()
    {
        ShellFixture shell;
        RealSeams real(shell.ui, true);
        shell.start(real.ui);
        shell.activate();
        ModalAnswerer answerer;
        click(&shell.main(), "RxSpeedButton2");
        QCOMPARE(shell.main().currentBook(), u"Касса"_s);
        QTRY_COMPARE(QApplication::activeWindow(), &shell.main());
        QVERIFY(shell.main().isAncestorOf(QApplication::focusWidget()));
        shell.stop();
    }

    // An activation shows the print form blank and the books as their files are now, read again
    // only once they have changed.
    void activationReadsTheFormAndTheBooksAsTheyAre()
    {
        ShellFixture shell;
        shell.startWithDocuments({ { u"000009"_s } });
        shell.activate();
        const QString alias = shell.ws->printForm.blocks().at(0).Alias;
        QString blank;
        shell.ws->printForm.GetBlockText(alias, blank);
        shell.ws->printForm.SetBlockText(alias, u"заполнено"_s);
        shell.activate();
        QString text;
        shell.ws->printForm.GetBlockText(alias, text);
        QCOMPARE(text, blank);

        auto *panel = child<QListWidget>(&shell.main(), "RxTextListBox1");
        QVERIFY(QFile::copy(shell.path(u"Document/Касса.bok"_s), shell.path(u"Document/Склад.bok"_s)));
        QStringList form = shell.lines(u"Платежка.frd"_s);
        form[form.indexOf(alias)] = alias + u"Новый"_s;
        shell.writeLines(u"Платежка.frd"_s, form);
        shell.activate();
        QCOMPARE(panel->count(), 2);
        QCOMPARE(panel->item(1)->text(), u"Склад"_s);
        QCOMPARE(panel->currentRow(), 0);
        QVERIFY(shell.ws->printForm.FindBlock(alias + u"Новый"_s) >= 0);
        QCOMPARE(shell.errors(), QStringList());
        shell.stop();
    }

    // The columns named by the new-year transition keep their names through the activation its
    // dialog causes as it closes; the next activation names them from the aliases again.
    void newYearColumnNamesStandUntilTheNextActivation()
    {
        ShellFixture shell;
        giveTheNumberBlockAText(shell);
        RealSeams real(shell.ui, true);
        ModalAnswerer answerer;
        shell.startWithDocuments({ { u"000009"_s } }, real.ui);
        shell.activate();
        answerer.bookName.clear();
        trigger(&shell.main(), "N3");
        settle(shell);
        QCOMPARE(shell.main().currentBook(), u"Касса"_s + QString::number(QDate::currentDate().year()));
        QCOMPARE(shell.ws->registerTable.cell(0, 0), u"Номер"_s);
        shell.activate();
        QCOMPARE(shell.ws->registerTable.cell(0, 0), u"№"_s);
        shell.stop();
    }

    // Where the focus came back while the dialog was still up (Wine), the names have stood through
    // that activation: the next one names the columns from the aliases again.
    void newYearColumnNamesGoWhenTheFocusCameBackDuringTheDialog()
    {
        ShellFixture shell;
        giveTheNumberBlockAText(shell);
        shell.startWithDocuments({ { u"000009"_s } });
        shell.ui.scriptedWindows.enqueue([&](QWidget *dialog) {
            shell.activate();
            click(dialog, "Button1");
        });
        trigger(&shell.main(), "N3");
        QCOMPARE(shell.ws->registerTable.cell(0, 0), u"Номер"_s);
        shell.activate();
        QCOMPARE(shell.ws->registerTable.cell(0, 0), u"№"_s);
    }
};

QTEST_MAIN(TestShellActivation)
#include "tst_shell_activation.moc"
