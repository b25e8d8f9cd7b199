// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of the form's order and contents: stacking kept through the file, objects pasted from
// another form, a free place for a new object, a document's data on the form.
#include "designer/documentdata.h"
#include "designer/formclipboard.h"
#include "designer/formdocument.h"
#include "designer/objectedits.h"
#include "designer/objectorder.h"
#include "designer/objectplacement.h"
#include "designerfixture.h"

#include "printform/printform.h"

#include <QTemporaryDir>
#include <QTest>

using namespace designer;
using designertest::indexOf;

namespace {

const QString kFixture = QStringLiteral(TESTS_SOURCE_DIR "/fixtures/form.frd");
const QString kDefaultForm = QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd");

// The order of the list is the stacking order, from the back to the front, so comparing names
// compares the stacking.
QStringList names(const DesignObjects &objects)
{
    QStringList result;
    for (const DesignObject &d : objects)
        result.append(d.object.Name);
    return result;
}

// Objects that are no block are left out. What remains is the order of the blocks, which
// restacking must not change because the register's columns follow it.
QStringList aliases(const DesignObjects &objects)
{
    QStringList result;
    for (const DesignObject &d : objects) {
        if (const QString alias = objectProperty(d.object, kAliasProperty); alias != kNoBlockAlias)
            result.append(alias);
    }
    return result;
}

// Keyed by name so that two forms compare equal whatever the order of their objects. Names have to
// be unique, or a later object would replace an earlier one. formRect() needs the whole list
// because a child's place depends on its parent.
QHash<QString, QRect> drawnRects(const DesignObjects &objects)
{
    QHash<QString, QRect> rects;
    for (qsizetype i = 0; i < objects.size(); ++i)
        rects.insert(objects.at(i).object.Name, formRect(objects, i));
    return rects;
}

} // namespace

// Most checks here compute a new object list with a free function and compare it with the old one;
// the document changes only where a test passes the result to it. Each test loads its own forms.
class TestFormEdits : public QObject {
    Q_OBJECT
private slots:
    // The fixture: Frame (block), Child (placed by Frame), Seal, Number (block).
    void stackingIsSavedAsTheOrderOfObjects_data()
    {
        // moved lists the objects to restack, order the expected list from back to front, and held
        // the blocks that could not go all the way.
        QTest::addColumn<QStringList>("moved");
        QTest::addColumn<bool>("front");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("held");
        QTest::newRow("picture to the back")
            << QStringList { u"Seal"_qs } << false
            << QStringList { u"Seal"_qs, u"Frame"_qs, u"Child"_qs, u"Number"_qs } << QStringList {};
        QTest::newRow("cell to the front")
            << QStringList { u"Child"_qs } << true
            << QStringList { u"Frame"_qs, u"Seal"_qs, u"Number"_qs, u"Child"_qs } << QStringList {};
        // Frame passes Child and Seal, which are no blocks, and halts just behind Number. It is
        // reported as held because it did not reach the front.
        QTest::newRow("block stops at a block")
            << QStringList { u"Frame"_qs } << true
            << QStringList { u"Child"_qs, u"Seal"_qs, u"Frame"_qs, u"Number"_qs }
            << QStringList { u"Frame"_qs };
        // The names are given as Number, Seal, but the form has Seal first, and that order counts.
        // Seal reaches the very back, while Number can pass Child but not the block Frame.
        QTest::newRow("two to the back, in their order")
            << QStringList { u"Number"_qs, u"Seal"_qs } << false
            << QStringList { u"Seal"_qs, u"Frame"_qs, u"Number"_qs, u"Child"_qs }
            << QStringList { u"Number"_qs };
    }

