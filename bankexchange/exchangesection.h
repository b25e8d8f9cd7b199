// SPDX-License-Identifier: GPL-3.0-or-later
// The values of one payment order section by key, and the document they make.
#pragma once

#include "exchangedocument.h"
#include "exchangereader.h"

#include <QList>
#include <QString>

#include <optional>

namespace bankexchange {

class SectionValues {
public:
    SectionValues();

    // Starts a section at line.
    void start(qsizetype line);
    // The place of a payment order's key, or -1 for a key no payment order carries.
    static int keyOf(QStringView name);
    // The value of the key at that place.
    void set(int key, QStringView value, qsizetype line);
    qsizetype line() const { return m_line; }

    // The document, or nothing with refusal set to the value that cannot be read. Values longer
    // than their field are cut and noted in cut.
    std::optional<ExchangeDocument> document(LineNote &refusal, QList<LineNote> &cut) const;

private:
    struct Value {
        qsizetype from = 0;
        qsizetype size = 0;
        qsizetype line = 0;
    };
    const Value &value(int key) const { return m_values.at(key); }
    QStringView text(int key) const
    {
        const Value &v = m_values.at(key);
        return QStringView(m_text).sliced(v.from, v.size);
    }

    QString m_text; // the section's values one after another, so that a section allocates nothing
    QList<Value> m_values; // by the key's place in the key table
    QList<int> m_set; // the keys this section gave, to clear them for the next one
    qsizetype m_line = 0;
};

} // namespace bankexchange
