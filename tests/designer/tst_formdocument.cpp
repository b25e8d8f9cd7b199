// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's form: written back byte for byte, edited with undo and redo, saved to what the
// program loads, and refused when its blocks or texts would break the program's reading.
#include "designer/formbackups.h"
#include "designer/formdocument.h"
#include "designer/objectedits.h"
#include "designerfixture.h"

#include "platform/runtimeerror.h"
#include "printform/printform.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace designer;
using designertest::bytes;
using designertest::indexOf;

namespace {

// Its four objects stand in the order Frame (0), Child (1), Seal (2), Number (3). Several tests
// below use these indexes directly, so a reordered fixture would break them.
const QString kFixture = QStringLiteral(TESTS_SOURCE_DIR "/fixtures/form.frd");

// Goes through PrintForm rather than FormDocument, so a comparison with shown() holds the designer
// against the program's own reader and not against itself.
QList<printform::Tobects> loaded(const QString &path)
{
    printform::PrintForm form;
    form.LoadPrintForm(path);
    return form.objects();
}

// Takes the objects of the print form built from the document as it stands, unsaved edits
// included. Comparing this with loaded() shows whether a save or an undo lost anything.
QList<printform::Tobects> shown(const FormDocument &doc)
{
    return doc.printForm().objects();
}

// The shift is made on the rectangle in form coordinates and withRect() turns it back into
// properties, so it works for an object placed by a parent too. With the default mergeId every
// call is an undo step of its own; movesOfTheSameObjectsUndoAsOne() passes an id to join them.
void moveBy(FormDocument &doc, qsizetype index, QPoint delta, int mergeId = -1)
{
    const QRect r = formRect(doc.objects(), index);
    doc.edit(
        QStringLiteral("move"), { index }, { withRect(doc.objects(), index, r.translated(delta)) }, mergeId);
}

} // namespace

// The tests share no document: each one loads its own and writes only into a temporary directory,
// so they can run in any order. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestFormDocument : public QObject {
    Q_OBJECT
