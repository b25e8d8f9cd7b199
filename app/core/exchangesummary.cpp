// SPDX-License-Identifier: GPL-3.0-or-later
// The result messages of the bank exchange: counts with their plural forms, money, the lines left out.
#include "exchangesummary.h"

#include "requisites/amount.h"

#include <QtNumeric>

namespace app {

namespace {

// Builds the Russian texts that report a finished import or export, and converts amounts between
// file text, kopecks and display. The two summary functions gather paragraphs, adding the optional
// ones only when there is something to tell, and join them with blank lines. One choice of plural
// form serves both the noun and the participle, so the two agree for the same count. Long lists
// pass through a common cut that keeps the message short.
enum class Form { One, Few, Many };

// The Russian plural form a number takes: 1, 21 документ; 2, 34 документа; 5, 11, 112 документов.
Form formOf(qsizetype count)
{
    // The last two digits are needed because the teens break the pattern: 22 ends in 2 and is Few,
    // while 112 has tens of 12 and is Many.
    const qsizetype units = count % 10;
    const qsizetype tens = count % 100;
    if (units == 1 && tens != 11)
        return Form::One;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return Form::Few;
    return Form::Many;
}

// The past participle agreeing with the count: "Загружен 1 документ", "Загружено 5 документов".
QString participle(const QString &stem, qsizetype count)
{
    // Few and Many share the ending "о"; 21 takes the bare stem, as 1 does.
    return formOf(count) == Form::One ? stem : stem + u'о';
}

QString lineNotes(const QList<bankexchange::LineNote> &notes)
{
    QStringList lines;
    // The line number is filled in first and the text last, so a "%1" inside the text is left as
    // it stands.
    for (const bankexchange::LineNote &note : notes)
        lines.append(QStringLiteral("Строка %1: %2").arg(note.line).arg(note.text));
    return shortList(lines, QStringLiteral("строк"));
}

} // namespace

QString documentCount(qsizetype count)
{
    // Indexed by the value of Form, so the words must stay in the order One, Few, Many.
    static const QString words[]
        = { QStringLiteral("документ"), QStringLiteral("документа"), QStringLiteral("документов") };
    return QString::number(count) + u' ' + words[int(formOf(count))];
}

QString moneyText(qint64 kopecks)
{
    // The qualified name matters: without it this function would call itself.
    return requisites::moneyText(kopecks) + u" ₽";
}

qint64 kopecksOf(const QString &exchangeAmount)
{
    // Works in whole numbers, without floating-point rounding: "250320.00" splits into 250320 and
    // 0 and gives 25032000. A missing point, a part that is not a number, or an overflow gives 0.
    const qsizetype point = exchangeAmount.indexOf(u'.');
    bool roublesOk = false;
    bool kopecksOk = false;
    const qint64 roubles = exchangeAmount.left(point).toLongLong(&roublesOk);
    const qint64 kopecks = exchangeAmount.mid(point + 1).toLongLong(&kopecksOk);
    qint64 total = 0;
    if (point < 0 || !roublesOk || !kopecksOk || qMulOverflow(roubles, qint64(100), &total)
        || qAddOverflow(total, kopecks, &total))
        return 0;
    return total;
}

QString importSummaryText(const ImportSummary &s)
{
    QStringList parts;
    // The three values go into one arg() call, which replaces in a single pass, so a "%1" in the
    // path is not taken for a placeholder.
    parts.append(QStringLiteral("%1 %2 из файла «%3».")
                     .arg(participle(QStringLiteral("Загружен"), s.added), documentCount(s.added), s.path));
    if (s.numbered > 0)
        parts.append(QStringLiteral("Без номера в файле, получили следующие номера книги: %1.")
                         .arg(documentCount(s.numbered)));
    if (s.withWarnings > 0)
        parts.append(QStringLiteral("С предупреждениями проверки реквизитов: %1 (они отмечены в редакторе).")
                         .arg(documentCount(s.withWarnings)));
    const bankexchange::ExchangeReport &r = s.report;
    if (!r.otherKinds.isEmpty()) {
        QStringList kinds;
        for (const bankexchange::OtherKind &k : r.otherKinds)
            kinds.append(QStringLiteral("%1 — %2").arg(k.kind).arg(k.count));
        parts.append(
            QStringLiteral("Пропущены документы других видов: %1.").arg(kinds.join(QStringLiteral(", "))));
    }
    if (!r.skipped.isEmpty())
        parts.append(QStringLiteral("Пропущено из-за ошибок в файле:\n") + lineNotes(r.skipped));
    if (!r.cut.isEmpty())
        parts.append(QStringLiteral("Обрезаны слишком длинные значения:\n") + lineNotes(r.cut));
    // damagedEnd is optional and carries the line where the damage begins; it is read only after
    // this test.
    if (r.damagedEnd)
        parts.append(
            QStringLiteral("Конец файла повреждён (со строки %1): загружены все полные документы до него.")
                .arg(*r.damagedEnd));
    return parts.join(QStringLiteral("\n\n"));
}

QString exportSummaryText(const ExportSummary &s)
{
    QStringList parts;
    parts.append(QStringLiteral("%1 %2 на сумму %3\nФайл: %4")
                     .arg(participle(QStringLiteral("Выгружен"), s.written), documentCount(s.written),
                         moneyText(s.kopecks), s.path));
    // The code page is filled in before the list is appended, so the document numbers are not
    // searched for placeholders.
    if (!s.fitted.isEmpty())
        parts.append(QStringLiteral("Знаки, которых нет в кодировке %1, заменены близкими (« » → \", — → -) "
                                    "в документах:\n")
                         .arg(s.codePage)
            + shortList(s.fitted, QStringLiteral("документов")));
    if (!s.unreadable.isEmpty())
        parts.append(QStringLiteral("Не выгружены, сумма не читается:\n")
            + shortList(s.unreadable, QStringLiteral("документов")));
    return parts.join(QStringLiteral("\n\n"));
}

QString shortList(const QStringList &lines, const QString &what)
{
    constexpr qsizetype shown = 15;
    // Exactly 15 lines are shown whole; with 16, the first 15 are followed by a remainder of 1.
    if (lines.size() <= shown)
        return lines.join(u'\n');
    return lines.first(shown).join(u'\n')
        + QStringLiteral("\n… и ещё %1: %2").arg(what).arg(lines.size() - shown);
}

} // namespace app
