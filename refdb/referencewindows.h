// SPDX-License-Identifier: GPL-3.0-or-later
// The reference database windows as the editor reaches them; the window registry owns them.
#pragma once

#include "databaseconfig.h"

namespace refdb {

class DatabaseWindow;
class TForm18;

struct ReferenceWindows {
    DatabaseWindow *payers = nullptr;
    DatabaseWindow *recipients = nullptr;
    DatabaseWindow *payerBanks = nullptr;
    DatabaseWindow *recipientBanks = nullptr;
    DatabaseWindow *purposes = nullptr;
    TForm18 *taxes = nullptr;

    DatabaseWindow &window(Database database) const;
};

} // namespace refdb
