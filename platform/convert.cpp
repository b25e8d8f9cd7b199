// Integer conversions of the run time.
#include "convert.h"

#include "runtimeerror.h"

#include <limits>

namespace platform {
namespace {

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Parses from pos; returns false when no valid number; stops at the first non-digit.
bool parseInt(const QString &text, qsizetype &pos, int &value)
{
    const qsizetype n = text.size();
    while (pos < n && (text.at(pos) == QLatin1Char(' ') || text.at(pos) == QLatin1Char('\t')))
        ++pos;
    bool negative = false;
    if (pos < n && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-'))) {
        negative = text.at(pos) == QLatin1Char('-');
        ++pos;
    }
    int base = 10;
    if (pos < n && text.at(pos) == QLatin1Char('$')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < n && text.at(pos) == QLatin1Char('0')
               && (text.at(pos + 1) == QLatin1Char('x') || text.at(pos + 1) == QLatin1Char('X'))) {
        base = 16;
        pos += 2;
    }
    const qsizetype digitsStart = pos;
    qint64 magnitude = 0;
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    while (pos < n) {
        const int digit = digitValue(text.at(pos));
        if (digit < 0 || digit >= base)
            break;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
        ++pos;
    }
    if (pos == digitsStart)
        return false;
    value = int(negative ? -magnitude : magnitude);
    return true;
}

RuntimeError notAnInteger(const QString &text)
{
    return RuntimeError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

} // namespace

int strToInt(const QString &text)
{
    qsizetype pos = 0;
    int value = 0;
    if (!parseInt(text, pos, value) || pos != text.size())
        throw notAnInteger(text);
    return value;
}

int readIntPrefix(const QString &line)
{
    qsizetype pos = 0;
    int value = 0;
    if (!parseInt(line, pos, value))
        throw notAnInteger(line);
    return value;
}

} // namespace platform
