// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's fields on the default print form: save and load, change tracking, the close question,
// templates.
#include "tst_editor_fixture.h"

#include "editor/fieldmap.h"
#include "platform/guard.h"
#include "tests/printform/taxpayment.h"

#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

using editortest::EditorFixture;
using namespace Qt::StringLiterals;

namespace {

// The register column of the block that carries alias.
int columnOf(const workspace::Workspace &ws, const QString &alias)
{
    // Searches from the end, so of two blocks with one alias the later wins, the same one that
    // twoObjectsWithOneAlias() expects to be used. A block's index is also its register column.
    // Returns -1 when no block carries the alias.
    const QList<printform::Tar> &blocks = ws.printForm.blocks();
    for (qsizetype i = blocks.size() - 1; i >= 0; --i) {
        if (blocks.at(i).Alias == alias)
            return int(i);
    }
    return -1;
}

// A distinct text for every text field of the map.
QString sampleText(const editor::FieldMapRow &row)
{
    QString text = QStringLiteral("Значение ") + QString::fromLatin1(row.control);
    if (row.kind == editor::FieldKind::Memo)
        text += QStringLiteral("\r\nвторая строка");
    // Twenty characters is the typing limit of the account fields. A memo's text is cut within its
    // second line: "Значение Memo6" takes 14, the line break 2, and "втор" the last 4.
    return text.left(20);
}

void fillFields(const EditorFixture &f)
{
    // A widget that matches none of the three casts, such as the date field, is passed over; the
    // date is set separately after the loop.
    for (const editor::FieldMapRow &row : editor::fieldMap) {
        QWidget *w = f.control(row.control);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(sampleText(row));
        else if (auto *memo = qobject_cast<platform::Memo *>(w))
            memo->setText(sampleText(row));
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setEditText(sampleText(row));
    }
    f.editor->setDocumentDate(QDate(2024, 5, 16));
}

// Replaces the alias of the object that carries from.
void renameAlias(QString &form, const QString &from, const QString &to)
{
    // The lines in front of the alias are part of the search, so the same text elsewhere in the
    // form is not touched.
    const QString head = QStringLiteral("Psevdonim\r\nString\r\n{B#@2}\r\n");
    // A failing QVERIFY marks the test as failed but returns from this helper only; the caller
    // goes on.
    QVERIFY(form.contains(head + from + QStringLiteral("\r\n")));
    form.replace(head + from + QStringLiteral("\r\n"), head + to + QStringLiteral("\r\n"));
}

} // namespace

// Checks the path between the editor's widgets, the blocks of the print form and the rows of the
// register. Saving takes the fields to the blocks' columns in a row; loading goes through the
// blocks back to the fields, with editor::fieldMap pairing each widget with its placeholder.
// Around that path the tests cover layout and focus, text limits, the modified flag that decides
// on the close question, and templates. Each test has its own EditorFixture, and answers to
// questions and file dialogs must be queued before the action that asks for them.
class TestEditorFields : public QObject {
    Q_OBJECT

private slots:
    void startsAsThePaperForm();
    void firstKeysGoToAField();
    void captionsShowTheirWholeText();
    void opensAtTheTop();
    void fieldsSitWhereTheFormHasThem();
    void saveStoresEveryFieldInItsColumn();
    void loadBringsTheRowBack();
    void twoObjectsWithOneAlias();
    void missingPlaceholder();
    void dateRow_data();
    void dateRow();
    void badDateStopsTheLoad();
    void maxLengthAndCounters();
    void longerTextFromTheFormKeptWhole();
    void changeTracking_data();
    void changeTracking();
    void refusesTextsWindows1251Lacks();
    void closeQuestion_data();
    void closeQuestion();
    void noQuestionAfterSave();
    void requestsSurviveCancel_data();
    void requestsSurviveCancel();
    void templateEditMode();
    void saveAsTemplate_data();
    void saveAsTemplate();
    void templateWriteError();
    void memoFontAndEditorColour();
};

