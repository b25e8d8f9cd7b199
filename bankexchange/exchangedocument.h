// SPDX-License-Identifier: GPL-3.0-or-later
// One payment order as the exchange with bank programs sees it: its blocks' texts and its date.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <utility>

namespace bankexchange {

// The blocks a payment order section fills: the distinct aliases of its key table, in its order.
inline constexpr int kFieldCount = 31;
// The place of alias among them, or -1 for a block the exchange does not carry.
int fieldOf(QStringView alias);
const QString &fieldAlias(int field);

// A document's block texts by alias. All texts lie in one string and each field is a place in it,
// so a document costs one allocation. Blocks the exchange does not carry are not kept.
class DocumentFields {
public:
    DocumentFields() = default;
    DocumentFields(std::initializer_list<std::pair<QString, QString>> fields);

    // The block's text; empty when the document does not have it.
    QString value(QStringView alias) const { return view(alias).toString(); }
    QStringView view(QStringView alias) const;
    QStringView view(int field) const;
    bool contains(QStringView alias) const;
    bool contains(int field) const { return m_places[field].size >= 0; }
    // Sets the block's text, in place of any the document had.
    void insert(QStringView alias, QStringView text);
    void insert(int field, QStringView text);
    // Room for that many characters of texts, so that inserting them allocates once.
    void reserve(qsizetype characters) { m_text.reserve(characters); }

    // The blocks the document has, in the order of the key table.
    class const_iterator {
    public:
        const QString &key() const { return fieldAlias(m_field); }
        QString value() const { return m_fields->view(m_field).toString(); }
        const_iterator &operator++();
        bool operator==(const const_iterator &other) const = default;

    private:
        friend class DocumentFields;
        const_iterator(const DocumentFields *fields, int field);
        const DocumentFields *m_fields;
        int m_field;
    };
    const_iterator cbegin() const { return { this, 0 }; }
    const_iterator cend() const { return { this, kFieldCount }; }

private:
    struct Place {
        int from = 0;
        int size = -1; // -1 for a block the document does not have
    };

    QString m_text;
    std::array<Place, kFieldCount> m_places {};
};

struct ExchangeDocument {
    DocumentFields fields; // block texts by alias ("<Nomer>", "<Сумма1>", …)
    QDate date; // the document's date, kept apart since the register writes it by locale
};

enum class Encoding { Windows, Dos };

} // namespace bankexchange
