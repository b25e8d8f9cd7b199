// The instance table of the reference databases.
#include "databasespec.h"

namespace refdb {
namespace {

// Builds one DatabaseSpec for each of the six reference databases and hands them out by reference.
// named() fills in the identity, window name, caption and file name, and each builder adds its
// columns, search fields and the settings that set its database apart. databaseSpec() keeps the
// results in one table indexed by the enum's value, so builders and enumerators must stand in the
// same order.
DatabaseSpec named(
    Database database, const QString &windowName, const QString &caption, const QString &fileName)
{
    DatabaseSpec spec;
    spec.database = database;
    spec.window.windowName = windowName;
    spec.window.caption = caption;
    spec.fileName = fileName;
    return spec;
}

DatabaseSpec payers()
{
    DatabaseSpec spec = named(Database::Payers, QStringLiteral("TForm3"), QStringLiteral("База данных "),
        QStringLiteral("postavchik.bds"));
    // The order matters: a search field refers to a column by its place in this list, counted from
    // 0, so inserting a column means renumbering the fields below.
    spec.columns = { { QStringLiteral("Плательщик"), 293 }, { QStringLiteral("ИНН"), 229 },
        { QStringLiteral("КПП"), 154 }, { QStringLiteral("Сч. N"), 135 } };
    // Labels are kept apart from the column captions and may differ from them, here by the blanks
    // around the first and last.
    spec.window.fields = { { QStringLiteral("  Плательщик"), 0 }, { QStringLiteral("ИНН"), 1 },
        { QStringLiteral("КПП"), 2 }, { QStringLiteral("Сч. N   "), 3 } };
    spec.changedFields = 4;
    spec.window.enterInTableInserts = false;
    return spec;
}

DatabaseSpec recipients()
{
    DatabaseSpec spec = named(Database::Recipients, QStringLiteral("TForm4"), QStringLiteral("База данных "),
        QStringLiteral("BaseLUSCH.bds"));
    spec.columns = { { QStringLiteral("Получатель"), 293 }, { QStringLiteral("ИНН получателя"), 229 },
        { QStringLiteral("КПП"), 154 }, { QStringLiteral("Сч N."), 64 } };
    // Set for the recipients and both bank tables; the payers, purposes and taxes leave it alone.
    spec.fixedColumnCount = true;
    spec.window.fields = { { QStringLiteral("Получатель"), 0 }, { QStringLiteral("ИНН"), 1 },
        { QStringLiteral("КПП"), 2 }, { QStringLiteral("Сч N."), 3 } };
    // Equal to the number of search fields above; a field added there is not counted here by
    // itself.
    spec.changedFields = 4;
    spec.window.escapeExits = true;
    return spec;
}

DatabaseSpec payerBanks()
{
    DatabaseSpec spec = named(Database::PayerBanks, QStringLiteral("TForm6"),
        QStringLiteral("Банк плательщика"), QStringLiteral("Bankplat.bds"));
    spec.columns = { { QStringLiteral("Банк плательщика"), 401 }, { QStringLiteral("БИК"), 111 },
        { QStringLiteral("Сч.N"), 184 } };
    spec.fixedColumnCount = true;
    spec.window.fields = { { QStringLiteral("Банк плательщика"), 0 }, { QStringLiteral("БИК"), 1 },
        { QStringLiteral("Сч.N"), 2 } };
    spec.changedFields = 3;
    // Set for the two bank tables alone, which share the same three fields: name, BIK and account.
    spec.importsBanks = true;
    return spec;
}

DatabaseSpec recipientBanks()
{
    DatabaseSpec spec = named(Database::RecipientBanks, QStringLiteral("TForm7"),
        QStringLiteral("Банк получателя         "), QStringLiteral("Bankpolush.bds"));
    spec.columns = { { QStringLiteral("Банк получателя"), 250 }, { QStringLiteral("БИК"), 151 },
        { QStringLiteral("Сч.N"), 208 } };
    // The columns and their order match those of payerBanks(); only the captions and widths
    // differ.
    spec.fixedColumnCount = true;
    spec.window.fields = { { QStringLiteral("Банк получателя         "), 0 }, { QStringLiteral("БИК"), 1 },
        { QStringLiteral("Сч.N"), 2 } };
    // Changing a recipient's bank renames it; its BIK and account stay.
    spec.changedFields = 1;
    spec.importsBanks = true;
    return spec;
}

DatabaseSpec purposes()
{
    DatabaseSpec spec = named(Database::Purposes, QStringLiteral("TForm10"),
        QStringLiteral("Назначение платежа"), QStringLiteral("Naznach.bds"));
    spec.columns = { { QStringLiteral("Назначение платежа"), 716 } };
    // The purposes alone use this rule; the taxes use FromFile, and the other four builders set
    // none.
    spec.captions = CaptionRule::OnActivate;
    // The label carries a line break, while the column's caption above is one line.
    spec.window.fields = { { QStringLiteral("Назначение \nплатежа"), 0 } };
    spec.changedFields = 1;
    spec.window.multiLineField = true;
    return spec;
}

DatabaseSpec taxes()
{
    DatabaseSpec spec = named(
        Database::Taxes, QStringLiteral("TForm18"), QStringLiteral("Налоги"), QStringLiteral("Nalog.bds"));
    // No caption texts are given because FromFile leaves row 0 to the file; the list still sets
    // two columns and their widths.
    spec.columns = { { QString(), 293 }, { QString(), 370 } };
    spec.captions = CaptionRule::FromFile;
    spec.window.fields = { { QStringLiteral("Код налога"), 0 }, { QStringLiteral("Налог"), 1 } };
    // Without record operations there is nothing to change, so changedFields is not set in this
    // builder.
    spec.recordOperations = false;
    spec.window.escapeExits = true;
    return spec;
}

} // namespace

const DatabaseSpec &databaseSpec(Database database)
{
    // A function-local static: the builders run once, on the first call, and the references
    // returned stay valid until the program ends.
    static const DatabaseSpec specs[]
        = { payers(), recipients(), payerBanks(), recipientBanks(), purposes(), taxes() };
    // There is no range check, so database must be one of the six enumerators: Database::Taxes is
    // 5 and picks the last entry.
    return specs[int(database)];
}

} // namespace refdb
