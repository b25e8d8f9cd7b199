// SPDX-License-Identifier: GPL-3.0-or-later
// Times the directory window's find per keystroke over 100,000 banks beside a bare substring scan of the
// same names (3x), creating the window on a 100,000-bank BANC3.BAS beside reading its lines with the
// text layer (2x), and the ED807 import of 5,000 participants beside reading its XML tokens (2x).
#include "refdb/bankdirectory.h"
#include "refdb/bankdirectorywindow.h"
#include "refdb/ed807.h"

#include "platform/cp1251.h"
#include "platform/programdir.h"
#include "platform/scriptedui.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

// Each operation of the bank directory is paired with a bare floor that does the least work on the
// same data: a substring scan for the find, a line read for opening the window, a token read for
// the import. All six benchmarks draw on one temporary folder, generated on first use, and main()
// divides their times once all have run. The generated data is fixed, so runs can be compared, and
// its last bank is placed so that a find has to pass every other row.
constexpr int kBanks = 100000;
constexpr int kParticipants = 5000;
// The last bank's name: no other bank holds any beginning of it, so every keystroke scans them all.
const QString kLastName = u"ЩЕДРЫЙ КОММЕРЧЕСКИЙ БАНК Г. ВОЛОГДА"_s;
const QString kCities[]
    = { u"МОСКВА"_s, u"САНКТ-ПЕТЕРБУРГ"_s, u"КАЗАНЬ"_s, u"ТУЛА"_s, u"ОМСК"_s, u"ПЕРМЬ"_s };

// Writes both input files in its constructor, so whoever holds a Folder can read them at once. The
// temporary directory, with all that the benchmarks wrote into it, is removed when the object is
// destroyed.
class Folder {
public:
    Folder()
    {
        QList<refdb::Bank> banks;
        // Stops one short of kBanks, as the bank appended after the loop completes the count and
        // takes the last row. Bank 1 gets the nine-digit code 040000001 and a 20-digit account,
        // 30101810 followed by 000000000001.
        for (int i = 1; i < kBanks; ++i)
            banks.append({ QStringLiteral("АО \"БАНК-%1\" Г. %2").arg(i).arg(kCities[i % 6]),
                QStringLiteral("04%1").arg(i, 7, 10, QLatin1Char('0')),
                QStringLiteral("30101810%1").arg(i, 12, 10, QLatin1Char('0')), kCities[i % 6] });
        banks.append({ kLastName, u"041909644"_s, u"30101810900000000644"_s, u"ВОЛОГДА"_s });
        refdb::writeBankDirectory(banks, directoryPath());
        writeEd807();
    }
    const platform::ProgramDir &programDir() const { return m_programDir; }
    QString directoryPath() const { return m_dir.filePath(u"BANC3.BAS"_s); }
    QString ed807Path() const { return m_dir.filePath(u"20261218_ED807_full.xml"_s); }

private:
    void writeEd807() const
    {
        QString xml
            = u"<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
              "<ED807 xmlns=\"urn:cbr-ru:ed:v2.0\" EDNo=\"1\" EDDate=\"2026-12-18\" InfoTypeCode=\"FIRR\">\n"_s;
        for (int i = 1; i <= kParticipants; ++i) {
            const QString bik = QStringLiteral("04%1").arg(i, 7, 10, QLatin1Char('0'));
            // Each arg() fills every occurrence of the lowest marker still left, so the calls must
            // follow the numbering: %1 is the code in both BIC and UID, %2 the number in three
            // places, %3 the city, %4 the account's last 12 digits.
            xml += QStringLiteral(
                "<BICDirectoryEntry BIC=\"%1\"><ParticipantInfo NameP=\"АО «Банк №%2»\" RegN=\"%2\" "
                "CntrCd=\"RU\" Rgn=\"45\" Ind=\"117312\" Tnp=\"г\" Nnp=\"%3\" Adr=\"ул. Вавилова, %2\" "
                "DateIn=\"1991-06-20\" PtType=\"20\" Srvcs=\"5\" XchType=\"1\" UID=\"%1\" "
                "ParticipantStatus=\"PSAC\"><RstrList Rstr=\"URRS\" RstrDate=\"2026-01-01\"/>"
                "</ParticipantInfo><SWBICS SWBIC=\"SABRRUMMXXX\" DefaultSWBIC=\"1\"/>"
                "<Accounts Account=\"30101810%4\" RegulationAccountType=\"CRSA\" CK=\"39\" "
                "AccountCBRBIC=\"044525000\" DateIn=\"1991-06-20\" AccountStatus=\"ACAC\"/>"
                "</BICDirectoryEntry>\n")
                       .arg(bik)
                       .arg(i)
                       .arg(kCities[i % 6])
                       .arg(i, 12, 10, QLatin1Char('0'));
        }
        xml += u"</ED807>\n"_s;
        QFile file(ed807Path());
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the ED807 file");
        // The bytes must match the windows-1251 encoding that the XML declaration names, or the
        // Cyrillic names would be read wrongly.
        file.write(platform::cp1251::encode(xml));
    }

