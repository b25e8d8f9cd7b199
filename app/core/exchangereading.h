// SPDX-License-Identifier: GPL-3.0-or-later
// A bank file read on a thread of its own, its documents handed in file order to the thread that takes them.
#pragma once

#include "bankexchange/exchangereader.h"

#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace app {

// The reading runs ahead of the taker by a few batches at most, so memory stays bounded whatever
// the file's size. Each document belongs to one thread at a time: the reader's until its batch is
// handed over, the taker's after.
class ExchangeReading {
public:
    using Batch = QList<bankexchange::ExchangeDocument>;

    // Starts reading the file at path.
    explicit ExchangeReading(const QString &path);
    // Stops a reading still under way and waits for its thread.
    ~ExchangeReading();
    ExchangeReading(const ExchangeReading &) = delete;
    ExchangeReading &operator=(const ExchangeReading &) = delete;

    // Puts into batch the next documents read, waiting for them at most wait; batch is empty when
    // none came in time. False once the reading is over and every document was taken.
    bool take(Batch &batch, std::chrono::milliseconds wait);
    // The bytes read so far and the file's size, as the reader last told them.
    qint64 bytesRead() const { return m_bytesRead.load(std::memory_order_relaxed); }
    qint64 size() const { return m_size.load(std::memory_order_relaxed); }
    // What the reading found, once take() returned false; rethrows what the reading threw.
    std::optional<bankexchange::ExchangeReport> report();

private:
    static constexpr qsizetype kBatchDocuments = 256;
    static constexpr std::size_t kBatchesAhead = 16;

    void read(const QString &path);
    // Waits for room, then queues batch; drops it when the reading was stopped.
    void hand(Batch &&batch);

    std::mutex m_mutex;
    std::condition_variable m_ready; // a batch was queued, or the reading is over
    std::condition_variable m_room; // a batch was taken, or the reading was stopped
    std::deque<Batch> m_batches;
    bool m_over = false;
    std::optional<bankexchange::ExchangeReport> m_report;
    std::exception_ptr m_error;
    std::atomic<bool> m_stopped = false;
    std::atomic<qint64> m_bytesRead = 0;
    std::atomic<qint64> m_size = 0;
    std::thread m_thread; // last, so that it starts after every member above
};

} // namespace app
