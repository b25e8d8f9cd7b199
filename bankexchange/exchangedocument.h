// SPDX-License-Identifier: GPL-3.0-or-later
// One payment order as the exchange with bank programs sees it: its blocks' texts and its date.
#pragma once

#include "blocktexts.h"

#include <QDate>

namespace bankexchange {

struct ExchangeDocument {
    BlockTexts fields; // block texts by alias ("<Nomer>", "<Сумма1>", …)
    QDate date; // the document's date, kept apart since the register writes it by locale
};

enum class Encoding { Windows, Dos };

} // namespace bankexchange
