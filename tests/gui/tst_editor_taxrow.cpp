// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's tax row driven headless: the code lists, the period composer, help, clearing and layout.
#include "tst_editor_fixture.h"

#include "editor/helpviewer.h"
#include "editor/taxcodelists.h"
#include "editor/taxperioddialog.h"
#include "platform/runtimeerror.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>

using editortest::EditorFixture;
using namespace Qt::StringLiterals;

using ListChoices = QList<std::pair<QString, int>>;

namespace {

// Shows topics as the help window does, and refuses a file that is not there.
class FakeHelpViewer : public editor::HelpViewer {
public:
    void loadTopic(const QString &path) override
    {
        // Throws before anything is recorded, so a failed load leaves both loaded and shown
        // untouched.
        if (!QFile::exists(path))
            throw platform::RuntimeError(QStringLiteral("File not found"));
        loaded.append(path);
    }
    // An arbitrary height that the help test looks for again as the editor's y position.
    int windowHeight() const override { return 371; }
    void showTopic() override { ++shown; }

    QStringList loaded;
    int shown = 0;
};

} // namespace

// Most tests press a SpeedButton by its object name and read the edit it serves. Code lists open
// inside the editor and write on each change of the current item. The period composer is a
// separate window, so its actions are queued in scriptedWindows before the button that opens it is
// clicked.
class TestEditorTaxRow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itemWritesItsCode_data();
    void itemWritesItsCode();
    void everyItemIsCodeSpaceExplanation();
    void codeListWritesAndHides();
    void arrowKeysRewriteTheField();
    void codeListOpensOnlyWithTheEditorShown();
    void escClosesTheOpenListOnly();
    void composerFormats_data();
    void composerFormats();
    void composerRadiosAndHandEdits();
    void clearEmptiesTheTaxFieldsOnly();
    void helpLoadsTheTopicAndMovesTheEditor();
    void captionsFollowTheirEdits();

private:
    QListWidget *list(const char *name) const { return m_f->control<QListWidget>(name); }
    void clickButton(const char *name) const { m_f->control<QToolButton>(name)->click(); }

    // Built by init() and destroyed by cleanup(), so it is valid only while a test function runs.
    std::unique_ptr<EditorFixture> m_f;
};

// Qt Test calls this before each test function and again for each data row, so a period left in
// the composer or a queued script cannot reach the next row.
void TestEditorTaxRow::init()
{
    m_f = std::make_unique<EditorFixture>();
}

void TestEditorTaxRow::cleanup()
{
    m_f.reset();
}

// The code runs up to and including the first space. An item that begins with blanks therefore
// gives a single space, and an item without a space is its own code.
void TestEditorTaxRow::itemWritesItsCode_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("code");
    QTest::newRow("code and explanation") << u"02 налоговый агент"_s << u"02 "_s;
    QTest::newRow("two spaces after the code") << u"ТП  -платежи текущего года;"_s << u"ТП "_s;
    QTest::newRow("leading blanks") << u"    прочие расчеты"_s << u" "_s;
    QTest::newRow("no space") << u"0"_s << u"0"_s;
}

void TestEditorTaxRow::itemWritesItsCode()
{
    QFETCH(QString, item);
    QFETCH(QString, code);
    QCOMPARE(editor::codeOfItem(item), code);
}

// A typo in a list (two spaces, a missing explanation) would write a wrong field or say nothing.
void TestEditorTaxRow::everyItemIsCodeSpaceExplanation()
{
    // Demands exactly one space after the code: "ТП  -платежи" fails, because the character after
    // the first space is another space.
    static const QRegularExpression codeItem(QStringLiteral("^\\S+ \\S"));
    // Items without a code start with blanks, any number of them, and must still have an
    // explanation.
    static const QRegularExpression noCodeItem(QStringLiteral("^ +\\S"));
    for (const QStringList *items :
        { &editor::payerStatusItems(), &editor::paymentBasisItems(), &editor::paymentTypeItems() }) {
        // An empty list would pass the loop below without checking anything.
        QVERIFY(!items->isEmpty());
        for (const QString &item : *items)
            QVERIFY2(codeItem.match(item).hasMatch() || noCodeItem.match(item).hasMatch(), qPrintable(item));
    }
    QCOMPARE(editor::codeOfItem(editor::payerStatusItems().first()), u"01 "_s);
    QCOMPARE(editor::codeOfItem(editor::paymentBasisItems().first()), u"0 "_s);
}