// The editor is laid out as the paper form: two fields side by side on the form (their boxes share
// height) are in the same order from left to right in the editor, and two fields one above the other
// (their boxes share width) in the same order from top to bottom. The boxes are the official form's,
// so a field that carries another field's block is found out of its place.
void TestEditorFields::fieldsSitWhereTheFormHasThem()
{
    EditorFixture f;
    f.editor->show();
    // Positions in the editor are settled only once the window is laid out, so they are read after
    // it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(f.editor.get()));
    struct Place {
        QString alias;
        QRectF onForm;
        QRect inEditor;
    };
    QList<Place> places;
    for (const TaxPaymentField &field : kTaxPayment) {
        const QString alias = QString::fromUtf16(field.alias);
        const auto row = std::find_if(editor::fieldMap.begin(), editor::fieldMap.end(),
            [&](const editor::FieldMapRow &r) { return alias == QString::fromUtf16(r.placeholder); });
        // A field of the form without a row in the map ends the test with its alias as the
        // message, and keeps row from being dereferenced at the end of the map.
        QVERIFY2(row != editor::fieldMap.end(), qPrintable(alias));
        QWidget *w = f.control(row->control);
        // Positions are mapped to the editor window, because fields with different parents could
        // not be compared otherwise.
        places.append({ alias, field.boxMm, QRect(w->mapTo(f.editor.get(), QPoint(0, 0)), w->size()) });
    }
    // The comparison is strict, so boxes that only touch do not overlap: for 0..10 and 10..20 it
    // asks whether 10 > 10.
    const auto overlap
        = [](double a0, double a1, double b0, double b1) { return std::min(a1, b1) > std::max(a0, b0); };
    const auto sign = [](double v) { return (v > 0) - (v < 0); };
    for (const Place &a : places) {
        for (const Place &b : places) {
            const QRectF &p = a.onForm, &q = b.onForm;
            const QString pair = a.alias + QStringLiteral(" / ") + b.alias;
            // Boxes with the same centre have no order to compare; this also drops the pairing of
            // a field with itself. For example, form centres at 20 and 80 give -1, so editor
            // centres at 300 and 100, which give +1, fail the pair.
            if (overlap(p.top(), p.bottom(), q.top(), q.bottom()) && sign(p.center().x() - q.center().x()))
                QVERIFY2(sign(p.center().x() - q.center().x())
                        == sign(a.inEditor.center().x() - b.inEditor.center().x()),
                    qPrintable(pair));
            // The same rule from top to bottom, for boxes that share some width.
            if (overlap(p.left(), p.right(), q.left(), q.right()) && sign(p.center().y() - q.center().y()))
                QVERIFY2(sign(p.center().y() - q.center().y())
                        == sign(a.inEditor.center().y() - b.inEditor.center().y()),
                    qPrintable(pair));
        }
    }
}

void TestEditorFields::startsAsThePaperForm()
{
    EditorFixture f;
    QCOMPARE(f.editor->windowTitle(), QStringLiteral("ПЛАТЕЖНОЕ ПОРУЧЕНИЕ"));
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("000001"));
    QVERIFY(!f.edit("Edit1")->hasFrame());
    auto *kind = f.control<QComboBox>("ComboBox1");
    QCOMPARE(kind->currentText(), QStringLiteral("Электронный "));
    QCOMPARE(kind->itemText(1), QStringLiteral("Почтой "));
    QCOMPARE(f.control<QComboBox>("ComboBox2")->count(), 2);
    QCOMPARE(f.edit("Edit12")->toolTip(), QStringLiteral("Введите число в формате 1234567-89 или 123="));
    QCOMPARE(
        f.control<QLabel>("captionEdit23")->toolTip(), QStringLiteral("Номер документа основания платежа"));
    // The tax row's captions carry today's names and the numbers of the form's fields.
    const std::pair<const char *, const char16_t *> taxCaptions[]
        = { { "captionEdit22", u"КБК (104)" }, { "captionEdit16", u"ОКТМО (105)" },
              { "captionEdit21", u"Основание (106)" }, { "captionEdit15", u"Период (107)" },
              { "captionEdit23", u"Номер док. (108)" }, { "captionEdit24", u"Дата док. (109)" } };
    for (const auto &[caption, text] : taxCaptions)
        QCOMPARE(f.control<QLabel>(caption)->text(), QString::fromUtf16(text));
    QCOMPARE(
        f.edit("Edit16")->toolTip(), QStringLiteral("ПОЛЕ 105  - ОКТМО (КОД МУНИЦИПАЛЬНОГО ОБРАЗОВАНИЯ)"));
    QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    QVERIFY(f.control<QDateEdit>("DateTimePicker1")->calendarPopup());
    // Each entry holds a command's text and its shortcut with a tab between them, split apart
    // below.
    const QStringList menu = { QStringLiteral("Новый\tCtrl+N"), QStringLiteral("Сохранить\tCtrl+S"),
        QStringLiteral("Просмотр\tCtrl+L"), QStringLiteral("Печать\tCtrl+P"),
        QStringLiteral("Выход\tAlt+F4") };
    for (const QString &item : menu) {
        const QStringList parts = item.split(u'\t');
        const auto actions = f.editor->findChildren<QAction *>();
        // Some single action has to have both the text and the shortcut; finding them on two
        // different actions is not enough.
        QVERIFY2(std::any_of(actions.begin(), actions.end(),
                     [&](const QAction *a) {
                         return a->text() == parts[0] && a->shortcut() == QKeySequence(parts[1]);
                     }),
            qPrintable(item));
    }
}

