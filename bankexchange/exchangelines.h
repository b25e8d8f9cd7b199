// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of an exchange file, read from a device a piece at a time and decoded in the file's code page.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace bankexchange {

// CR LF, CR and LF all end a line. The code page is chosen from the file's first piece: UTF-8 with
// a byte order mark or when its bytes are UTF-8, code page 866 when the header says "Кодировка=DOS",
// else Windows-1251.
class ExchangeLines {
public:
    explicit ExchangeLines(QIODevice &device);

    // The next line without its end, decoded into line; false after the last one. Throws
    // platform::RuntimeError with the run time's message when the device fails.
    bool next(QString &line);
    // The 1-based number of the line read last.
    qsizetype lineNumber() const { return m_lineNumber; }
    qint64 bytesRead() const { return m_consumed + m_pos; }
    qint64 size() const { return m_size; }

private:
    enum class Codec { Windows, Dos, Utf8 };

    // Reads another piece onto the unread bytes; false at the end of the device.
    bool fill();
    void chooseCodec();

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0; // the first unread byte of the buffer
    qint64 m_consumed = 0; // bytes dropped from the buffer's front
    qint64 m_size = 0;
    qsizetype m_lineNumber = 0;
    bool m_atEnd = false;
    bool m_skipLineFeed = false; // the last line ended with CR at the buffer's end
    Codec m_codec = Codec::Windows;
};

} // namespace bankexchange
