// SPDX-License-Identifier: GPL-3.0-or-later
// The designer as a user meets it: started in the program folder on the program's copy of the form,
// editing through its page, list and panel, saving to the form file, refusing what would break it.
#include "designer/designerwindow.h"
#include "designer/formcanvas.h"
#include "designer/objectedits.h"
#include "designerfixture.h"

#include "platform/modal.h"
#include "platform/scriptedui.h"
#include "printform/printform.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace designer;
using designertest::bytes;
using designertest::indexOf;

namespace {

const QString kDefaultForm = QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd");

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

// A program folder with the default form and, when given, the program's copy "temp.tmp", and the
// designer started there.
struct Session {
    explicit Session(const QByteArray &programCopy = {})
    {
        write(form(), bytes(kDefaultForm));
        if (!programCopy.isEmpty())
            write(copy(), programCopy);
        window.show();
        window.openStartForm();
    }
    QString form() const { return dir.filePath(QStringLiteral("Платежка.frd")); }
    QString copy() const { return dir.filePath(QStringLiteral("temp.tmp")); }
    FormDocument &document() { return window.document(); }

    QTemporaryDir dir;
    platform::ScriptedUi ui;
    DesignerWindow window { ui, dir.path() };
};

} // namespace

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
        const QList<QTreeWidgetItem *> found
            = list->findItems(QStringLiteral("<Получатель>"), Qt::MatchExactly, 2);
        QCOMPARE(found.size(), 1);
        list->setCurrentItem(found.first());
        const qsizetype recipient = indexOf(window.document(), QStringLiteral("Recipient"));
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
        saved.LoadPrintForm(s.form());
        QCOMPARE(saved.objects().at(recipient).Width, width + 30);
        QCOMPARE(bytes(s.form() + QStringLiteral(".bak")), bytes(kDefaultForm));
        QVERIFY(s.ui.scriptedBoxes.shown().isEmpty());

        // Undo brings the box back; saving again writes the form as it came.
        window.document().undoStack().undo();
        QVERIFY(window.saveForm());
        QCOMPARE(bytes(s.form()), bytes(kDefaultForm));
    }

    void arrowKeysMoveTheSelection_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("step");
        QTest::newRow("one unit") << Qt::KeyboardModifiers() << 1;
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
        const auto screen = [&](QPoint form) {
            return QPoint(24 + int(std::lround(form.x() * canvas.zoom())),
                24 + int(std::lround(form.y() * canvas.zoom())));
        };
        const QPoint inside = screen(r.center());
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
        QVERIFY2(qAbs(after.width() - r.width() - 20) <= 1, qPrintable(QString::number(after.width())));
    }

    void textsKeepToWhatTheFileCanHold()
    {
        Session s;
        const qsizetype recipient = indexOf(s.document(), QStringLiteral("Recipient"));
        s.window.canvas().setSelection({ recipient });
        auto *text = s.window.findChild<QPlainTextEdit *>();
        text->setPlainText(QStringLiteral("ООО \u263A"));
        QCOMPARE(s.document().objects().at(recipient).object.Text, QStringLiteral("<Получатель>"));
        QCOMPARE(s.ui.scriptedShell.beeps(), 1);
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
        DesignObject twin
            = duplicates(window.document().objects(), window.canvas().selection(), { 15, 15 }).first();
        setObjectProperty(twin.object, kAliasProperty, QStringLiteral("<Получатель>"));
        window.document().replaceAll(
            QStringLiteral("twin"), window.document().objects() + DesignObjects { twin });
        QCOMPARE(window.document().objects().size(), copy + 1);
        QVERIFY(!window.saveForm());
        QCOMPARE(ui.scriptedBoxes.shown().size(), 1);
        QCOMPARE(ui.scriptedBoxes.shown().first().caption, QStringLiteral("Форма не сохранена"));
        QVERIFY(ui.scriptedBoxes.texts().first().contains(QStringLiteral("«Recipient» и «Recipient1»")));
        QCOMPARE(bytes(s.form()), bytes(kDefaultForm));
        QVERIFY(!QFile::exists(s.form() + QStringLiteral(".bak")));

        // Closing the window with the change asks; "Нет" closes without writing.
        ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        QVERIFY(window.close());
        QCOMPARE(ui.scriptedBoxes.texts().last(), QStringLiteral("Сохранить изменения в форме?"));
        QCOMPARE(bytes(s.form()), bytes(kDefaultForm));
    }

    void brokenFormShowsTheLoadersErrorAndNoForm()
    {
        QByteArray broken = bytes(kDefaultForm);
        broken.truncate(broken.lastIndexOf("{B#@2}\r\n") + 10); // ends inside the last text
        Session s(broken);
        DesignerWindow &window = s.window;
        QCOMPARE(s.ui.scriptedBoxes.texts().size(), 1);
        QCOMPARE(s.ui.scriptedBoxes.texts().first().section(u'\n', 0, 0),
            QStringLiteral("Read beyond end of file"));
        QVERIFY(window.document().objects().isEmpty());
        QVERIFY(window.findChild<QTreeWidget *>()->topLevelItemCount() == 0);
        // Nothing was opened, so nothing is written over the form file.
        QVERIFY(!window.saveForm());
        QCOMPARE(bytes(s.form()), bytes(kDefaultForm));
    }
};

QTEST_MAIN(TestDesignerWindow)
#include "tst_designerwindow.moc"