// The scrolling page is no stop of the focus: a freshly shown editor types into its number box.
void TestEditorFields::firstKeysGoToAField()
{
    EditorFixture f;
    f.show();
    QCOMPARE(QApplication::focusWidget(), f.edit("Edit1"));
}

// However the last document was left, the next one opens with its number, date and amount in sight.
void TestEditorFields::opensAtTheTop()
{
    EditorFixture f;
    f.show();
    QScrollBar *page = f.control<QScrollArea>("ScrollBox1")->verticalScrollBar();
    // If the page had nothing to scroll, the check for value 0 at the end would pass without
    // proving anything.
    QVERIFY(page->maximum() > 0);
    // Leaves the editor in the worst state for the next opening: focus in the purpose field and
    // the page at its bottom.
    f.memo("Memo6")->setFocus();
    page->setValue(page->maximum());
    f.editor->hide();
    f.edit("Edit12")->setText(u"1000="_s);
    f.show();
    QCOMPARE(page->value(), 0);
    QCOMPARE(f.editor->focusWidget(), f.edit("Edit1"));
    // The amount was not left on the way: its text stays as loaded.
    QCOMPARE(f.edit("Edit12")->text(), u"1000="_s);
    const QWidget *viewport = f.control<QScrollArea>("ScrollBox1")->viewport();
    for (const char *field : { "Edit1", "DateTimePicker1", "Edit12" }) {
        // The position is relative to the viewport, so contains() demands that the whole field be
        // in sight, not just a part of it.
        const QRect at(f.control(field)->mapTo(viewport, QPoint(0, 0)), f.control(field)->size());
        QVERIFY2(viewport->rect().contains(at), field);
    }
}

void TestEditorFields::captionsShowTheirWholeText()
{
    EditorFixture f;
    f.show();
    for (const QLabel *label : f.control("page")->findChildren<QLabel *>()) {
        // The size hint is the room the text asks for; a label smaller than that in either
        // direction would cut its caption.
        const QSize needed = label->sizeHint();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
            qPrintable(label->text()));
    }
}

void TestEditorFields::saveStoresEveryFieldInItsColumn()
{
    EditorFixture f;
    f.show();
    fillFields(f);
    // Presses the tool bar's own button for the action instead of triggering the action, so the
    // button's wiring is tested too.
    QTest::mouseClick(
        f.editor->findChild<QToolBar *>(QStringLiteral("ToolBar1"))->widgetForAction(f.action("Button11")),
        Qt::LeftButton);
    QVERIFY(!f.ws.editorFlags.modified);
    // One column for each block of the form, including blocks that no field of the editor fills.
    QCOMPARE(f.ws.registerTable.columnCount(), f.ws.printForm.blocks().size());
    for (const editor::FieldMapRow &row : editor::fieldMap) {
        const QString alias = QString::fromUtf16(row.placeholder);
        // The date is stored as text in the order day, month, year; the other fields are stored
        // exactly as they were entered.
        const QString expected
            = row.kind == editor::FieldKind::Date ? QStringLiteral("16.05.2024") : sampleText(row);
        QCOMPARE(f.ws.registerTable.cell(columnOf(f.ws, alias), 1), expected);
    }
    // Row 1 received the document, and the save must not spill into the next row.
    QVERIFY(f.ws.registerTable.cell(0, 2).isEmpty());
    QVERIFY(f.editor->isVisible());
}

