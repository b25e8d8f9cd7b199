// SPDX-License-Identifier: GPL-3.0-or-later
// Text in a Windows code page named by its number, such as an RTF file's \ansicpg.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace platform {

// Qt's decoder of the code page; on Windows, where Qt has none for most code pages, the system's.
// Like Qt's, it keeps an unfinished character of a double-byte code page for the next call.
class CodePageDecoder {
public:
    explicit CodePageDecoder(int page);

    bool isValid() const;
    QString decode(QByteArrayView bytes);

private:
    int m_page;
    QStringDecoder m_qt;
#ifdef Q_OS_WIN
    QByteArray m_pending;
#endif
};

} // namespace platform