void TestEditorTaxRow::codeListWritesAndHides()
{
    m_f->show();
    QListWidget *statuses = list("ListBox1");
    QVERIFY(!statuses->isVisible());
    clickButton("SpeedButton3");
    QVERIFY(statuses->isVisible());
    QVERIFY(statuses->hasFocus());
    // Opening the list alone must not write a code.
    QVERIFY(m_f->edit("Edit26")->text().isEmpty());
    // A left click chooses the item under the pointer and closes the list.
    const int last = statuses->count() - 1;
    // The last item may lie outside the visible part, and a click at its position would then miss
    // the viewport.
    statuses->scrollToItem(statuses->item(last));
    QTest::mouseClick(
        statuses->viewport(), Qt::LeftButton, {}, statuses->visualItemRect(statuses->item(last)).center());
    // The last status has no code, so choosing it leaves one space in the field and not an empty
    // text.
    QCOMPARE(m_f->edit("Edit26")->text(), u" "_s);
    QVERIFY(!statuses->isVisible());
    QVERIFY(m_f->edit("Edit26")->hasFocus());

    // Leaving the list closes it, with the code chosen so far in the field.
    QListWidget *bases = list("ListBox2");
    clickButton("SpeedButton9");
    // Making a row current is enough to write its code; no click or Return is needed.
    bases->setCurrentRow(0);
    QCOMPARE(m_f->edit("Edit21")->text(), u"0 "_s);
    m_f->edit("Edit23")->setFocus();
    QVERIFY(!bases->isVisible());

    QListWidget *types = list("ListBox3");
    clickButton("SpeedButton2");
    // Home goes to the first payment type, which has no code, hence the single space.
    QTest::keyClick(types, Qt::Key_Home);
    QCOMPARE(m_f->edit("Edit25")->text(), u" "_s);
}

void TestEditorTaxRow::arrowKeysRewriteTheField()
{
    m_f->show();
    QListWidget *statuses = list("ListBox1");
    clickButton("SpeedButton3");
    // The first Down must land on the first item, 01, and not skip to 02.
    QTest::keyClick(statuses, Qt::Key_Down);
    QCOMPARE(m_f->edit("Edit26")->text(), u"01 "_s);
    QTest::keyClick(statuses, Qt::Key_Down);
    QCOMPARE(m_f->edit("Edit26")->text(), u"02 "_s);
    QTest::keyClick(statuses, Qt::Key_Down);
    QCOMPARE(m_f->edit("Edit26")->text(), u"03 "_s);
    // Return only closes the list, since the code was already written by the last arrow key.
    QTest::keyClick(statuses, Qt::Key_Return);
    QVERIFY(!statuses->isVisible());
    QCOMPARE(m_f->edit("Edit26")->text(), u"03 "_s);
}

void TestEditorTaxRow::codeListOpensOnlyWithTheEditorShown()
{
    clickButton("SpeedButton3");
    // isHidden() is asked because isVisible() is false for any child of a window that is not shown
    // and would prove nothing here.
    QVERIFY(list("ListBox1")->isHidden());
}

// The first Esc closes the open list and keeps the editor; the next one closes the editor.
void TestEditorTaxRow::escClosesTheOpenListOnly()
{
    m_f->show();
    QListWidget *bases = list("ListBox2");
    clickButton("SpeedButton9");
    QVERIFY(bases->isVisible());
    QTest::keyClick(bases, Qt::Key_Escape);
    QVERIFY(!bases->isVisible());
    QVERIFY(m_f->editor->isVisible());
    // Focus has to return to the list's own edit, so that the next Esc is handled by the editor.
    QCOMPARE(m_f->editor->focusWidget(), m_f->edit("Edit21"));
    QTest::keyClick(m_f->edit("Edit21"), Qt::Key_Escape);
    QVERIFY(!m_f->editor->isVisible());
}

