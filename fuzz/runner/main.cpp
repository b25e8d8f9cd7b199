// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz runner: replays a corpus, or mutates seeds for a bounded time, each input in a watched worker.
//
//   fuzz_gridtable --replay DIR|FILE...            every input once; fails on any finding
//   fuzz_gridtable --seconds=20 [--dict=FILE] [--seed=N] [--findings=DIR] SEED...
//   common: --timeout-ms=2000 --memory-mb=1024 --max-size=262144 --max-large-size=67108864
// One mutated input in 64 is large (1 to 64 MB; none when the large size is not above --max-size). An input
// whose run takes more than 1 GB, or adds more than 20 times its size (beyond 128 MB) to the worker's memory,
// is a memory finding. A finding (crash, sanitizer report, hang, memory) is saved in the findings folder as
// <driver>-<kind>-<hash>; add it to fuzz/corpus/<driver>/ once fixed.
#include "fuzz/fuzzdriver.h"
#include "mutator.h"
#include "supervisor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cstdio>

namespace {

struct Options {
    bool replay = false;
    int seconds = 20;
    quint64 seed = quint64(std::chrono::steady_clock::now().time_since_epoch().count());
    qsizetype maxSize = 256 * 1024;
    qsizetype maxLargeSize = 64 * 1024 * 1024;
    QString dictionary;
    QString findings = QStringLiteral("fuzz-findings");
    fuzz::Limits limits;
    QStringList paths;
};

Options parse(int argc, char **argv)
{
    Options options;
    for (int k = 1; k < argc; ++k) {
        const QString arg = QString::fromLocal8Bit(argv[k]);
        const QString value = arg.section(u'=', 1);
        if (arg == QLatin1String("--replay"))
            options.replay = true;
        else if (arg.startsWith(QLatin1String("--seconds=")))
            options.seconds = value.toInt();
        else if (arg.startsWith(QLatin1String("--seed=")))
            options.seed = value.toULongLong();
        else if (arg.startsWith(QLatin1String("--max-size=")))
            options.maxSize = value.toLongLong();
        else if (arg.startsWith(QLatin1String("--max-large-size=")))
            options.maxLargeSize = value.toLongLong();
        else if (arg.startsWith(QLatin1String("--dict=")))
            options.dictionary = value;
        else if (arg.startsWith(QLatin1String("--findings=")))
            options.findings = value;
        else if (arg.startsWith(QLatin1String("--timeout-ms=")))
            options.limits.timeoutMs = value.toInt();
        else if (arg.startsWith(QLatin1String("--memory-mb=")))
            options.limits.memoryMb = value.toLongLong();
        else if (arg.startsWith(QLatin1String("--")))
            qFatal("unknown option %s", argv[k]);
        else
            options.paths.append(arg);
    }
    return options;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The files named, and every file under the folders named, in name order.
QStringList filesOf(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths) {
        if (!QFileInfo(path).isDir()) {
            files.append(path);
            continue;
        }
        QStringList found;
        QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        found.sort();
        files += found;
    }
    return files;
}

int run(const QByteArray &input)
{
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}

const char *kindOf(fuzz::Outcome outcome)
{
    switch (outcome) {
    case fuzz::Outcome::Hang:
        return "hang";
    case fuzz::Outcome::Memory:
        return "memory";
    default:
        return "crash";
    }
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    const QString driver
        = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().remove(QStringLiteral("fuzz_"));
    const QStringList files = filesOf(options.paths);
    QList<QByteArray> inputs;
    for (const QString &file : files)
        inputs.append(readAll(file));
    QList<QByteArray> tokens;
    if (!options.dictionary.isEmpty())
        tokens = fuzz::readDictionary(readAll(options.dictionary));

    const auto work = [&](fuzz::Progress &progress, qsizetype first) {
        if (options.replay) {
            for (qsizetype k = first; k < inputs.size(); ++k) {
                progress.starting(k, inputs.at(k));
                run(inputs.at(k));
                progress.finished();
            }
            return;
        }
        fuzz::Mutator mutator(inputs, tokens, options.seed);
        QElapsedTimer clock;
        clock.start();
        qsizetype count = 0;
        for (const QByteArray &seed : std::as_const(inputs)) {
            progress.starting(count++, seed);
            run(seed);
            progress.finished();
        }
        while (clock.elapsed() < qint64(options.seconds) * 1000) {
            // One input in 64 is large, in the first three quarters of the time only: a large input
            // may take seconds, and the run must end on time.
            const bool large = options.maxLargeSize > options.maxSize && count % 64 == 63
                && clock.elapsed() < qint64(options.seconds) * 750;
            const QByteArray input
                = large ? mutator.nextLarge(options.maxLargeSize) : mutator.next(options.maxSize);
            progress.starting(count++, input);
            run(input);
            progress.finished();
        }
        std::printf("fuzz_%s: %lld inputs in %d s (seed %llu), no findings\n", qPrintable(driver),
            static_cast<long long>(count), options.seconds, static_cast<unsigned long long>(options.seed));
    };
    const auto report = [&](const fuzz::Finding &finding) {
        QDir().mkpath(options.findings);
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(finding.input, QCryptographicHash::Sha1).toHex().left(16));
        const QString saved
            = QDir(options.findings)
                  .filePath(
                      QStringLiteral("%1-%2-%3").arg(driver, QLatin1String(kindOf(finding.outcome)), hash));
        QFile file(saved);
        if (file.open(QIODevice::WriteOnly))
            file.write(finding.input);
        const QString source = options.replay && finding.index >= 0 && finding.index < files.size()
            ? files.at(finding.index)
            : QStringLiteral("mutated input %1").arg(finding.index);
        std::fprintf(stderr, "fuzz_%s: %s (%s) on %s, saved as %s\n", qPrintable(driver),
            kindOf(finding.outcome), qPrintable(finding.detail), qPrintable(source), qPrintable(saved));
    };
    return fuzz::supervise(work, options.limits, options.replay, report) == 0 ? 0 : 1;
}