    // Checks the restacked list first in memory, then after a save and a reload, and last through
    // the program's own reader, because the stacking has no other record than the order in the
    // file.
    void stackingIsSavedAsTheOrderOfObjects()
    {
        QFETCH(QStringList, moved);
        QFETCH(bool, front);
        QFETCH(QStringList, order);
        QFETCH(QStringList, held);
        FormDocument doc;
        doc.load(kFixture);
        QList<qsizetype> indexes;
        for (const QString &name : moved)
            indexes.append(indexOf(doc, name));
        const Restacked result = restacked(doc.objects(), indexes, front ? Stacking::Front : Stacking::Back);
        QCOMPARE(names(result.objects), order);
        QCOMPARE(result.heldBlocks, held);
        // The moved objects have new indexes, so the result has to return a selection of the same
        // size.
        QCOMPARE(result.selection.size(), moved.size());
        // Nothing moves on the sheet, and the blocks keep the order of the register's columns.
        QCOMPARE(drawnRects(result.objects), drawnRects(doc.objects()));
        QCOMPARE(aliases(result.objects), aliases(doc.objects()));

        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.frd"));
        // The whole list is replaced at once, as restacking can change the index of nearly any
        // object and with it the Parent of others.
        doc.replaceAll(QStringLiteral("stacking"), result.objects);
        doc.save(out);
        FormDocument reread;
        reread.load(out);
        QCOMPARE(names(reread.objects()), order);
        QCOMPARE(drawnRects(reread.objects()), drawnRects(result.objects));
        printform::PrintForm loaded;
        loaded.LoadPrintForm(out);
        // Parent must follow Frame to its new index. In the row where Frame stops at a block, the
        // order is Child, Seal, Frame, Number, so Child's Parent becomes 2, although the parent
        // now comes after it.
        const qsizetype child = indexOf(reread, QStringLiteral("Child"));
        QCOMPARE(loaded.GetProp(int(child), QStringLiteral("Parent")),
            QString::number(indexOf(reread, QStringLiteral("Frame"))));
    }

    // Carries objects through the clipboard's bytes into two targets: a different form, where
    // names, aliases and parent indexes can clash, and the form they came from.
    void pastedObjectsFitTheirNewForm()
    {
        FormDocument source;
        source.load(kFixture);
        // Child with its parent, and Number: a block whose alias the default form already has.
        const QByteArray clip = clipboardForm(source.frame(), source.objects(),
            { indexOf(source, QStringLiteral("Frame")), indexOf(source, QStringLiteral("Child")),
                indexOf(source, QStringLiteral("Number")) });
        const DesignObjects pasted = clipboardObjects(clip);
        QCOMPARE(names(pasted), (QStringList { u"Frame"_qs, u"Child"_qs, u"Number"_qs }));

        FormDocument target;
        target.load(kDefaultForm);
        // Kept to tell the form's own objects from the pasted ones, which are added at the end.
        const DesignObjects before = target.objects();
        const DesignObjects after = withPasted(before, pasted, { 15, 15 });
        QCOMPARE(after.size(), before.size() + 3);
        const DesignObjects added = after.sliced(before.size());
        // Names the form has get numbers; a name it lacks stays.
        QCOMPARE(names(added), (QStringList { u"Frame"_qs, u"Child"_qs, u"Number1"_qs }));
        // The default form already has a block with Number's alias, so the pasted one comes in as
        // no block.
        QCOMPARE(objectProperty(added.at(2).object, kAliasProperty), kNoBlockAlias);
        // In the clip Frame was object 0; here it lands at before.size(), and Child's Parent has
        // to be raised by as much.
        QCOMPARE(
            objectProperty(added.at(1).object, QStringLiteral("Parent")), QString::number(before.size()));
        // Child lands exactly where it lay in the source form; the (15, 15) offset is not applied
        // here.
        QCOMPARE(formRect(after, before.size() + 1), formRect(source.objects(), 1));

        // Into its own form the copy moves off the original; a block the form lost comes back whole.
        DesignObjects withoutNumber
            = withoutObjects(source.objects(), { indexOf(source, QStringLiteral("Number")) });
        // Index 3 is Number. Since the form no longer has it, the alias is free and the place is
        // empty, so both come back unchanged.
        const DesignObjects restored = withPasted(withoutNumber,
            clipboardObjects(clipboardForm(source.frame(), source.objects(), { 3 })), { 15, 15 });
        QCOMPARE(objectProperty(restored.last().object, kAliasProperty), QStringLiteral("<Nomer>"));
        QCOMPARE(formRect(restored, restored.size() - 1), formRect(source.objects(), 3));
        // pasted.sliced(2) is Number alone. The original still lies at (300, 30), so the copy goes
        // to (315, 45).
        const DesignObjects again = withPasted(source.objects(), pasted.sliced(2), { 15, 15 });
        QCOMPARE(formRect(again, again.size() - 1), formRect(source.objects(), 3).translated(15, 15));
    }

