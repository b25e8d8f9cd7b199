// SPDX-License-Identifier: GPL-3.0-or-later
// The amount format dialog TForm11 driven headless: the sample, the error box, applying and cancelling.
#include "editor/amountformatdialog.h"

#include "platform/scriptedui.h"
#include "workspace/workspace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Each test gets a fresh dialog on a fresh workspace, acts on its lists or amount field, and reads
// back the sample memo, the recorded message boxes or the stored settings. The tests of the sample
// work on the dialog without showing it. The tests of the two buttons queue a script first and
// then call showModal, which runs that script as the user.
class TestEditorFormatDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithTheDefaults();
    void listChangeRefreshesTheSample();
    void badAmountShowsTheErrorBox();
    void applyStoresTheFormats();
    void cancelKeepsTheFormats();

private:
    // Gives null when no child has both this object name and type T. The callers use the result
    // without a check, so the names must match the dialog's own.
    template <class T> T *control(const char *name) const
    {
        return m_dialog->findChild<T *>(QString::fromLatin1(name));
    }
    // Picks an entry by its visible label. An unknown label gives index -1, which clears the
    // selection, and choosing the label already current signals no index change.
    void choose(const char *list, const QString &label) const
    {
        auto *combo = control<QComboBox>(list);
        combo->setCurrentIndex(combo->findText(label));
    }
    QString sample() const { return control<QPlainTextEdit>("Memo")->toPlainText(); }

    std::unique_ptr<platform::ScriptedUi> m_ui;
    std::unique_ptr<workspace::Workspace> m_ws;
    std::unique_ptr<editor::TForm11> m_dialog;
};

void TestEditorFormatDialog::init()
{
    platform::Locale locale;
    // The comma agrees with the amount text that startsWithTheDefaults expects, 9876543,21.
    locale.decimalSeparator = u',';
    m_ui = std::make_unique<platform::ScriptedUi>();
    m_ws = std::make_unique<workspace::Workspace>(platform::ProgramDir(QDir::tempPath()), locale);
    m_dialog = std::make_unique<editor::TForm11>(*m_ws, *m_ui);
}

void TestEditorFormatDialog::cleanup()
{
    // The dialog was built on references to the workspace and the scripted UI, so it goes before
    // them.
    m_dialog.reset();
    m_ws.reset();
    m_ui.reset();
}

void TestEditorFormatDialog::startsWithTheDefaults()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Написать"));
    QCOMPARE(control<QLineEdit>("Edit")->text(), QStringLiteral("9876543,21"));
    // The opening sample has two line breaks. The samples compared after a list change are a
    // single line, so the two texts can't share one expected string.
    QCOMPARE(sample(),
        QStringLiteral(
            "девять миллионов восемьсот \nсемьдесят шесть тысяч пятьсот сорок \nтри рубля 21 копейка"));
    // The number in a label is the value that applying stores: in applyStoresTheFormats "Полный
    // (2)" gives kopeck 2.
    QCOMPARE(control<QComboBox>("ComboCop")->currentText(), QStringLiteral("Полный цифровой (4)"));
    QCOMPARE(control<QComboBox>("ComboRub")->currentText(), QStringLiteral("Полный (2)"));
    QCOMPARE(control<QComboBox>("ComboPwr")->currentText(), QStringLiteral("Полный (2)"));
}

void TestEditorFormatDialog::listChangeRefreshesTheSample()
{
    // Changing this one list turns "21 копейка" into "двадцать одна коп."; the rouble and power
    // words stay full.
    choose("ComboCop", QStringLiteral("Краткий (1)"));
    QCOMPARE(sample(),
        QStringLiteral(
            "девять миллионов восемьсот семьдесят шесть тысяч пятьсот сорок три рубля двадцать одна коп."));
    choose("ComboRub", QStringLiteral("Краткий (1)"));
    choose("ComboPwr", QStringLiteral("Краткий (1)"));
    QCOMPARE(sample(),
        QStringLiteral(
            "девять млн. восемьсот семьдесят шесть тыс. пятьсот сорок три руб. двадцать одна коп."));
    // The amount alone does not refresh the sample; the next list change does.
    control<QLineEdit>("Edit")->setText(QStringLiteral("40"));
    QVERIFY(sample().startsWith(QStringLiteral("девять")));
    choose("ComboCop", QStringLiteral("Краткий цифровой (3)"));
    // The rouble list is still short from the step above, and 40 without a fraction gives two
    // kopeck digits, "00". No thousands are left for the power list to act on.
    QCOMPARE(sample(), QStringLiteral("сорок руб. 00 коп."));
}

void TestEditorFormatDialog::badAmountShowsTheErrorBox()
{
    const QString before = sample();
    QTest::keyClicks(control<QLineEdit>("Edit"), QStringLiteral("x"));
    // The letter makes the amount no number, but the box comes with the list change that tries to
    // refresh the sample.
    choose("ComboCop", QStringLiteral("Пустой (0)"));
    QCOMPARE(sample(), before);
    QCOMPARE(m_ui->scriptedBoxes.shown().size(), 1);
    const platform::ShownMessage &box = m_ui->scriptedBoxes.shown().at(0);
    QCOMPARE(box.text, QStringLiteral("Введенная сумма не является правильным числом"));
    QCOMPARE(box.caption, QStringLiteral("Ошибка"));
    QCOMPARE(box.buttons, platform::Buttons::OkCancel);
}

void TestEditorFormatDialog::applyStoresTheFormats()
{
    // Values unlike the dialog's starting lists, so that each stored number can be traced to the
    // dialog.
    m_ws->settings.amountFormats = { 1, 1, 1 };
    // Queued before showModal, because the script has to run while the dialog is modal.
    m_ui->scriptedWindows.enqueue([this](QWidget *) {
        choose("ComboCop", QStringLiteral("Полный (2)"));
        choose("ComboRub", QStringLiteral("Пустой (0)"));
        QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    });
    QCOMPARE(m_ui->showModal(m_dialog.get()), int(platform::mrOk));
    QCOMPARE(m_ws->settings.amountFormats.kopeck, 2);
    QCOMPARE(m_ws->settings.amountFormats.rouble, 0);
    // The script leaves the power list alone, yet 1 becomes 2: applying stores all three lists as
    // they stand, not just the changed ones.
    QCOMPARE(m_ws->settings.amountFormats.power, 2);
}

void TestEditorFormatDialog::cancelKeepsTheFormats()
{
    m_ui->scriptedWindows.enqueue([this](QWidget *) {
        choose("ComboCop", QStringLiteral("Краткий (1)"));
        QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
    });
    m_ui->showModal(m_dialog.get());
    // The workspace still has its starting value 4, not the 1 chosen in the dialog.
    QCOMPARE(m_ws->settings.amountFormats.kopeck, 4);
    // The dialog keeps the user's choice for the next opening.
    QCOMPARE(control<QComboBox>("ComboCop")->currentText(), QStringLiteral("Краткий (1)"));
}

QTEST_MAIN(TestEditorFormatDialog)
#include "tst_editor_formatdialog.moc"
