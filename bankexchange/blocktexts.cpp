// SPDX-License-Identifier: GPL-3.0-or-later
// Block texts in form order over a table of aliases the documents of one form share.
#include "blocktexts.h"

namespace bankexchange {

BlockTexts::BlockTexts(const QStringList &aliases)
{
    auto table = std::make_shared<Aliases>();
    for (const QString &alias : aliases) {
        if (!table->places.contains(alias)) {
            table->places.insert(alias, table->list.size());
            table->list.append(alias);
        }
    }
    m_texts.resize(table->list.size());
    m_aliases = std::move(table);
}

BlockTexts::BlockTexts(std::initializer_list<std::pair<QString, QString>> texts)
{
    for (const auto &[alias, text] : texts)
        insert(alias, text);
}

void BlockTexts::insert(const QString &alias, const QString &text)
{
    // A null text would read as none given.
    static const QString empty = QStringLiteral("");
    const QString &given = text.isNull() ? empty : text;
    const qsizetype index = indexOf(alias);
    if (index >= 0) {
        m_texts[index] = given;
        return;
    }
    // A table other documents share stays as it is for them.
    auto table = m_aliases.use_count() == 1 ? std::const_pointer_cast<Aliases>(m_aliases)
                                            : std::make_shared<Aliases>(m_aliases ? *m_aliases : Aliases {});
    table->places.insert(alias, table->list.size());
    table->list.append(alias);
    m_texts.append(given);
    m_aliases = std::move(table);
}

qsizetype BlockTexts::indexOf(const QString &alias) const
{
    return m_aliases ? m_aliases->places.value(alias, -1) : -1;
}

const QString &BlockTexts::text(qsizetype place) const
{
    static const QString none;
    return place < 0 ? none : m_texts.at(place);
}

qsizetype BlockTexts::given(qsizetype place) const
{
    while (place < m_texts.size() && m_texts.at(place).isNull())
        ++place;
    return place;
}

} // namespace bankexchange
