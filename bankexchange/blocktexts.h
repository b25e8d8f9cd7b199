// SPDX-License-Identifier: GPL-3.0-or-later
// A document's block texts in the order of its form, found by alias through one table for the form.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>

namespace bankexchange {

// Texts by alias. Copies of one BlockTexts share its table of aliases, so the documents of a form
// find a block at the same place and a writer looks each alias up once for all of them. An alias
// new to the table gives the document a table of its own. A block holds a text once it is given one.
class BlockTexts {
public:
    BlockTexts() = default;
    // The form's blocks, none of them given a text yet.
    explicit BlockTexts(const QStringList &aliases);
    BlockTexts(std::initializer_list<std::pair<QString, QString>> texts);

    void insert(const QString &alias, const QString &text);
    // The block's text; empty when the document has no text for it.
    QString value(const QString &alias) const { return text(indexOf(alias)); }
    bool contains(const QString &alias) const { return !text(indexOf(alias)).isNull(); }

    // The block's place, valid for every BlockTexts that shares this one's table; -1 when absent.
    qsizetype indexOf(const QString &alias) const;
    // The text at a place, null when none was given; a null text at -1.
    const QString &text(qsizetype place) const;
    // Places run from 0 to placeCount() - 1.
    qsizetype placeCount() const { return m_texts.size(); }
    bool sharesAliasesWith(const BlockTexts &other) const { return m_aliases == other.m_aliases; }

    // The blocks given a text, in the order of the table.
    class const_iterator {
    public:
        const QString &key() const { return m_texts->m_aliases->list.at(m_place); }
        const QString &value() const { return m_texts->m_texts.at(m_place); }
        const_iterator &operator++()
        {
            m_place = m_texts->given(m_place + 1);
            return *this;
        }
        bool operator==(const const_iterator &other) const = default;

    private:
        friend class BlockTexts;
        const_iterator(const BlockTexts *texts, qsizetype place) : m_texts(texts), m_place(place) { }
        const BlockTexts *m_texts;
        qsizetype m_place;
    };
    const_iterator cbegin() const { return { this, given(0) }; }
    const_iterator cend() const { return { this, placeCount() }; }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }

private:
    struct Aliases {
        QStringList list;
        QHash<QString, qsizetype> places;
    };
    // The first place from place on with a text given, or placeCount().
    qsizetype given(qsizetype place) const;

    std::shared_ptr<const Aliases> m_aliases;
    QStringList m_texts; // null where no text was given
};

} // namespace bankexchange
