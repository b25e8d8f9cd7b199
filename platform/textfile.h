// SPDX-License-Identifier: GPL-3.0-or-later
// Text files in Windows-1251 with CR LF line ends, as the run time's text-file layer reads and writes them.
#pragma once

#include "fileerror.h"
#include "filestamp.h"

#include <QSaveFile>
#include <QString>

namespace platform {

// Reads a whole file at once; reading past the last line gives empty lines, as the run time does.
class TextReader {
public:
    // Throws RuntimeError ("File not found", "File access denied", "I/O error %d"). With stamp, also
    // stamps what was read, and when the file cannot be read what is on disk, before any throw.
    explicit TextReader(const QString &path, FileStamp *stamp = nullptr);

    QString readLine() { return readLineView().toString(); }
    // The same line, valid until the next read: a long file is decoded a line at a time.
    QStringView readLineView();
    bool atEnd() const { return m_pos >= m_bytes.size(); }

private:
    QByteArray m_bytes; // the whole file as it is on disk
    QString m_line; // the line read last
    qsizetype m_pos = 0;
};

// Writes lines ended by CR LF into a temporary file that replaces the target only on commit(),
// so a failed or interrupted write leaves the old file whole.
class TextWriter {
public:
    // Throws RuntimeError when the file cannot be created.
    explicit TextWriter(const QString &path);

    // One value on one line: its line breaks and other control characters become spaces, so that
    // no value can spill into the lines after it.
    void writeLine(QStringView line);
    // A text of several lines (a cell, a block's text): one line for each of its lines.
    void writeLines(QStringView text);
    // Bytes already encoded, for files in another code page.
    void writeBytes(QByteArrayView bytes);
    // Throws RuntimeError ("Disk full", "File access denied", "I/O error %d"); the old file stays.
    void commit();

private:
    QString m_path;
    QSaveFile m_file;
    QByteArray m_buffer;
};

// The value with its line breaks, tabs and other control characters turned into spaces.
QString singleLine(QStringView value);

} // namespace platform
