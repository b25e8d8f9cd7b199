// SPDX-License-Identifier: GPL-3.0-or-later
// The key table of the payment order section, version 1.03 of the exchange format.
#include "exchangekeys.h"

namespace bankexchange {

namespace {

using enum KeyKind;

// Describes a payment order section as data: each row ties a key of the file to a block and to the
// way its text is carried. Several rows may draw on one block, as "Плательщик" and "Плательщик1"
// to "Плательщик4" do, the first with the whole name and the others with one line each. The order
// of the rows matters twice: it is the order of the keys in a file, and the first appearance of
// each alias sets its field number in exchangedocument.cpp. A row with a new alias therefore needs
// kFieldCount raised, and may shift the numbers after it.
constexpr SectionKey section[] = {
    { u"Номер", Direct, u"<Nomer>" },
    { u"Дата", Date, u"<Data>" },
    { u"Сумма", Amount, u"<Сумма1>" },
    { u"ПлательщикСчет", Direct, u"<Сч.N1>" },
    { u"Плательщик", Party, u"<Плательщик>", 0, u"<ИНН1>" },
    { u"ПлательщикИНН", Direct, u"<ИНН1>" },
    { u"Плательщик1", PartyLine, u"<Плательщик>", 1 },
    { u"Плательщик2", PartyLine, u"<Плательщик>", 2 },
    { u"Плательщик3", PartyLine, u"<Плательщик>", 3 },
    { u"Плательщик4", PartyLine, u"<Плательщик>", 4 },
    // The organisation's own account: the same as the account field.
    { u"ПлательщикРасчСчет", Direct, u"<Сч.N1>" },
    { u"ПлательщикБанк1", BankLine, u"<Банк плательщика>", 1 },
    { u"ПлательщикБанк2", BankLine, u"<Банк плательщика>", 2 },
    { u"ПлательщикБИК", Direct, u"<БИК1>" },
    { u"ПлательщикКорсчет", Direct, u"<СЧ.N2>" },
    { u"ПолучательСчет", Direct, u"<Сч.N5>" },
    { u"Получатель", Party, u"<Получатель>", 0, u"<ИНН2>" },
    { u"ПолучательИНН", Direct, u"<ИНН2>" },
    { u"Получатель1", PartyLine, u"<Получатель>", 1 },
    { u"Получатель2", PartyLine, u"<Получатель>", 2 },
    { u"Получатель3", PartyLine, u"<Получатель>", 3 },
    { u"Получатель4", PartyLine, u"<Получатель>", 4 },
    { u"ПолучательРасчСчет", Direct, u"<Сч.N5>" },
    { u"ПолучательБанк1", BankLine, u"<Банк получателя>", 1 },
    { u"ПолучательБанк2", BankLine, u"<Банк получателя>", 2 },
    { u"ПолучательБИК", Direct, u"<БИК2>" },
    { u"ПолучательКорсчет", Direct, u"<Сч.N4>" },
    { u"ВидПлатежа", Direct, u"<Вид платежа>" },
    { u"КодНазПлатежа", Direct, u"<Наз. пл.>" },
    { u"ВидОплаты", Direct, u"<Вид оп.>" },
    { u"Код", Direct, u"<Код>" },
    { u"НазначениеПлатежа", Purpose, u"<Назначение платежа>" },
    { u"НазначениеПлатежа1", PurposeLine, u"<Назначение платежа>", 1 },
    { u"НазначениеПлатежа2", PurposeLine, u"<Назначение платежа>", 2 },
    { u"НазначениеПлатежа3", PurposeLine, u"<Назначение платежа>", 3 },
    { u"НазначениеПлатежа4", PurposeLine, u"<Назначение платежа>", 4 },
    { u"НазначениеПлатежа5", PurposeLine, u"<Назначение платежа>", 5 },
    { u"НазначениеПлатежа6", PurposeLine, u"<Назначение платежа>", 6 },
    { u"СтатусСоставителя", Direct, u"<210>" },
    { u"ПлательщикКПП", Direct, u"<КПП1>" },
    { u"ПолучательКПП", Direct, u"<КПП2>" },
    { u"ПоказательКБК", Direct, u"<45>" },
    { u"ОКАТО", Direct, u"<30>" },
    { u"ПоказательОснования", Direct, u"<10>" },
    { u"ПоказательПериода", Direct, u"<25>" },
    { u"ПоказательНомера", Direct, u"<35>" },
    { u"ПоказательДаты", Direct, u"<252>" },
    { u"ПоказательТипа", Direct, u"<102>" },
    { u"Очередность", Direct, u"<Очер.плат.>" },
};

} // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it
// and the views in its rows. Only the alias column is numbered as fields: an innAlias such as
// "<ИНН1>" has a field because the "ПлательщикИНН" row names it as its alias too.
std::span<const SectionKey> sectionKeys()
{
    return section;
}

} // namespace bankexchange
