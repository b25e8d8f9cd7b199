// SPDX-License-Identifier: GPL-3.0-or-later
// Open addressing over a small table, keyed by a text's length and three of its characters.
#include "textindex.h"

namespace bankexchange {

TextIndex::TextIndex(QList<QStringView> texts) : m_texts(std::move(texts))
{
    Q_ASSERT(m_texts.size() < kSlots / 2);
    m_slots.fill(0);
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        unsigned slot = slotOf(m_texts.at(i));
        while (m_slots[slot] != 0)
            slot = (slot + 1) % kSlots;
        m_slots[slot] = short(i + 1);
    }
}

unsigned TextIndex::slotOf(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const qsizetype n = text.size();
    const unsigned h = unsigned(n) * 31u + text[0].unicode() * 7u + text[n / 2].unicode() * 5u
        + text[n - 1].unicode() * 3u;
    return (h ^ (h >> 8)) % kSlots;
}

int TextIndex::of(QStringView text) const
{
    for (unsigned slot = slotOf(text); m_slots[slot] != 0; slot = (slot + 1) % kSlots) {
        const int i = m_slots[slot] - 1;
        if (m_texts.at(i) == text)
            return i;
    }
    return -1;
}

} // namespace bankexchange
