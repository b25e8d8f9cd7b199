// SPDX-License-Identifier: GPL-3.0-or-later
// Mutations of fuzz inputs.
#include "mutator.h"

#include <algorithm>

namespace fuzz {
namespace {

// Counts that readers must refuse or survive: zero, one, negative, the edges of 32 bits, the
// powers that tiny files once turned into huge tables, and numbers no integer holds.
const char *const kNumbers[] = { "0", "1", "2", "-1", "-5", "255", "4096", "65536", "16777216", "2147483647",
    "2147483648", "-2147483648", "4294967296", "99999999999999999999", "1e9", "0x10", " 7", "+3" };

// Line ends and markers that every text format of the program has.
const char *const kCommonTokens[] = { "\r\n", "\n", "\r", "{@#!}\r\n", "{@#$}\r\n", "\r\n\r\n", "Ver1\r\n",
    "Ver2\r\n", "Ver2.1\r\n", "\x00", "\xff", "\xd0\xb0" };

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Mutator::Mutator(QList<QByteArray> seeds, QList<QByteArray> tokens, quint64 randomSeed)
    : m_seeds(std::move(seeds)), m_tokens(std::move(tokens)), m_random(randomSeed)
{
    for (const char *token : kCommonTokens)
        m_tokens.append(
            QByteArray(token, qsizetype(std::max<size_t>(1, std::char_traits<char>::length(token)))));
    if (m_seeds.isEmpty())
        m_seeds.append(QByteArray());
}

qsizetype Mutator::below(qsizetype bound)
{
    return bound <= 0 ? 0 : qsizetype(m_random() % quint64(bound));
}

QByteArray Mutator::next(qsizetype maxSize)
{
    QByteArray input = m_seeds.at(below(m_seeds.size()));
    const qsizetype rounds = 1 + below(8);
    for (qsizetype k = 0; k < rounds; ++k)
        mutateOnce(input);
    input.truncate(maxSize);
    return input;
}

QByteArray Mutator::nextLarge(qsizetype maxSize)
{
    QByteArray input = next(maxSize);
    if (input.isEmpty())
        input = "\r\n";
    // 1, 2, 4 ... MB up to maxSize, each as likely: most large inputs stay quick to read.
    qsizetype target = qsizetype(1) << 20;
    for (qsizetype k = below(8); k > 0 && target * 2 <= maxSize; --k)
        target *= 2;
    target = std::min(target, maxSize);
    // Either the whole input repeated, or one of its parts repeated where it stands; made in one
    // pass, so that even 64 MB take no time of the input before it.
    const qsizetype at = below(2) == 0 ? 0 : below(input.size());
    const qsizetype length = at == 0 ? input.size() : 1 + below(std::min<qsizetype>(input.size() - at, 4096));
    const QByteArray piece = input.mid(at, length);
    QByteArray large;
    large.reserve(target);
    large += input.left(at);
    large += piece.repeated(std::max<qsizetype>(1, (target - input.size()) / piece.size() + 1));
    large += input.mid(at);
    large.truncate(target);
    return large;
}

void Mutator::mutateOnce(QByteArray &input)
{
    const qsizetype at = below(input.size() + 1);
    switch (below(9)) {
    case 0: // a bit flip
        if (!input.isEmpty())
            input[below(input.size())] ^= char(1 << below(8));
        break;
    case 1: // one byte set to anything
        if (!input.isEmpty())
            input[below(input.size())] = char(m_random());
        break;
    case 2: { // random bytes inserted
        QByteArray bytes(1 + below(16), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(m_random());
        input.insert(at, bytes);
        break;
    }
    case 3: // a range deleted
        input.remove(at, 1 + below(std::max<qsizetype>(1, input.size() / 8)));
        break;
    case 4: // truncation
        input.truncate(at);
        break;
    case 5:
        replaceNumber(input);
        break;
    case 6: { // a piece of another seed, inserted or put in place of the tail
        const QByteArray &other = m_seeds.at(below(m_seeds.size()));
        const qsizetype from = below(other.size());
        const QByteArray piece = other.mid(from, 1 + below(other.size() - from));
        if (below(2) == 0)
            input.insert(at, piece);
        else
            input = input.left(at) + piece;
        break;
    }
    case 7: { // a range repeated
        const QByteArray piece = input.mid(at, 1 + below(64));
        for (qsizetype k = below(4); k >= 0; --k)
            input.insert(at, piece);
        break;
    }
    default: // a token of the format
        input.insert(at, m_tokens.at(below(m_tokens.size())));
        break;
    }
}

// Replaces the digits of a number found at a random place (or the first line) with a count from
// the list, the usual way a damaged header turns into an absurd table.
void Mutator::replaceNumber(QByteArray &input)
{
    qsizetype start = below(input.size() + 1);
    while (start < input.size() && !isDigit(input.at(start)))
        ++start;
    if (start >= input.size())
        start = 0;
    qsizetype end = start;
    while (end < input.size() && isDigit(input.at(end)))
        ++end;
    while (start > 0 && isDigit(input.at(start - 1)))
        --start;
    input.replace(start, end - start, kNumbers[below(std::size(kNumbers))]);
}

QList<QByteArray> readDictionary(const QByteArray &content)
{
    QList<QByteArray> tokens;
    for (const QByteArray &rawLine : content.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        const qsizetype open = line.indexOf('"');
        const qsizetype close = line.lastIndexOf('"');
        if (line.startsWith('#') || open < 0 || close <= open)
            continue;
        QByteArray token;
        for (qsizetype k = open + 1; k < close; ++k) {
            if (line.at(k) != '\\' || k + 1 >= close) {
                token += line.at(k);
            } else if (line.at(k + 1) == 'x' && k + 3 < close) {
                token += char(line.mid(k + 2, 2).toInt(nullptr, 16));
                k += 3;
            } else {
                token += line.at(++k);
            }
        }
        if (!token.isEmpty())
            tokens.append(token);
    }
    return tokens;
}

} // namespace fuzz
