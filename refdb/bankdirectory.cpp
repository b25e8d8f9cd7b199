// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the bank directory file.
#include "bankdirectory.h"

#include "records.h"

#include "platform/setaside.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace refdb {
namespace {

constexpr int kBikLength = 9;
constexpr int kMaxBanks = 1 << 18;

struct DirectoryColumn {
    const char16_t *caption;
    int width;
};

constexpr DirectoryColumn kColumns[]
    = { { u"Имя банка", 437 }, { u"Бик банка", 162 }, { u"Сч.№ банка", 211 } };

} // namespace

WindowConfig bankDirectoryWindow()
{
    WindowConfig config;
    config.windowName = QStringLiteral("TForm14");
    config.caption = QStringLiteral("Все банки");
    config.fields = { { QStringLiteral("Банк "), kBankNameColumn }, { QStringLiteral("БИК"), kBikColumn },
        { QStringLiteral("Сч.N"), kBankAccountColumn } };
    config.enterInTableInserts = false;
    config.capitalFirstField = true;
    config.accountColumn = kBankAccountColumn;
    return config;
}

gridtable::GridTable emptyBankDirectory()
{
    gridtable::GridTable table(3, 2);
    for (int c = 0; c < 3; ++c)
        table.setColumnWidth(c, kColumns[c].width);
    return table;
}

QString padBik(QStringView bik)
{
    return QString(std::max<qsizetype>(kBikLength - bik.size(), 0), u'0') + bik;
}

void readBankDirectory(gridtable::GridTable &table, const QString &path, const std::function<void()> &yield)
{
    // The update from ED807 replaces the file: one that is there but cannot be read is kept.
    std::optional<platform::TextReader> file;
    platform::readOrSetAside(path, QStringLiteral("BANC3.BAS"), [&] { file.emplace(path); });
    platform::TextReader &in = *file;
    for (int c = 0; c < 3; ++c)
        table.setCell(c, 0, QString::fromUtf16(kColumns[c].caption));
    // The table starts at about as many rows as the file has banks, grows by doubling and is cut to
    // the banks read at the end: growing it bank by bank would move every cell each time.
    constexpr qint64 kBytesPerBank = 64;
    table.setRowCount(int(std::min<qint64>(QFileInfo(path).size() / kBytesPerBank, kMaxBanks)) + 2);
    int banks = 0;
    const auto addRow = [&] {
        // Over two and a half times the largest directory a user keeps (100,000 banks): a file with
        // more is damaged, and reading on would only fill the memory (a few bytes of file make a bank).
        if (++banks > kMaxBanks)
            throw platform::RuntimeError(QStringLiteral("Out of memory"));
        if (banks >= table.rowCount())
            table.setRowCount(2 * banks);
        return banks;
    };
    do {
        yield();
        // A line read stays readable until the next one is.
        QStringView name = in.readLineView();
        yield();
        if (name.isEmpty()) {
            in.readLineView();
            in.readLineView();
            name = in.readLineView();
            yield();
        }
        if (!name.isEmpty()) {
            const int row = addRow();
            table.setCell(kBankNameColumn, row, name);
            const QStringView bik = in.readLineView();
            if (bik.size() < kBikLength)
                table.setCell(kBikColumn, row, padBik(bik));
            else
                table.setCell(kBikColumn, row, bik);
            table.setCell(kBankAccountColumn, row, in.readLineView());
            in.readLineView(); // the fourth line of the bank, not shown
            yield();
        }
    } while (!in.atEnd());
    // The table always keeps one record row, empty when the file holds no bank.
    table.setRowCount(std::max(banks + 1, 2));
}

void writeBankDirectory(const QList<Bank> &banks, const QString &path)
{
    platform::TextWriter out(path);
    for (const Bank &bank : banks) {
        out.writeLine(bank.name);
        out.writeLine(bank.bik);
        out.writeLine(bank.account);
        out.writeLine(bank.place);
    }
    out.commit();
}

std::optional<Bank> bankByBik(const gridtable::GridTable &table, QStringView bik)
{
    const int row = rowWithCell(table, kBikColumn, bik);
    if (row < 0)
        return std::nullopt;
    return Bank { table.cell(kBankNameColumn, row).toString(), table.cell(kBikColumn, row).toString(),
        table.cell(kBankAccountColumn, row).toString(), QString() };
}

} // namespace refdb
