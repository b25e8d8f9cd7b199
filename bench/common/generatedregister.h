// SPDX-License-Identifier: GPL-3.0-or-later
// Generated registers of realistic payment orders and program folders holding them, for the benchmarks.
#pragma once

#include "gridtable/gridtable.h"

#include <QString>

namespace benchdata {

// The sizes every register benchmark runs at.
inline constexpr int kSmallBook = 10000;
inline constexpr int kLargeBook = 50000;

// A register of that many documents in the columns of the empty register emptyRegister (row 0
// names them): numbers, dates, amounts, parties, banks and purposes, one document in five a tax
// payment with its budget code and the other tax fields. About 1 KB a document on disk; the same
// seed gives the same register.
gridtable::GridTable generatedRegister(
    const gridtable::GridTable &emptyRegister, int documents, unsigned seed = 20240601u);

// A program folder made by the preparer, holding the books "Касса" (current) and "Склад" of that
// many generated documents each.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString &path, int documents);

    QString path() const { return m_path; }
    QString registerPath(const QString &book) const;
    const gridtable::GridTable &emptyRegister() const { return m_empty; }

private:
    QString m_path;
    gridtable::GridTable m_empty;
};

} // namespace benchdata
