// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed set of short texts and their places, found from a few of their characters without a hash of the
// whole.
#pragma once

#include <QList>
#include <QStringView>

#include <array>

namespace bankexchange {

// The characters of the texts must outlive the index (those of static tables do). A lookup reads the length
// and three characters, then compares one candidate or, rarely, a few.
class TextIndex {
public:
    explicit TextIndex(QList<QStringView> texts);

    // The place of text in the list given, or -1.
    int of(QStringView text) const;

private:
    static constexpr int kSlots = 256; // well over twice the texts of any table, so probes stay short

    static unsigned slotOf(QStringView text);

    QList<QStringView> m_texts;
    std::array<short, kSlots> m_slots; // place + 1, 0 for a free slot
};

} // namespace bankexchange
