// SPDX-License-Identifier: GPL-3.0-or-later
// The register's documents as the bank exchange sees them, both ways.
#pragma once

#include "bankexchange/exchangedocument.h"

#include "gridtable/gridtable.h"
#include "platform/locale.h"
#include "printform/printform.h"

#include <QList>

namespace workspace {
struct AmountFormats;
}

namespace app {

// The documents of the given register rows, in that order; rows with an empty number cell are
// skipped. form is the loaded print form; its blocks name the register's columns.
QList<bankexchange::ExchangeDocument> documentsOfRows(printform::PrintForm &form,
    const gridtable::GridTable &reg, const QList<int> &rows, const platform::Locale &locale);

// Adds each document as a new one with the next number, in the rows a new document takes, with
// its amount in words written as the editor writes it. Returns the last row written.
int addDocuments(printform::PrintForm &form, gridtable::GridTable &reg, int selectedRow,
    const QList<bankexchange::ExchangeDocument> &documents, int digitCount, const platform::Locale &locale,
    const workspace::AmountFormats &formats);

} // namespace app
