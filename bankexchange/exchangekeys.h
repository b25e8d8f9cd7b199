// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a payment order section, in the order a file lists them, and what each one carries.
#pragma once

#include <QStringView>

#include <span>

namespace bankexchange {

enum class KeyKind {
    Direct, // one block's text as it stands, on one line
    Date, // the document's date
    Amount, // the amount with a point and two decimals
    Party, // "ИНН <inn> <name>" of the payer or the recipient
    PartyLine, // line `line` of the party's name
    BankLine, // line 1 of the bank's text is its name, the rest its place
    Purpose, // the whole purpose on one line
    PurposeLine, // line `line` of the purpose
};

struct SectionKey {
    QStringView key;
    KeyKind kind;
    QStringView alias; // the block: for a party or bank line, the name or bank block
    int line = 0; // 1-based, for the line kinds
    QStringView innAlias = {}; // for Party: the block with the INN
};

std::span<const SectionKey> sectionKeys();

} // namespace bankexchange
