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
// new to the table gives the document a table of its own.
class BlockTexts {
public:
    BlockTexts() = default;
    // Every block of the form, each empty until it is given a text.
    explicit BlockTexts(const QStringList &aliases);
    BlockTexts(std::initializer_list<std::pair<QString, QString>> texts);

    void insert(const QString &alias, const QString &text);
    // The block's text; empty when the document has no such block.
    QString value(const QString &alias) const { return text(indexOf(alias)); }
    bool contains(const QString &alias) const { return indexOf(alias) >= 0; }
    qsizetype size() const { return m_texts.size(); }

    // The block's place, valid for every BlockTexts that shares this one's table; -1 when absent.
    qsizetype indexOf(const QString &alias) const;
    // The text at a place; an empty text at -1.
    const QString &text(qsizetype index) const;
    bool sharesAliasesWith(const BlockTexts &other) const { return m_aliases == other.m_aliases; }

    class const_iterator {
    public:
        const QString &key() const { return m_texts->m_aliases->list.at(m_index); }
        const QString &value() const { return m_texts->m_texts.at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator &other) const = default;

    private:
        friend class BlockTexts;
        const_iterator(const BlockTexts *texts, qsizetype index) : m_texts(texts), m_index(index) { }
        const BlockTexts *m_texts;
        qsizetype m_index;
    };
    const_iterator cbegin() const { return { this, 0 }; }
    const_iterator cend() const { return { this, size() }; }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }

private:
    struct Aliases {
        QStringList list;
        QHash<QString, qsizetype> places;
    };
    std::shared_ptr<const Aliases> m_aliases;
    QStringList m_texts;
};

} // namespace bankexchange
