// SPDX-License-Identifier: GPL-3.0-or-later
// The run time's error: every failing operation throws it with the run time's own message.
#pragma once

#include <QString>
#include <exception>

namespace platform {

class RuntimeError : public std::exception {
public:
    // details: further lines for the user below the message, such as the file an error concerns.
    explicit RuntimeError(QString message, QString details = {})
        : m_message(std::move(message)), m_details(std::move(details)), m_utf8(text().toUtf8())
    {
    }

    // The run time's own text ("File not found").
    const QString &message() const noexcept { return m_message; }
    // What the user is shown: the message, then its details on lines of their own.
    QString text() const { return m_details.isEmpty() ? m_message : m_message + u'\n' + m_details; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QString m_details;
    QByteArray m_utf8;
};

// The error of an index outside a list: "List index out of bounds (%d)".
[[noreturn]] inline void throwListIndexError(qsizetype index)
{
    throw RuntimeError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// Throws the list index error unless 0 <= index < count.
inline void checkListIndex(qsizetype index, qsizetype count)
{
    if (index < 0 || index >= count)
        throwListIndexError(index);
}

} // namespace platform
