// SPDX-License-Identifier: GPL-3.0-or-later
// The order a selection sort with a running key leaves rows in, found in n log n steps.
#pragma once

#include <QList>

#include <bit>
#include <optional>
#include <utility>
#include <vector>

namespace app {

// The sort takes the rows position by position. At position p the running key k becomes row p's key
// when it has one; then, scanning the rows from p on, every key that strictly beats k becomes k and
// its row the candidate, and the candidate's row is exchanged with row p. Rows without a key never
// beat anything and stay where the running key leaves them.
//
// The candidate is thus the first row, from p on, of the best key there, provided that key beats k.
// A tree over the positions answers "first best key" at its root once the positions before p are
// taken out of it, and each exchange updates two leaves.
//
// keys: one per row (nullopt for an empty key cell); start: k before the first position;
// beats(a, b): a is strictly better than b. Returns, for each position, the index of the row that
// ends there.
template <class Key, class Beats>
QList<int> runningKeyOrder(std::vector<std::optional<Key>> keys, Key start, Beats beats)
{
    const int n = int(keys.size());
    QList<int> rows(n);
    for (int i = 0; i < n; ++i)
        rows[i] = i;
    if (n == 0)
        return rows;

    constexpr int kNone = -1;
    const int leaves = int(std::bit_ceil(unsigned(n)));
    std::vector<int> tree(2 * std::size_t(leaves), kNone); // a position, or kNone
    // The keys move with their rows: keys[p] is the key of the row now at position p.
    const auto keyAt = [&](int position) -> const Key & { return *keys[std::size_t(position)]; };
    // The left one wins ties, so the first best position reaches the root.
    const auto better = [&](int left, int right) {
        if (right == kNone)
            return left;
        if (left == kNone)
            return right;
        return beats(keyAt(right), keyAt(left)) ? right : left;
    };
    const auto place = [&](int position, bool present) {
        std::size_t node = std::size_t(leaves + position);
        tree[node] = present ? position : kNone;
        for (node /= 2; node >= 1; node /= 2)
            tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    };
    for (int position = 0; position < n; ++position)
        tree[std::size_t(leaves + position)] = keys[std::size_t(position)] ? position : kNone;
    for (int node = leaves - 1; node >= 1; --node)
        tree[std::size_t(node)] = better(tree[2 * std::size_t(node)], tree[2 * std::size_t(node) + 1]);

    // k is start or a key at a position already passed, which no exchange moves any more.
    const Key *k = &start;
    for (int p = 0; p < n; ++p) {
        if (keys[std::size_t(p)])
            k = &keyAt(p);
        const int best = tree[1];
        if (best != kNone && best != p && beats(keyAt(best), *k)) {
            std::swap(rows[p], rows[best]);
            std::swap(keys[std::size_t(p)], keys[std::size_t(best)]);
            place(best, keys[std::size_t(best)].has_value());
            k = &keyAt(p);
        }
        place(p, false);
    }
    return rows;
}

} // namespace app
