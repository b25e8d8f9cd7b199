// SPDX-License-Identifier: GPL-3.0-or-later
// A worker process watched for time and memory, with its current input in shared memory.
#include "supervisor.h"

#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fuzz {
namespace {

constexpr qsizetype kMaxInput = 65 * 1024 * 1024; // the largest input the mutator makes, and more
constexpr qint64 kMb = 1024 * 1024;
constexpr int kPollMs = 20;
constexpr int kMemoryExit = 86; // the worker's status after an input that took too much memory

// Written by the worker before each input, read by the supervisor when the worker fails.
struct Shared {
    std::atomic<quint64> sequence; // counts the inputs started
    std::atomic<qint64> index;
    std::atomic<qint64> size;
    std::atomic<qint64> peakMb; // what the input that took too much memory took
    char input[kMaxInput];
};

// A size field of the process's own status ("VmHWM:", "VmRSS:") in bytes.
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

class SharedProgress : public Progress {
public:
    SharedProgress(Shared &shared, const Limits &limits) : m_shared(shared), m_limits(limits) { }
    void starting(qsizetype index, const QByteArray &input) override
    {
        // The new input's time starts before the copy: a large one takes a while to copy.
        const qsizetype size = std::min(input.size(), kMaxInput);
        m_shared.size = size;
        m_shared.index = index;
        ++m_shared.sequence;
        std::memcpy(m_shared.input, input.constData(), size_t(size));
        // The peak of resident memory starts again from what the worker holds now.
        QFile peak(QStringLiteral("/proc/self/clear_refs"));
        if (peak.open(QIODevice::WriteOnly))
            peak.write("5");
        m_before = statusBytes("VmRSS:");
    }
    void finished() override
    {
        const qint64 peak = statusBytes("VmHWM:");
        const qint64 growth = peak - m_before;
        const qint64 allowed
            = std::max(m_limits.growthPerInputByte * m_shared.size, m_limits.growthFloorMb * kMb);
        if (peak <= m_limits.memoryMb * kMb && growth <= allowed)
            return;
        m_shared.peakMb = std::max(peak, growth) / kMb;
        std::fflush(nullptr);
        _exit(kMemoryExit);
    }

private:
    Shared &m_shared;
    const Limits &m_limits;
    qint64 m_before = 0;
};

qint64 residentMb(pid_t pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) / (1024 * 1024) : 0;
}

Finding findingOf(const Shared &shared, Outcome outcome, const QString &detail)
{
    return { outcome, qsizetype(shared.index.load()), QByteArray(shared.input, qsizetype(shared.size.load())),
        detail };
}

// Runs one child from firstIndex; fills finding unless the child completed.
bool runChild(const std::function<void(Progress &, qsizetype)> &work, const Limits &limits, Shared &shared,
    qsizetype firstIndex, Finding &finding)
{
    shared.sequence = 0;
    shared.index = firstIndex - 1;
    shared.size = 0;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        qFatal("fork failed");
    if (child == 0) {
        SharedProgress progress(shared, limits);
        work(progress, firstIndex);
        std::exit(0);
    }
    quint64 seen = 0;
    QElapsedTimer sinceStart;
    sinceStart.start();
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return true;
            if (WIFEXITED(status) && WEXITSTATUS(status) == kMemoryExit) {
                finding = findingOf(shared, Outcome::Memory,
                    QStringLiteral("%1 MB for %2 bytes").arg(shared.peakMb.load()).arg(shared.size.load()));
                return false;
            }
            finding = findingOf(shared, Outcome::Crash,
                WIFSIGNALED(status) ? QStringLiteral("signal %1").arg(WTERMSIG(status))
                                    : QStringLiteral("exit status %1").arg(WEXITSTATUS(status)));
            return false;
        }
        const quint64 sequence = shared.sequence;
        if (sequence != seen) {
            seen = sequence;
            sinceStart.restart();
        }
        const qint64 memory = residentMb(child);
        const qint64 allowedMs = qint64(limits.timeoutMs) * (1 + shared.size / kMb);
        const bool hung = seen > 0 && sinceStart.elapsed() > allowedMs;
        if (hung || memory > limits.memoryMb) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            finding = hung
                ? findingOf(shared, Outcome::Hang, QStringLiteral("over %1 ms").arg(limits.timeoutMs))
                : findingOf(shared, Outcome::Memory, QStringLiteral("%1 MB").arg(memory));
            return false;
        }
        usleep(kPollMs * 1000);
    }
}

} // namespace

int supervise(const std::function<void(Progress &, qsizetype)> &work, const Limits &limits, bool resume,
    const std::function<void(const Finding &)> &report)
{
    void *memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        qFatal("no shared memory for the fuzz worker");
    Shared &shared = *new (memory) Shared();
    int findings = 0;
    qsizetype first = 0;
    for (;;) {
        Finding finding;
        if (runChild(work, limits, shared, first, finding))
            break;
        ++findings;
        report(finding);
        // A worker that fails before its first input would fail again in the same place.
        if (!resume || finding.index < first)
            break;
        first = finding.index + 1;
    }
    munmap(memory, sizeof(Shared));
    return findings;
}

} // namespace fuzz
