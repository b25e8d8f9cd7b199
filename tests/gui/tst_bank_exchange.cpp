// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's exchange with bank programs: export of the selected documents, import into the book.
#include "shellfixture.h"

#include "bankexchange/exchangereader.h"
#include "editor/requisitemarks.h"

#include "platform/messageboxes.h"

using namespace shelltest;

namespace {

void setCell(ShellFixture &f, int row, const QString &column, const QString &text)
{
    gridtable::GridTable &reg = f.ws->registerTable;
    reg.setCell(app::columnNamed(reg, column), row, text);
}

// Two documents of the book "Касса"; the first has a payer INN with a wrong control digit.
void startWithTwoDocuments(ShellFixture &f)
{
    f.startWithDocuments({ { u"000007"_qs, u"18.12.2026"_qs, u"ООО Поставщик"_qs, QString() },
        { u"000008"_qs, u"19.12.2026"_qs, u"АО Подрядчик"_qs, QString() } });
    setCell(f, 1, u"ИНН1"_qs, u"7707083894"_qs);
    setCell(f, 1, u"Сумма"_qs, u"1500-50"_qs);
    setCell(f, 2, u"ИНН1"_qs, u"7707083893"_qs);
    setCell(f, 2, u"Сумма"_qs, u"200="_qs);
    f.main().RebuildView();
    f.grid().selectAll();
}

} // namespace

class TestBankExchangeCommands : public QObject {
    Q_OBJECT

private slots:
    void documentsFailingACheckAreExportedAfterOneQuestion()
    {
        ShellFixture f;
        startWithTwoDocuments(f);

        f.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        trigger(&f.main(), "ExportToBank");
        QCOMPARE(f.errors().size(), 1);
        QVERIFY(f.errors().at(0).contains(u"№ 000007: ИНН плательщика: Неверное контрольное число ИНН"));
        QVERIFY(f.errors().at(0).endsWith(u"Выгрузить всё равно?"));
        QVERIFY(f.ui.scriptedDialogs.saveFiles.requests().isEmpty());

        const QString file = f.path(u"1c_to_kl.txt"_qs);
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        f.ui.scriptedDialogs.saveFiles.enqueue(file);
        trigger(&f.main(), "ExportToBank");
        QCOMPARE(f.ui.scriptedDialogs.saveFiles.requests().at(0).fileName, u"1c_to_kl.txt"_qs);
        const QList<bankexchange::ExchangeDocument> written = bankexchange::loadExchange(file);
        QCOMPARE(written.size(), 2);
        QCOMPARE(written.at(0).fields.value(u"<Nomer>"_qs), u"000007"_qs);
        QCOMPARE(written.at(0).date, QDate(2026, 12, 18));
        QCOMPARE(written.at(1).fields.value(u"<Сумма1>"_qs), u"200="_qs);
    }

    // A whole book of failing documents asks one question short enough for its buttons to show.
    void aLongListOfFailingDocumentsIsCut()
    {
        ShellFixture f;
        QList<QStringList> documents;
        for (int i = 1; i <= 40; ++i)
            documents.append({ QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), u"18.12.2026"_qs,
                u"ООО Поставщик"_qs, QString() });
        f.startWithDocuments(documents);
        for (int row = 1; row <= 40; ++row)
            setCell(f, row, u"ИНН1"_qs, u"7707083894"_qs);
        f.main().RebuildView();
        f.grid().selectAll();

        f.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        trigger(&f.main(), "ExportToBank");
        QCOMPARE(f.errors().size(), 1);
        const QString question = f.errors().at(0);
        QVERIFY(question.contains(u"№ 000015: "));
        QVERIFY(!question.contains(u"№ 000016: "));
        QVERIFY(question.contains(u"… и ещё документов: 25"));
        QVERIFY(question.endsWith(u"Выгрузить всё равно?"));
    }

    void importAddsNewDocumentsWithNewNumbers()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        const QString file = f.path(u"1c_to_kl.txt"_qs);
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        f.ui.scriptedDialogs.saveFiles.enqueue(file);
        trigger(&f.main(), "ExportToBank");

        f.ui.scriptedDialogs.openFiles.enqueue(file);
        trigger(&f.main(), "ImportFromBank");
        QCOMPARE(f.registerColumn(u"№"_qs),
            (QStringList { u"000007"_qs, u"000008"_qs, u"000009"_qs, u"000010"_qs }));
        QCOMPARE(f.registerColumn(u"Получатель"_qs).mid(2),
            (QStringList { u"ООО Поставщик"_qs, u"АО Подрядчик"_qs }));
        QCOMPARE(f.registerColumn(u"Дата "_qs).at(2), u"18.12.2026"_qs);
        QCOMPARE(f.registerColumn(u"Сумма прописью"_qs).at(2), u"Одна тысяча пятьсот рублей 50 копеек"_qs);
    }

    void importFillsAFreeRowFirst()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        const QString file = f.path(u"1c_to_kl.txt"_qs);
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrYes);
        f.ui.scriptedDialogs.saveFiles.enqueue(file);
        trigger(&f.main(), "ExportToBank");
        // The first document's row loses its number: a new document would go there.
        setCell(f, 1, u"№"_qs, QString());
        f.ui.scriptedDialogs.openFiles.enqueue(file);
        trigger(&f.main(), "ImportFromBank");
        QCOMPARE(f.registerColumn(u"№"_qs), (QStringList { u"000009"_qs, u"000008"_qs, u"000010"_qs }));
    }

    void aBikNoBankListHoldsIsAWarning()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        // The shipped directory knows the bank of 044525225, no list knows 044525999.
        editor::RequisiteMarks &marks = f.editorWindow().requisiteMarks();
        auto *bik = f.editorWindow().findChild<QLineEdit *>(u"Edit8"_qs);
        bik->setText(u"044525225"_qs);
        marks.check();
        QCOMPARE(marks.reasonAt(u"<БИК2>"_qs), QString());
        bik->setText(u"044525999"_qs);
        marks.check();
        QCOMPARE(marks.reasonAt(u"<БИК2>"_qs), u"БИК не найден в справочнике банков"_qs);

        setCell(f, 2, u"БИК2"_qs, u"044525999"_qs);
        f.ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
        trigger(&f.main(), "ExportToBank");
        QVERIFY(
            f.errors().at(0).contains(u"№ 000008: БИК банка получателя: БИК не найден в справочнике банков"));
    }

    void aMalformedFileAddsNothing()
    {
        ShellFixture f;
        startWithTwoDocuments(f);
        const QString file = f.path(u"kl_to_1c.txt"_qs);
        f.writeLines(u"kl_to_1c.txt"_qs,
            { u"1CClientBankExchange"_qs, u"СекцияДокумент=Платежное поручение"_qs, u"Номер=1"_qs,
                u"Дата=01.12.2026"_qs, u"Сумма=10"_qs });
        f.ui.scriptedDialogs.openFiles.enqueue(file);
        trigger(&f.main(), "ImportFromBank");
        QCOMPARE(f.errors(), QStringList { u"Строка 6: нет строки «КонецФайла»: файл обрезан"_qs });
        QCOMPARE(f.registerColumn(u"№"_qs), (QStringList { u"000007"_qs, u"000008"_qs }));
    }
};

QTEST_MAIN(TestBankExchangeCommands)
#include "tst_bank_exchange.moc"
