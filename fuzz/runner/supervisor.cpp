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

constexpr qsizetype kMaxInput = 4 * 1024 * 1024;
constexpr int kPollMs = 20;

// Written by the worker before each input, read by the supervisor when the worker fails.
struct Shared {
    std::atomic<quint64> sequence; // counts the inputs started
    std::atomic<qint64> index;
    std::atomic<qint64> size;
    char input[kMaxInput];
};

class SharedProgress : public Progress {
public:
    explicit SharedProgress(Shared &shared) : m_shared(shared) { }
    void starting(qsizetype index, const QByteArray &input) override
    {
        const qsizetype size = std::min(input.size(), kMaxInput);
        std::memcpy(m_shared.input, input.constData(), size_t(size));
        m_shared.size = size;
        m_shared.index = index;
        ++m_shared.sequence;
    }

private:
    Shared &m_shared;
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
        SharedProgress progress(shared);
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
        const bool hung = seen > 0 && sinceStart.elapsed() > limits.timeoutMs;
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
