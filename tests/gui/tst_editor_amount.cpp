// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's amount entry and VAT, typed into the real window: figures, words, the VAT line.
#include "tst_editor_fixture.h"

#include "editor/requisitemarks.h"
#include "editor/vatdialog.h"

#include <QCheckBox>
#include <QPushButton>

using editortest::EditorFixture;
using namespace Qt::StringLiterals;

// Drives the amount field Edit12 and checks what follows from it: the normalised figures, the
// words in Memo5 and the VAT line in the purpose, Memo6. Each test builds its own EditorFixture.
// typeAndLeave() enters an amount and leaves the field, while setText() puts a text in as it
// stands. The VAT dialog is answered by a script that has to be queued in scriptedWindows before
// Button5 is triggered, and messages collect in scriptedBoxes. The dialog keeps its state within
// one fixture, which the tests that open it twice depend on.
class TestEditorAmount : public QObject {
    Q_OBJECT

private slots:
    void typedAmount_data();
    void typedAmount();
    void pointSeparatorSystem_data();
    void pointSeparatorSystem();
    void roubleFormatZero();
    void unreadableAmountLeavesNoStaleWordsOrVat();
    void vatLineEditedByTheUserStays();
    void vatRatesInForce();
    void vatLine_data();
    void vatLine();
    void vatAppendedWithoutNewLine();
    void vatRecomputedForTheCurrentAmount();
    void vatNeedsAnAmount();
    void vatDialogOpensWhenTheLineCannotBeComputed_data();
    void vatDialogOpensWhenTheLineCannotBeComputed();
};

void TestEditorAmount::typedAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("words");
    // The typed text doubles as the row's name, so a failure shows its input. It is decoded as
    // UTF-8, which lets a row hold a no-break space.
    const auto row = [](const char *typed, const char16_t *field, const char16_t *words) {
        QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf16(field)
                             << QString::fromUtf16(words);
    };
    row("1234567-89", u"1234567-89",
        u"Один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь рублей 89 копеек");
    row("123=", u"123=", u"Сто двадцать три рубля 00 копеек");
    // An amount without kopecks ends in '=', whether the user typed it or not.
    row("123", u"123=", u"Сто двадцать три рубля 00 копеек");
    row("123,45", u"123-45", u"Сто двадцать три рубля 45 копеек");
    row("123.45", u"123-45", u"Сто двадцать три рубля 45 копеек");
    // A single digit after the separator counts tens of kopecks: 4 becomes 40, not 04.
    row("123,4", u"123-40", u"Сто двадцать три рубля 40 копеек");
    row("123-4", u"123-40", u"Сто двадцать три рубля 40 копеек");
    // Two zeros turn into '=', while the single zero of the next row is padded to 00 and keeps the
    // dash. The words are the same for both.
    row("123,00", u"123=", u"Сто двадцать три рубля 00 копеек");
    row("123,0", u"123-00", u"Сто двадцать три рубля 00 копеек");
    // Whatever follows '=' is dropped, so 34 does not become kopecks. In the next row the '='
    // comes after a fraction, and the fraction stays.
    row("12=34", u"12=", u"Двенадцать рублей 00 копеек");
    row("12,3=", u"12-30", u"Двенадцать рублей 30 копеек");
    row("7,05", u"7-05", u"Семь рублей 05 копеек");
    row("1", u"1=", u"Один рубль 00 копеек");
    row("0", u"0=", u"Ноль рублей 00 копеек");
    row("0,00", u"0=", u"Ноль рублей 00 копеек");
    row("0,5", u"0-50", u"Ноль рублей 50 копеек");
    row("0-50", u"0-50", u"Ноль рублей 50 копеек");
    // A leading dash is the separator with no roubles before it, not a minus sign: 5 is read as 50
    // kopecks.
    row("-5", u"-50", u"Ноль рублей 50 копеек");
    // More than two kopeck digits: figures and words name the same amount, rounded to kopecks.
    row("123-456", u"123-46", u"Сто двадцать три рубля 46 копеек");
    row("5,55555", u"5-56", u"Пять рублей 56 копеек");
    // The comma is a decimal separator even before three digits, so this is one rouble and not a
    // thousand.
    row("1,000", u"1=", u"Один рубль 00 копеек");
    // Half a kopeck goes up: 12,005 gives 12-01.
    row("12,005", u"12-01", u"Двенадцать рублей 01 копейка");
    // Rounding can carry into the roubles: 99,5 kopecks become 100, which is one whole rouble, so
    // the field ends in '='.
    row("0,995", u"1=", u"Один рубль 00 копеек");
    // Digit groups as Russians write them, with blanks or no-break spaces, and either separator.
    row("10 000,00", u"10000=", u"Десять тысяч рублей 00 копеек");
    row("10 000.00", u"10000=", u"Десять тысяч рублей 00 копеек");
    row("1 250 320-50", u"1250320-50",
        u"Один миллион двести пятьдесят тысяч триста двадцать рублей 50 копеек");
    row("85\u00A0000", u"85000=", u"Восемьдесят пять тысяч рублей 00 копеек");
    row("10000.00", u"10000=", u"Десять тысяч рублей 00 копеек");
    row("10000,00", u"10000=", u"Десять тысяч рублей 00 копеек");
    // Both rules at once: the blank between the digit groups goes, and so does the 5 after '='.
    row("1 000=5", u"1000=", u"Одна тысяча рублей 00 копеек");
}

