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
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(ioErrorMessage(false));

    m_text = cp1251::decode(bytes);
}

// A line ends at CR LF, at a lone CR or at a lone LF; a final line end starts no new line.
QStringView TextReader::readLineView()
{
    if (atEnd())
        return QStringView();
    const qsizetype size = m_text.size();
    const QChar *data = m_text.constData();
    qsizetype end = m_pos;
    while (end < size && data[end] != u'\r' && data[end] != u'\n')
        ++end;
    const QStringView line = QStringView(m_text).mid(m_pos, end - m_pos);
    if (end < size && data[end] == u'\r' && end + 1 < size && data[end + 1] == u'\n')
        ++end;
    m_pos = end + 1;
    return line;
}

TextWriter::TextWriter(const QString &path) : m_file(path)
{
    // Unbuffered, so that a short write (disk full) is seen here instead of being lost in a flush.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw RuntimeError(openErrorMessage(path, true));
}

void TextWriter::writeLine(QStringView line)
{
    m_buffer += cp1251::encode(line);
    m_buffer += "\r\n";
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