void TestEditorFields::loadBringsTheRowBack()
{
    EditorFixture f;
    f.show();
    fillFields(f);
    f.editor->Button11Click();
    // Empties the line edits, and the lines below change Memo6 and the date, so that the values
    // checked at the end can come only from the load.
    for (const editor::FieldMapRow &row : editor::fieldMap) {
        if (auto *edit = qobject_cast<QLineEdit *>(f.control(row.control)))
            edit->clear();
    }
    f.memo("Memo6")->clear();
    f.editor->setDocumentDate(QDate(2020, 1, 1));
    // The order matters: the form supplies the blocks, the register row then fills them, and only
    // after that can the fields take their texts from them.
    f.ws.printForm.LoadPrintForm(f.ws.printFormPath());
    f.ws.printForm.RowToBlocks(f.ws.registerTable, 1);
    f.editor->LoadFieldsFromForm();
    // Relies on entry 6 of the map being the row of Edit12, so reordering the map means changing
    // this index.
    QCOMPARE(f.edit("Edit12")->text(), sampleText(editor::fieldMap[6]));
    // The memo's text comes back with its line break, cut at 20 characters as sampleText() made
    // it.
    QCOMPARE(f.memo("Memo6")->text(), QStringLiteral("Значение Memo6\r\nвтор"));
    QCOMPARE(f.edit("Edit26")->text(), QStringLiteral("Значение Edit26"));
    QCOMPARE(f.editor->documentDate(), QDate(2024, 5, 16));
}

// Only the later object of the two receives and supplies the number.
void TestEditorFields::twoObjectsWithOneAlias()
{
    EditorFixture f;
    f.editPrintForm(
        [](QString &form) { renameAlias(form, QStringLiteral("<Рез.поле>"), QStringLiteral("<Nomer>")); });
    f.editor->setDocumentNumber(QStringLiteral("000042"));
    f.editor->Button11Click();
    const QList<printform::Tar> &blocks = f.ws.printForm.blocks();
    // The renamed object is block 0, so it comes before the real number block and a search from
    // the front would find it first.
    QCOMPARE(blocks.at(0).Alias, QStringLiteral("<Nomer>"));
    const int later = columnOf(f.ws, QStringLiteral("<Nomer>"));
    QVERIFY(later > 0);
    QCOMPARE(f.ws.registerTable.cell(later, 1), QStringLiteral("000042"));
    // The earlier object keeps its placeholder as its text and does not get the number.
    QCOMPARE(f.ws.registerTable.cell(0, 1), QStringLiteral("<Nomer>"));

    // The other direction: a text set through the shared alias has to reach the number field on
    // loading.
    f.ws.printForm.SetBlockText(QStringLiteral("<Nomer>"), QStringLiteral("000777"));
    f.editor->LoadFieldsFromForm();
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("000777"));
}

void TestEditorFields::missingPlaceholder()
{
    EditorFixture f;
    f.editPrintForm(
        [](QString &form) { renameAlias(form, QStringLiteral("<КПП1>"), QStringLiteral("<?\?\?>")); });
    f.edit("Edit3")->setText(QStringLiteral("770101001"));
    f.editor->Button11Click();
    QCOMPARE(columnOf(f.ws, QStringLiteral("<КПП1>")), -1);
    // Looks through all columns, so the value of a field without a block cannot have landed in
    // some other block's cell.
    for (int column = 0; column < f.ws.registerTable.columnCount(); ++column)
        QVERIFY(f.ws.registerTable.cell(column, 1) != QStringLiteral("770101001"));
    f.edit("Edit3")->setText(QStringLiteral("прежний"));
    f.ws.printForm.LoadPrintForm(f.ws.printFormPath());
    f.editor->LoadFieldsFromForm();
    // With no block to read from, loading leaves the field's text alone instead of clearing it.
    QCOMPARE(f.edit("Edit3")->text(), QStringLiteral("прежний"));
}