void TestEditorAmount::typedAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, words);
    EditorFixture f;
    f.show();
    // Cleared after the window is shown, so that the flag checked below can come only from
    // entering the amount.
    f.ws.editorFlags.modified = false;
    f.typeAndLeave(f.edit("Edit12"), typed);
    QCOMPARE(f.edit("Edit12")->text(), field);
    QCOMPARE(f.memo("Memo5")->text(), words);
    QVERIFY(f.ws.editorFlags.modified);
    // Each row is a readable amount, so none of them may raise a message.
    QVERIFY(f.ui.scriptedBoxes.shown().isEmpty());
}

void TestEditorAmount::pointSeparatorSystem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("words");
    // Where the point is the system's decimal separator, a typed point stays in the field and '='
    // is added after the kopecks: 123.45 becomes 123.45=. Under the default fixture the same text
    // becomes 123-45.
    QTest::newRow("point") << "123.45"
                           << "123.45=" << QStringLiteral("Сто двадцать три рубля 45 копеек");
    QTest::newRow("dash") << "123-45"
                          << "123-45" << QStringLiteral("Сто двадцать три рубля 45 копеек");
    // Rounding to kopecks keeps the separator typed.
    QTest::newRow("dash, three kopeck digits")
        << "123-456"
        << "123-46" << QStringLiteral("Сто двадцать три рубля 46 копеек");
    // The comma is not this system's separator but is still read as one, and the rounded amount is
    // written with a dash.
    QTest::newRow("comma, three kopeck digits")
        << "123,456"
        << "123-46" << QStringLiteral("Сто двадцать три рубля 46 копеек");
}

void TestEditorAmount::pointSeparatorSystem()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, words);
    // The only difference from typedAmount() is the decimal separator handed to the fixture.
    EditorFixture f(editortest::russianLocale(u'.'));
    f.show();
    f.typeAndLeave(f.edit("Edit12"), typed);
    QCOMPARE(f.edit("Edit12")->text(), field);
    QCOMPARE(f.memo("Memo5")->text(), words);
}

void TestEditorAmount::roubleFormatZero()
{
    EditorFixture f;
    f.ws.settings.amountFormats = { 4, 0, 2 };
    f.show();
    f.typeAndLeave(f.edit("Edit12"), QStringLiteral("0,5"));
    // With these formats the words have no rouble noun. The blanks on both sides of its place
    // remain, hence two in a row.
    QCOMPARE(f.memo("Memo5")->text(), QStringLiteral("Ноль  50 копеек"));
}

