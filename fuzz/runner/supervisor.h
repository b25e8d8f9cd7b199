// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz runner's watch over its worker: a crash, a sanitizer report, a hang or too much memory is a
// finding.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace fuzz {

struct Limits {
    int timeoutMs = 2000; // per input
    qint64 memoryMb = 1024; // resident memory of the worker
};

// What the worker reports back to the supervisor while it runs inputs.
class Progress {
public:
    virtual ~Progress() = default;
    // Call before running each input: it is what a finding names.
    virtual void starting(qsizetype index, const QByteArray &input) = 0;
};

enum class Outcome { Done, Crash, Hang, Memory };

struct Finding {
    Outcome outcome = Outcome::Done;
    qsizetype index = -1; // the input the worker was running
    QByteArray input;
    QString detail; // "signal 11", "exit status 1", "2000 ms", "1100 MB"
};

// Runs work(progress, firstIndex) in a child process and watches it. When the child fails, the
// input it was running is the finding; with resume, work starts again in a new child after that
// input until it completes, and every finding is passed to report. Returns the number of findings.
int supervise(const std::function<void(Progress &, qsizetype firstIndex)> &work, const Limits &limits,
    bool resume, const std::function<void(const Finding &)> &report);

} // namespace fuzz