void TestEditorFields::dateRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // An empty block, like one that still holds its own placeholder in the next row, does not
    // count as a wrong date: the load puts a fixed date in and goes on.
    QTest::newRow("empty") << QString() << QDate(2003, 1, 16);
    QTest::newRow("sample") << QStringLiteral("<Data>") << QDate(2003, 1, 16);
    QTest::newRow("date") << QStringLiteral("05.03.2024") << QDate(2024, 3, 5);
}

void TestEditorFields::dateRow()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    EditorFixture f;
    f.ws.printForm.LoadPrintForm(f.ws.printFormPath());
    f.ws.printForm.SetBlockText(QStringLiteral("<Data>"), text);
    f.editor->LoadFieldsFromForm();
    QCOMPARE(f.editor->documentDate(), date);
}

// The fields before the date row are loaded, the later ones keep their texts.
void TestEditorFields::badDateStopsTheLoad()
{
    EditorFixture f;
    f.ws.printForm.LoadPrintForm(f.ws.printFormPath());
    f.ws.printForm.SetBlockText(QStringLiteral("<Nomer>"), QStringLiteral("000009"));
    // Neither day 32 nor month 13 exists, so the text cannot be read as a date.
    f.ws.printForm.SetBlockText(QStringLiteral("<Data>"), QStringLiteral("32.13.2003"));
    f.control<QComboBox>("ComboBox1")->setEditText(QStringLiteral("как было"));
    // LoadFieldsFromForm() fails on the date; runGuarded() turns that into a message box and
    // returns false.
    QVERIFY(!platform::runGuarded(f.ui, [&] { f.editor->LoadFieldsFromForm(); }));
    QCOMPARE(f.ui.scriptedBoxes.texts(), QStringList { QStringLiteral("'32.13.2003' is not a valid date") });
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("000009"));
    QCOMPARE(f.control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("как было"));
}

void TestEditorFields::maxLengthAndCounters()
{
    EditorFixture f;
    f.show();
    QCOMPARE(f.control<QLabel>("Label4")->text(), QStringLiteral("0"));
    f.edit("Edit11")->setFocus();
    // Types 21 digits; the limit of 20 drops the last one, and the counter next to the field shows
    // 20.
    QTest::keyClicks(f.edit("Edit11"), QStringLiteral("407028101000000000011"));
    QCOMPARE(f.edit("Edit11")->text(), QStringLiteral("40702810100000000001"));
    QCOMPARE(f.control<QLabel>("Label4")->text(), QStringLiteral("20"));
    for (const char *name : { "Edit7", "Edit9", "Edit10" })
        QCOMPARE(f.edit(name)->maxLength(), 20);
    // A text set by the program is counted like a typed one.
    f.ws.editorFlags.modified = false;
    f.edit("Edit8")->setText(QStringLiteral("044525225"));
    QCOMPARE(f.control<QLabel>("Label3")->text(), QStringLiteral("9"));
    // Setting a text from the program marks the document as changed, just as typing does. Code
    // that loads fields has to allow for that.
    QVERIFY(f.ws.editorFlags.modified);
    for (const auto &[counter, field] : { std::pair { "Label2", "Edit6" }, { "Label17", "Edit7" },
             { "Label18", "Edit9" }, { "Label9", "Edit10" } }) {
        f.edit(field)->setText(QStringLiteral("123"));
        QCOMPARE(f.control<QLabel>(counter)->text(), QStringLiteral("3"));
    }
}

