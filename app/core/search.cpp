// SPDX-License-Identifier: GPL-3.0-or-later
// The search query over one register and over the books' register files.
#include "search.h"

#include "books.h"

#include "gridtable/gridtablefile.h"
#include "platform/runtimeerror.h"

namespace app {

void searchRegister(
    const gridtable::GridTable &reg, const QString &book, const SearchQuery &query, QList<SearchHit> &hits)
{
    const bool hasRecords = reg.rowCount() > 1;
    for (int c = 0; c < reg.columnCount(); ++c) {
        // Checked before the empty text is considered, so a missing mark throws even for a query
        // that could match nothing. A register without records skips the check. Hits appended
        // before the throw stay in the list.
        if (hasRecords)
            platform::checkListIndex(c, query.marks.size());
        if (!hasRecords || !query.marks.at(c) || query.text.isEmpty())
            continue;
        for (int r = 1; r < reg.rowCount(); ++r) {
            // The number is copied into the hit, which must outlive the table: searchBooks reads
            // the next book into the same scratch.
            if (reg.cell(c, r).contains(query.text))
                hits.append({ book, reg.cell(0, r).toString(), r });
        }
    }
}

QList<SearchHit> searchBooks(const Books &books, const QStringList &names, const platform::ProgramDir &dir,
    const SearchQuery &query, const CurrentBook &current, gridtable::GridTable &scratch,
    const SkippedBook &skipped)
{
    QList<SearchHit> hits;
    for (const QString &name : names) {
        // Without a table in memory the current book is read from its file like the others.
        if (current.reg && name == current.name) {
            searchRegister(*current.reg, name, query, hits);
            continue;
        }
        // Only the reading is guarded, so an error from searchRegister, such as a missing mark,
        // ends the whole search.
        try {
            gridtable::readGridTable(scratch, books.registerPath(name), dir);
        } catch (const platform::RuntimeError &error) {
            // One unreadable book must not cost the hits of all the others.
            skipped(name, error.text());
            continue;
        }
        searchRegister(scratch, name, query, hits);
    }
    return hits;
}

} // namespace app