// A row names either a radio or a list choice, never both; a row with only a list relies on the
// choice checking its radio. List indexes count from 0 and the period from 1: index 2 in ComboBox4
// and index 1 in ComboBox1 give Д3.02.
void TestEditorTaxRow::composerFormats_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<ListChoices>("lists");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("period");
    QTest::newRow("decade") << QString() << ListChoices { { u"ComboBox4"_s, 2 }, { u"ComboBox1"_s, 1 } }
                            << 2007 << u"Д3.02.2007"_s;
    // With no month chosen the number is 00, while the half-year row below, also without a choice,
    // gives 01.
    QTest::newRow("month not chosen") << u"RadioButton2"_s << ListChoices {} << 2006 << u"МС.00.2006"_s;
    QTest::newRow("month") << QString() << ListChoices { { u"ComboBox5"_s, 2 } } << 2006 << u"МС.03.2006"_s;
    QTest::newRow("quarter") << QString() << ListChoices { { u"ComboBox2"_s, 1 } } << 2006 << u"КВ.02.2006"_s;
    QTest::newRow("half-year") << u"RadioButton6"_s << ListChoices {} << 2006 << u"ПЛ.01.2006"_s;
    // The year keeps four digits.
    QTest::newRow("year 999") << u"RadioButton7"_s << ListChoices {} << 999 << u"ГД.00.1000"_s;
    QTest::newRow("year 200700") << u"RadioButton7"_s << ListChoices {} << 200700 << u"ГД.00.9999"_s;
    // The year is set here as well but must not show up in the result.
    QTest::newRow("single tax payment") << u"RadioButton8"_s << ListChoices {} << 2026 << u"0"_s;
    QTest::newRow("date of payment") << u"RadioButton9"_s << ListChoices {} << 2026
                                     << QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    // An empty period is still applied and replaces the old text of the field.
    QTest::newRow("nothing checked") << QString() << ListChoices {} << 2006 << QString();
}

void TestEditorTaxRow::composerFormats()
{
    QFETCH(QString, radio);
    // The alias is needed because a comma inside the template arguments would split them into
    // separate macro arguments.
    QFETCH(ListChoices, lists);
    QFETCH(int, year);
    QFETCH(QString, period);
    // Old text in the field shows that the composer's result replaces it and is not added to it.
    m_f->edit("Edit15")->setText(u"старое"_s);
    // Must be queued before the click that opens the dialog. Capturing by reference works because
    // the script runs during that click, while the fetched values still exist.
    m_f->ui.scriptedWindows.enqueue([&](QWidget *dialog) {
        dialog->findChild<QSpinBox *>(u"SpinEdit1"_s)->setValue(year);
        if (!radio.isEmpty())
            dialog->findChild<QRadioButton *>(radio)->click();
        for (const auto &[name, index] : lists)
            dialog->findChild<QComboBox *>(name)->setCurrentIndex(index);
        dialog->findChild<QPushButton *>(u"Button1"_s)->click();
    });
    clickButton("SpeedButton4");
    QCOMPARE(m_f->ui.scriptedWindows.shownNames(), QStringList { u"TForm19"_s });
    QCOMPARE(m_f->edit("Edit15")->text(), period);
}

void TestEditorTaxRow::composerRadiosAndHandEdits()
{
    // The editor keeps one composer, so the month chosen here, before the window opens, is still
    // chosen when SpeedButton4 shows it.
    editor::TForm19 &composer = m_f->editor->periodDialog();
    const auto radio
        = [&](const char *name) { return composer.findChild<QRadioButton *>(QString::fromLatin1(name)); };
    composer.findChild<QComboBox *>(u"ComboBox2"_s)->setCurrentIndex(3);
    QVERIFY(radio("RadioButton5")->isChecked());
    // Index 0 must count as a choice too, and it has to uncheck the quarter's radio.
    composer.findChild<QComboBox *>(u"ComboBox5"_s)->setCurrentIndex(0);
    QVERIFY(radio("RadioButton2")->isChecked());
    QVERIFY(!radio("RadioButton5")->isChecked());
    // A click on the checked radio keeps it checked.
    radio("RadioButton2")->click();
    QVERIFY(radio("RadioButton2")->isChecked());
    const QString year = QString::number(QDate::currentDate().year());
    auto *result = composer.findChild<QLineEdit *>(u"Edit2"_s);
    // The result follows the choices at once, before any button is pressed.
    QCOMPARE(result->text(), u"МС.01."_s + year);

    // "Применить" recomputes, so a hand edit never reaches field 107; "Отменить" changes nothing.
    m_f->ui.scriptedWindows.enqueue([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(u"Edit2"_s)->setText(u"вручную"_s);
        dialog->findChild<QPushButton *>(u"Button1"_s)->click();
    });
    // Scripts are used in the order queued, so this one waits for the second click on
    // SpeedButton4.
    m_f->ui.scriptedWindows.enqueue([](QWidget *dialog) {
        dialog->findChild<QComboBox *>(u"ComboBox3"_s)->setCurrentIndex(1);
        dialog->findChild<QPushButton *>(u"Button2"_s)->click();
    });
    clickButton("SpeedButton4");
    QCOMPARE(m_f->edit("Edit15")->text(), u"МС.01."_s + year);
    clickButton("SpeedButton4");
    QCOMPARE(m_f->edit("Edit15")->text(), u"МС.01."_s + year);
}

