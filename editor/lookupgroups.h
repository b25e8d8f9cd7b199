// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's groups of fields that a reference database fills, and which group a key acts on.
#pragma once

#include "refdb/databaseconfig.h"

#include <QList>
#include <QStringView>

namespace editor {

enum class LookupGroup { None, Payer, PayerBank, RecipientBank, Recipient, Purpose, TaxCode };

struct LookupGroupConfig {
    refdb::Database database;
    // The editor controls that exchange texts with the database window's search fields 1, 2, …
    QList<const char *> fields;
};

const LookupGroupConfig &lookupGroupConfig(LookupGroup group);

// The group that F4 (lookup) or F5 (add) acts on with the focus in the control of that name;
// None for every other control.
LookupGroup lookupGroupOf(QStringView control);
LookupGroup addGroupOf(QStringView control);

} // namespace editor