// The limit of 20 holds for typing; a longer account from a register row is neither cut on loading
// nor on saving.
void TestEditorFields::longerTextFromTheFormKeptWhole()
{
    EditorFixture f;
    f.show();
    // Twenty digits and three blanks make 23 characters, three more than can be typed.
    const QString account = QStringLiteral("40702 81010 00000 00001");
    f.ws.printForm.LoadPrintForm(f.ws.printFormPath());
    f.ws.printForm.SetBlockText(QStringLiteral("<Сч.N1>"), account);
    f.editor->LoadFieldsFromForm();
    QCOMPARE(f.edit("Edit11")->text(), account);
    QCOMPARE(f.control<QLabel>("Label4")->text(), QStringLiteral("23"));
    f.editor->Button11Click();
    // The round trip through the field must not cut the account to the typing limit.
    QCOMPARE(f.ws.registerTable.cell(columnOf(f.ws, QStringLiteral("<Сч.N1>")), 1), account);

    // After the long text, a short one has to bring the limit of 20 back into force: to its 10
    // digits only 10 of the 11 typed below are added.
    f.ws.printForm.SetBlockText(QStringLiteral("<Сч.N1>"), QStringLiteral("4070281010"));
    f.editor->LoadFieldsFromForm();
    f.edit("Edit11")->setFocus();
    // Moves the cursor behind the text without selecting it, so that the keys add to it and
    // replace nothing.
    f.edit("Edit11")->end(false);
    QTest::keyClicks(f.edit("Edit11"), QStringLiteral("00000000011"));
    QCOMPARE(f.edit("Edit11")->text(), QStringLiteral("40702810100000000001"));
}

// Every field of the map: all but Edit24 and Edit26 mark the document as changed.
void TestEditorFields::changeTracking_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("tracked");
    for (const editor::FieldMapRow &row : editor::fieldMap) {
        const QString name = QString::fromLatin1(row.control);
        // Decides by the control's name, so a row added to the map is expected to be tracked
        // unless it is excepted here.
        QTest::newRow(row.control) << name
                                   << (name != QStringLiteral("Edit24") && name != QStringLiteral("Edit26"));
    }
}

void TestEditorFields::changeTracking()
{
    QFETCH(QString, control);
    QFETCH(bool, tracked);
    EditorFixture f;
    f.show();
    // Showing the editor may already have set the flag; clearing it leaves the single key press as
    // the only cause.
    f.ws.editorFlags.modified = false;
    QWidget *field = f.control(control.toLatin1().constData());
    field->setFocus();
    // A date field is changed by stepping the current section, while the other fields simply take
    // a digit.
    if (qobject_cast<QDateEdit *>(field))
        QTest::keyClick(field, Qt::Key_Up);
    else
        QTest::keyClicks(field, QStringLiteral("7"));
    QCOMPARE(f.ws.editorFlags.modified, tracked);
}

void TestEditorFields::refusesTextsWindows1251Lacks()
{
    EditorFixture f;
    f.show();
    f.edit("Edit2")->setFocus();
    // Windows-1251 has the euro sign but not "ä", so just that one character is dropped and the
    // rest of the input stays.
    f.typeText(f.edit("Edit2"), QStringLiteral("12ä3€"));
    QCOMPARE(f.edit("Edit2")->text(), QStringLiteral("123€"));
    f.memo("Memo6")->setFocus();
    // The same in a memo: the numero sign is in the code page, the check mark is not.
    f.typeText(f.memo("Memo6"), QStringLiteral("Аренда ✓№1"));
    QCOMPARE(f.memo("Memo6")->text(), QStringLiteral("Аренда №1"));
}

void TestEditorFields::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // "Yes" saves and closes, "no" closes without saving, and "cancel" does neither.
    QTest::newRow("yes") << int(platform::mrYes) << true << true;
    QTest::newRow("no") << int(platform::mrNo) << true << false;
    QTest::newRow("cancel") << int(platform::mrCancel) << false << false;
}

void TestEditorFields::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    EditorFixture f;
    f.show();
    f.typeAndLeave(f.edit("Edit2"), QStringLiteral("7701234567"));
    f.ui.scriptedBoxes.enqueueAnswer(answer);
    f.action("Button17")->trigger();
    QCOMPARE(f.ui.scriptedBoxes.shown().size(), 1);
    const platform::ShownMessage &box = f.ui.scriptedBoxes.shown().at(0);
    QCOMPARE(box.text, QStringLiteral("В документе произошли изменения, сохранить его ?"));
    QCOMPARE(box.buttons, platform::Buttons::YesNoCancel);
    QCOMPARE(box.icon, platform::Icon::Information);
    QCOMPARE(f.editor->isVisible(), !closed);
    // Only saving clears the flag. After "no" the editor is closed with the flag still set.
    QCOMPARE(f.ws.editorFlags.modified, !saved);
    // columnOf() searches the form's blocks, so the form is loaded again before the column is
    // looked up.
    f.ws.printForm.LoadPrintForm(f.ws.printFormPath());
    const int column = columnOf(f.ws, QStringLiteral("<ИНН1>"));
    // Compares the outcome of the test with saved, so the one line also proves that "no" and
    // "cancel" left the number out of the register.
    QCOMPARE(f.ws.registerTable.cell(column, 1) == QStringLiteral("7701234567"), saved);
}

