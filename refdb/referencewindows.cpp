// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a database's window.
#include "referencewindows.h"

#include "taxeswindow.h"

namespace refdb {

// Picks the window by a switch and dereferences its stored pointer, so that pointer must be set
// before the call; Taxes breaks out to the final return, which gives every path a result.
DatabaseWindow &ReferenceWindows::window(Database database) const
{
    switch (database) {
    case Database::Payers:
        return *payers;
    case Database::Recipients:
        return *recipients;
    case Database::PayerBanks:
        return *payerBanks;
    case Database::RecipientBanks:
        return *recipientBanks;
    case Database::Purposes:
        return *purposes;
    case Database::Taxes:
        break;
    }
    return *taxes;
}

} // namespace refdb
