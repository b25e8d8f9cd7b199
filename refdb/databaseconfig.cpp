// SPDX-License-Identifier: GPL-3.0-or-later
// The instance table of the reference databases.
#include "databaseconfig.h"

namespace refdb {
namespace {

// Builds one DatabaseConfig for each value of Database and hands them out by reference. named()
// sets the identity, window name, caption and file name; each builder then sets only what departs
// from the defaults in the header. databaseConfig() collects the six results in one table and
// indexes it by the enum's value, so the order of that table must follow the enum. The table lives
// until the program ends, which lets DatabaseWindow keep a reference to its entry.
DatabaseConfig named(
    Database database, const QString &windowName, const QString &caption, const QString &fileName)
{
    DatabaseConfig config;
    config.database = database;
    config.window.windowName = windowName;
    config.window.caption = caption;
    config.fileName = fileName;
    return config;
}

DatabaseConfig payers()
{
    DatabaseConfig config = named(Database::Payers, QStringLiteral("TForm3"), QStringLiteral("База данных "),
        QStringLiteral("postavchik.bds"));
    // fixedColumnCount stays false here, unlike for the recipients and both bank tables, so a save
    // does not force the table to these four columns.
    config.columns = { { QStringLiteral("Плательщик"), 293 }, { QStringLiteral("ИНН"), 229 },
        { QStringLiteral("КПП"), 154 }, { QStringLiteral("Сч. N"), 135 } };
    // The number ties a field to its column, counted from 0. Labels and column captions are
    // separate strings and may differ, here in their blanks.
    config.window.fields = { { QStringLiteral("  Плательщик"), 0 }, { QStringLiteral("ИНН"), 1 },
        { QStringLiteral("КПП"), 2 }, { QStringLiteral("Сч. N   "), 3 } };
    // Button3Click() passes this on to writeRecord(); 4 covers every field listed above, so a
    // change rewrites the whole record.
    config.changedFields = 4;
    config.window.enterInTableInserts = false;
    config.window.accountColumn = 3;
    return config;
}

DatabaseConfig recipients()
{
    DatabaseConfig config = named(Database::Recipients, QStringLiteral("TForm4"),
        QStringLiteral("База данных "), QStringLiteral("BaseLUSCH.bds"));
    config.columns = { { QStringLiteral("Получатель"), 293 }, { QStringLiteral("ИНН получателя"), 229 },
        { QStringLiteral("КПП"), 154 }, { QStringLiteral("Сч N."), 64 } };
    config.fixedColumnCount = true;
    config.window.fields = { { QStringLiteral("Получатель"), 0 }, { QStringLiteral("ИНН"), 1 },
        { QStringLiteral("КПП"), 2 }, { QStringLiteral("Сч N."), 3 } };
    config.changedFields = 4;
    config.window.escapeExits = true;
    // Counted from 0, so 3 is the fourth column. It starts only 64 wide, and this setting marks it
    // as one to keep wide enough for a full account.
    config.window.accountColumn = 3;
    return config;
}

DatabaseConfig payerBanks()
{
    DatabaseConfig config = named(Database::PayerBanks, QStringLiteral("TForm6"),
        QStringLiteral("Банк плательщика"), QStringLiteral("Bankplat.bds"));
    config.columns = { { QStringLiteral("Банк плательщика"), 401 }, { QStringLiteral("БИК"), 111 },
        { QStringLiteral("Сч.N"), 184 } };
    config.fixedColumnCount = true;
    config.window.fields = { { QStringLiteral("Банк плательщика"), 0 }, { QStringLiteral("БИК"), 1 },
        { QStringLiteral("Сч.N"), 2 } };
    config.changedFields = 3;
    // The import fills search fields 1 to 3 from the directory, so a database that sets this needs
    // three fields in the directory's order.
    config.importsBanks = true;
    config.window.accountColumn = 2;
    return config;
}

DatabaseConfig recipientBanks()
{
    DatabaseConfig config = named(Database::RecipientBanks, QStringLiteral("TForm7"),
        QStringLiteral("Банк получателя         "), QStringLiteral("Bankpolush.bds"));
    config.columns = { { QStringLiteral("Банк получателя"), 250 }, { QStringLiteral("БИК"), 151 },
        { QStringLiteral("Сч.N"), 208 } };
    config.fixedColumnCount = true;
    config.window.fields = { { QStringLiteral("Банк получателя         "), 0 }, { QStringLiteral("БИК"), 1 },
        { QStringLiteral("Сч.N"), 2 } };
    // Changing a recipient's bank renames it; its BIK and account stay.
    config.changedFields = 1;
    config.importsBanks = true;
    config.window.accountColumn = 2;
    return config;
}

DatabaseConfig purposes()
{
    DatabaseConfig config = named(Database::Purposes, QStringLiteral("TForm10"),
        QStringLiteral("Назначение платежа"), QStringLiteral("Naznach.bds"));
    config.columns = { { QStringLiteral("Назначение платежа"), 716 } };
    // DatabaseWindow::showEvent() writes the caption into row 0 for this rule.
    config.captions = CaptionRule::OnActivate;
    config.window.fields = { { QStringLiteral("Назначение \nплатежа"), 0 } };
    config.changedFields = 1;
    config.window.multiLineField = true;
    return config;
}

DatabaseConfig taxes()
{
    DatabaseConfig config = named(
        Database::Taxes, QStringLiteral("TForm18"), QStringLiteral("Налоги"), QStringLiteral("Nalog.bds"));
    // Under FromFile row 0 keeps the file's own captions, so these entries serve for the number of
    // columns and their starting widths.
    config.columns = { { QString(), 293 }, { QString(), 370 } };
    config.captions = CaptionRule::FromFile;
    config.window.fields = { { QStringLiteral("Код налога"), 0 }, { QStringLiteral("Налог"), 1 } };
    // Hides the panel of record buttons in addControls(); changedFields can therefore stay 0.
    config.recordOperations = false;
    config.window.escapeExits = true;
    return config;
}

} // namespace

const DatabaseConfig &databaseConfig(Database database)
{
    // Built once, on the first call. A new enumerator needs its builder at the same position:
    // Database::Purposes is 4, and purposes() stands at index 4.
    static const DatabaseConfig configs[]
        = { payers(), recipients(), payerBanks(), recipientBanks(), purposes(), taxes() };
    return configs[int(database)];
}

} // namespace refdb