// An amount that does not read leaves neither the words nor the VAT line of the amount before it.
void TestEditorAmount::unreadableAmountLeavesNoStaleWordsOrVat()
{
    EditorFixture f;
    f.show();
    f.typeAndLeave(f.edit("Edit12"), QStringLiteral("120 000,00"));
    QCOMPARE(f.memo("Memo5")->text(), QStringLiteral("Сто двадцать тысяч рублей 00 копеек"));
    f.memo("Memo6")->setText(QStringLiteral("Аренда за март"));
    // Index 1 of the rate box is 22, as vatRatesInForce() checks, and Button1 adds the line.
    f.ui.scriptedWindows.enqueue([](QWidget *window) {
        window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    f.action("Button5")->trigger();
    // The tax is contained in the amount: 120000 * 22 / 122 = 21639,344, rounded to 21639,34.
    QCOMPARE(f.memo("Memo6")->text(), QStringLiteral("Аренда за март\r\nВ том числе НДС 22%  21639,34"));
    QCOMPARE(f.editor->requisiteMarks().reasonAt(QStringLiteral("<Сумма1>")), QString());

    f.edit("Edit12")->clear();
    // The part from '=' on is dropped first, which leaves "1 0000". Four digits after the blank do
    // not form a group of thousands, so the text is not a number and stays in the field for the
    // user to correct.
    f.typeAndLeave(f.edit("Edit12"), QStringLiteral("1 0000=5"));
    QCOMPARE(f.edit("Edit12")->text(), QStringLiteral("1 0000"));
    QCOMPARE(f.memo("Memo5")->text(), QString());
    // The added line goes together with its line break, and the purpose typed before it stays.
    QCOMPARE(f.memo("Memo6")->text(), QStringLiteral("Аренда за март"));
    QCOMPARE(f.editor->vatDialog().vatLine(), QString());
    QCOMPARE(f.ui.scriptedBoxes.texts(),
        QStringList { QStringLiteral("'1 0000' is not a valid floating point value") });
    QCOMPARE(f.ui.scriptedBoxes.shown().at(0).caption, QStringLiteral("Test"));
    // The field is marked twice over: a reason stored under its placeholder and a style of its
    // own.
    QVERIFY(!f.editor->requisiteMarks().reasonAt(QStringLiteral("<Сумма1>")).isEmpty());
    QVERIFY(!f.edit("Edit12")->styleSheet().isEmpty());
}

// A purpose edited after the VAT line was added keeps the user's text.
void TestEditorAmount::vatLineEditedByTheUserStays()
{
    EditorFixture f;
    f.show();
    f.typeAndLeave(f.edit("Edit12"), QStringLiteral("1220="));
    f.ui.scriptedWindows.enqueue([](QWidget *window) {
        window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    f.action("Button5")->trigger();
    // With text after it, the line is no longer the one the dialog added, so the unreadable amount
    // below must not take it out.
    f.memo("Memo6")->setText(f.memo("Memo6")->text() + QStringLiteral(" по счету 7"));
    f.edit("Edit12")->clear();
    f.typeAndLeave(f.edit("Edit12"), QStringLiteral("abc"));
    QCOMPARE(f.memo("Memo6")->text(), QStringLiteral("В том числе НДС 22%  220,00 по счету 7"));
    // The words are cleared all the same: only the purpose holds text of the user's.
    QCOMPARE(f.memo("Memo5")->text(), QString());
}

void TestEditorAmount::vatLine_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("line");
    // The tax is amount * rate / (100 + rate): 1220 * 22 / 122 = 220.
    QTest::newRow("22") << "1220="
                        << "22" << QStringLiteral("В том числе НДС 22%  220,00");
    // 1000 * 10 / 110 = 90,909, rounded to 90,91.
    QTest::newRow("10") << "1000-00"
                        << "10" << QStringLiteral("В том числе НДС 10%  90,91");
    // The amount is put into the field unformatted, so the dialog has to cope with the blank:
    // 10500 * 5 / 105 = 500.
    QTest::newRow("5 with groups") << "10 500="
                                   << "5" << QStringLiteral("В том числе НДС 5%  500,00");
    // A rate no longer offered can still be typed.
    QTest::newRow("18 typed") << "1000-00"
                              << "18" << QStringLiteral("В том числе НДС 18%  152,54");
    // Without a rate the line is a fixed phrase with no sum in it.
    QTest::newRow("none") << "1200=" << QStringLiteral("Нет") << QStringLiteral("НДС не облагается");
}

// Choosing the rate in the dialog and pressing "Добавить " adds the line as a new last line.
void TestEditorAmount::vatLine()
{
    QFETCH(QString, amount);
    QFETCH(QString, rate);
    QFETCH(QString, line);
    EditorFixture f;
    f.show();
    f.edit("Edit12")->setText(amount);
    f.memo("Memo6")->setText(QStringLiteral("Оплата по счету 5"));
    f.ui.scriptedWindows.enqueue([&](QWidget *window) {
        auto *combo = window->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        // Another rate is set first, so that the next call really changes the text. Setting the
        // text already shown would emit no change signal, and the label might be checked without
        // having been updated.
        combo->setEditText(rate == QStringLiteral("Нет") ? QStringLiteral("22") : QStringLiteral("Нет"));
        combo->setEditText(rate);
        // A failing QCOMPARE returns from the lambda only, so Button1 would not be pressed and the
        // checks after the trigger would fail as well.
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label3"))->text(), line);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    f.action("Button5")->trigger();
    QCOMPARE(f.ui.scriptedWindows.shownNames(), QStringList { QStringLiteral("TForm17") });
    QCOMPARE(f.memo("Memo6")->text(), QStringLiteral("Оплата по счету 5\r\n") + line);
    QVERIFY(!f.editor->vatDialog().isVisible());
    QVERIFY(f.editor->vatDialog().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(f.editor->vatDialog().windowTitle(), QStringLiteral("Добавить НДС"));
}

void TestEditorAmount::vatAppendedWithoutNewLine()
{
    EditorFixture f;
    f.show();
    f.edit("Edit12")->setText(QStringLiteral("1200="));
    f.memo("Memo6")->setText(QStringLiteral("Оплата по счету 5"));
    f.ui.scriptedWindows.enqueue([](QWidget *window) {
        window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
        // One click on the check box switches from a new last line to plain appending, with
        // neither a line break nor a blank in between.
        QTest::mouseClick(window->findChild<QCheckBox *>(QStringLiteral("CheckBox1")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    f.action("Button5")->trigger();
    // 1200 * 22 / 122 = 216,393, rounded to 216,39.
    QCOMPARE(f.memo("Memo6")->text(), QStringLiteral("Оплата по счету 5В том числе НДС 22%  216,39"));
}

// The dialog keeps its rate between openings; its line follows the amount of the document shown.
void TestEditorAmount::vatRecomputedForTheCurrentAmount()
{
    EditorFixture f;
    f.show();
    f.edit("Edit12")->setText(QStringLiteral("1200="));
    // The first opening only chooses the rate: Button2 cancels, so nothing is added to the
    // purpose.
    f.ui.scriptedWindows.enqueue([](QWidget *window) {
        window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    });
    f.action("Button5")->trigger();
    QCOMPARE(f.memo("Memo6")->text(), QString());
    QVERIFY(f.editor->isVisible());
    f.edit("Edit12")->setText(QStringLiteral("610="));
    // This script leaves the rate box alone, so the line can come only from the remembered 22 and
    // the new amount: 610 * 22 / 122 = 110.
    f.ui.scriptedWindows.enqueue([](QWidget *window) {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    f.action("Button5")->trigger();
    QCOMPARE(f.memo("Memo6")->text(), QStringLiteral("В том числе НДС 22%  110,00"));
}

// The rates in force: 22 (the standard rate from 2026), 10, and 7 and 5 of the simplified tax system.
void TestEditorAmount::vatRatesInForce()
{
    EditorFixture f;
    const auto *combo = f.editor->vatDialog().findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // The order matters to the other tests, which choose 22 by its index 1.
    QCOMPARE(items, (QStringList { QStringLiteral("Нет"), u"22"_s, u"10"_s, u"7"_s, u"5"_s }));
    QCOMPARE(combo->currentText(), QStringLiteral("Нет"));
    QCOMPARE(f.editor->vatDialog().vatLine(), QStringLiteral("НДС не облагается"));
}

void TestEditorAmount::vatNeedsAnAmount()
{
    EditorFixture f;
    f.show();
    // The focus starts elsewhere, so finding it in the amount field afterwards proves that the
    // command moved it.
    f.memo("Memo6")->setFocus();
    f.action("Button5")->trigger();
    QCOMPARE(f.ui.scriptedBoxes.texts(), QStringList { QStringLiteral("Введите суммы к оплате") });
    QVERIFY(f.ui.scriptedWindows.shown().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.edit("Edit12"));
}

void TestEditorAmount::vatDialogOpensWhenTheLineCannotBeComputed_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("error");
    QTest::newRow("rate box left empty")
        << QString() << "1200=" << QStringLiteral("'' is not a valid integer value");
    // The rate reads as a number here, so the error comes from the amount.
    QTest::newRow("amount not a number")
        << "20"
        << "abc" << QStringLiteral("'abc' is not a valid floating point value");
    // The divisor 100 + rate becomes 100 - 100 = 0.
    QTest::newRow("rate -100") << "-100"
                               << "1200=" << QStringLiteral("Floating point division by zero");
}

// The rate is left as typed and the dialog cancelled; the next opening, for the amount then in the
// field, still opens, with an empty line whose error comes with "Добавить ".
void TestEditorAmount::vatDialogOpensWhenTheLineCannotBeComputed()
{
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(QString, error);
    EditorFixture f;
    f.show();
    f.edit("Edit12")->setText(QStringLiteral("1200="));
    f.ui.scriptedWindows.enqueue([&](QWidget *window) {
        window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(rate);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    });
    f.action("Button5")->trigger();
    f.edit("Edit12")->setText(amount);
    // Drops messages from the first opening, so that the final check counts only those of the
    // second.
    f.ui.scriptedBoxes.clear();
    f.ui.scriptedWindows.enqueue([](QWidget *window) {
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QString());
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    f.action("Button5")->trigger();
    QCOMPARE(f.ui.scriptedWindows.shownNames(),
        (QStringList { QStringLiteral("TForm17"), QStringLiteral("TForm17") }));
    QCOMPARE(f.ui.scriptedBoxes.texts(), QStringList { error });
    QCOMPARE(f.memo("Memo6")->text(), QString());
}

QTEST_MAIN(TestEditorAmount)
#include "tst_editor_amount.moc"
