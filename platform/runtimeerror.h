// The run time's error: every failing operation throws it with the run time's own message.
#pragma once

#include <QString>
#include <exception>

namespace platform {

class RuntimeError : public std::exception
{
public:
    explicit RuntimeError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace platform
