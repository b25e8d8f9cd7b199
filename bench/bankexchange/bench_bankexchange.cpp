// SPDX-License-Identifier: GPL-3.0-or-later
// Times the import of a bank file of 170,000 payment orders into a book beside the floor, reading the
// same file's lines with the text layer (limit 3x), and prints the peak memory of the import beside the
// file's size (limit 3x), also for a file whose sections of other kinds leave rows to trim at the end.
#include "app/core/bankdocuments.h"
#include "app/core/registerlogic.h"
#include "bankexchange/exchangereader.h"
#include "bench/common/processmemory.h"
#include "bench/ratioreporter.h"
#include "platform/cp1251.h"
#include "platform/textfile.h"
#include "printform/printform.h"
#include "workspace/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>

namespace {

using namespace Qt::StringLiterals;

constexpr int kDocuments = 170000;
// In the second file every tenth section is a bank order, which the import skips.
constexpr int kOtherKindEvery = 10;
constexpr double kTimeLimit = 3.0;
constexpr double kMemoryLimit = 3.0;

// A statement as a bank client writes it: the keys a payment order uses, about 600 bytes a document,
// one in five a tax payment, purposes of varying length; with otherKindEvery, every so many sections
// are bank orders besides.
QString generatedFile(int otherKindEvery)
{
    QString text = u"1CClientBankExchange\r\nВерсияФормата=1.03\r\nКодировка=Windows\r\n"
                   u"Отправитель=Бухгалтерия\r\nДатаНачала=01.01.2026\r\nДатаКонца=31.12.2026\r\n"
                   u"РасчСчет=40702810738060051258\r\nДокумент=Платежное поручение\r\n"_s;
    const QStringList recipients = { u"ООО \"Ромашка\""_s, u"АО \"Подрядчик\""_s,
        u"ИП Иванов Иван Иванович"_s, u"ПАО \"Поставщик канцелярских товаров и бумаги\""_s };
    const QString purpose = u"Оплата по счету № %1 от %2 за бумагу офисную, картриджи и доставку. "
                            u"В том числе НДС 20 % - %3"_s;
    for (int i = 1; i <= kDocuments; ++i) {
        const QString date = QDate(2026, 1, 1).addDays(i % 365).toString(u"dd.MM.yyyy"_s);
        const bool tax = i % 5 == 0;
        const bool other = otherKindEvery > 0 && i % otherKindEvery == 0;
        text += (other ? u"СекцияДокумент=Банковский ордер\r\nНомер="_s
                       : u"СекцияДокумент=Платежное поручение\r\nНомер="_s)
            + QString::number(i) + u"\r\nДата="_s + date + u"\r\nСумма="_s + QString::number(1000 + i * 7)
            + u'.' + QString::number(10 + i % 90)
            + u"\r\nПлательщикСчет=40702810738060051258\r\nПлательщик=ИНН 7707083893 ПАО \"Сбербанк "
              u"России\"\r\n"
              u"ПлательщикИНН=7707083893\r\nПлательщикБанк1=ПАО СБЕРБАНК\r\nПлательщикБИК=044525225\r\n"
              u"ПлательщикКорсчет=30101810400000000225\r\n"_s;
        if (tax)
            text += u"ПолучательСчет=03100643000000018500\r\nПолучатель1=Казначейство России (ФНС России)\r\n"
                    u"ПолучательИНН=7727406020\r\nПолучательБИК=017003983\r\n"
                    u"ПолучательКорсчет=40102810445370000059\r\nСтатусСоставителя=01\r\n"
                    u"ПоказательКБК=18201061201010000510\r\nОКАТО=0\r\n"
                    u"НазначениеПлатежа=Единый налоговый платеж\r\n"_s;
        else
            text += u"ПолучательСчет=40702810200000012345\r\nПолучатель1="_s
                + recipients.at(i % recipients.size())
                + u"\r\nПолучательИНН=7701234560\r\nПолучательБИК=044525225\r\n"
                  u"ПолучательКорсчет=30101810400000000225\r\nНазначениеПлатежа="_s
                + purpose.arg(i).arg(date).arg(i % 1000) + u"\r\n"_s;
        text += u"ВидОплаты=01\r\nОчередность=5\r\nКонецДокумента\r\n"_s;
    }
    return text + u"КонецФайла\r\n"_s;
}

void writeFile(const QString &path, int otherKindEvery)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(platform::cp1251::encode(generatedFile(otherKindEvery))) < 0)
        qFatal("cannot write the bank file");
}

struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(u"kl_to_1c.txt"_s);
    QString mixedPath = dir.filePath(u"kl_to_1c_mixed.txt"_s);
    printform::PrintForm form;
    gridtable::GridTable emptyRegister;
    platform::Locale locale;
    workspace::AmountFormats formats;

    Fixture()
    {
        writeFile(path, 0);
        writeFile(mixedPath, kOtherKindEvery);
        form.LoadPrintForm(QStringLiteral(DATA_SOURCE_DIR "/Платежка.frd"));
        QStringList aliases;
        for (const printform::Tar &block : form.blocks())
            aliases.append(block.Alias);
        emptyRegister = gridtable::GridTable(int(aliases.size()), 2);
        app::nameColumns(emptyRegister, aliases);
        locale.shortDateFormat = u"dd.MM.yyyy"_s;
    }

    // Reads the file into a copy of the empty register; returns the documents added.
    qsizetype import(gridtable::GridTable &reg, const QString &file) const
    {
        reg = emptyRegister;
        app::DocumentImport adding(form, reg, 6, locale, formats, {});
        app::importExchange(file, adding);
        adding.finish(1);
        return adding.added();
    }
};

const Fixture &fixture()
{
    static const Fixture f;
    return f;
}

void BM_ImportBankFile(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        gridtable::GridTable reg;
        benchmark::DoNotOptimize(f.import(reg, f.path));
    }
}

void BM_ReadLines(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        platform::TextReader in(f.path);
        qsizetype characters = 0;
        while (!in.atEnd())
            characters += in.readLineView().size();
        benchmark::DoNotOptimize(characters);
    }
}

void printMemory(const char *what, const QString &path)
{
    const Fixture &f = fixture();
    const double fileSize = double(QFileInfo(path).size());
    const double mb = 1024.0 * 1024.0;
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = benchdata::statusBytes("VmHWM:");
    qsizetype documents = 0;
    {
        gridtable::GridTable reg;
        documents = f.import(reg, path);
    }
    const double peak = benchdata::statusBytes("VmHWM:") - before;
    const double ratio = peak / fileSize;
    std::printf("%s: %lld documents, %.1f MB\n", what, static_cast<long long>(documents), fileSize / mb);
    std::printf("  peak memory while importing it into a book: %.1f MB = %.2fx the file (limit %.0fx: %s)\n",
        peak / mb, ratio, kMemoryLimit, ratio <= kMemoryLimit ? "within" : "OUTSIDE");
}

} // namespace

BENCHMARK(BM_ImportBankFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    const Fixture &f = fixture();
    printMemory("bank file", f.path);
    printMemory("bank file with every tenth section a bank order", f.mixedPath);
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    reporter.printRatio("importing 170,000 documents", "BM_ImportBankFile", "BM_ReadLines", kTimeLimit);
    return 0;
}
