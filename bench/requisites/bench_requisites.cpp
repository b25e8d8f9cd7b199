// SPDX-License-Identifier: GPL-3.0-or-later
// Times checking every field of a 10,000-document register beside merely reading its cells, and the
// export of those documents for a bank beside writing the same lines with the text layer (2x each).
#include "bankexchange/exchangewriter.h"
#include "editor/fieldmap.h"
#include "gridtable/gridtable.h"
#include "platform/cp1251.h"
#include "platform/textfile.h"
#include "requisites/documentcheck.h"

#include <QHash>
#include <QTemporaryDir>

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Measures two pairs on one generated table: field checks against plain cell reads, and the export
// against writing the export's own lines. documents() builds the table on first use and
// exchangeDocuments() turns its rows into export documents; the benchmarks call both before their
// loops, which keeps them out of the times. main() runs everything and then asks for the ratios by
// function name, so renaming a benchmark means changing its string there too.
constexpr int kDocuments = 10000;
constexpr double kLimit = 2.0;

// Real-looking requisites, some of them with a wrong control digit.
const QHash<QString, QStringList> samples = {
    { QStringLiteral("<ИНН1>"),
        { QStringLiteral("7707083893"), QStringLiteral("500100732259"), QStringLiteral("7707083894") } },
    { QStringLiteral("<ИНН2>"),
        { QStringLiteral("3664069397"), QStringLiteral("7727406020"), QStringLiteral("302502032672") } },
    { QStringLiteral("<КПП1>"), { QStringLiteral("773601001"), QStringLiteral("7709AB002") } },
    { QStringLiteral("<КПП2>"), { QStringLiteral("770701001"), QStringLiteral("7709ab002") } },
    { QStringLiteral("<БИК1>"), { QStringLiteral("044525225") } },
    { QStringLiteral("<БИК2>"), { QStringLiteral("044525593"), QStringLiteral("017003983") } },
    { QStringLiteral("<Сч.N1>"),
        { QStringLiteral("40702810738060051258"), QStringLiteral("40702810738060051259") } },
    { QStringLiteral("<СЧ.N2>"), { QStringLiteral("30101810400000000225") } },
    { QStringLiteral("<Сч.N4>"),
        { QStringLiteral("30101810200000000593"), QStringLiteral("40102810445370000059") } },
    { QStringLiteral("<Сч.N5>"),
        { QStringLiteral("40702810101300049173"), QStringLiteral("03100643000000018500") } },
    { QStringLiteral("<Код>"), { QStringLiteral("0"), QStringLiteral("18209965144380684245") } },
    { QStringLiteral("<210>"), { QString(), QStringLiteral("01 ") } },
    { QStringLiteral("<45>"), { QString(), QStringLiteral("18201061201010000510") } },
    { QStringLiteral("<25>"), { QString(), QStringLiteral("МС.03.2026"), QStringLiteral("0") } },
    { QStringLiteral("<Плательщик>"), { QStringLiteral("ООО \"Ромашка\"") } },
    { QStringLiteral("<Получатель>"), { QStringLiteral("ИП Иванов Иван Иванович") } },
    { QStringLiteral("<Банк получателя>"), { QStringLiteral("АО \"АЛЬФА-БАНК\"\r\nг. Москва") } },
    { QStringLiteral("<Назначение платежа>"),
        { QStringLiteral("Оплата по счету № 117 от 15.12.2026\r\nНДС не облагается") } },
    { QStringLiteral("<Сумма1>"), { QStringLiteral("175000-50"), QStringLiteral("300=") } },
};

// The map leads from an alias straight to its column, so a lookup need not scan the header row.
struct Register {
    gridtable::GridTable table;
    QHash<QString, int> columns; // by alias
};

const Register &documents()
{
    // Built once, on the first call, and shared by the benchmarks as read-only data. Waiting for
    // that call means the tables at namespace scope are initialised by then.
    static const Register reg = [] {
        Register r;
        // One row more than there are documents: row 0 holds the aliases and the documents fill
        // rows 1 to 10,000.
        r.table = gridtable::GridTable(int(editor::fieldMap.size()), kDocuments + 1);
        // The fixed seed gives the same numbers on each run, and so the same mix of right and
        // wrong values. One number is drawn per cell, column by column: reordering fieldMap
        // changes the values, while lengthening one sample list affects just its own column.
        std::mt19937 random(7);
        for (int c = 0; c < int(editor::fieldMap.size()); ++c) {
            const QString alias = QString::fromUtf16(editor::fieldMap[std::size_t(c)].placeholder);
            r.columns.insert(alias, c);
            r.table.setCell(c, 0, alias);
            // An alias without samples gets one plain word. A sample list must not be empty,
            // because the row loop takes the remainder by its size.
            const QStringList values = samples.value(alias, { QStringLiteral("текст") });
            for (int row = 1; row <= kDocuments; ++row)
                r.table.setCell(c, row, values.at(qsizetype(random() % std::size_t(values.size()))));
        }
        return r;
    }();
    return reg;
}

