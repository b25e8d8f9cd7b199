// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of the editor's fields and the controls that choose them.
#include "lookupgroups.h"

#include <algorithm>

namespace editor {
namespace {

using refdb::Database;

// Decides which group of fields a key acts on, and which database and controls belong to that
// group. One routing table serves both lookupGroupOf and addGroupOf, whose answers differ only for
// Edit22. The controls that exchange texts with the database window are listed apart, in
// lookupGroupConfig, so a control can select a group without being filled by it: Edit13 selects
// the recipient, yet is not among the recipient's fields.
struct Routing {
    LookupGroup lookup;
    LookupGroup add;
    QList<const char *> controls;
};

const QList<Routing> &routings()
{
    static const QList<Routing> table = {
        { LookupGroup::Payer, LookupGroup::Payer,
            { "Memo1", "Edit2", "Edit3", "Edit11", "Button1", "Button3" } },
        { LookupGroup::PayerBank, LookupGroup::PayerBank,
            { "Memo2", "Edit6", "Edit7", "Button4", "Button7" } },
        { LookupGroup::RecipientBank, LookupGroup::RecipientBank,
            { "Memo3", "Edit8", "Edit9", "Button8", "Button9" } },
        { LookupGroup::Recipient, LookupGroup::Recipient,
            { "Memo4", "Edit4", "Edit5", "Edit10", "Edit13", "Edit14", "Edit17", "Edit18", "Edit19", "Edit20",
                "Button10", "Button14" } },
        { LookupGroup::Purpose, LookupGroup::Purpose,
            { "Memo6", "Button15", "Button16", "Edit16", "Edit21", "Edit15", "Edit23", "Edit24", "Edit25" } },
        // The tax code's F5 adds the payment purpose: the taxes database takes no adds.
        { LookupGroup::TaxCode, LookupGroup::Purpose, { "Edit22" } },
    };
    return table;
}

// Compares names by their characters and returns the first row that lists the control, so a name
// belongs in one row only. The pointer stays valid because the table is static.
const Routing *routingOf(QStringView control)
{
    for (const Routing &routing : routings()) {
        if (std::any_of(routing.controls.begin(), routing.controls.end(),
                [&](const char *name) { return control == QLatin1StringView(name); }))
            return &routing;
    }
    return nullptr;
}

} // namespace

const LookupGroupConfig &lookupGroupConfig(LookupGroup group)
{
    // The position in the list is the search field's number: Memo1 goes with field 1, Edit2 with
    // 2, Edit3 with 3 and Edit11 with 4. Reordering the names would put texts into the wrong
    // fields.
    static const LookupGroupConfig payer { Database::Payers, { "Memo1", "Edit2", "Edit3", "Edit11" } };
    static const LookupGroupConfig payerBank { Database::PayerBanks, { "Memo2", "Edit6", "Edit7" } };
    static const LookupGroupConfig recipientBank { Database::RecipientBanks, { "Memo3", "Edit8", "Edit9" } };
    static const LookupGroupConfig recipient { Database::Recipients,
        { "Memo4", "Edit4", "Edit5", "Edit10" } };
    static const LookupGroupConfig purpose { Database::Purposes, { "Memo6" } };
    // The tax's name goes into the purpose only when the taxes window says so.
    static const LookupGroupConfig taxCode { Database::Taxes, { "Edit22" } };
    switch (group) {
    case LookupGroup::Payer:
        return payer;
    case LookupGroup::PayerBank:
        return payerBank;
    case LookupGroup::RecipientBank:
        return recipientBank;
    case LookupGroup::Recipient:
        return recipient;
    case LookupGroup::Purpose:
    // None gets the purpose group's configuration too, so a caller that wants nothing done for
    // None must test the group itself.
    case LookupGroup::None:
        break;
    case LookupGroup::TaxCode:
        return taxCode;
    }
    return purpose;
}

LookupGroup lookupGroupOf(QStringView control)
{
    const Routing *routing = routingOf(control);
    return routing ? routing->lookup : LookupGroup::None;
}

// For "Edit22" this gives Purpose where lookupGroupOf gives TaxCode; "Edit12" is in no row, so
// both give None.
LookupGroup addGroupOf(QStringView control)
{
    const Routing *routing = routingOf(control);
    return routing ? routing->add : LookupGroup::None;
}

} // namespace editor
