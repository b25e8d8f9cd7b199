// SPDX-License-Identifier: GPL-3.0-or-later
// The blocks of a payment order, found by alias, and the texts a document keeps for them.
#include "exchangedocument.h"

#include "exchangekeys.h"
#include "textindex.h"

#include <limits>

namespace bankexchange {

namespace {

// Numbers the distinct aliases of the key table and stores a document's texts under those numbers.
// An alias is turned into a field number by the shared table, and the number selects a place, an
// offset and a length, in the document's single string. Iteration walks the numbers and passes
// over fields without a place.
struct FieldTable {
    TextIndex index = TextIndex(distinctAliases());
    QList<QString> names;

    FieldTable()
    {
        for (QStringView alias : distinctAliases())
            names.append(alias.toString());
    }

    static QList<QStringView> distinctAliases()
    {
        QList<QStringView> found;
        // First appearance sets the number: "<Nomer>" is 0, "<Data>" 1, and a later row repeating
        // an alias adds nothing.
        for (const SectionKey &k : sectionKeys()) {
            if (!found.contains(k.alias))
                found.append(k.alias);
        }
        Q_ASSERT(found.size() == kFieldCount);
        return found;
    }
};

const FieldTable &fieldTable()
{
    static const FieldTable table;
    return table;
}

} // namespace

int fieldOf(QStringView alias)
{
    return fieldTable().index.of(alias);
}

const QString &fieldAlias(int field)
{
    return fieldTable().names.at(field);
}

DocumentFields::DocumentFields(std::initializer_list<std::pair<QString, QString>> fields)
{
    for (const auto &[alias, text] : fields)
        insert(alias, text);
}

QStringView DocumentFields::view(QStringView alias) const
{
    const int field = fieldOf(alias);
    return field < 0 ? QStringView() : view(field);
}

QStringView DocumentFields::view(int field) const
{
    const Place &place = m_places[field];
    // The view points into m_text, so a later insert may leave it dangling.
    return place.size < 0 ? QStringView() : QStringView(m_text).sliced(place.from, place.size);
}

bool DocumentFields::contains(QStringView alias) const
{
    const int field = fieldOf(alias);
    return field >= 0 && contains(field);
}

void DocumentFields::insert(QStringView alias, QStringView text)
{
    const int field = fieldOf(alias);
    if (field >= 0)
        insert(field, text);
}

void DocumentFields::insert(int field, QStringView text)
{
    // A document's texts are a few hundred characters; a place counts them in an int.
    Q_ASSERT(m_text.size() + text.size() <= std::numeric_limits<int>::max());
    // The offset is taken before the text is appended. Replacing "12" by "345" leaves "12345" in
    // m_text with the place {2, 3}; the old characters stay but are no longer reached. An empty
    // text gets size 0 and still counts as present.
    m_places[field] = { int(m_text.size()), int(text.size()) };
    m_text += text;
}

DocumentFields::const_iterator::const_iterator(const DocumentFields *fields, int field)
    : m_fields(fields), m_field(field)
{
    // The end iterator starts at kFieldCount, so the bound is tested before contains() indexes the
    // array.
    while (m_field < kFieldCount && !m_fields->contains(m_field))
        ++m_field;
}

DocumentFields::const_iterator &DocumentFields::const_iterator::operator++()
{
    *this = const_iterator(m_fields, m_field + 1);
    return *this;
}

} // namespace bankexchange