QList<bankexchange::ExchangeDocument> exchangeDocuments()
{
    const Register &reg = documents();
    QList<bankexchange::ExchangeDocument> docs;
    for (int row = 1; row <= kDocuments; ++row) {
        bankexchange::ExchangeDocument doc;
        // The remainder runs from 0 to 27, so the day stays between 1 and 28: row 1 gives 2
        // December, row 27 the 28th and row 28 the 1st.
        doc.date = QDate(2026, 12, 1 + row % 28);
        for (auto it = reg.columns.cbegin(); it != reg.columns.cend(); ++it)
            doc.fields.insert(it.key(), reg.table.cell(it.value(), row).toString());
        docs.append(doc);
    }
    return docs;
}

// A fixed time instead of the current one keeps the header the same from run to run.
const bankexchange::ExchangeHeader header { bankexchange::Encoding::Windows, QStringLiteral("bench"),
    QDateTime(QDate(2026, 12, 20), QTime(10, 0)) };

// checkDocument() asks for values by alias, and the lambda answers from the current row. Summing
// the findings gives the loop a result to keep.
void CheckAllFields(benchmark::State &state)
{
    const Register &reg = documents();
    for (auto _ : state) {
        qsizetype findings = 0;
        for (int row = 1; row <= kDocuments; ++row) {
            findings += requisites::checkDocument([&reg, row](const QString &alias) {
                // An alias without a column yields -1 and is answered with an empty string, so the
                // table is never asked for a column it lacks.
                const int column = reg.columns.value(alias, -1);
                return column < 0 ? QString() : reg.table.cell(column, row).toString();
            }).size();
        }
        benchmark::DoNotOptimize(findings);
    }
}

// Reads each document cell once, leaving out the alias row. toString() is called here as in the
// check's lambda, so both sides pay for making the strings.
void ReadAllCells(benchmark::State &state)
{
    const Register &reg = documents();
    for (auto _ : state) {
        qsizetype size = 0;
        for (int row = 1; row <= kDocuments; ++row)
            for (int c = 0; c < reg.table.columnCount(); ++c)
                size += reg.table.cell(c, row).toString().size();
        benchmark::DoNotOptimize(size);
    }
}

// Each pass saves under the same name, so from the second pass on the file already exists.
void ExportDocuments(benchmark::State &state)
{
    const QList<bankexchange::ExchangeDocument> docs = exchangeDocuments();
    const QTemporaryDir dir;
    for (auto _ : state)
        bankexchange::saveExchange(dir.filePath(QStringLiteral("1c_to_kl.txt")), docs, header);
}

void WriteSameLines(benchmark::State &state)
{
    // The export is made once, untimed, and cut into lines. Decoding as cp1251 goes with the
    // Encoding::Windows in header, so the two must change together. If the text ends with a line
    // break, split() adds a last empty string, which is written as an empty line.
    const QStringList lines
        = platform::cp1251::decode(bankexchange::writeExchange(exchangeDocuments(), header).bytes)
              .split(QStringLiteral("\r\n"));
    const QTemporaryDir dir;
    for (auto _ : state) {
        // A new writer for each pass puts creating it and commit() into the time, as
        // saveExchange() also handles a whole file per pass.
        platform::TextWriter writer(dir.filePath(QStringLiteral("lines.txt")));
        for (const QString &line : lines)
            writer.writeLine(line);
        writer.commit();
    }
}

} // namespace

// Registration happens before main() starts, under the function's name; the unit affects only how
// times are shown.
BENCHMARK(CheckAllFields)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAllCells)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportDocuments)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSameLines)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    reporter.printRatio("checking every field of 10,000 documents", "CheckAllFields", "ReadAllCells", kLimit);
    reporter.printRatio("export of 10,000 documents", "ExportDocuments", "WriteSameLines", kLimit);
    return 0;
}
