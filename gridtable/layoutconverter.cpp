// SPDX-License-Identifier: GPL-3.0-or-later
// The old-layout converter of book registers.
#include "layoutconverter.h"

#include <array>
#include <utility>

namespace gridtable {
namespace {

// Applied in this order: pairs repeat, and each exchange works on the result of the ones before.
// clang-format off
constexpr std::array<std::pair<int, int>, 61> kExchanges = {{
    {0, 2},   {1, 3},   {13, 5},  {12, 5},  {2, 6},   {11, 7},  {21, 8},  {14, 9},  {15, 10},
    {18, 22}, {32, 17}, {31, 16}, {36, 35}, {23, 3},  {12, 6},  {27, 14}, {21, 36}, {4, 24},
    {28, 15}, {22, 34}, {22, 12}, {11, 33}, {14, 30}, {22, 28}, {24, 30}, {32, 31}, {33, 32},
    {33, 31}, {31, 32}, {27, 31}, {23, 29}, {27, 31}, {31, 36}, {27, 31}, {23, 12}, {13, 11},
    {12, 14}, {15, 13}, {16, 14}, {15, 17}, {16, 18}, {17, 19}, {18, 20}, {19, 21}, {21, 20},
    {21, 33}, {24, 39}, {23, 38}, {22, 40}, {25, 37}, {26, 28}, {27, 29}, {28, 31}, {30, 32},
    {32, 29}, {38, 21}, {28, 29}, {31, 38}, {34, 36}, {36, 32}, {33, 35},
}};
// clang-format on

// The exchanges name columns up to 40.
constexpr int kOldLayoutColumns = 41;
constexpr int kFirstDroppedColumn = 35;
constexpr int kDroppedColumns = 6;

} // namespace

void convertOldLayout(GridTable &table)
{
    if (table.columnCount() < kOldLayoutColumns)
        return;
    for (const auto &[a, b] : kExchanges) {
        for (int r = 1; r < table.rowCount(); ++r)
            table.exchangeCells(a, r, b, r);
    }
    for (int i = 0; i < kDroppedColumns; ++i)
        table.deleteColumn(kFirstDroppedColumn, {});
}

} // namespace gridtable