void TestEditorFields::noQuestionAfterSave()
{
    EditorFixture f;
    f.show();
    f.ws.editorFlags.modified = true;
    QTest::keyClick(f.editor.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.ws.editorFlags.modified);
    // Escape closes the editor, and with the flag cleared by Ctrl+S it does so without asking.
    QTest::keyClick(f.editor.get(), Qt::Key_Escape);
    QVERIFY(!f.editor->isVisible());
    QVERIFY(f.ui.scriptedBoxes.shown().isEmpty());
}

void TestEditorFields::requestsSurviveCancel_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("similar");
    QTest::newRow("Новый") << QStringLiteral("actionNew") << false;
    QTest::newRow("Подобный") << QStringLiteral("Button18") << true;
    QTest::newRow("Подобный из меню") << QStringLiteral("actionSimilar") << true;
}

// Cancel in the close question keeps the window open and the request set for the next close.
void TestEditorFields::requestsSurviveCancel()
{
    QFETCH(QString, command);
    QFETCH(bool, similar);
    EditorFixture f;
    f.show();
    f.ws.editorFlags.modified = true;
    // The command closes the editor, which asks because the document counts as changed, so the
    // answer has to be waiting beforehand.
    f.ui.scriptedBoxes.enqueueAnswer(platform::mrCancel);
    f.action(command.toLatin1().constData())->trigger();
    QVERIFY(f.editor->isVisible());
    // Exactly one of the two requests is set, which tells whoever handles the close whether to
    // start an empty document or a similar one.
    QCOMPARE(f.ws.editorFlags.similarDocumentRequest, similar);
    QCOMPARE(f.ws.editorFlags.newDocumentRequest, !similar);
    // The second close is a plain one, yet the request from the cancelled attempt is still there
    // afterwards.
    f.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
    f.editor->close();
    QVERIFY(!f.editor->isVisible());
    QCOMPARE(f.ws.editorFlags.similarDocumentRequest, similar);
    QCOMPARE(f.ws.editorFlags.newDocumentRequest, !similar);
}

void TestEditorFields::templateEditMode()
{
    EditorFixture f;
    f.show();
    auto *toolBar1 = f.editor->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    auto *toolBar3 = f.editor->findChild<QToolBar *>(QStringLiteral("ToolBar3"));
    QVERIFY(toolBar1->isVisible() && !toolBar3->isVisible());
    f.editor->setTemplateEditMode(true);
    QVERIFY(!toolBar1->isVisible() && toolBar3->isVisible() && !f.editor->menuBar()->isVisible());
    // In template mode a changed text raises no question on closing, and the flag is cleared so
    // that it does not carry over to the next document.
    f.ws.editorFlags.modified = true;
    f.editor->close();
    QVERIFY(!f.editor->isVisible());
    QVERIFY(f.ui.scriptedBoxes.shown().isEmpty());
    QVERIFY(!f.ws.editorFlags.modified);
    // The mode outlasts the close: it has to be switched off before the editor is shown for a
    // document again.
    f.editor->setTemplateEditMode(false);
    f.show();
    QVERIFY(toolBar1->isVisible() && !toolBar3->isVisible() && f.editor->menuBar()->isVisible());
}

void TestEditorFields::saveAsTemplate_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("without extension") << QStringLiteral("Аренда") << QStringLiteral("Аренда.DEC");
    // The check for the extension minds the case: ".dec" does not count, so a second extension is
    // added.
    QTest::newRow("lower-case extension") << QStringLiteral("аренда.dec") << QStringLiteral("аренда.dec.DEC");
    QTest::newRow("with extension") << QStringLiteral("Связь.DEC") << QStringLiteral("Связь.DEC");
}

