// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 text files: whole-file reader and atomically replacing writer.
#include "textfile.h"

#include "cp1251.h"
#include "filewrites.h"
#include "runtimeerror.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <utility>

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

namespace {

// The parts a file is read in: large enough for few reads, small beside a large register.
constexpr qint64 kLeastPart = 4096;
constexpr qint64 kPartSize = qint64(1) << 20;

} // namespace

TextReader::TextReader(const QString &path, FileStamp *stamp) : m_path(path), m_file(path), m_stamp(stamp)
{
    if (!m_file.open(QIODevice::ReadOnly))
        throw failed(openError(path, FileAction::Read));
    if (m_stamp)
        m_reading.emplace();
    readPart();
}

TextReader::~TextReader()
{
    if (!m_reading)
        return;
    try {
        do
            m_pos = m_bytes.size();
        while (readPart());
        *m_stamp = m_readStamp;
    } catch (const RuntimeError &) {
        // failed() has stamped the file as it is on disk.
    }
}

RuntimeError TextReader::failed(const RuntimeError &error)
{
    if (m_stamp)
        *m_stamp = FileStamp::of(m_path);
    m_reading.reset();
    return error;
}

bool TextReader::readPart()
{
    if (m_fileEnded)
        return false;
    // Sized by what is left and a byte more, so that a small file is read, and closed, at once; a file
    // without a size (or one that grew) is read on until a read comes back short.
    QByteArray part(std::clamp(m_file.size() - m_file.pos() + 1, kLeastPart, kPartSize), Qt::Uninitialized);
    const qint64 read = m_file.read(part.data(), part.size());
    if (read < 0)
        throw failed(ioError(m_path, FileAction::Read));
    m_fileEnded = read < part.size();
    part.truncate(read);
    if (m_reading)
        m_reading->add(part);
    if (m_fileEnded) {
        part.squeeze();
        if (m_reading)
            m_readStamp = m_reading->stamp(m_file.fileTime(QFileDevice::FileModificationTime));
        m_file.close();
    }
    m_bytes = m_pos < m_bytes.size() ? m_bytes.sliced(m_pos) + part : part;
    m_pos = 0;
    return true;
}

// A line ends at CR LF, at a lone CR or at a lone LF; a final line end starts no new line.
QStringView TextReader::readLineView()
{
    if (atEnd())
        return QStringView();
    qsizetype end = m_pos;
    // A line, or its CR LF, that runs on into the next part is read whole.
    while (true) {
        const char *data = m_bytes.constData();
        while (end < m_bytes.size() && data[end] != '\r' && data[end] != '\n')
            ++end;
        const bool open = end == m_bytes.size() || (data[end] == '\r' && end + 1 == m_bytes.size());
        if (!open || m_fileEnded)
            break;
        end -= m_pos;
        readPart();
    }
    const qsizetype size = m_bytes.size();
    const char *data = m_bytes.constData();
    cp1251::decode(QByteArrayView(data + m_pos, end - m_pos), m_line);
    if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
        ++end;
    m_pos = end + 1;
    // The next part is read now, so that atEnd() tells whether a line follows.
    if (m_pos >= size && !m_fileEnded)
        readPart();
    // An empty line reads as empty, not as no line.
    return m_line.isNull() ? QStringView(u"") : QStringView(m_line);
}

namespace {

// The parts a written file is hashed in while it is made: large enough for few threads, small enough
// for the last part's hash to wait little at the commit.
constexpr qsizetype kWritePart = qsizetype(128) << 10;

} // namespace

TextWriter::TextWriter(const QString &path, FileStamp *stamp) : m_path(path), m_stamp(stamp)
{
    if (m_stamp)
        m_stamping.emplace();
}

void TextWriter::writeLine(QStringView line)
{
    cp1251::encode(isSingleLine(line) ? line : QStringView(singleLine(line)), m_buffer);
    m_buffer += "\r\n";
    endPart(kWritePart);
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
    endPart(kWritePart);
}

void TextWriter::endPart(qsizetype least)
{
    if (m_buffer.size() < least || m_buffer.isEmpty())
        return;
    if (m_stamping)
        m_stamping->add(m_buffer);
    m_parts.append(std::exchange(m_buffer, QByteArray()));
}

void TextWriter::commit()
{
    endPart(0);
    if (!m_stamping) {
        replaceFile();
        return;
    }
    FileStamp written = m_stamping->stamp(QDateTime());
    if (written.sameBytes(*m_stamp))
        written.modified = touchFile(m_path);
    if (!written.modified.isValid())
        written.modified = replaceFile();
    *m_stamp = std::move(written);
}

void TextWriter::commitAs(const QString &path)
{
    endPart(0);
    m_path = path;
    replaceFile();
}

// Returns the time of the file written: the new file keeps it as it takes the old one's place.
QDateTime TextWriter::replaceFile()
{
    QSaveFile file(m_path);
    // Unbuffered, so that a short write (disk full) is seen here instead of being lost in a flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw openError(m_path, FileAction::Write);
    bool written = true;
    for (const QByteArray &part : std::as_const(m_parts))
        written = written && file.write(part) == part.size();
    const QFileDevice::FileError error = file.error();
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    if (!written || !file.commit()) {
        file.cancelWriting();
        throw writeError(m_path, error);
    }
    return modified;
}

} // namespace platform
