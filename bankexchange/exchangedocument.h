// SPDX-License-Identifier: GPL-3.0-or-later
// One payment order as the exchange with bank programs sees it: its blocks' texts and its date.
#pragma once

#include "blocktexts.h"

#include <QDate>

namespace bankexchange {

// The blocks the keys of a section carry, none given a text: every document made without a form's
// blocks starts from these, so the documents read from a file share one table of aliases.
const BlockTexts &sectionBlocks();

struct ExchangeDocument {
    BlockTexts fields = sectionBlocks(); // block texts by alias ("<Nomer>", "<Сумма1>", …)
    QDate date; // the document's date, kept apart since the register writes it by locale
};

enum class Encoding { Windows, Dos };

} // namespace bankexchange
