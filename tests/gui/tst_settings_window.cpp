// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window TForm9 on a prepared folder: fonts, colour, numbering, date format, orientation,
// margins.
#include "shellfixture.h"

#include "app/settingsdialog.h"
#include "platform/datetimeformat.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// Lines of setyp.ini after the font settings.
constexpr int kDigitCountLine = 15;
// Indexes count from 0, as they are applied to the list that lines() returns.
constexpr int kEditorColourLine = 17;
constexpr int kDateFormatLine = 18;
constexpr int kLeftMarginLine = 19;

} // namespace

// Each test queues a script for the modal TForm9, opens it from a menu and then looks at the
// settings in memory, at the windows or at setyp.ini. The file is compared only after stop() or
// restart(), because changes reach it when the program exits.
class TestSettingsWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_shell = std::make_unique<ShellFixture>();
        m_shell->start();
        m_shell->activate();
    }
    void cleanup() { m_shell.reset(); }

    void twoFontsAreKeptAndWrittenAtExit()
    {
        ShellFixture &shell = *m_shell;
        QFont input(u"Liberation Sans"_s, 14);
        input.setBold(true);
        const QFont other(u"Liberation Serif"_s, 8);
        // Choices are handed out in the order queued: Button1 receives the first font and Button2
        // the second.
        shell.ui.scriptedDialogs.fonts.enqueue(platform::FontChoice { input, QColor(0, 0, 255) });
        shell.ui.scriptedDialogs.fonts.enqueue(platform::FontChoice { other, QColor(0, 0, 0) });
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            click(dialog, "Button1");
            click(dialog, "Button2");
            // Each panel shows its own font.
            QCOMPARE(child<QLabel>(dialog, "Panel1")->font().pointSize(), 14);
            QCOMPARE(child<QLabel>(dialog, "Panel2")->font().pointSize(), 8);
            click(dialog, "BitBtn1");
        });
        trigger(&shell.main(), "N32");
        // The dialog started from the panel's font.
        QCOMPARE(shell.ui.scriptedDialogs.fonts.requests().at(0).font.family(), u"Times New Roman"_s);
        shell.stop();
        const QStringList setyp = shell.lines(u"setyp.ini"_s);
        // A font takes four lines: family, size, style and colour. Blue is the highest byte of the
        // colour, so QColor(0, 0, 255) is written as 255 * 65536 = 16711680.
        QCOMPARE(setyp.mid(3, 4), (QStringList { u"Liberation Sans"_s, u"14"_s, u"B"_s, u"16711680"_s }));
        // A regular font leaves its style line empty, but the line stays, so that the lines after
        // it keep their places.
        QCOMPARE(setyp.mid(8, 4), (QStringList { u"Liberation Serif"_s, u"8"_s, QString(), u"0"_s }));
    }

    void cancelKeepsTheDateFormatButNotTheOtherChanges()
    {
        ShellFixture &shell = *m_shell;
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            child<QComboBox>(dialog, "ComboBox1")->setEditText(u"yyyy"_s);
            // Today's date follows the pattern as it is typed.
            QCOMPARE(child<QLabel>(dialog, "Label4")->text(), QString::number(QDate::currentDate().year()));
            child<QSpinBox>(dialog, "SpinEdit1")->setValue(3);
            child<QLineEdit>(dialog, "Edit1")->setText(u"abc"_s);
            click(dialog, "BitBtn2");
        });
        // The editor window opens the same TForm9 as the main window's N32.
        trigger(&shell.editorWindow(), "actionSettings");
        QCOMPARE(shell.ui.scriptedWindows.shownNames(), QStringList { u"TForm9"_s });
        // Cancel leaves the format in force alone, while the hidden window's box still shows the
        // pattern typed.
        QCOMPARE(shell.ws->settings.dateFormat, u"dd.mm.yyyy"_s);
        QCOMPARE(child<QComboBox>(&shell.windows->form9(), "ComboBox1")->currentText(), u"yyyy"_s);
        shell.stop();
        const QStringList setyp = shell.lines(u"setyp.ini"_s);
        QCOMPARE(setyp.at(kDateFormatLine), u"dd.mm.yyyy"_s);
        // The digit count counts as changed as soon as it is set in the dialog, so Cancel does not
        // take it back.
        QCOMPARE(setyp.at(kDigitCountLine), u"3"_s);
        // Margins are kept as typed; printing checks them.
        QCOMPARE(setyp.at(kLeftMarginLine), u"abc"_s);
    }

    void okTakesTheDateFormat()
    {
        ShellFixture &shell = *m_shell;
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            child<QComboBox>(dialog, "ComboBox1")->setEditText(u"d mmmm yyyy"_s);
            click(dialog, "BitBtn1");
        });
        trigger(&shell.main(), "N32");
        QCOMPARE(shell.ws->settings.dateFormat, u"d mmmm yyyy"_s);
    }

    // A pattern typed key by key is the one taken, also when a listed pattern begins with it.
    void typedDateFormatIsNotCompletedFromTheList_data()
    {
        QTest::addColumn<QString>("typed");
        // This is the beginning of dd.mm.yyyy; a box that completed it would take a four-digit
        // year instead.
        QTest::newRow("two-digit year") << u"dd.mm.yy"_s;
        QTest::newRow("no quoted year word") << u"dd mmmm yyyy"_s;
    }
    void typedDateFormatIsNotCompletedFromTheList()
    {
        QFETCH(QString, typed);
        ShellFixture &shell = *m_shell;
        shell.ui.scriptedWindows.enqueue([typed, &shell](QWidget *dialog) {
            QLineEdit *box = child<QComboBox>(dialog, "ComboBox1")->lineEdit();
            // Without clearing, the keys would be added to the pattern already in the box.
            box->clear();
            // The list completes only what is typed into the focused box.
            dialog->show();
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            box->setFocus();
            QTest::keyClicks(box, typed);
            // The expected text is made with the workspace's own locale, so that month names agree
            // whatever the system language.
            QCOMPARE(child<QLabel>(dialog, "Label4")->text(),
                platform::formatDateTime(typed, QDate::currentDate(), shell.ws->locale));
            click(dialog, "BitBtn1");
        });
        trigger(&shell.main(), "N32");
        QCOMPARE(shell.ws->settings.dateFormat, typed);
    }

    void landscapeLastsUntilTheProgramEnds()
    {
        ShellFixture &shell = *m_shell;
        // Taken before the change: the whole file must come out the same, which shows that the
        // orientation is not written at exit.
        const QStringList before = shell.lines(u"setyp.ini"_s);
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            child<QRadioButton>(dialog, "RadioButton2")->click();
            click(dialog, "BitBtn1");
        });
        trigger(&shell.main(), "N32");
        QVERIFY(shell.ws->settings.landscapeList);
        // A second start reads the settings anew, so both the flag and the radio button return to
        // portrait.
        shell.restart();
        shell.activate();
        QCOMPARE(shell.lines(u"setyp.ini"_s), before);
        QVERIFY(!shell.ws->settings.landscapeList);
        QVERIFY(child<QRadioButton>(&shell.windows->form9(), "RadioButton1")->isChecked());
    }

    void colourRecoloursTheEditorAtOnce()
    {
        ShellFixture &shell = *m_shell;
        shell.ui.scriptedDialogs.colors.enqueue(QColor(255, 255, 0));
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            // Panel3 is a label and not a button, so it gets a real mouse press.
            QTest::mouseClick(child<QLabel>(dialog, "Panel3"), Qt::LeftButton);
            // Cancel is pressed on purpose: the colour applies once chosen and is kept all the
            // same.
            click(dialog, "BitBtn2");
        });
        trigger(&shell.main(), "N32");
        // The colour dialog is offered the current editor colour as its starting point.
        QCOMPARE(shell.ui.scriptedDialogs.colors.requests(), QList<QColor> { QColor(0, 255, 255) });
        QCOMPARE(shell.editorWindow().palette().color(QPalette::Window), QColor(255, 255, 0));
        shell.stop();
        // Red is the lowest byte, so yellow is 255 + 255 * 256 = 65535.
        QCOMPARE(shell.lines(u"setyp.ini"_s).at(kEditorColourLine), u"65535"_s);
    }

    void digitCountZeroGivesPlainNumbers()
    {
        ShellFixture &shell = *m_shell;
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            child<QSpinBox>(dialog, "SpinEdit1")->setValue(0);
            click(dialog, "BitBtn1");
        });
        trigger(&shell.main(), "N32");
        QString number;
        // N8 uses up two scripts in this order: the first types a name and confirms, the second
        // runs in the document editor that opens next.
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            child<QLineEdit>(dialog, "Edit1")->setText(u"Касса"_s);
            click(dialog, "Button1");
        });
        shell.ui.scriptedWindows.enqueue([&](QWidget *editor) {
            // The local may be captured by reference because the script runs inside the trigger
            // below, while it is still alive.
            number = child<QLineEdit>(editor, "Edit1")->text();
            platform::setModalResult(editor, platform::mrCancel);
        });
        // The answer has to be queued before the trigger, as the question comes up while the
        // action is still running.
        shell.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        trigger(&shell.main(), "N8");
        // With a digit count of 0 the first number gets no leading zeros.
        QCOMPARE(number, u"1"_s);
    }

    void amountFormatsOpenTheFormatDialog()
    {
        ShellFixture &shell = *m_shell;
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            click(dialog, "Button3");
            click(dialog, "BitBtn1");
        });
        trigger(&shell.main(), "N32");
        // TForm11 opens on top of the settings window, so its name comes second; no script is
        // queued for it.
        QCOMPARE(shell.ui.scriptedWindows.shownNames(), (QStringList { u"TForm9"_s, u"TForm11"_s }));
    }

private:
    std::unique_ptr<ShellFixture> m_shell;
};

// As the class is declared in this .cpp file, its moc output is included right after.
QTEST_MAIN(TestSettingsWindow)
#include "tst_settings_window.moc"
