// SPDX-License-Identifier: GPL-3.0-or-later
// A bank file read and its documents prepared on threads of their own, handed in file order to the thread
// that takes them.
#pragma once

#include "bankexchange/exchangereader.h"

#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace app {

// A document as read, with what its preparing found: its amount in words, whether a check failed.
struct ReadDocument {
    bankexchange::ExchangeDocument document;
    QString words;
    bool warned = false;
};
// What is done to each document after it is read and before it is taken, on a thread of its own; it
// may touch nothing another thread changes meanwhile.
using PreparingStep = std::function<void(ReadDocument &)>;

// One thread reads the file, a second prepares the documents it read, and the taker gets them; each
// runs ahead of the next by some thousands of documents at most (enough to go on while the register
// makes room at the start), so memory stays bounded whatever the file's size.
// A document belongs to one thread at a time: a batch changes hands only through the queues.
class ExchangeReading {
public:
    using Batch = QList<ReadDocument>;

    // Starts reading the file at path, with step done to each document read.
    ExchangeReading(const QString &path, PreparingStep step);
    // Stops a reading still under way and waits for its threads.
    ~ExchangeReading();
    ExchangeReading(const ExchangeReading &) = delete;
    ExchangeReading &operator=(const ExchangeReading &) = delete;

    // Puts into batch the next documents prepared, waiting for them at most wait; batch is empty
    // when none came in time. False once the reading is over and every document was taken.
    bool take(Batch &batch, std::chrono::milliseconds wait);
    // The bytes read so far and the file's size, as the reader last told them.
    qint64 bytesRead() const { return m_bytesRead.load(std::memory_order_relaxed); }
    qint64 size() const { return m_size.load(std::memory_order_relaxed); }
    // What the reading found, once take() returned false; rethrows what the reading or the preparing
    // threw.
    std::optional<bankexchange::ExchangeReport> report();

private:
    static constexpr qsizetype kBatchDocuments = 256;
    static constexpr std::size_t kBatchesAhead = 48;

    struct Queue {
        std::deque<Batch> batches;
        bool over = false; // no more batches come
    };

    void read(const QString &path);
    void prepare();
    // Waits for room in queue, then puts batch there; drops it when the reading was stopped.
    void hand(Queue &queue, Batch &&batch);
    // The next batch of queue into batch, as take() does.
    bool next(Queue &queue, Batch &batch, std::chrono::milliseconds wait);
    // Ends queue; the first error stops the reading.
    void close(Queue &queue, std::exception_ptr error);

    const PreparingStep m_step;
    std::mutex m_mutex;
    std::condition_variable m_changed; // a queue gained or lost a batch or ended, or the reading stopped
    Queue m_read; // read, waiting to be prepared
    Queue m_prepared; // prepared, waiting to be taken
    std::optional<bankexchange::ExchangeReport> m_report;
    std::exception_ptr m_error;
    bool m_stopped = false;
    std::atomic<bool> m_stopping = false; // m_stopped, for the reader's progress to look at without the lock
    std::atomic<qint64> m_bytesRead = 0;
    std::atomic<qint64> m_size = 0;
    // Last, so that they start after every member above.
    std::thread m_reading;
    std::thread m_preparing;
};

} // namespace app
