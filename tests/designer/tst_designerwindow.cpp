// SPDX-License-Identifier: GPL-3.0-or-later
// The designer as a user meets it: started in the program folder on the program's copy of the form,
// editing through its page, list and panel, saving to the form file, refusing what would break it.
#include "designer/designerwindow.h"
#include "designer/formcanvas.h"
#include "designer/objectedits.h"
#include "designer/objectplacement.h"
#include "designerfixture.h"

#include "gridtable/gridtablefile.h"
#include "platform/modal.h"
#include "platform/scriptedui.h"
#include "platform/textfile.h"
#include "printform/printform.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace designer;
using designertest::bytes;
using designertest::indexOf;

namespace {

// Drives a real designer window through its list, fields, canvas and tool buttons, then compares
// the document, the widgets and the bytes on disk. A Session supplies a temporary program folder,
// a scripted user interface and the window opened on that folder. Answers to message boxes, file
// dialogs and modal windows are queued before the action that asks for them, and what was shown is
// read afterwards. Form coordinates are in units of a third of a millimetre, so 30 units are 10
// mm, while mouse positions are canvas pixels and depend on the zoom.
const QString kDefaultForm = QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd");

// A failed QVERIFY marks the running test as failed but returns only from this helper, not from
// the test that called it.
void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

// A program folder with the default form and, when given, the program's copy "temp.tmp", and the
// designer started there.
struct Session {
    // The members, the window among them, exist before this body runs, while the folder is still
    // empty. The files must therefore be in place before openStartForm, which looks for them.
    explicit Session(const QByteArray &programCopy = {})
    {
        write(form(), bytes(kDefaultForm));
        // Without a copy the designer opens the form file itself. With one it opens the copy, yet
        // saveForm still writes to the form file.
        if (!programCopy.isEmpty())
            write(copy(), programCopy);
        window.show();
        window.openStartForm();
    }
    QString form() const { return dir.filePath(QStringLiteral("Платежка.frd")); }
    QString copy() const { return dir.filePath(QStringLiteral("temp.tmp")); }
    FormDocument &document() { return window.document(); }

    // Declared first and so destroyed last: the folder is removed only after the window and the
    // scripted interface are gone.
    QTemporaryDir dir;
    platform::ScriptedUi ui;
    // Built from ui and dir, so it has to stay declared below them.
    DesignerWindow window { ui, dir.path() };
};

QStringList objectNames(const FormDocument &document)
{
    QStringList names;
    for (const DesignObject &d : document.objects())
        names.append(d.object.Name);
    return names;
}

// Looks at both captions because an action's text can change while its iconText stays, as with
// undo, and because a text ending in dots loses them in the derived iconText. A missing action
// stops the whole run through qFatal, which doesn't return, so callers need no null check.
QAction *toolAction(QWidget &window, const QString &text)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->iconText() == text || action->text() == text)
            return action;
    }
    qFatal("no action %s", qPrintable(text));
}

} // namespace

