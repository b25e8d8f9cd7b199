// Texts of generated payment orders, block by block, for the benchmarks that need a realistic register.
#pragma once

#include <QLatin1Char>
#include <QString>

#include <random>

namespace bench {

using namespace Qt::StringLiterals;

// The texts of one payment order, block by block; one document in five pays a tax.
class DocumentTexts {
public:
    // Columns are chosen by position, not by heading. The texts come from one running generator,
    // so the same column and document give another text when the calls before them differ.
    QString cell(int column, int document)
    {
        const bool tax = document % 5 == 0;
        // Drawn before the switch, so each call uses up two numbers even when the column shows no
        // amount; moving it into its cases would change all the generated texts.
        const QString amount = QStringLiteral("%1-%2")
                                   .arg(1 + m_random() % 500000)
                                   .arg(m_random() % 100, 2, 10, QLatin1Char('0'));
        switch (column) {
        case 0:
            return QString::number(document);
        case 1:
        case 34:
            return date();
        case 2:
            return document % 3 ? u"электронно"_s : QString();
        case 3:
            return amount;
        case 4:
            return u"Сто двадцать три тысячи четыреста пятьдесят шесть рублей 78 копеек"_s;
        case 5:
        case 15:
            return digits(10);
        case 6:
        case 16:
            return digits(9);
        case 7:
            // The remainder gives 40 payer names, 0 to 39, which repeat through the register.
            return QStringLiteral("ООО \"Ромашка-%1\"").arg(document % 40);
        case 8:
        case 11:
        case 14:
        case 18:
            return digits(20);
        case 9:
            return u"ПАО СБЕРБАНК г. МОСКВА"_s;
        case 10:
        case 13:
            return u"04"_s + digits(7);
        case 12:
            return u"АО \"АЛЬФА-БАНК\" г. МОСКВА"_s;
        case 17:
            // Multiples of 5 never get here as ordinary payments, so the remainder by 90 gives 72
            // different names.
            return tax ? u"УФК по г. Москве\r\n(ИФНС России № 7 по г. Москве)"_s
                       : QStringLiteral("ИП Иванов Иван Иванович %1").arg(document % 90);
        case 19:
            return u"01"_s;
        case 22:
            return u"5"_s;
        case 25:
            // The sum and the tax in the purpose are the same amount, drawn for this call; it is
            // not the one returned for column 3.
            return QStringLiteral(
                "Оплата по счёту № %1 от %2 за товары\r\nСумма %3\r\nВ том числе НДС 20%% - %4")
                .arg(document)
                .arg(date(), amount, amount);
        case 26:
            return tax ? u"01"_s : QString();
        case 27:
            return tax ? u"182"_s + digits(17) : QString();
        case 28:
            return tax ? digits(8) : QString();
        case 29:
            return tax ? u"ТП"_s : QString();
        case 30:
            return tax ? u"МС.03.2024"_s : QString();
        case 31:
            return tax ? u"0"_s : QString();
        case 32:
            return tax ? date() : QString();
        // Positions without a case, such as 20, 21 and 33, stay blank.
        default:
            return QString();
        }
    }

private:
    QString digits(int count)
    {
        QString text(count, Qt::Uninitialized);
        for (QChar &c : text)
            c = QChar(char16_t(u'0' + m_random() % 10));
        return text;
    }
    QString date()
    {
        // Days stop at 28, so the date is valid in every month.
        return QStringLiteral("%1.%2.2024")
            .arg(1 + m_random() % 28, 2, 10, QLatin1Char('0'))
            .arg(1 + m_random() % 12, 2, 10, QLatin1Char('0'));
    }

    // The seed is fixed, so a new object asked for the same cells in the same order repeats the
    // same texts.
    std::mt19937 m_random { 20240601 };
};

} // namespace bench
