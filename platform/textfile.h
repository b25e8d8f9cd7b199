// SPDX-License-Identifier: GPL-3.0-or-later
// Text files in Windows-1251 with CR LF line ends, as the run time's text-file layer reads and writes them.
#pragma once

#include "fileerror.h"
#include "filestamp.h"

#include <QByteArrayList>
#include <QFile>
#include <QString>

#include <optional>

namespace platform {

// Reads a file a part at a time, so that a large file is never held whole beside what is made of it;
// reading past the last line gives empty lines, as the run time does.
class TextReader {
public:
    // Throws RuntimeError ("File not found", "File access denied", "I/O error %d"). The file stays
    // open until its end is read: a file under a mebibyte is read whole here. With stamp, the reader
    // also stamps the bytes it reads, when it is destroyed: it reads the rest of the file first if
    // it has not reached its end. A file that cannot be opened or read is stamped as FileStamp::of
    // finds it.
    explicit TextReader(const QString &path, FileStamp *stamp = nullptr);
    ~TextReader();
    TextReader(const TextReader &) = delete;
    TextReader &operator=(const TextReader &) = delete;

    QString readLine() { return readLineView().toString(); }
    // The same line, valid until the next read: a long file is decoded a line at a time. Throws
    // RuntimeError ("I/O error %d") when the next part of the file cannot be read.
    QStringView readLineView();
    bool atEnd() const { return m_pos >= m_bytes.size() && m_fileEnded; }

private:
    // Keeps the bytes from m_pos on and appends the next part of the file. Returns false at its end.
    bool readPart();
    RuntimeError failed(const RuntimeError &error);

    QString m_path;
    QFile m_file;
    FileStamp *m_stamp;
    std::optional<BytesStamp> m_reading; // while there is a stamp to make
    FileStamp m_readStamp; // made at the end of the file, which is closed then
    QByteArray m_bytes; // the part of the file being read, as it is on disk
    QString m_line; // the line read last
    qsizetype m_pos = 0;
    bool m_fileEnded = false;
};

// Makes lines ended by CR LF and, on commit(), writes them into a temporary file that then replaces
// the target, so a failed or interrupted write leaves the old file whole.
class TextWriter {
public:
    // With stamp, which tells what the file on disk is by the commit, the writer stamps what it
    // writes there, hashing its bytes part after part as they are made (BytesStamp).
    explicit TextWriter(const QString &path, FileStamp *stamp = nullptr);
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;

    // One value on one line: its line breaks and other control characters become spaces, so that
    // no value can spill into the lines after it.
    void writeLine(QStringView line);
    // A text of several lines (a cell, a block's text): one line for each of its lines.
    void writeLines(QStringView text);
    // Bytes already encoded, for files in another code page; the first are written without a copy.
    void writeBytes(const QByteArray &bytes);
    // Throws RuntimeError ("Path not found", "Disk full", "File access denied", "I/O error %d"); the
    // old file stays, and so does the stamp. A file that holds the bytes already only takes the time
    // of the write, and the stamp then says so.
    void commit();
    // Writes the bytes into the file at path instead, without a stamp; the file the writer was made
    // for stays as it is.
    void commitAs(const QString &path);

private:
    // Hands the bytes made since the last part on, once they fill a part (or at the end).
    void endPart(qsizetype least);
    QDateTime replaceFile();

    QString m_path;
    FileStamp *m_stamp;
    std::optional<BytesStamp> m_stamping; // while there is a stamp to make
    QByteArrayList m_parts; // the bytes made, part after part
    QByteArray m_buffer; // the part being made
};

// The value with its line breaks, tabs and other control characters turned into spaces.
QString singleLine(QStringView value);
// Whether the value has none of them, so that it is its own singleLine.
bool isSingleLine(QStringView value);

} // namespace platform
