// SPDX-License-Identifier: GPL-3.0-or-later
// The run time's error: every failing operation throws it with the run time's own message.
#pragma once

#include <QString>
#include <exception>

namespace platform {

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) { }

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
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
