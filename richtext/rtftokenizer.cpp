// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF tokenizer.
#include "rtftokenizer.h"

#include "platform/asciichars.h"

#include <algorithm>
#include <limits>

namespace richtext {
namespace {

using platform::ascii::isDigit;
using platform::ascii::isLetter;

// Control words are at most 32 letters; longer runs are cut so a hostile file cannot grow one.
constexpr qsizetype kMaxWord = 32;

} // namespace

// Moves one cursor, m_pos, forward over the bytes and returns one token per call; a token of kind
// End tells the caller to stop. Line ends ahead of a token are dropped, then the first byte
// decides between a brace, a run of text and a backslash that opens a control symbol or word. Each
// branch leaves the cursor just past what it took, which is where the next call starts. skipBytes
// moves the same cursor, so it has to be called before another next() reads into the binary data.
RtfToken RtfTokenizer::next()
{
    RtfToken token;
    const qsizetype size = m_data.size();
    while (m_pos < size && (m_data[m_pos] == '\r' || m_data[m_pos] == '\n'))
        ++m_pos;
    if (m_pos >= size)
        return token;
    const char c = m_data[m_pos];
    if (c == '{' || c == '}') {
        ++m_pos;
        token.kind = c == '{' ? RtfToken::GroupStart : RtfToken::GroupEnd;
        return token;
    }
    if (c != '\\') {
        token.kind = RtfToken::Text;
        while (m_pos < size) {
            const char t = m_data[m_pos];
            if (t == '{' || t == '}' || t == '\\')
                break;
            if (t != '\r' && t != '\n')
                token.text += t;
            ++m_pos;
        }
        return token;
    }
    ++m_pos;
    if (m_pos >= size)
        return token;
    const char first = m_data[m_pos];
    if (!isLetter(first)) {
        ++m_pos;
        token.kind = RtfToken::ControlSymbol;
        // A backslash before a line end is a paragraph mark.
        token.word = QByteArray(1, first == '\r' || first == '\n' ? 'n' : first);
        // For \'e0 this gives 14 * 16 + 0 = 224. If either digit is missing, the cursor stays
        // right after the quote and what follows is read as ordinary input.
        if (first == '\'') {
            const int high = m_pos < size ? platform::ascii::hexDigitValue(m_data[m_pos]) : -1;
            const int low = m_pos + 1 < size ? platform::ascii::hexDigitValue(m_data[m_pos + 1]) : -1;
            if (high >= 0 && low >= 0) {
                token.hexByte = high * 16 + low;
                m_pos += 2;
            }
        }
        return token;
    }
    token.kind = RtfToken::ControlWord;
    const qsizetype start = m_pos;
    while (m_pos < size && isLetter(m_data[m_pos]))
        ++m_pos;
    token.word = m_data.sliced(start, std::min(m_pos - start, kMaxWord)).toByteArray();
    bool negative = false;
    // The minus is taken only with a digit behind it; otherwise it stays in the input as text.
    if (m_pos + 1 < size && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < size && isDigit(m_data[m_pos])) {
        token.hasParameter = true;
        qint64 value = 0;
        while (m_pos < size && isDigit(m_data[m_pos])) {
            // Clamping at every digit, not once at the end, keeps value * 10 within qint64 however
            // long the digit run is.
            value = std::min<qint64>(value * 10 + (m_data[m_pos] - '0'), std::numeric_limits<int>::max());
            ++m_pos;
        }
        token.parameter = static_cast<int>(negative ? -value : value);
    }
    // One blank after a control word belongs to it.
    if (m_pos < size && m_data[m_pos] == ' ')
        ++m_pos;
    return token;
}

void RtfTokenizer::skipBytes(qsizetype count)
{
    // A negative count moves nothing, and a count past the end stops at the end.
    m_pos += std::clamp<qsizetype>(count, 0, m_data.size() - m_pos);
}

} // namespace richtext
