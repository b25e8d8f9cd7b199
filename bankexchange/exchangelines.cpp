// SPDX-License-Identifier: GPL-3.0-or-later
// Piecewise line reading of exchange files: the code page guess, line ends of every kind.
#include "exchangelines.h"

#include "platform/cp1251.h"
#include "platform/cp866.h"
#include "platform/fileerror.h"
#include "platform/runtimeerror.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace bankexchange {

namespace {

// Reads a device in pieces and hands out its lines decoded, without holding a large file whole.
// The constructor loads the first piece and settles the codec from it once, then next() cuts a
// line at a time from the buffer and calls fill() when no line end is left in it.
constexpr qint64 kPiece = 1 << 20;

bool hasWideBytes(QByteArrayView bytes)
{
    return std::any_of(
        bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder reports errors only after it has run, so the conversion is needed although its
    // text is not used.
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

} // namespace

ExchangeLines::ExchangeLines(QIODevice &device) : m_device(device), m_size(device.size())
{
    fill();
    chooseCodec();
}

bool ExchangeLines::fill()
{
    if (m_atEnd)
        return false;
    // Dropping the consumed bytes moves the rest to the front, so offsets and views taken before a
    // fill no longer hold.
    m_buffer.remove(0, m_pos);
    m_consumed += m_pos;
    m_pos = 0;
    const qsizetype had = m_buffer.size();
    m_buffer.resize(had + kPiece);
    const qint64 got = m_device.read(m_buffer.data() + had, kPiece);
    if (got < 0)
        throw platform::RuntimeError(platform::ioErrorMessage(false));
    m_buffer.resize(had + got);
    // A short read is not the end; only a read of zero bytes is.
    m_atEnd = got == 0;
    return got > 0;
}

void ExchangeLines::chooseCodec()
{
    if (m_buffer.startsWith("\xEF\xBB\xBF")) {
        m_codec = Codec::Utf8;
        m_pos = 3;
        return;
    }
    // The first piece up to its last line end, so that no character is cut in two.
    const qsizetype lastEnd = m_buffer.lastIndexOf('\n');
    const QByteArrayView head = QByteArrayView(m_buffer).first(lastEnd < 0 ? m_buffer.size() : lastEnd);
    // Pure ASCII would pass as UTF-8 too, so wide bytes are required before the file is taken for
    // it; an ASCII head falls through to Windows.
    if (hasWideBytes(head) && isUtf8(head)) {
        m_codec = Codec::Utf8;
        return;
    }
    // The header names its code page in Cyrillic, so it is found only in the right one.
    static const QByteArray dosHeader = platform::cp866::encode(u"Кодировка=DOS");
    m_codec = head.contains(dosHeader) ? Codec::Dos : Codec::Windows;
}

bool ExchangeLines::next(QString &line)
{
    // The previous line ended in '\r' on the buffer's last byte. With "A\r" in one piece and "\nB"
    // in the next, the '\n' is dropped here, or an empty line would appear between A and B.
    if (m_skipLineFeed) {
        if (m_pos >= m_buffer.size())
            fill();
        if (m_pos < m_buffer.size() && m_buffer.at(m_pos) == '\n')
            ++m_pos;
        m_skipLineFeed = false;
    }
    qsizetype searched = m_pos;
    qsizetype end = -1;
    for (;;) {
        const char *data = m_buffer.constData();
        const char *found = std::find_if(
            data + searched, data + m_buffer.size(), [](char c) { return c == '\r' || c == '\n'; });
        if (found != data + m_buffer.size()) {
            end = found - data;
            break;
        }
        // Kept relative to m_pos, since fill() resets it. With m_pos 10 and 100 bytes buffered, 90
        // are scanned and the search resumes at 90.
        const qsizetype scanned = m_buffer.size() - m_pos;
        if (!fill())
            break;
        searched = m_pos + scanned;
    }
    // A last line without a line end is still returned, while a file ending in '\n' yields no
    // extra empty line.
    if (end < 0 && m_pos >= m_buffer.size())
        return false;
    const qsizetype stop = end < 0 ? m_buffer.size() : end;
    const QByteArrayView bytes = QByteArrayView(m_buffer).sliced(m_pos, stop - m_pos);
    switch (m_codec) {
    case Codec::Windows:
        platform::cp1251::decode(bytes, line);
        break;
    case Codec::Dos:
        line = platform::cp866::decode(bytes);
        break;
    case Codec::Utf8:
        line = QString::fromUtf8(bytes);
        break;
    }
    m_pos = stop;
    if (end >= 0) {
        ++m_pos;
        if (m_buffer.at(end) == '\r') {
            if (m_pos < m_buffer.size()) {
                if (m_buffer.at(m_pos) == '\n')
                    ++m_pos;
            } else {
                m_skipLineFeed = true;
            }
        }
    }
    ++m_lineNumber;
    return true;
}

} // namespace bankexchange