// Each test makes its own Session, so no folder, document or undo history carries over from one to
// the next.
class TestDesignerWindow : public QObject {
    Q_OBJECT
private slots:
    void widensTheRecipientBoxAndSavesTheForm()
    {
        Session s(bytes(kDefaultForm));
        DesignerWindow &window = s.window;
        QCOMPARE(s.document().path(), s.copy());

        // The recipient's name box, chosen in the list of objects by its alias.
        auto *list = window.findChild<QTreeWidget *>();
        // Column 2 of the list holds the alias; column 0 holds the object's name.
        const QList<QTreeWidgetItem *> found
            = list->findItems(QStringLiteral("<Получатель>"), Qt::MatchExactly, 2);
        QCOMPARE(found.size(), 1);
        list->setCurrentItem(found.first());
        const qsizetype recipient = indexOf(window.document(), QStringLiteral("Recipient"));
        // The list and the canvas share one selection, so choosing a row also fills the panel used
        // below.
        QCOMPARE(window.canvas().selection(), QList<qsizetype> { recipient });

        // Ten millimetres wider through the panel's width.
        const qint32 width = window.document().objects().at(recipient).object.Width;
        auto *widthBox = window.findChild<QSpinBox *>(QStringLiteral("Width"));
        QCOMPARE(widthBox->value(), width);
        widthBox->setValue(width + 30);
        QVERIFY(window.isWindowModified());
        QVERIFY(window.saveForm());
        QVERIFY(!window.isWindowModified());

        printform::PrintForm saved;
        // Read back by the program's own form class, to show that the edit reached the form file
        // and not the copy that was opened. Objects keep their order in the file, so the same
        // index applies.
        saved.LoadPrintForm(s.form());
        QCOMPARE(saved.objects().at(recipient).Width, width + 30);
        // The backup holds the form file as it was before this save.
        QCOMPARE(bytes(s.form() + QStringLiteral(".bak")), bytes(kDefaultForm));
        QVERIFY(s.ui.scriptedBoxes.shown().isEmpty());

        // Undo brings the box back; saving again writes the form as it came.
        window.document().undoStack().undo();
        QVERIFY(window.saveForm());
        // Byte equality also shows that loading and saving change nothing by themselves.
        QCOMPARE(bytes(s.form()), bytes(kDefaultForm));
    }

