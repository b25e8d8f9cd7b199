// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz runner's watch over its worker: a crash, a sanitizer report, a hang or too much memory is a
// finding.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace fuzz {

struct Limits {
    int timeoutMs = 2000; // per input, and as much again for every megabyte of a large one
    qint64 memoryMb = 1024; // resident memory of the worker
    // What one input may add to the worker's memory: this many times its size, beyond the floor
    // any reader may use on a small one.
    qint64 growthPerInputByte = 20;
    qint64 growthFloorMb = 128;
};

// What the worker reports back to the supervisor while it runs inputs.
class Progress {
public:
    virtual ~Progress() = default;
    // Call before running each input: it is what a finding names.
    virtual void starting(qsizetype index, const QByteArray &input) = 0;
    // Call after running it: an input whose run took more memory than the limits allow ends the
    // worker as a memory finding.
    virtual void finished() = 0;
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
