// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 text files: whole-file reader and atomically replacing writer.
#include "textfile.h"

#include "cp1251.h"
#include "runtimeerror.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace platform {

QString singleLine(QStringView value)
{
    QString line;
    line.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A CR LF pair is one line break, so one blank.
        if (c == u'\r' && i + 1 < value.size() && value.at(i + 1) == u'\n')
            ++i;
        line += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    }
    return line;
}

namespace {

// The whole file in a buffer of its size: readAll() rounds its buffer up to a power of two, and a
// large register's buffer is held for as long as it is read.
QByteArray readWhole(QFile &file)
{
    QByteArray bytes(file.size(), Qt::Uninitialized);
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read < 0)
        return {};
    bytes.truncate(read);
    // Whatever the size did not tell (a file that grew since, or one without a size) follows.
    bytes += file.readAll();
    return bytes;
}

} // namespace

TextReader::TextReader(const QString &path, FileStamp *stamp)
{
    QFile file(path);
    const auto fail = [&](const RuntimeError &error) {
        if (stamp)
            *stamp = FileStamp::of(path);
        return error;
    };
    if (!file.open(QIODevice::ReadOnly))
        throw fail(openError(path, FileAction::Read));
    m_bytes = readWhole(file);
    if (file.error() != QFileDevice::NoError)
        throw fail(ioError(path, FileAction::Read));
    if (stamp)
        *stamp = FileStamp::ofRead(file, m_bytes);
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
    const bool clean = std::none_of(
        line.begin(), line.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    cp1251::encode(clean ? line : QStringView(singleLine(line)), m_buffer);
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

void TextWriter::writeBytes(QByteArrayView bytes)
{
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
