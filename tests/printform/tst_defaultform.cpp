// The default print form filled with a tax payment and printed to PDF lies on the bank's form 0401060.
#include "platform/pdfprinter.h"
#include "printform/printform.h"
#include "printform/printing.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace printform;

namespace {

struct Field
{
    const char16_t *alias;
    QRectF boxMm;  // x, y, width, height from the top left of the form area
    const char16_t *text;
};

// The value boxes of the placeholders, from the research note on form 0401060 (section 6), with a
// realistic payment to the budget: a 160-character payer, a 210-character purpose, a 9-digit amount.
const Field kFields[] = {
    {u"<Nomer>", {65, 12, 25, 7}, u"1234"},
    {u"<Data>", {90, 12, 35, 7}, u"15.07.2024"},
    {u"<Вид платежа>", {130, 12, 35, 7}, u"электронно"},
    {u"<210>", {173, 12, 7, 7}, u"01"},
    {u"<Сумма прописью>", {20, 25, 160, 15},
     u"Сто двадцать три миллиона четыреста пятьдесят шесть тысяч семьсот восемьдесят девять рублей 00 копеек"},
    {u"<ИНН1>", {0, 40, 50, 5}, u"7712345678"},
    {u"<КПП1>", {50, 40, 50, 5}, u"771201001"},
    {u"<Сумма1>", {115, 40, 65, 15}, u"123456789-00"},
    {u"<Плательщик>", {0, 45, 100, 20},
     u"Общество с ограниченной ответственностью \"Северо-Западная производственно-коммерческая компания по оптовой "
     u"торговле строительными и отделочными материалами\""},
    {u"<Сч.N1>", {115, 55, 65, 15}, u"40702810938000012345"},
    {u"<Банк плательщика>", {0, 70, 100, 10}, u"ПАО СБЕРБАНК г. Москва"},
    {u"<БИК1>", {115, 70, 65, 5}, u"044525225"},
    {u"<СЧ.N2>", {115, 75, 65, 10}, u"30101810400000000225"},
    {u"<Банк получателя>", {0, 85, 100, 10}, u"ОТДЕЛЕНИЕ ТУЛА БАНКА РОССИИ//УФК по Тульской области г. Тула"},
    {u"<БИК2>", {115, 85, 65, 5}, u"017003983"},
    {u"<Сч.N4>", {115, 90, 65, 10}, u"40102810445370000059"},
    {u"<ИНН2>", {0, 100, 50, 5}, u"7727406020"},
    {u"<КПП2>", {50, 100, 50, 5}, u"770801001"},
    {u"<Сч.N5>", {115, 100, 65, 15}, u"03100643000000018500"},
    {u"<Получатель>", {0, 105, 100, 20}, u"Казначейство России (ФНС России)"},
    {u"<Вид оп.>", {115, 115, 20, 5}, u"01"},
    {u"<Наз. пл.>", {115, 120, 20, 5}, u"ПН"},
    {u"<Код>", {115, 125, 20, 5}, u"0"},
    {u"<Срок плат.>", {155, 115, 25, 5}, u"28.07.2024"},
    {u"<Очер.плат.>", {155, 120, 25, 5}, u"5"},
    {u"<Рез.поле>", {155, 125, 25, 5}, u"1"},
    {u"<45>", {0, 130, 45, 5}, u"18201061201010000510"},
    {u"<30>", {45, 130, 30, 5}, u"45382000"},
    {u"<10>", {75, 130, 10, 5}, u"ТП"},
    {u"<25>", {85, 130, 25, 5}, u"МС.06.2024"},
    {u"<35>", {110, 130, 35, 5}, u"0"},
    {u"<252>", {145, 130, 25, 5}, u"0"},
    {u"<102>", {170, 130, 10, 5}, u"1"},
    {u"<Назначение платежа>", {0, 135, 180, 25},
     u"Единый налоговый платеж за июнь 2024 года по налогу на доходы физических лиц, страховым взносам на "
     u"обязательное пенсионное и медицинское страхование, налогу на имущество организаций и транспортному налогу "
     u"без НДС"},
    {u"<Вторая подпись>", {60, 187, 60, 8}, u"Вторая подпись не предусмотрена"},
};

// The form area starts 20 mm from the sheet's left and 10 mm from its top edge.
const QPointF kOriginMm(20, 10);
constexpr double kToleranceMm = 1;

struct Word
{
    QString text;
    QRectF mm;
};

QList<Word> wordsOf(const QString &pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<Word> words;
    const double mmPerPoint = 25.4 / 72;
    for (const QRegularExpressionMatch &m : word.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint);
        const QPointF bottomRight(m.captured(3).toDouble() * mmPerPoint, m.captured(4).toDouble() * mmPerPoint);
        QString text = m.captured(5);
        text.replace(u"&quot;"_s, u"\""_s).replace(u"&amp;"_s, u"&"_s).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s);
        words.append({text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

} // namespace

class TestDefaultForm : public QObject {
    Q_OBJECT

private slots:
    void everyFieldLiesInItsBox()
    {
        PrintForm form;
        form.LoadPrintForm(QStringLiteral(TESTS_SOURCE_DIR "/../../data/Платежка.frd"));
        // The print settings the program ships with: Times New Roman 9 and lines one pixel wide.
        form.SetAllFonts({QFont(u"Times New Roman"_s, 9), 0});
        form.SetLineWidths(1);
        for (const Field &field : kFields)
            form.SetBlockText(QString::fromUtf16(field.alias), QString::fromUtf16(field.text));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"form.pdf"_s);
        platform::PdfPrinter pdf(path);
        pdf.beginJob();
        rendering::DrawOnPage(pdf, form, {}, {0, 0});
        pdf.endJob();

        QList<Word> words = wordsOf(path);
        QVERIFY2(!words.isEmpty(), "pdftotext gives the words of the page");
        for (const Field &field : kFields) {
            const QRectF box = QRectF(field.boxMm).translated(kOriginMm).adjusted(-kToleranceMm, -kToleranceMm,
                                                                                   kToleranceMm, kToleranceMm);
            for (const QString &expected : QString::fromUtf16(field.text).split(u' ', Qt::SkipEmptyParts)) {
                const auto found = std::find_if(words.begin(), words.end(), [&](const Word &w) {
                    return w.text == expected && box.contains(w.mm);
                });
                QVERIFY2(found != words.end(), qPrintable(u"%1: \"%2\" inside %3 mm"_s.arg(
                                                   QString::fromUtf16(field.alias), expected,
                                                   QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()))));
                words.erase(found);
            }
        }
    }
};

QTEST_MAIN(TestDefaultForm)
#include "tst_defaultform.moc"
