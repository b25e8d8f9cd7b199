// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 text files: whole-file reader and atomically replacing writer.
#include "textfile.h"

#include "cp1251.h"
#include "runtimeerror.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace platform {

namespace {

// The characters of category Other_Control, without a look at the table: the two ranges it holds.
bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

} // namespace

QString singleLine(QStringView value)
{
    QString line;
    line.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A CR LF pair is one line break, so one blank.
        if (c == u'\r' && i + 1 < value.size() && value.at(i + 1) == u'\n')
            ++i;
        line += isControl(c) ? QChar(u' ') : c;
    }
    return line;
}

bool isSingleLine(QStringView value)
{
    return std::none_of(value.begin(), value.end(), isControl);
}

TextReader::TextReader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw openError(path, FileAction::Read);
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ioError(path, FileAction::Read);
}

// A line ends at CR LF, at a lone CR or at a lone LF; a final line end starts no new line.
QStringView TextReader::readLineView()
{
    if (atEnd())
        return QStringView();
    const qsizetype size = m_bytes.size();
    const char *data = m_bytes.constData();
    qsizetype end = m_pos;
    while (end < size && data[end] != '\r' && data[end] != '\n')
        ++end;
    cp1251::decode(QByteArrayView(data + m_pos, end - m_pos), m_line);
    if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
        ++end;
    m_pos = end + 1;
    // An empty line reads as empty, not as no line.
    return m_line.isNull() ? QStringView(u"") : QStringView(m_line);
}

TextWriter::TextWriter(const QString &path) : m_path(path), m_file(path)
{
    // Unbuffered, so that a short write (disk full) is seen here instead of being lost in a flush.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw openError(path, FileAction::Write);
}

void TextWriter::writeLine(QStringView line)
{
    cp1251::encode(isSingleLine(line) ? line : QStringView(singleLine(line)), m_buffer);
    m_buffer += "\r\n";
}

void TextWriter::writeLines(QStringView text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    if (!text.contains(u'\r') && !text.contains(u'\n')) {
        writeLine(text);
        return;
    }
    for (const QStringView line : text.split(lineBreak))
        writeLine(line);
}

void TextWriter::writeBytes(const QByteArray &bytes)
{
    if (m_buffer.isEmpty())
        m_buffer = bytes;
    else
        m_buffer += bytes;
}

void TextWriter::commit()
{
    const bool written = m_file.write(m_buffer) == m_buffer.size();
    const QFileDevice::FileError error = m_file.error();
    if (!written || !m_file.commit()) {
        m_file.cancelWriting();
        throw writeError(m_path, error);
    }
}

} // namespace platform
