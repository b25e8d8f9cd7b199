// SPDX-License-Identifier: GPL-3.0-or-later
// The code lists in force, one table per field: next year's change is a change of these tables.
#include "taxcodelists.h"

namespace editor {
namespace {

QStringList itemsOf(std::initializer_list<const char16_t *> texts)
{
    QStringList items;
    for (const char16_t *text : texts)
        items.append(QString::fromUtf16(text));
    return items;
}

} // namespace

// Statuses of the drawer: order of the Ministry of Finance of 12.11.2013 N 107н, appendix 5, as
// amended up to the order of 30.12.2022 N 199н (in force from 11.02.2023), in the wording that the
// published lists agree on, shortened. Codes 31, 33 and 34, which banks accept but no text at hand
// describes, are left out. The last item leaves the field blank, for payments not to the budget.
const QStringList &payerStatusItems()
{
    static const QStringList items = itemsOf({
        u"01 налогоплательщик (плательщик сборов, страховых взносов и иных платежей, администрируемых "
        u"налоговыми органами) - юридическое лицо",
        u"02 налоговый агент",
        u"03 организация федеральной почтовой связи, составившая распоряжение по каждому платежу физического "
        u"лица",
        u"04 налоговый орган",
        u"05 Федеральная служба судебных приставов и ее территориальные органы",
        u"06 участник внешнеэкономической деятельности - юридическое лицо",
        u"07 таможенный орган",
        u"08 плательщик иных платежей в бюджет (кроме администрируемых налоговыми и таможенными органами) - "
        u"юридическое лицо, индивидуальный предприниматель, нотариус, адвокат, глава КФХ",
        u"13 налогоплательщик (плательщик сборов, страховых взносов и иных платежей, администрируемых "
        u"налоговыми органами) - физическое лицо, индивидуальный предприниматель, нотариус, адвокат, глава "
        u"КФХ",
        u"15 кредитная организация, платежный агент, организация почтовой связи - платежное поручение на "
        u"общую сумму с реестром",
        u"16 участник внешнеэкономической деятельности - физическое лицо",
        u"17 участник внешнеэкономической деятельности - индивидуальный предприниматель",
        u"19 организация, удержавшая средства из заработной платы должника по исполнительному документу",
        u"20 кредитная организация, платежный агент - распоряжение по каждому платежу физического лица",
        u"23 Фонд социального страхования (кроме платежей, администрируемых налоговыми органами)",
        u"24 плательщик - физическое лицо, уплачивающий сборы, страховые взносы, администрируемые ФСС, и "
        u"иные платежи",
        u"27 кредитная организация - возврат не зачисленных получателю бюджетных средств",
        u"28 участник внешнеэкономической деятельности - получатель международного почтового отправления",
        u"29 политическая партия, избирательное объединение - платежи со специальных избирательных счетов",
        u"30 иностранное лицо, не состоящее на учете в налоговых органах (таможенные платежи)",
        u"    прочие расчеты",
    });
    return items;
}

// Basis of the payment. Since the single tax payment (order N 199н of 30.12.2022) a payment to the
// tax service carries "0"; other budget payments take the basis their administrator names.
const QStringList &paymentBasisItems()
{
    static const QStringList items = itemsOf({
        u"0 единый налоговый платеж и иные платежи, администрируемые налоговыми органами",
        u"    прочие платежи: основание по указанию администратора платежа",
    });
    return items;
}

// Payment type. Not filled in payments to the budget since 01.01.2015, not even with "0" (order of
// the Ministry of Finance of 30.10.2014 N 126н); the field is kept for old documents.
const QStringList &paymentTypeItems()
{
    static const QStringList items = itemsOf({
        u"    не заполняется: с 01.01.2015 тип платежа в платежах в бюджет не указывается",
    });
    return items;
}

QString codeOfItem(const QString &item)
{
    const qsizetype space = item.indexOf(u' ');
    return space < 0 ? item : item.left(space + 1);
}

} // namespace editor
