// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1251 text files: whole-file reader and atomically replacing writer.
#include "textfile.h"

#include "cp1251.h"
#include "runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

QString ioErrorMessage(bool writing)
{
    // The system's read fault and write fault, as the run time numbers them.
    return QStringLiteral("I/O error %1").arg(writing ? 29 : 30);
}

QString writeErrorMessage(QFileDevice::FileError error)
{
    if (error == QFileDevice::ResourceError)
        return QStringLiteral("Disk full");
    if (error == QFileDevice::PermissionsError)
        return QStringLiteral("File access denied");
    return ioErrorMessage(true);
}

QString openErrorMessage(const QString &path, bool forWriting)
{
    const QFileInfo info(path);
    if (!info.dir().exists())
        return QStringLiteral("Path not found");
    if (!forWriting && !info.exists())
        return QStringLiteral("File not found");
    if (info.isDir())
        return QStringLiteral("File access denied");
    if (forWriting ? (info.exists() && !info.isWritable()) || !QFileInfo(info.absolutePath()).isWritable()
                   : !info.isReadable())
        return QStringLiteral("File access denied");
    return ioErrorMessage(forWriting);
}

TextReader::TextReader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(openErrorMessage(path, false));
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(ioErrorMessage(false));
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

TextWriter::TextWriter(const QString &path) : m_file(path)
{
    // Unbuffered, so that a short write (disk full) is seen here instead of being lost in a flush.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw RuntimeError(openErrorMessage(path, true));
}

void TextWriter::writeLine(QStringView line)
{
    cp1251::encode(line, m_buffer);
    m_buffer += "\r\n";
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
        throw RuntimeError(writeErrorMessage(error));
    }
}

} // namespace platform
