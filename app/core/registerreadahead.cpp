// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the current book's register ahead of the first activation.
#include "registerreadahead.h"

#include "books.h"
#include "setypfile.h"

#include "gridtable/gridtablefile.h"

#include <utility>

namespace app {

RegisterReadAhead::RegisterReadAhead(platform::ProgramDir dir)
{
    // Where no thread can be had, the read is made when it is taken.
    m_read = std::async(
        std::launch::async | std::launch::deferred, [dir = std::move(dir)]() -> std::optional<Read> {
            try {
                const QString book = SetypReader(dir.file(QStringLiteral("setyp.ini"))).readBookName();
                const Books books(dir);
                if (book.isEmpty() || !isSafeBookName(book) || !books.hasRegister(book))
                    return std::nullopt;
                Read read { books.registerPath(book), {}, {},
                    std::make_unique<platform::FileLock>(books.registerPath(book)), false };
                read.lock->tryLockAhead();
                try {
                    gridtable::readGridTable(read.table, read.path, dir, &read.stamp);
                    read.whole = true;
                } catch (...) {
                    // The first activation reads the file itself and meets the error there.
                }
                return read;
            } catch (...) {
                // Without the book's name the first activation decides alone.
                return std::nullopt;
            }
        });
}

void RegisterReadAhead::wait()
{
    if (m_read.valid())
        m_ready = m_read.get();
}

std::unique_ptr<platform::FileLock> RegisterReadAhead::takeLock(const QString &path)
{
    wait();
    return m_ready && m_ready->path == path ? std::move(m_ready->lock) : nullptr;
}

bool RegisterReadAhead::take(const QString &path, gridtable::GridTable &table, platform::FileStamp &stamp)
{
    wait();
    std::optional<Read> read = std::exchange(m_ready, std::nullopt);
    if (!read || read->path != path || !read->whole)
        return false;
    table = std::move(read->table);
    stamp = std::move(read->stamp);
    return true;
}

void RegisterReadAhead::drop()
{
    wait();
    m_ready.reset();
}

} // namespace app