private slots:
    void unchangedFormIsWrittenBackByteForByte_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("asTheDesignerWrites"); // every line as the designer writes it
        // The fixture has a line the designer would write differently (" 0" instead of "0"), hence
        // false. This row can pass the byte comparison only if the lines as read are kept.
        QTest::newRow("written by hand") << kFixture << false;
        QTest::newRow("default form") << QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd") << true;
    }

    void unchangedFormIsWrittenBackByteForByte()
    {
        QFETCH(QString, source);
        QFETCH(bool, asTheDesignerWrites);
        QTemporaryDir dir;
        FormDocument doc;
        doc.load(source);
        // Lines built anew from the objects are compared with the lines read. Where they differ,
        // the byte comparison below cannot succeed by simply writing the form out afresh.
        QCOMPARE(formFileLines(doc.frame(), doc.objects()) == readFormFile(source).sourceLines,
            asTheDesignerWrites);
        // An edit undone leaves the form as it was read, too.
        moveBy(doc, 0, { 3, 0 });
        doc.undoStack().undo();
        doc.save(dir.filePath(QStringLiteral("out.frd")));
        QCOMPARE(bytes(dir.filePath(QStringLiteral("out.frd"))), bytes(source));
        // The undone move must not count as a change once the form is saved.
        QVERIFY(!doc.isModified());
    }

    // Makes four edits of different kinds, takes all of them back and repeats them, comparing the
    // whole object list at both ends, then checks that the saved file loads as the same list.
    void editsUndoRedoAndSaveLoadAsShown()
    {
        QTemporaryDir dir;
        FormDocument doc;
        doc.load(kFixture);
        const qsizetype number = indexOf(doc, QStringLiteral("Number"));
        const qsizetype child = indexOf(doc, QStringLiteral("Child"));
        const qsizetype frame = indexOf(doc, QStringLiteral("Frame"));

        moveBy(doc, number, { 6, -3 });
        // Only the right edge moves, by 30, so the width grows from 60 to 90 while the corner
        // stays at (306, 27).
        const QRect wider = formRect(doc.objects(), number).adjusted(0, 0, 30, 0);
        doc.edit(QStringLiteral("resize"), { number }, { withRect(doc.objects(), number, wider) });
        // A copy is changed and handed to edit() whole; the document itself changes only through
        // the undo stack.
        DesignObject bigger = doc.objects().at(frame);
        setObjectProperty(bigger.object, QStringLiteral("FontSize"), QStringLiteral("12"));
        setObjectProperty(bigger.object, QStringLiteral("OTSTYP"), QStringLiteral("2")); // a new property
        doc.edit(QStringLiteral("font"), { frame }, { bigger });
        // A text cell with a parent moves by its offset from the parent.
        moveBy(doc, child, { 9, 0 });
        // The object's own X stays 0 and the move goes into ParentX: the offset was 15, and 15 + 9
        // = 24.
        QCOMPARE(doc.objects().at(child).object.X, 0);
        QCOMPARE(
            objectProperty(doc.objects().at(child).object, QStringLiteral("ParentX")), QStringLiteral("24"));
        // Frame's corner is (60, 30), so with the offset (24, 6) Child is drawn at (84, 36).
        QCOMPARE(formRect(doc.objects(), child).topLeft(), QPoint(60 + 24, 30 + 6));

        const QList<printform::Tobects> edited = shown(doc);
        // One undo for each of the four edits above: two moves, a resize and a property change.
        // None of them may have merged.
        for (int i = 0; i < 4; ++i)
            doc.undoStack().undo();
        QCOMPARE(shown(doc), loaded(kFixture));
        for (int i = 0; i < 4; ++i)
            doc.undoStack().redo();
        QCOMPARE(shown(doc), edited);
        // Number began as 60 by 21 at (300, 30). The move by (6, -3) gives (306, 27) and the
        // resize gives the width 90.
        QCOMPARE(formRect(doc.objects(), number), QRect(306, 27, 90, 21));

        const QString out = dir.filePath(QStringLiteral("out.frd"));
        doc.save(out);
        QCOMPARE(loaded(out), edited);
        QVERIFY(!doc.isModified());
        // Saving under another name makes that file the document's path from then on.
        QCOMPARE(doc.path(), out);
    }

    // A save after a real edit has to write changed lines, yet lines that mean nothing to the
    // printing program must survive beside them. The checks look for such lines in the raw bytes,
    // since loaded() would not show their loss.
    void changedFormKeepsTheLinesOnlyTheDesignerReads()
    {
        QTemporaryDir dir;
        FormDocument doc;
        doc.load(kFixture);
        moveBy(doc, indexOf(doc, QStringLiteral("Number")), { 3, 0 });
        const QString out = dir.filePath(QStringLiteral("out.frd"));
        doc.save(out);
        const QByteArray written = bytes(out);
        const QByteArray source = bytes(kFixture);
        // Everything before the first line that reads just "4" must be the same bytes as in the
        // source.
        QVERIFY(written.startsWith(source.left(source.indexOf("\r\n4\r\n")))); // markers and header
        QVERIFY(written.contains("\r\npsClear\r\npsDot\r\nPsSolid\r\npsDash\r\n7\r\n"));
        QVERIFY(written.contains("\r\n1\r\nx\r\n{B#@2}\r\nseal.bmp\r\n"));
        QVERIFY(written.contains("\r\nParentX\r\nInteger\r\n"));
        // Number's left edge goes from 300 to 303, three digits both times, so the lost space is
        // the whole difference in size.
        QCOMPARE(written.size(), source.size() - 1); // " 0" became "0"; the move kept the width of X
    }

    // The form is loaded from one file and saved over another, so what goes into ".bak" must be
    // the target's old contents and not the file the document came from.
    void saveKeepsThePreviousFileAsBak()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Платежка.frd"));
        QVERIFY(QFile::copy(QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd"), target));
        FormDocument doc;
        doc.load(kFixture);
        doc.save(target);
        QCOMPARE(
            bytes(target + QStringLiteral(".bak")), bytes(QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd")));
        QCOMPARE(bytes(target), bytes(kFixture));
    }

    // Follows two kinds of backup over two runs: one ".bak" with the form as it was before the
    // run, and dated versions with the contents each save replaced. The two FormDocument objects
    // stand for the two runs.
    void everyEarlierFormIsKept()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Платежка.frd"));
        const QString original = QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd");
        QVERIFY(QFile::copy(original, target));
        FormDocument doc;
        doc.load(target);
        // Entry i is what the target held before save i + 1. After the loop there are four
        // entries, and the last is the file as it now stands.
        QList<QByteArray> saved { bytes(original) };
        for (int i = 0; i < 3; ++i) {
            moveBy(doc, 0, { 3, 0 });
            doc.save(target);
            saved.append(bytes(target));
        }
        // The same form saved again sets nothing aside.
        doc.save(target);
        // The first save of the run keeps the form as it was before the run.
        QCOMPARE(bytes(target + QStringLiteral(".bak")), bytes(original));
        // Sorting by name must give the order of saving, even when several saves fall within one
        // second, because the loop below matches versions to saves by position.
        const QStringList versions
            = QDir(dir.path()).entryList({ QStringLiteral("Платежка.frd.bak-*") }, QDir::Files, QDir::Name);
        QCOMPARE(versions.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bytes(dir.filePath(versions.at(i))), saved.at(i));
        // The pattern is not anchored at its end, so a name may carry more after the seconds.
        QVERIFY(versions.first().contains(
            QRegularExpression(QStringLiteral("\\.bak-\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d"))));

        // A later run keeps its own ".bak"; only the last ten dated versions stay.
        FormDocument next;
        next.load(target);
        // Nine more saves, each of a changed form, bring the dated versions to 3 + 9 = 12. Keeping
        // ten means two must go.
        for (int i = 0; i < 9; ++i) {
            moveBy(next, 0, { 3, 0 });
            next.save(target);
        }
        // The new run replaces the old ".bak" with the form it found, which is the last one the
        // first run saved.
        QCOMPARE(bytes(target + QStringLiteral(".bak")), saved.last());
        const QStringList kept
            = QDir(dir.path()).entryList({ QStringLiteral("Платежка.frd.bak-*") }, QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), kKeptVersions);
        // The oldest two went: the form before the first run and after its first save.
        for (const QString &name : kept) {
            QVERIFY(bytes(dir.filePath(name)) != saved.at(0));
            QVERIFY(bytes(dir.filePath(name)) != saved.at(1));
        }
        // The third oldest version is the first that has to stay, so this fails if the clean-up
        // removes one too many.
        QVERIFY(std::any_of(kept.cbegin(), kept.cend(),
            [&](const QString &name) { return bytes(dir.filePath(name)) == saved.at(2); }));
    }

    // Starts from a form that has all the expected blocks, then loses one by renaming its alias
    // and another by deleting its object. Both must be listed.
    void missingAliasesAreTheFieldMapsBlocks()
    {
        FormDocument doc;
        doc.load(QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd"));
        QCOMPARE(doc.missingAliases(), QStringList());
        const qsizetype number = indexOf(doc, QStringLiteral("Number"));
        DesignObject renamed = doc.objects().at(number);
        setObjectProperty(renamed.object, kAliasProperty, QStringLiteral("<Nomerx>"));
        doc.edit(QStringLiteral("alias"), { number }, { renamed });
        doc.replaceAll(QStringLiteral("delete"),
            withoutObjects(doc.objects(), { indexOf(doc, QStringLiteral("Date")) }));
        QCOMPARE(doc.missingAliases(), (QStringList { u"<Nomer>"_qs, u"<Data>"_qs }));
        QCOMPARE(doc.saveProblem(), QString()); // a question, not a refusal
    }

    // An empty property name in a row means that the object's alias property is removed instead of
    // set.
    void saveProblems_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("problem"); // a part of the explanation; empty: the form can be saved
        QTest::newRow("fine") << "Frame"
                              << "FontSize"
                              << "12"
                              << "";
        // Number gets the alias Frame already has. The message names Frame first, as in the order
        // of the form, although Number was the one changed.
        QTest::newRow("shared alias") << "Number"
                                      << "Psevdonim"
                                      << "<Плательщик>"
                                      << "Объекты «Frame» и «Number» имеют один псевдоним «<Плательщик>»";
        QTest::newRow("lost alias") << "Child"
                                    << ""
                                    << ""
                                    << "У объекта «Child» нет свойства «Psevdonim»";
        QTest::newRow("two non-blocks") << "Number"
                                        << "Psevdonim"
                                        << "<?\?\?>"
                                        << "";
        // The file is read line by line, so a text with line breaks spreads over several lines,
        // and the middle one here would be taken for the marker.
        QTest::newRow("end marker in a text") << "Frame"
                                              << "FontName"
                                              << "a\r\n{E#@2}\r\nb"
                                              << "Текст объекта «Frame» содержит строку «{E#@2}»";
    }

    void saveProblems()
    {
        QFETCH(QString, object);
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, problem);
        FormDocument doc;
        doc.load(kFixture);
        const qsizetype index = indexOf(doc, object);
        DesignObject changed = doc.objects().at(index);
        if (property.isEmpty())
            changed.object.Props.removeIf([](const printform::TVars &p) { return p.Name == kAliasProperty; });
        else
            setObjectProperty(changed.object, property, value);
        // The edit itself is accepted whatever it holds; the problem shows only when saveProblem()
        // is asked.
        doc.edit(QStringLiteral("edit"), { index }, { changed });
        if (problem.isEmpty())
            QCOMPARE(doc.saveProblem(), QString());
        else
            QVERIFY2(doc.saveProblem().startsWith(problem), qPrintable(doc.saveProblem()));
    }

    // Loading over an open, edited form must either succeed whole or change nothing: objects, path
    // and the modified state all have to outlive the failure.
    void brokenFileIsRefusedAndTheFormKept()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.frd"));
        QByteArray content = bytes(kFixture);
        // The letter o replaces a digit on every line that reads just 300, so the file keeps its
        // structure and fails only where a number is converted.
        content.replace("\r\n300\r\n", "\r\n3o0\r\n");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        // Closing writes out the buffered data; without it the loader could meet a shorter file
        // and fail for another reason.
        file.close();

        FormDocument doc;
        doc.load(kFixture);
        // This unsaved move makes the kept form differ from the fixture on disk, so a silent
        // reload of the old file would be noticed.
        moveBy(doc, 0, { 3, 0 });
        const DesignObjects before = doc.objects();
        try {
            doc.load(broken);
            QFAIL("a broken file was loaded");
        } catch (const platform::RuntimeError &error) {
            // The loader's message, then where the damaged file was set aside.
            QCOMPARE(
                error.message().section(u'\n', 0, 0), QStringLiteral("'3o0' is not a valid integer value"));
            QVERIFY(error.message().section(u'\n', 1).startsWith(
                QStringLiteral("Файл broken.frd повреждён и сохранён как broken.frd.bad-")));
        }
        QCOMPARE(doc.objects(), before);
        QCOMPARE(doc.path(), kFixture);
        QVERIFY(doc.isModified());
    }

    // Parent holds an index into the object list, so a removal can make it point at the wrong
    // object unless it is counted again.
    void removingAnObjectCountsParentsAnew()
    {
        FormDocument doc;
        doc.load(kFixture);
        // Frame (0) is the parent of Child (1).
        const DesignObjects withoutSeal = withoutObjects(doc.objects(), { 2 });
        // Seal stands after Frame, so Frame's index stays 0.
        QCOMPARE(objectProperty(withoutSeal.at(1).object, QStringLiteral("Parent")), QStringLiteral("0"));
        const DesignObjects withoutFrame = withoutObjects(doc.objects(), { 0 });
        QCOMPARE(withoutFrame.size(), 3);
        // With its parent gone, Child gets -1 and takes its drawn place as its own: (60 + 15, 30 +
        // 6) = (75, 36). It does not jump on the sheet.
        QCOMPARE(objectProperty(withoutFrame.at(0).object, QStringLiteral("Parent")), QStringLiteral("-1"));
        QCOMPARE(formRect(withoutFrame, 0).topLeft(), QPoint(75, 36));
    }

    void duplicatesAndAlignment()
    {
        FormDocument doc;
        doc.load(kFixture);
        // The result holds only the copies, in the order of the indexes, and leaves the document
        // alone until replaceAll().
        const DesignObjects copies = duplicates(doc.objects(), { 0, 3 }, { 15, 15 });
        QCOMPARE(copies.at(0).object.Name, QStringLiteral("Frame1"));
        // Index 4 of the joined list is Frame1. Its copy counts on to Frame2 rather than becoming
        // Frame11.
        QCOMPARE(duplicates(doc.objects() + copies, { 4 }, {}).at(0).object.Name, QStringLiteral("Frame2"));
        // A copied block gives up its alias, since two objects with one alias would stop the form
        // from being saved.
        QCOMPARE(objectProperty(copies.at(1).object, kAliasProperty), kNoBlockAlias);
        QCOMPARE(formRect(copies, 0).topLeft(), QPoint(75, 45));
        doc.replaceAll(QStringLiteral("duplicate"), doc.objects() + copies);
        QCOMPARE(doc.saveProblem(), QString());

        const DesignObjects moved = aligned(doc.objects(), { 3, 2 }, Edge::Bottom);
        QCOMPARE(formRect(moved, 0).bottom(), formRect(doc.objects(), 3).bottom());
        // aligned() only returned objects and pushed no edit, so this single undo takes back the
        // whole duplication.
        doc.undoStack().undo();
        QCOMPARE(doc.objects().size(), 4);
    }

    // Merging needs both the same id and the same objects: five moves of Number make one step, and
    // the move of Frame, though it also passes 1, makes a second.
    void movesOfTheSameObjectsUndoAsOne()
    {
        FormDocument doc;
        doc.load(kFixture);
        for (int i = 0; i < 5; ++i)
            moveBy(doc, 3, { 1, 0 }, 1);
        moveBy(doc, 0, { 1, 0 }, 1);
        QCOMPARE(doc.undoStack().count(), 2);
        doc.undoStack().undo();
        doc.undoStack().undo();
        QCOMPARE(shown(doc), loaded(kFixture));
    }
};

// Runs under QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestFormDocument)
#include "tst_formdocument.moc"