    void arrowKeysMoveTheSelection_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("step");
        QTest::newRow("one unit") << Qt::KeyboardModifiers() << 1;
        // With Shift a key press moves 15 units, which at three units to the millimetre is 5 mm.
        QTest::newRow("five millimetres") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 15;
    }

    void arrowKeysMoveTheSelection()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, step);
        Session s;
        DesignerWindow &window = s.window;
        QCOMPARE(s.document().path(), s.form());
        const qsizetype number = indexOf(window.document(), QStringLiteral("Number"));
        window.canvas().setSelection({ number });
        const QRect before = formRect(window.document().objects(), number);
        QTest::keyClick(&window.canvas(), Qt::Key_Right, modifiers);
        QTest::keyClick(&window.canvas(), Qt::Key_Right, modifiers);
        QTest::keyClick(&window.canvas(), Qt::Key_Up, modifiers);
        // Two steps right and one up: with Shift that is 30 units right and 15 up, y growing
        // downwards.
        QCOMPARE(formRect(window.document().objects(), number), before.translated(2 * step, -step));
        window.document().undoStack().undo(); // the moves of one selection undo together
        QCOMPARE(formRect(window.document().objects(), number), before);
    }

    void draggingAHandleResizes()
    {
        Session s;
        DesignerWindow &window = s.window;
        FormCanvas &canvas = window.canvas();
        const qsizetype payer = indexOf(window.document(), QStringLiteral("Payer"));
        const QRect r = formRect(window.document().objects(), payer);
        // Repeats the canvas's mapping by hand: form units times the zoom, rounded, plus a 24
        // pixel margin. A change of that margin or mapping in the canvas has to be made here too.
        const auto screen = [&](QPoint form) {
            return QPoint(24 + int(std::lround(form.x() * canvas.zoom())),
                24 + int(std::lround(form.y() * canvas.zoom())));
        };
        const QPoint inside = screen(r.center());
        // The click selects the payer first, so that the press on its right edge below meets a
        // handle and not an unselected object.
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, inside);
        QCOMPARE(canvas.selection(), QList<qsizetype> { payer });
        // The right edge's handle, dragged 20 units (as the zoom rounds them) to the right.
        const QPoint handle = screen(QPoint(r.right(), r.center().y()));
        QTest::mousePress(&canvas, Qt::LeftButton, {}, handle);
        QTest::mouseMove(&canvas, handle + QPoint(int(20 * canvas.zoom()), 0));
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, handle + QPoint(int(20 * canvas.zoom()), 0));
        const QRect after = formRect(window.document().objects(), payer);
        QCOMPARE(after.topLeft(), r.topLeft());
        QCOMPARE(after.height(), r.height());
        // One unit of slack covers the pixels: at a zoom of 1.33, 20 units are cut to 26 pixels,
        // which is about 19.5 units again.
        QVERIFY2(qAbs(after.width() - r.width() - 20) <= 1, qPrintable(QString::number(after.width())));
    }

    void theGridCatchesADraggedObject()
    {
        Session s;
        FormCanvas &canvas = s.window.canvas();
        // Three units to the millimetre make a 5 mm grid step 15 units, the divisor used in the
        // checks below.
        s.window.findChild<QComboBox *>(u"Grid"_qs)->setCurrentIndex(3); // 5 mm
        const qsizetype payer = indexOf(s.document(), u"Payer"_qs);
        const QRect r = formRect(s.document().objects(), payer);
        const QPoint from = canvas.screenRect(r).center();
        const QPoint to
            = from + QPoint(int(std::lround(22 * canvas.zoom())), int(std::lround(4 * canvas.zoom())));
        // No click comes first: pressing on an unselected object and moving must both select it
        // and drag it.
        QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(&canvas, to);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
        // The corner itself has to land on the grid, not just the distance moved be a multiple of
        // the step. For a box that starts on the grid, the nearest lines to a drag of 22 and 4
        // units are 15 and 0.
        const QPoint corner = formRect(s.document().objects(), payer).topLeft();
        QCOMPARE(corner.x() % 15, 0);
        QCOMPARE(corner.y() % 15, 0);
        QVERIFY2((corner - r.topLeft()).manhattanLength() <= 15 + 8, qPrintable(QString::number(corner.x())));
    }

    void textsKeepToWhatTheFileCanHold()
    {
        Session s;
        const qsizetype recipient = indexOf(s.document(), QStringLiteral("Recipient"));
        s.window.canvas().setSelection({ recipient });
        auto *text = s.window.findChild<QPlainTextEdit *>();
        // The smiling face has no place in Windows-1251. The whole text is refused, not just that
        // character: the object keeps its old text and the user hears one beep.
        text->setPlainText(QStringLiteral("ООО \u263A"));
        QCOMPARE(s.document().objects().at(recipient).object.Text, QStringLiteral("<Получатель>"));
        QCOMPARE(s.ui.scriptedShell.beeps(), 1);
        // The editor separates lines with a bare LF, while the object's text must hold CR LF.
        text->setPlainText(QStringLiteral("ООО «Ромашка»\nг. Москва"));
        QCOMPARE(
            s.document().objects().at(recipient).object.Text, QStringLiteral("ООО «Ромашка»\r\nг. Москва"));
    }

    void refusesWhatWouldBreakTheProgram()
    {
        Session s;
        DesignerWindow &window = s.window;
        platform::ScriptedUi &ui = s.ui;
        // A duplicate is no block; its alias set to a block's, the form is refused with the reason.
        window.canvas().setSelection({ indexOf(window.document(), QStringLiteral("Recipient")) });
        const qsizetype copy = window.document().objects().size();
        // The copy is shifted by 15 units each way and gets a name of its own, Recipient1, which
        // the message must quote beside the first one.
        DesignObject twin
            = duplicates(window.document().objects(), window.canvas().selection(), { 15, 15 }).first();
        setObjectProperty(twin.object, kAliasProperty, QStringLiteral("<Получатель>"));
        // Goes through the document and not through a button, so the clash of aliases exists
        // before saving is tried.
        window.document().replaceAll(
            QStringLiteral("twin"), window.document().objects() + DesignObjects { twin });
        QCOMPARE(window.document().objects().size(), copy + 1);
        QVERIFY(!window.saveForm());
        QCOMPARE(ui.scriptedBoxes.shown().size(), 1);
        QCOMPARE(ui.scriptedBoxes.shown().first().caption, QStringLiteral("Форма не сохранена"));
        QVERIFY(ui.scriptedBoxes.texts().first().contains(QStringLiteral("«Recipient» и «Recipient1»")));
        // A refusal must come before any writing: the form keeps its bytes and no backup appears.
        QCOMPARE(bytes(s.form()), bytes(kDefaultForm));
        QVERIFY(!QFile::exists(s.form() + QStringLiteral(".bak")));

        // Closing the window with the change asks; "Нет" closes without writing.
        ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        QVERIFY(window.close());
        QCOMPARE(ui.scriptedBoxes.texts().last(), QStringLiteral("Сохранить изменения в форме?"));
        QCOMPARE(bytes(s.form()), bytes(kDefaultForm));
    }

    void savingWithoutABlockTheProgramFillsAsks()
    {
        Session s;
        const qsizetype number = indexOf(s.document(), u"Number"_qs);
        DesignObject renamed = s.document().objects().at(number);
        // Renaming the alias leaves the box on the form but takes away the block <Nomer>, which
        // the question has to name.
        setObjectProperty(renamed.object, kAliasProperty, u"<Nomerx>"_qs);
        s.document().edit(u"alias"_qs, { number }, { renamed });
        // "Нет" is the default: the box left without an answer keeps the file.
        QVERIFY(!s.window.saveForm());
        QCOMPARE(s.ui.scriptedBoxes.shown().size(), 1);
        const platform::ShownMessage question = s.ui.scriptedBoxes.shown().first();
        QCOMPARE(question.buttons, platform::Buttons::YesNoDefaultNo);
        QVERIFY(question.text.contains(u"«<Nomer>»"_qs));
        QVERIFY(question.text.endsWith(u"Сохранить всё равно?"_qs));
        QCOMPARE(bytes(s.form()), bytes(kDefaultForm));
        s.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        QVERIFY(s.window.saveForm());
        printform::PrintForm saved;
        saved.LoadPrintForm(s.form());
        QCOMPARE(saved.FindBlock(u"<Nomer>"_qs), -1);
        // The renamed box keeps its place, so its block has the same number as the object had
        // before saving.
        QCOMPARE(saved.FindBlock(u"<Nomerx>"_qs), int(number));
    }

    void aFailedSaveNamesTheFileInRussian()
    {
        Session s;
        // The folder in this path doesn't exist, so the write fails after the dialog has been
        // answered.
        const QString path = s.dir.filePath(u"нет такой папки/Платежка.frd"_qs);
        s.ui.scriptedDialogs.saveFiles.enqueue(path);
        QVERIFY(!s.window.saveFormAs());
        QCOMPARE(s.ui.scriptedBoxes.shown().size(), 1);
        const platform::ShownMessage box = s.ui.scriptedBoxes.shown().first();
        QCOMPARE(box.caption, u"Форма не сохранена"_qs);
        QVERIFY2(box.text.contains(u"«"_qs + QDir::toNativeSeparators(path) + u"»: папки файла нет."_qs),
            qPrintable(box.text));
        // A failed save must not move the document to the new path, or the next save would go
        // there.
        QCOMPARE(s.document().path(), s.form());
    }

    void theListFollowsRemovalAndUndo()
    {
        Session s;
        auto *list = s.window.findChild<QTreeWidget *>();
        const auto listed = [&] {
            QStringList names;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                names.append(list->topLevelItem(i)->text(0));
            return names;
        };
        const QStringList before = listed();
        QCOMPARE(before, objectNames(s.document()));
        // An object from the middle has neighbours on both sides, so a list that drops the wrong
        // row or loses the order is noticed.
        const int middle = int(before.size() / 2);
        list->setCurrentItem(list->topLevelItem(middle));
        toolAction(s.window, u"Удалить"_qs)->trigger();
        QStringList expected = before;
        expected.removeAt(middle);
        QCOMPARE(listed(), expected);
        QCOMPARE(objectNames(s.document()), expected);
        // Undo is sent to the canvas, and the list has to follow the document although the key
        // never reached it.
        QTest::keyClick(&s.window.canvas(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(listed(), before);
        QCOMPARE(objectNames(s.document()), before);
    }

    void undoAndRedoReachTheFormFromAPropertyField()
    {
        Session s;
        const qsizetype number = indexOf(s.document(), u"Number"_qs);
        s.window.canvas().setSelection({ number });
        const QRect before = formRect(s.document().objects(), number);
        auto *x = s.window.findChild<QSpinBox *>(u"X"_qs);
        // Each change made through the panel becomes one edit on the undo stack: first the move,
        // then the size, then the name.
        x->setValue(before.x() + 30);
        // The buttons keep their captions; the edit is named where the user looks for it.
        QAction *undo = toolAction(s.window, u"Отменить"_qs);
        QCOMPARE(undo->iconText(), u"Отменить"_qs);
        QCOMPARE(undo->toolTip(), u"Отменить перемещение"_qs);
        s.window.findChild<QSpinBox *>(u"Height"_qs)->setValue(before.height() + 3);
        QCOMPARE(undo->toolTip(), u"Отменить изменение размера"_qs);

        auto *name = s.window.findChild<QLineEdit *>(u"Name"_qs);
        name->setFocus();
        QTest::keyClicks(name, u"2"_qs);
        QCOMPARE(s.document().objects().at(number).object.Name, u"Number2"_qs);
        // Three presses for three edits. A line edit has its own undo for Ctrl+Z, so the key must
        // be passed on to the form while the name field has the focus.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.document().objects().at(number).object.Name, u"Number"_qs);
        QCOMPARE(formRect(s.document().objects(), number), before);
        QCOMPARE(name->text(), u"Number"_qs);
        // Redo goes in the order the edits were made, so Ctrl+Y brings back the move by 30 and
        // Ctrl+Shift+Z the 3 units of height. The name isn't redone.
        QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(formRect(s.document().objects(), number), before.translated(30, 0).adjusted(0, 0, 0, 3));
    }

    void severalObjectsMoveAndGoTogether()
    {
        Session s;
        FormCanvas &canvas = s.window.canvas();
        const qsizetype payer = indexOf(s.document(), u"Payer"_qs);
        const qsizetype inn = indexOf(s.document(), u"PayerINN"_qs);
        const QRect payerRect = formRect(s.document().objects(), payer);
        const QRect innRect = formRect(s.document().objects(), inn);
        // A rubber band from the empty margin over the INN box, then Shift+click on the payer.
        const QPoint from = canvas.screenRect(QRect(innRect.left() - 2, innRect.top() - 2, 1, 1)).topLeft();
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(4, 4));
        // The press at x = 4 lies in the margin left of the sheet, where no object is, so it
        // starts a band instead of a drag.
        QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(4, from.y()));
        // The band ends at the middle of the INN box, so covering a part of an object is enough to
        // select it.
        QTest::mouseMove(&canvas, canvas.screenRect(QRect(innRect.center(), QSize(1, 1))).topLeft());
        QTest::mouseRelease(
            &canvas, Qt::LeftButton, {}, canvas.screenRect(QRect(innRect.center(), QSize(1, 1))).topLeft());
        QVERIFY(canvas.selection().contains(inn));
        QVERIFY(!canvas.selection().contains(payer));
        QTest::mouseClick(&canvas, Qt::LeftButton, Qt::ShiftModifier, canvas.screenRect(payerRect).center());
        QVERIFY(canvas.selection().contains(payer));
        // Kept as a copy, since the size of the selection is needed after the objects have been
        // removed. The band may have caught other boxes as well, so the count isn't assumed to be
        // 2.
        const QList<qsizetype> selected = canvas.selection();

        // Dragged by one of them, every one moves by the same distance.
        const QPoint grip = canvas.screenRect(payerRect).center();
        const QPoint to
            = grip + QPoint(int(std::lround(30 * canvas.zoom())), int(std::lround(15 * canvas.zoom())));
        QTest::mousePress(&canvas, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&canvas, to);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
        const QPoint moved = formRect(s.document().objects(), payer).topLeft() - payerRect.topLeft();
        QVERIFY2(
            qAbs(moved.x() - 30) <= 1 && qAbs(moved.y() - 15) <= 1, qPrintable(QString::number(moved.x())));
        // The payer's distance may be a unit off through pixel rounding, but the INN box must have
        // moved by exactly the same amount.
        QCOMPARE(formRect(s.document().objects(), inn), innRect.translated(moved));
        // The whole drag is one edit for all the objects, and selecting adds none.
        QCOMPARE(s.document().undoStack().count(), 1);

        const qsizetype count = s.document().objects().size();
        toolAction(s.window, u"Удалить"_qs)->trigger();
        QCOMPARE(s.document().objects().size(), count - selected.size());
        QCOMPARE(indexOf(s.document(), u"Payer"_qs), -1);
        QCOMPARE(indexOf(s.document(), u"PayerINN"_qs), -1);
    }

    void sizesAreTypedInMillimetres()
    {
        Session s;
        const qsizetype recipient = indexOf(s.document(), u"Recipient"_qs);
        s.window.canvas().setSelection({ recipient });
        auto *width = s.window.findChild<QDoubleSpinBox *>(u"WidthMm"_qs);
        QCOMPARE(
            width->value(), std::round(s.document().objects().at(recipient).object.Width / 3.0 * 10) / 10);
        // Selects the number so that the typed one replaces it; the unit behind it is a suffix and
        // stays.
        width->selectAll();
        QTest::keyClicks(width, u"70,5"_qs);
        QTest::keyClick(width, Qt::Key_Return);
        QCOMPARE(s.document().objects().at(recipient).object.Width, 212); // 211.5 units, rounded
        QCOMPARE(s.window.findChild<QSpinBox *>(u"Width"_qs)->value(), 212);
        // Widths are whole units, so the field shows what was stored and not what was typed: 70.5
        // mm is 211.5 units, stored as 212, and 212 / 3 is 70.7.
        QCOMPARE(width->text(), u"70,7 мм"_qs);
        QCOMPARE(toolAction(s.window, u"Отменить"_qs)->toolTip(), u"Отменить изменение размера"_qs);
    }

    void stackingAndPastingGoThroughTheFile()
    {
        Session s;
        Session other;
        const qsizetype seal = indexOf(s.document(), u"SealPlace"_qs);
        s.window.canvas().setSelection({ seal });
        toolAction(s.window, u"На задний план"_qs)->trigger();
        // The order of the list is the stacking order, with index 0 at the very back. The
        // selection must follow the object to its new index.
        QCOMPARE(indexOf(s.document(), u"SealPlace"_qs), 0);
        QCOMPARE(s.window.canvas().selection(), QList<qsizetype> { 0 });
        QVERIFY(s.window.saveForm());
        printform::PrintForm saved;
        saved.LoadPrintForm(s.form());
        QCOMPARE(saved.objects().first().Name, u"SealPlace"_qs);

        // The number box copied into another designer whose form lost it comes back as a block.
        const qsizetype number = indexOf(other.document(), u"Number"_qs);
        other.document().replaceAll(u"delete"_qs, withoutObjects(other.document().objects(), { number }));
        // Looked up again in this form: number belongs to the other one, and moving the seal to
        // the front of the list has shifted indexes here.
        s.window.canvas().setSelection({ indexOf(s.document(), u"Number"_qs) });
        toolAction(s.window, u"Копировать"_qs)->trigger();
        toolAction(other.window, u"Вставить"_qs)->trigger();
        // Pasted where its name and alias are free, the object keeps both, unlike a duplicate
        // beside its original.
        QCOMPARE(other.document().objects().last().object.Name, u"Number"_qs);
        QVERIFY(other.document().missingAliases().isEmpty());
        QCOMPARE(
            other.window.canvas().selection(), QList<qsizetype> { other.document().objects().size() - 1 });
    }

    void newObjectsTakeAFreePlaceInView()
    {
        Session s;
        s.window.resize(1200, 800);
        toolAction(s.window, u"Текст"_qs)->trigger();
        toolAction(s.window, u"Текст"_qs)->trigger();
        const DesignObjects &objects = s.document().objects();
        const QRect first = formRect(objects, objects.size() - 2);
        const QRect second = formRect(objects, objects.size() - 1);
        // Stops one short of the last object, which is the second text itself and would overlap
        // with itself.
        for (qsizetype i = 0; i < objects.size() - 1; ++i)
            QVERIFY2(!formRect(objects, i).intersects(second), qPrintable(objects.at(i).object.Name));
        QVERIFY(!first.intersects(second));
        QVERIFY(kSheet.contains(second));
        QVERIFY(s.window.findChild<QLabel *>(u"SheetWarning"_qs)->text().isEmpty());
        // The new object is still selected, so the X field moves it. 620 units are nearly 207 mm,
        // which pushes the box over the right edge of the sheet.
        s.window.findChild<QSpinBox *>(u"X"_qs)->setValue(620);
        QVERIFY(s.window.findChild<QLabel *>(u"SheetWarning"_qs)->text().contains(u"«Text2»"_qs));
    }

    void previewShowsADocumentOfTheCurrentBook()
    {
        Session s;
        // A book of two documents, the program's current one.
        printform::PrintForm form;
        form.LoadPrintForm(s.form());
        // One column for each block of the form. Row 0 is left without a document, so the two
        // documents are rows 1 and 2, numbered 417 and 418.
        gridtable::GridTable reg(int(form.blocks().size()), 3);
        for (int row = 1; row < 3; ++row) {
            form.SetBlockText(u"<Nomer>"_qs, QString::number(416 + row));
            form.SetBlockText(u"<Получатель>"_qs, u"ООО «Ромашка»"_qs);
            form.BlocksToRow(reg, row);
        }
        QVERIFY(QDir(s.dir.path()).mkdir(u"Document"_qs));
        gridtable::writeGridTable(reg, s.dir.filePath(u"Document/Поставки.ptd"_qs));
        platform::TextWriter setyp(s.dir.filePath(u"setyp.ini"_qs));
        // The first line names the current book without folder or extension: Поставки stands for
        // Document/Поставки.ptd.
        setyp.writeLine(u"Поставки");
        setyp.commit();
        QStringList documents;
        bool drawn = false;
        // Runs while the preview is open, so it copies out what the checks need. It has to be
        // queued before the action is triggered, and the variables it captures by reference
        // outlive that call.
        s.ui.scriptedWindows.enqueue([&](QWidget *window) {
            auto *list = window->findChild<QComboBox *>(u"Documents"_qs);
            for (int i = 0; i < list->count(); ++i)
                documents.append(list->itemText(i));
            documents.append(list->currentText());
            drawn = !window->findChild<QLabel *>(u"Picture"_qs)->pixmap().isNull();
        });
        toolAction(s.window, u"Просмотр с данными документа..."_qs)->trigger();
        // Two entries of the list plus the current one, appended last.
        QCOMPARE(documents.size(), 3);
        QVERIFY(documents.at(0).startsWith(u"417, "_qs));
        QCOMPARE(documents.at(2), documents.at(1)); // the last document is shown first
        QVERIFY(drawn);
    }

    void brokenFormShowsTheLoadersErrorAndNoForm()
    {
        QByteArray broken = bytes(kDefaultForm);
        // The marker with its line end is 8 bytes long, so the cut leaves 2 bytes of the text that
        // follows it.
        broken.truncate(broken.lastIndexOf("{B#@2}\r\n") + 10); // ends inside the last text
        Session s(broken);
        DesignerWindow &window = s.window;
        QCOMPARE(s.ui.scriptedBoxes.texts().size(), 1);
        // Only the first line of the message is compared.
        QCOMPARE(s.ui.scriptedBoxes.texts().first().section(u'\n', 0, 0),
            QStringLiteral("Read beyond end of file"));
        QVERIFY(window.document().objects().isEmpty());
        // The list must be empty too, not just the document, so that nothing can be chosen or
        // edited after a failed load.
        QVERIFY(window.findChild<QTreeWidget *>()->topLevelItemCount() == 0);
        // Nothing was opened, so nothing is written over the form file.
        QVERIFY(!window.saveForm());
        QCOMPARE(bytes(s.form()), bytes(kDefaultForm));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestDesignerWindow)
#include "tst_designerwindow.moc"