void TestEditorTaxRow::clearEmptiesTheTaxFieldsOnly()
{
    const char *taxFields[]
        = { "Edit26", "Edit22", "Edit16", "Edit21", "Edit15", "Edit23", "Edit24", "Edit25" };
    for (const char *name : taxFields)
        m_f->edit(name)->setText(u"1"_s);
    m_f->edit("Edit1")->setText(u"000012"_s);
    m_f->edit("Edit12")->setText(u"100"_s);
    m_f->memo("Memo6")->setText(u"Назначение"_s);
    // Setting the texts may have raised the flag, so it is lowered here; the check at the end then
    // shows that clearing itself raises it.
    m_f->ws.editorFlags.modified = false;
    m_f->action("actionClearTax")->trigger();
    for (const char *name : taxFields)
        QVERIFY2(m_f->edit(name)->text().isEmpty(), name);
    QCOMPARE(m_f->edit("Edit1")->text(), u"000012"_s);
    QCOMPARE(m_f->edit("Edit12")->text(), u"100"_s);
    QCOMPARE(m_f->memo("Memo6")->text(), u"Назначение"_s);
    QVERIFY(m_f->ws.editorFlags.modified);
}

void TestEditorTaxRow::helpLoadsTheTopicAndMovesTheEditor()
{
    FakeHelpViewer help;
    m_f->editor->setHelpViewer(&help);
    // A known starting place, so that both the failed help call and the later move can be told
    // from it.
    m_f->editor->move(40, 20);
    // No topic file yet: the error box, no help window, the editor in its place.
    clickButton("SpeedButton8");
    QCOMPARE(m_f->ui.scriptedBoxes.texts(), QStringList { u"File not found"_s });
    QCOMPARE(help.shown, 0);
    QCOMPARE(m_f->editor->pos(), QPoint(40, 20));

    // Created only now, because the first click needed the topic to be absent.
    QDir(m_f->dir.path()).mkdir(u"help"_s);
    for (const char *topic : { "НДОП.DCL", "Дата документа.DCL", "Налоговый период.DCL" })
        editortest::writeFile(m_f->dir.filePath(u"help/"_s + QString::fromUtf8(topic)), "{\\rtf1 x}");
    clickButton("SpeedButton8");
    clickButton("SpeedButton1");
    // The third topic is opened from inside the composer, so its button press has to be queued.
    m_f->ui.scriptedWindows.enqueue(
        [](QWidget *dialog) { dialog->findChild<QPushButton *>(u"Button3"_s)->click(); });
    clickButton("SpeedButton4");
    const QString folder = m_f->dir.path() + u"/help/"_s;
    // The extra parentheses keep the commas of the list from splitting the macro's arguments. The
    // failed first call is not among the paths.
    QCOMPARE(help.loaded,
        (QStringList {
            folder + u"НДОП.DCL"_s, folder + u"Дата документа.DCL"_s, folder + u"Налоговый период.DCL"_s }));
    QCOMPARE(help.shown, 3);
    // The editor's top is moved to the help window's height, 371, from the 20 set above.
    QCOMPARE(m_f->editor->y(), 371);
}

void TestEditorTaxRow::captionsFollowTheirEdits()
{
    m_f->show();
    auto *group = m_f->control<QGroupBox>("GroupBox6");
    for (const char *name : { "Edit22", "Edit16", "Edit21", "Edit15", "Edit23", "Edit24", "Edit25" }) {
        QLineEdit *edit = m_f->edit(name);
        auto *caption = m_f->control<QLabel>(qPrintable(u"caption"_s + QString::fromLatin1(name)));
        // The edit's position is mapped into the group first, since x() counts from a widget's own
        // parent.
        QCOMPARE(caption->x(), edit->mapTo(group, QPoint(0, 0)).x());
    }
    QWidget *bar = m_f->control("taxBar");
    // QRect::right() is left + width - 1, so 1 is added to get the edge where the button begins;
    // the bar must end exactly with that button.
    QCOMPARE(
        bar->width(), m_f->edit("Edit25")->geometry().right() + 1 + m_f->control("SpeedButton2")->width());
    QCOMPARE(group->width(), bar->width() + 5);
    QVERIFY(m_f->control("SpeedButton6")->isHidden());
}

QTEST_MAIN(TestEditorTaxRow)
#include "tst_editor_taxrow.moc"