void TestEditorFields::saveAsTemplate()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    EditorFixture f;
    f.show();
    f.editor->setTemplateEditMode(true);
    f.edit("Edit2")->setText(QStringLiteral("7701234567"));
    f.ws.editorFlags.modified = true;
    const QString chablons = f.dir.filePath(QStringLiteral("Chablons"));
    // The dialog's answer is queued first; the action takes it and adds the extension itself where
    // needed.
    f.ui.scriptedDialogs.saveFiles.enqueue(chablons + u'/' + chosen);
    f.action("Button6")->trigger();
    const platform::FileDialogRequest &request = f.ui.scriptedDialogs.saveFiles.requests().at(0);
    QCOMPARE(request.title, QStringLiteral("Сохранить как шаблон"));
    QCOMPARE(request.filter, QStringLiteral("*.DEC|*.DEC|*.*|*.*"));
    QCOMPARE(request.initialDir, chablons);
    // Tag 2 is the sign of a written template; templateWriteError() checks that a failure does not
    // set it.
    QCOMPARE(f.editor->tag(), 2);
    QCOMPARE(f.editor->saveDialogFileName(), chablons + u'/' + written);
    // Writing a template does not save the document, so the changes still count as unsaved.
    QVERIFY(f.ws.editorFlags.modified);
    // Reads the file back through a separate form, so the value cannot come from the editor's own
    // blocks. The form is loaded first, because the template's texts go into its blocks.
    printform::PrintForm back;
    back.LoadPrintForm(f.ws.printFormPath());
    back.ReadTemplate(chablons + u'/' + written);
    QString inn;
    back.GetBlockText(QStringLiteral("<ИНН1>"), inn);
    QCOMPARE(inn, QStringLiteral("7701234567"));
}

void TestEditorFields::templateWriteError()
{
    EditorFixture f;
    f.show();
    // The folder in the path does not exist, so the file cannot be created and the write fails.
    f.ui.scriptedDialogs.saveFiles.enqueue(f.dir.filePath(QStringLiteral("Нет такой папки/Аренда")));
    f.action("Button12")->trigger();
    QCOMPARE(f.ui.scriptedBoxes.shown().size(), 1);
    QCOMPARE(f.ui.scriptedBoxes.shown().at(0).icon, platform::Icon::Error);
    QVERIFY(f.editor->tag() != 2);
    // Cancelling the dialog writes nothing.
    f.action("Button12")->trigger();
    QVERIFY(f.editor->tag() != 2);
    // Nothing was queued for the second attempt, so the dialog counts as cancelled; the one box is
    // still the error of the first attempt.
    QCOMPARE(f.ui.scriptedBoxes.shown().size(), 1);
}

void TestEditorFields::memoFontAndEditorColour()
{
    EditorFixture f;
    QFont font(QStringLiteral("Liberation Serif"), 14);
    // The colour number has red in its lowest byte, so 255 is pure red. The first entry is the one
    // that reaches the memos.
    f.ws.settings.fonts
        = { { QStringLiteral("Поля ввода"), font, 255 }, { QStringLiteral("Другие поля"), QFont(), 0 } };
    f.show();
    for (const char *name : { "Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6" }) {
        QCOMPARE(f.memo(name)->font().pointSize(), 14);
        QCOMPARE(f.memo(name)->palette().color(QPalette::Text), QColor(255, 0, 0));
    }
    // The font setting applies to the memos only; a line edit keeps the application's font size.
    QCOMPARE(f.edit("Edit2")->font().pointSize(), QFont().pointSize());
    // With red in the lowest byte, 0x00FFFF has red and green full and blue at zero, which is
    // yellow.
    f.editor->applyEditorColour(0x00FFFF);
    for (const char *name : { "ToolBar1", "ToolBar2", "ToolBar3", "page" })
        QCOMPARE(f.control(name)->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(f.editor->palette().color(QPalette::Window), QColor(255, 255, 0));
}

QTEST_MAIN(TestEditorFields)
#include "tst_editor_fields.moc"
