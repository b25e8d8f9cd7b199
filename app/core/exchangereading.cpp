// SPDX-License-Identifier: GPL-3.0-or-later
// The reading thread of a bank file and the queue of document batches it fills.
#include "exchangereading.h"

#include <utility>

namespace app {

ExchangeReading::ExchangeReading(const QString &path)
    // The thread gets a path of its own, sharing no text with this one.
    : m_thread([this, own = QStringView(path).toString()] { read(own); })
{
}

ExchangeReading::~ExchangeReading()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_room.notify_all();
    m_thread.join();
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
                batch.append(std::move(doc));
                if (batch.size() == kBatchDocuments) {
                    hand(std::exchange(batch, {}));
                    batch.reserve(kBatchDocuments);
                }
            },
            [this](qint64 done, qint64 total) {
                m_bytesRead.store(done, std::memory_order_relaxed);
                m_size.store(total, std::memory_order_relaxed);
                return !m_stopped.load();
            });
        hand(std::move(batch));
    } catch (...) {
        error = std::current_exception();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_report = std::move(report);
        m_error = std::move(error);
        m_over = true;
    }
    m_ready.notify_all();
}

void ExchangeReading::hand(Batch &&batch)
{
    if (batch.isEmpty())
        return;
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [this] { return m_batches.size() < kBatchesAhead || m_stopped; });
        if (m_stopped)
            return;
        m_batches.push_back(std::move(batch));
    }
    m_ready.notify_one();
}

bool ExchangeReading::take(Batch &batch, std::chrono::milliseconds wait)
{
    batch.clear();
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait_for(lock, wait, [this] { return !m_batches.empty() || m_over; });
        if (m_batches.empty())
            return !m_over;
        batch = std::move(m_batches.front());
        m_batches.pop_front();
    }
    m_room.notify_one();
    return true;
}

std::optional<bankexchange::ExchangeReport> ExchangeReading::report()
{
    const std::lock_guard lock(m_mutex);
    if (m_error)
        std::rethrow_exception(m_error);
    return m_report;
}

} // namespace app
