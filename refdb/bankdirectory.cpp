// Reading and writing the bank directory file.
#include "bankdirectory.h"

#include "records.h"

#include "platform/textfile.h"

namespace refdb {
namespace {

constexpr int kBikLength = 9;

struct DirectoryColumn {
    const char16_t *caption;
    int width;
};

constexpr DirectoryColumn kColumns[]
    = { { u"Имя банка", 437 }, { u"Бик банка", 162 }, { u"Сч.№ банка", 211 } };

} // namespace

WindowSpec bankDirectoryWindow()
{
    WindowSpec spec;
    spec.windowName = QStringLiteral("TForm14");
    spec.caption = QStringLiteral("Все банки");
    spec.fields = { { QStringLiteral("Банк "), kBankNameColumn }, { QStringLiteral("БИК"), kBikColumn },
        { QStringLiteral("Сч.N"), kBankAccountColumn } };
    spec.enterInTableInserts = false;
    spec.capitalFirstField = true;
    return spec;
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
    platform::TextReader in(path);
    for (int c = 0; c < 3; ++c)
        table.setCell(c, 0, QString::fromUtf16(kColumns[c].caption));
    // The rows are collected first: growing the table bank by bank would move every cell each time.
    QList<Bank> banks;
    do {
        yield();
        QStringView name = in.readLineView();
        yield();
        if (name.isEmpty()) {
            in.readLineView();
            in.readLineView();
            name = in.readLineView();
            yield();
        }
        if (!name.isEmpty()) {
            Bank bank;
            bank.name = name.toString();
            bank.bik = padBik(in.readLineView());
            bank.account = in.readLine();
            in.readLineView(); // the fourth line of the bank, not shown
            banks.append(std::move(bank));
            yield();
        }
    } while (!in.atEnd());
    // The table always keeps one record row, empty when the file holds no bank.
    table.setRowCount(std::max(int(banks.size()) + 1, 2));
    for (int i = 0; i < banks.size(); ++i) {
        table.setCell(kBankNameColumn, i + 1, banks.at(i).name);
        table.setCell(kBikColumn, i + 1, banks.at(i).bik);
        table.setCell(kBankAccountColumn, i + 1, banks.at(i).account);
    }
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
