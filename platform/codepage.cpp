// SPDX-License-Identifier: GPL-3.0-or-later
// Text in a Windows code page named by its number.
#include "codepage.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

// Decodes with Qt's decoder when it knows the "windows-N" name, and otherwise, on Windows, with
// the system's conversion. Both ways carry state between calls, so one decoder should serve one
// stream, fed in order.
CodePageDecoder::CodePageDecoder(int page)
    : m_page(page), m_qt(QByteArray("windows-" + QByteArray::number(page)).constData())
{
}

#ifdef Q_OS_WIN
// Pages 0 to 3 are the system's current ones, not code pages of a file.
bool CodePageDecoder::isValid() const
{
    return m_qt.isValid() || (m_page > CP_THREAD_ACP && IsValidCodePage(static_cast<UINT>(m_page)));
}

QString CodePageDecoder::decode(QByteArrayView bytes)
{
    if (m_qt.isValid())
        return m_qt.decode(bytes);
    const UINT page = static_cast<UINT>(m_page);
    QByteArray input = m_pending + bytes;
    qsizetype complete = 0;
    // Steps over whole characters. A lead byte at the very end carries the count one past the
    // size; taking 2 back leaves that byte for m_pending: "A" and a lead byte give 3, then 1.
    while (complete < input.size())
        complete += IsDBCSLeadByteEx(page, static_cast<BYTE>(input.at(complete))) ? 2 : 1;
    if (complete > input.size())
        complete -= 2;
    m_pending = input.sliced(complete);
    input.truncate(complete);
    if (input.isEmpty())
        return {};
    const int size = static_cast<int>(input.size());
    // The first call only measures the length in UTF-16 units; the second fills the text.
    QString text(MultiByteToWideChar(page, 0, input.constData(), size, nullptr, 0), Qt::Uninitialized);
    MultiByteToWideChar(page, 0, input.constData(), size, reinterpret_cast<wchar_t *>(text.data()),
        static_cast<int>(text.size()));
    return text;
}
#else
bool CodePageDecoder::isValid() const
{
    return m_qt.isValid();
}

QString CodePageDecoder::decode(QByteArrayView bytes)
{
    return m_qt.decode(bytes);
}
#endif

} // namespace platform
