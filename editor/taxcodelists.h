// SPDX-License-Identifier: GPL-3.0-or-later
// The code lists of the tax fields 101, 106 and 110, and what choosing one of their items writes.
#pragma once

#include <QString>
#include <QStringList>

namespace editor {

// Each item is "code, one space, explanation"; an item that starts with blanks stands for no code.
const QStringList &payerStatusItems(); // field 101
const QStringList &paymentBasisItems(); // field 106
const QStringList &paymentTypeItems(); // field 110

// What a chosen item writes into its field: its text up to and including the first space (the
// whole text when it has none), so "01 налоговый агент" gives "01 " and "   прочие" gives " ".
QString codeOfItem(const QString &item);

} // namespace editor
