// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the current book's register ahead of the first activation.
#include "registerreadahead.h"

#include "books.h"
#include "setypfile.h"

#include "gridtable/gridtablefile.h"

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
                Read read { books.registerPath(book), {}, {} };
                gridtable::readGridTable(read.table, read.path, dir, &read.stamp);
                return read;
            } catch (...) {
                // The first activation reads the file itself and meets the error there.
                return std::nullopt;
            }
        });
}

bool RegisterReadAhead::take(const QString &path, gridtable::GridTable &table, platform::FileStamp &stamp)
{
    if (!m_read.valid())
        return false;
    std::optional<Read> read = m_read.get();
    if (!read || read->path != path)
        return false;
    table = std::move(read->table);
    stamp = std::move(read->stamp);
    return true;
}

void RegisterReadAhead::drop()
{
    if (m_read.valid())
        m_read.get();
}

} // namespace app
