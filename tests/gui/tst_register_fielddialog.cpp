// SPDX-License-Identifier: GPL-3.0-or-later
// The field dialog: captions and widths per entry, the marks, "По умолчанию", and what reaches the disk.
#include "shellfixture.h"

#include <QListWidget>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The three helpers find the dialog's widgets by object name, so the scripts below depend on those
// names and not on the layout.
QListWidget *entries(QWidget *dialog)
{
    return child<QListWidget>(dialog, "CheckListBox1");
}

QLineEdit *captionBox(QWidget *dialog)
{
    return child<QLineEdit>(dialog, "Edit1");
}

QLineEdit *widthBox(QWidget *dialog)
{
    return child<QLineEdit>(dialog, "Edit2");
}

} // namespace

// The dialogs are driven by scripts queued before the action that opens them. The checks after the
// trigger therefore see the state left once the dialog has closed.
class TestRegisterFieldDialog : public QObject {
    Q_OBJECT

private slots:
    void storesCaptionsAndWidthsOnConfirm()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            QCOMPARE(captionBox(dialog)->text(), u"№"_s);
            QCOMPARE(entries(dialog)->count(), 35);
            QCOMPARE(entries(dialog)->item(0)->checkState(), Qt::Checked);
            entries(dialog)->setCurrentRow(3);
            QCOMPARE(captionBox(dialog)->text(), u"Плательщик"_s);
            QCOMPARE(widthBox(dialog)->text(), u"250"_s);
            captionBox(dialog)->clear();
            // A character that Windows-1251 cannot hold is refused as it is typed.
            type(captionBox(dialog), u"Кто ✓платит"_s);
            widthBox(dialog)->setText(u"180"_s);
            entries(dialog)->item(3)->setCheckState(Qt::Checked);
            // Leaving row 3 makes the dialog take the two boxes over into that entry, so the
            // selection moves before the confirm.
            entries(dialog)->setCurrentRow(0);
            click(dialog, "Button4");
        });
        trigger(&shell.main(), "N33");
        QCOMPARE(shell.errors(), QStringList());
        // A shown column gives one empty string for the blank row; a column that is not shown
        // gives an empty list.
        QCOMPARE(shell.viewColumn(u"Кто платит"_s), QStringList { QString() });
        const QStringList written = shell.lines(u"settebl.ini"_s);
        // The file has one leading line and then four lines per entry: name, caption, width, mark.
        // Entry 3 starts at 1 + 3 * 4 = 13, and its name stays "Плательщик" while the caption
        // below it changes.
        QCOMPARE(written.mid(1 + 3 * 4, 4),
            (QStringList { u"Плательщик"_s, u"Кто платит"_s, u"180"_s, u"TRUE"_s }));
    }

    void cancelKeepsChangesInMemoryOnly()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        const QStringList before = shell.lines(u"settebl.ini"_s);
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            entries(dialog)->setCurrentRow(0);
            captionBox(dialog)->setText(u"Номер"_s);
            // The row change hands the new caption to entry 0; the cancel that follows does not
            // take it back from the running program.
            entries(dialog)->setCurrentRow(1);
            click(dialog, "Button5");
        });
        clickOnBar(&shell.main(), "N41", "Button4");
        QCOMPARE(shell.viewColumn(u"Номер"_s), QStringList { QString() });
        QCOMPARE(shell.lines(u"settebl.ini"_s), before);
        // A new start reads the unchanged file, so the caption that lived in memory is gone and
        // "№" is back.
        shell.restart();
        shell.activate();
        QCOMPARE(shell.viewColumn(u"Номер"_s), QStringList());
        QCOMPARE(shell.viewColumn(u"№"_s), QStringList { QString() });
    }

    void marksAllOrNone()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            click(dialog, "Button1");
            click(dialog, "Button4");
        });
        trigger(&shell.main(), "N33");
        QCOMPARE(shell.grid().table().columnCount(), 35);
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            click(dialog, "Button2");
            QCOMPARE(entries(dialog)->item(0)->checkState(), Qt::Unchecked);
            click(dialog, "Button4");
        });
        trigger(&shell.main(), "N33");
        // The count matches whole lines, so 35 means that the mark of each entry was written as
        // FALSE.
        QCOMPARE(shell.lines(u"settebl.ini"_s).count(u"FALSE"_s), 35);
    }

    void defaultsComeBackFromTheShippedList()
    {
        ShellFixture shell;
        QStringList custom = shell.lines(u"settebl.ini"_s);
        // Index 2 is the caption of entry 0: one leading line, then its name at 1. The edit comes
        // before the start so that the program loads it.
        custom[2] = u"Номер"_s;
        shell.writeLines(u"settebl.ini"_s, custom);
        shell.start();
        shell.activate();
        shell.ui.scriptedWindows.enqueue([](QWidget *dialog) {
            click(dialog, "Button2");
            click(dialog, "Button3");
            // The list reads the current file again, then the shipped file replaces it.
            QCOMPARE(entries(dialog)->item(0)->checkState(), Qt::Checked);
            click(dialog, "Button5");
        });
        trigger(&shell.main(), "N33");
        // Even with the dialog cancelled, the file already equals the shipped one, while the view
        // keeps the caption loaded at the start.
        QCOMPARE(shell.viewColumn(u"Номер"_s), QStringList { QString() });
        QCOMPARE(shell.lines(u"settebl.ini"_s), shell.lines(u"settebl2.ini"_s));
    }

    void aWidthThatIsNoNumberStopsTheSelection()
    {
        ShellFixture shell;
        shell.start();
        shell.activate();
        shell.ui.scriptedWindows.enqueue([&](QWidget *dialog) {
            widthBox(dialog)->setText(u"широко"_s);
            // The row change parses the width of the row being left. The failure is reported while
            // the dialog is open, and the caption box still shows the first entry.
            entries(dialog)->setCurrentRow(2);
            QCOMPARE(shell.errors(), QStringList { u"'широко' is not a valid integer value"_s });
            QCOMPARE(captionBox(dialog)->text(), u"№"_s);
            click(dialog, "Button5");
        });
        trigger(&shell.main(), "N33");
    }
};

QTEST_MAIN(TestRegisterFieldDialog)
#include "tst_register_fielddialog.moc"
