// SPDX-License-Identifier: GPL-3.0-or-later
// The reading and preparing threads of a bank file and the queues of document batches between them.
#include "exchangereading.h"

#include <utility>

namespace app {

namespace {

// The preparing thread looks again at least this often whether the reading was stopped.
constexpr std::chrono::milliseconds kPreparingWait(50);

} // namespace

// Both threads start from the initialiser list, so reading may be under way before the constructor
// returns. Batches flow one way: read() fills m_read, prepare() runs m_step on them and fills
// m_prepared, and take() empties that.
ExchangeReading::ExchangeReading(const QString &path, PreparingStep step)
    // The reading thread gets a path of its own, sharing no text with this one.
    : m_step(std::move(step)), m_reading([this, own = QStringView(path).toString()] { read(own); }),
      m_preparing([this] { prepare(); })
{
}

ExchangeReading::~ExchangeReading()
{
    {
        // Set under the lock, so a thread that has just tested its wait condition cannot fall
        // asleep and miss the stop.
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_stopping = true;
    }
    m_changed.notify_all();
    // Both threads use the members through this, so they must end before any member is destroyed.
    m_reading.join();
    m_preparing.join();
}

void ExchangeReading::read(const QString &path)
{
    std::optional<bankexchange::ExchangeReport> report;
    std::exception_ptr error;
    try {
        Batch batch;
        batch.reserve(kBatchDocuments);
        report = bankexchange::loadExchange(
            path,
            [this, &batch](bankexchange::ExchangeDocument &doc) {
                batch.append(ReadDocument { std::move(doc), {}, false });
                if (batch.size() == kBatchDocuments) {
                    hand(m_read, std::exchange(batch, {}));
                    batch.reserve(kBatchDocuments);
                }
            },
            [this](qint64 done, qint64 total) {
                m_bytesRead.store(done, std::memory_order_relaxed);
                m_size.store(total, std::memory_order_relaxed);
                return !m_stopping.load();
            });
        // The last batch is usually a partial one: 600 documents go out as 256, 256 and 88. hand()
        // ignores an empty one.
        hand(m_read, std::move(batch));
    } catch (...) {
        error = std::current_exception();
    }
    {
        // The report is stored before m_read is closed, so it is in place by the time take()
        // reports the end.
        const std::lock_guard lock(m_mutex);
        m_report = std::move(report);
    }
    close(m_read, error);
}

void ExchangeReading::prepare()
{
    std::exception_ptr error;
    try {
        Batch batch;
        // A wait that runs out also gives true, with an empty batch; the loop then prepares
        // nothing and simply waits again.
        while (next(m_read, batch, kPreparingWait)) {
            for (ReadDocument &read : batch)
                m_step(read);
            hand(m_prepared, std::move(batch));
        }
    } catch (...) {
        error = std::current_exception();
    }
    close(m_prepared, error);
}

void ExchangeReading::hand(Queue &queue, Batch &&batch)
{
    if (batch.isEmpty())
        return;
    {
        std::unique_lock lock(m_mutex);
        // A full queue holds 48 batches of 256, that is 12,288 documents. Testing m_stopped here
        // keeps a join from hanging on a full queue.
        m_changed.wait(lock, [this, &queue] { return queue.batches.size() < kBatchesAhead || m_stopped; });
        if (m_stopped)
            return;
        queue.batches.push_back(std::move(batch));
    }
    // Both threads and the taker wait on this one condition variable for different things, so all
    // are woken and each tests its own condition.
    m_changed.notify_all();
}

bool ExchangeReading::next(Queue &queue, Batch &batch, std::chrono::milliseconds wait)
{
    batch.clear();
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(
            lock, wait, [this, &queue] { return !queue.batches.empty() || queue.over || m_stopped; });
        if (m_stopped)
            return false;
        // Batches still queued are handed out before the end is reported, so false here means both
        // over and empty.
        if (queue.batches.empty())
            return !queue.over;
        batch = std::move(queue.batches.front());
        queue.batches.pop_front();
    }
    m_changed.notify_all();
    return true;
}

void ExchangeReading::close(Queue &queue, std::exception_ptr error)
{
    {
        const std::lock_guard lock(m_mutex);
        queue.over = true;
        // Only the first error is kept. Stopping also frees the other thread if it is waiting in
        // hand() or next().
        if (error && !m_error) {
            m_error = std::move(error);
            m_stopped = true;
            m_stopping = true;
        }
    }
    m_changed.notify_all();
}

bool ExchangeReading::take(Batch &batch, std::chrono::milliseconds wait)
{
    return next(m_prepared, batch, wait);
}

std::optional<bankexchange::ExchangeReport> ExchangeReading::report()
{
    const std::lock_guard lock(m_mutex);
    if (m_error)
        std::rethrow_exception(m_error);
    return m_report;
}

} // namespace app