    // Every row looks for room for an object of 30 by 21.
    void newObjectsGoWhereNothingIs_data()
    {
        QTest::addColumn<QRect>("view");
        QTest::addColumn<QPoint>("expected");
        // The fixture covers (60,30)-(359,89) with Frame and its child, Number lies at (300,30).
        QTest::newRow("empty corner, off the edge") << QRect(0, 0, 630, 300) << QPoint(30, 30);
        // Frame fills the view's width down to y = 89, so the first free place is at its left
        // edge, y = 90.
        QTest::newRow("view on the frame") << QRect(60, 30, 300, 120) << QPoint(60, 90);
        // Nothing lies there, so the view's own corner is taken; the object ends at (629, 880).
        QTest::newRow("view past the sheet") << QRect(600, 860, 200, 200) << QPoint(600, 860);
    }

    void newObjectsGoWhereNothingIs()
    {
        QFETCH(QRect, view);
        QFETCH(QPoint, expected);
        FormDocument doc;
        doc.load(kFixture);
        const QSize size(30, 21);
        const QPoint at = freeSpot(doc.objects(), view, size);
        QCOMPARE(at, expected);
    }

    // The default form lies wholly on the sheet, so the name reported later can come only from the
    // move. Number then reaches from x = 600 to 659, past the right edge.
    void objectsOffTheSheetAreNamed()
    {
        FormDocument doc;
        doc.load(kDefaultForm);
        QCOMPARE(objectsOffTheSheet(doc.objects()), QStringList());
        const qsizetype number = indexOf(doc, QStringLiteral("Number"));
        doc.edit(
            QStringLiteral("move"), { number }, { withRect(doc.objects(), number, QRect(600, 10, 60, 21)) });
        QCOMPARE(objectsOffTheSheet(doc.objects()), QStringList { u"Number"_qs });
    }

    // Column k of the register belongs to block k of the form, so the test fills a row by looking
    // up aliases and then expects the designer to find the same texts by the same rule.
    void aDocumentFillsTheBlocksByRegisterColumn()
    {
        FormDocument doc;
        doc.load(kDefaultForm);
        printform::PrintForm form;
        form.LoadPrintForm(kDefaultForm);
        // One column for each block and three rows. Only row 2 gets data, which leaves rows 0 and
        // 1 empty.
        gridtable::GridTable reg(int(form.blocks().size()), 3);
        // Gives -1 for an alias the form lacks, so the three aliases used below have to be blocks
        // of the default form.
        const auto column = [&](const QString &alias) {
            for (qsizetype k = 0; k < form.blocks().size(); ++k) {
                if (form.blocks().at(k).Alias == alias)
                    return int(k);
            }
            return -1;
        };
        reg.setCell(column(QStringLiteral("<Nomer>")), 2, QStringLiteral("000417"));
        reg.setCell(column(QStringLiteral("<Получатель>")), 2, QStringLiteral("ООО «Ромашка»"));
        reg.setCell(column(QStringLiteral("<Сумма1>")), 2, QStringLiteral("250320-00"));
        if (reg.cell(0, 2).isEmpty())
            reg.setCell(0, 2, QStringLiteral("x")); // a row is a document when its first cell is filled
        const QList<BookDocument> documents = bookDocuments(doc.frame(), doc.objects(), reg);
        // The empty rows 0 and 1 are skipped, and the document keeps its row number in the
        // register, 2, rather than its position in the list.
        QCOMPARE(documents.size(), 1);
        QCOMPARE(documents.first().row, 2);
        QVERIFY2(documents.first().label.contains(QStringLiteral("000417, ")),
            qPrintable(documents.first().label));
        // The label closes with the recipient and the amount, parted by a comma, exactly as the
        // cells hold them.
        QVERIFY(documents.first().label.endsWith(QStringLiteral("ООО «Ромашка», 250320-00")));
        // The same row number selects the document to put on the form; the text is then read back
        // by alias, as from any loaded print form.
        const printform::PrintForm filled = formWithDocument(doc.frame(), doc.objects(), reg, 2);
        QString text;
        filled.GetBlockText(QStringLiteral("<Получатель>"), text);
        QCOMPARE(text, QStringLiteral("ООО «Ромашка»"));
    }
};

QTEST_GUILESS_MAIN(TestFormEdits)
#include "tst_formedits.moc"
