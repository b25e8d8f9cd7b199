// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's warnings on wrong requisites: marks on leaving a field and on saving, never a question.
#include "tst_editor_fixture.h"

#include "editor/requisitemarks.h"

#include <QLabel>

using editortest::EditorFixture;

// Each test builds its own EditorFixture, so field texts, marks and the saved table do not carry
// over from one test to the next. A warning can be read from the field's tooltip and border, from
// reasonAt() and from the joined RequisiteSummary label.
class TestEditorRequisites : public QObject {
    Q_OBJECT

private slots:
    void leavingAWrongFieldMarksItWithItsReason()
    {
        EditorFixture f;
        f.show();
        QLineEdit *inn = f.edit("Edit2");
        // Taken before anything is typed, because the mark replaces the tooltip and this very text
        // must come back later.
        const QString ownToolTip = inn->toolTip();
        // The weights 2, 4, 10, 3, 5, 9, 4, 6, 8 over 770708389 give 267, and 267 mod 11 is 3, so
        // the last digit must be 3 and the 4 here is wrong.
        EditorFixture::typeAndLeave(inn, QStringLiteral("7707083894"));
        QCOMPARE(inn->toolTip(), QStringLiteral("Неверное контрольное число ИНН"));
        QVERIFY(inn->styleSheet().contains(QStringLiteral("border")));

        // Mended, the field loses its mark and gets its own tooltip back.
        inn->clear();
        EditorFixture::typeAndLeave(inn, QStringLiteral("7707083893"));
        QCOMPARE(inn->toolTip(), ownToolTip);
        QVERIFY(inn->styleSheet().isEmpty());
        QVERIFY(f.control<QLabel>("RequisiteSummary")->text().isEmpty());
    }

    void savingAMismatchedAccountSavesWithoutAQuestion()
    {
        EditorFixture f;
        f.show();
        // setText() moves no focus, so no field is left here and the marks expected below have to
        // come from the save.
        f.edit("Edit8")->setText(QStringLiteral("044525225"));
        // The key check puts 225, the end of the BIC, before the account and weights the digits 7,
        // 1, 3 in turn. The last digits of the products add up to 71, where a matching key needs a
        // sum ending in 0.
        f.edit("Edit10")->setText(QStringLiteral("40702810738060051259"));
        f.edit("Edit2")->setText(QStringLiteral("7707083894"));
        f.action("Button11")->trigger();

        QVERIFY(f.ui.scriptedBoxes.shown().isEmpty());
        QVERIFY(!f.ws.editorFlags.modified);
        QCOMPARE(f.edit("Edit10")->toolTip(), QStringLiteral("Ключ счета не сходится с БИК"));
        QCOMPARE(f.editor->requisiteMarks().reasonAt(QStringLiteral("<Сч.N5>")),
            QStringLiteral("Ключ счета не сходится с БИК"));
        // The order does not follow the typing: the ИНН was set last and still comes first.
        QCOMPARE(f.control<QLabel>("RequisiteSummary")->text(),
            QStringLiteral("ИНН плательщика: Неверное контрольное число ИНН; "
                           "Счет получателя: Ключ счета не сходится с БИК"));
        // The document was saved as typed.
        bool saved = false;
        // Looks through all columns of row 1, so the test does not depend on where the account is
        // stored.
        for (int c = 0; c < f.ws.registerTable.columnCount(); ++c)
            saved = saved || f.ws.registerTable.cell(c, 1) == u"40702810738060051259";
        QVERIFY(saved);
    }

    // Many warnings never widen the window: the summary is cut with "…" and its tooltip holds it whole.
    void aLongSummaryFitsTheWindow()
    {
        EditorFixture f;
        f.show();
        const QSize size = f.editor->size();
        for (const char *name : { "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                 "Edit10", "Edit11", "Edit17" })
            f.edit(name)->setText(QStringLiteral("12"));
        // The texts were set without leaving a field, so the check is started by hand; the event
        // loop then lets the layout settle before widths are measured.
        f.editor->requisiteMarks().check();
        QCoreApplication::processEvents();
        auto *summary = f.control<QLabel>("RequisiteSummary");
        QVERIFY(summary->toolTip().startsWith(u"ИНН плательщика: ИНН должен состоять из 10 или 12 цифр; "));
        QVERIFY(
            summary->toolTip().endsWith(u"Код: Код (УИН) должен быть «0» или состоять из 20 или 25 цифр"));
        QVERIFY(summary->text().endsWith(u'…'));
        // Without its last character, the "…", the label must be an exact beginning of the full
        // text.
        QVERIFY(summary->toolTip().startsWith(summary->text().chopped(1)));
        QVERIFY(summary->fontMetrics().horizontalAdvance(summary->text()) <= summary->contentsRect().width());
        QCOMPARE(f.editor->size(), size);

        // A narrower window shows less of it, a wider one more.
        const QString wide = summary->text();
        f.editor->resize(size.width() / 2, size.height());
        QCoreApplication::processEvents();
        QVERIFY(summary->text().size() < wide.size());
        QVERIFY(summary->fontMetrics().horizontalAdvance(summary->text()) <= summary->contentsRect().width());
    }

    void aDocumentLoadedWhileHiddenIsCheckedWhenShown()
    {
        EditorFixture f;
        f.ws.printForm.LoadPrintForm(f.ws.printFormPath());
        f.ws.printForm.SetBlockText(QStringLiteral("<ИНН1>"), QStringLiteral("7707083894"));
        // The fields are filled before show(), so no leaving or saving can have made the mark;
        // showing the editor has to bring it.
        f.editor->LoadFieldsFromForm();
        f.show();
        QCOMPARE(f.edit("Edit2")->toolTip(), QStringLiteral("Неверное контрольное число ИНН"));
    }

    void emptyFieldsAreNoError()
    {
        EditorFixture f;
        f.show();
        f.action("Button11")->trigger();
        QVERIFY(f.control<QLabel>("RequisiteSummary")->text().isEmpty());
    }
};

QTEST_MAIN(TestEditorRequisites)
#include "tst_editor_requisites.moc"