    QTemporaryDir m_dir;
    // Declared after m_dir because its initializer reads m_dir's path, and members are built in
    // the order of declaration.
    platform::ProgramDir m_programDir { m_dir.path() };
};

Folder &folder()
{
    static Folder f;
    return f;
}

// The texts typed into the name field: the last bank's name letter by letter, and back.
QStringList keystrokes()
{
    // A name of n characters gives n beginnings going up and n - 1 coming back: 35 + 34 = 69 texts
    // here. The empty text is left out, and the last one is the single letter Щ.
    QStringList texts;
    for (qsizetype n = 1; n <= kLastName.size(); ++n)
        texts.append(kLastName.left(n));
    for (qsizetype n = kLastName.size() - 1; n >= 1; --n)
        texts.append(kLastName.left(n));
    return texts;
}

void FindPerKeystroke(benchmark::State &state)
{
    platform::ScriptedUi ui;
    refdb::TForm14 window(folder().programDir(), ui);
    // Shown, so that each find also repaints the table and its mark.
    window.show();
    const QStringList texts = keystrokes();
    for (auto _ : state) {
        for (const QString &text : texts)
            window.putSearchText(1, text);
    }
    // The last text typed is Щ, which no other bank's name contains, so the selection must end on
    // the last bank. Any other row means the timed finds did not do the work being measured.
    if (window.selectedRow() != kBanks)
        state.SkipWithError("the find did not reach the last bank");
    // One iteration is a whole pass over the texts, so the item rate counts keystrokes while the
    // reported time stays that of the pass.
    state.SetItemsProcessed(state.iterations() * texts.size());
}

void BareScanPerKeystroke(benchmark::State &state)
{
    QStringList names;
    platform::TextReader in(folder().directoryPath());
    while (!in.atEnd()) {
        names.append(in.readLine());
        // A bank takes four lines in the file, the name first; the other three are read only to
        // reach the next name.
        for (int i = 0; i < 3; ++i)
            in.readLineView();
    }
    const QStringList texts = keystrokes();
    for (auto _ : state) {
        for (const QString &text : texts) {
            // The scan stops at the first match, and as only the last name matches, each text
            // costs a pass over all 100,000 names.
            qsizetype found = -1;
            for (qsizetype r = 0; r < names.size() && found < 0; ++r) {
                if (names.at(r).contains(text))
                    found = r;
            }
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

void CreateDirectoryWindow(benchmark::State &state)
{
    platform::ScriptedUi ui;
    for (auto _ : state) {
        // Built and destroyed within the iteration, so the time covers both.
        refdb::TForm14 window(folder().programDir(), ui);
        benchmark::DoNotOptimize(window.table().rowCount());
    }
}

void ReadDirectoryLines(benchmark::State &state)
{
    for (auto _ : state) {
        platform::TextReader in(folder().directoryPath());
        qsizetype characters = 0;
        // Adding up the lengths gives a result that depends on every line, which keeps the
        // compiler from dropping the reads.
        while (!in.atEnd())
            characters += in.readLineView().size();
        benchmark::DoNotOptimize(characters);
    }
}

void ImportEd807(benchmark::State &state)
{
    // A name other than BANC3.BAS, so that the import leaves alone the directory the other
    // benchmarks read.
    const QString target = folder().programDir().file(u"imported.BAS"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            refdb::importEd807(folder().ed807Path(), target, [](qint64, qint64) { return true; }));
}

void ReadEd807Tokens(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(folder().ed807Path());
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the ED807 file");
        QXmlStreamReader xml(&file);
        qsizetype attributes = 0;
        // atEnd() also turns true on a parse error, so the loop ends on malformed input too. Each
        // participant carries 25 attributes and the root 3, xmlns not counted, which makes 125,003
        // for the whole file.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                attributes += xml.attributes().size();
        }
        benchmark::DoNotOptimize(attributes);
    }
}

} // namespace

// Each benchmark is registered under its function's name, the same text main() passes to the
// reporter, so renaming a function means changing it there too.
BENCHMARK(FindPerKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BareScanPerKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateDirectoryWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDirectoryLines)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportEd807)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadEd807Tokens)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform when constructed; a value the user
    // has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    reporter.printRatio(
        "find per keystroke over 100,000 banks", "FindPerKeystroke", "BareScanPerKeystroke", 3.0);
    // The kept time is in milliseconds for a pass of 69 texts, so 690 ms would give 10 ms a
    // keystroke. A benchmark left out on the command line has time 0, and nothing is printed.
    const double perKeystroke = reporter.time("FindPerKeystroke") / double(keystrokes().size());
    if (perKeystroke > 0)
        std::printf("find per keystroke: %.2f ms (limit 16 ms: %s)\n", perKeystroke,
            perKeystroke <= 16 ? "within" : "OUTSIDE");
    reporter.printRatio(
        "directory window on 100,000 banks", "CreateDirectoryWindow", "ReadDirectoryLines", 2.0);
    reporter.printRatio("ED807 import of 5,000 participants", "ImportEd807", "ReadEd807Tokens", 2.0);
    return 0;
}
