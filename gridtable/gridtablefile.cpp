// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing grid table files.
#include "gridtablefile.h"

#include "layoutconverter.h"

#include "platform/convert.h"
#include "platform/programdir.h"
#include "platform/runtimeerror.h"
#include "platform/textfile.h"

#include <QFileInfo>

#include <algorithm>
#include <new>

namespace gridtable {
namespace {

using platform::strToInt;
using platform::TextReader;

const QString kVersion1 = QStringLiteral("Ver1");
const QString kVersion2 = QStringLiteral("Ver2");
const QString kVersion21 = QStringLiteral("Ver2.1");
const QString kCellBegin = QStringLiteral("{@#!}");
const QString kCellEnd = QStringLiteral("{@#$}");
const QString kLineBreak = QStringLiteral("\r\n");
constexpr qint64 kBytesAroundACell = 16;
constexpr qint64 kMaxCells = qint64(1) << 24;
// A grid shows its columns side by side under their headers, and no table of the program has more
// than a hundred; thousands of columns are a damaged count, whatever the file's size.
constexpr int kMaxColumns = 4096;
// No screen or page shows a row or column larger than this, so a size read beyond it is held at it:
// the sums of a whole register's sizes then stay well inside an int.
constexpr int kMaxCellSize = 4096;

enum class Version { Ver1, Ver2, Ver21, Bare };

Version versionOf(const QString &firstLine)
{
    if (firstLine == kVersion1)
        return Version::Ver1;
    if (firstLine == kVersion2)
        return Version::Ver2;
    if (firstLine == kVersion21)
        return Version::Ver21;
    return Version::Bare;
}

// Reads a cell's lines after its "{@#!}" line up to "{@#$}", dropping empty lines, and stores the
// text. Returns false when the file ends first. text is the cell's scratch space, kept from cell to
// cell.
bool readCell(TextReader &in, GridTable &table, int column, int row, QString &text)
{
    text.resize(0);
    bool complete = false;
    while (!in.atEnd()) {
        const QStringView line = in.readLineView();
        if (line == kCellEnd) {
            complete = true;
            break;
        }
        if (line.isEmpty())
            continue;
        if (!text.isEmpty())
            text += kLineBreak;
        text += line;
    }
    table.setCell(column, row, text);
    return complete;
}

int readSize(TextReader &in)
{
    return std::clamp(strToInt(in.readLine()), -kMaxCellSize, kMaxCellSize);
}

platform::RuntimeError endOfFile()
{
    return platform::RuntimeError(QStringLiteral("Read beyond end of file"));
}

// A file that ends before every cell its counts promise has been read was cut short: written back,
// the cells it lost would be empty, so it fails to read like any other damaged file; so does a file
// that ends inside a cell, before its "{@#$}".
void readCells(TextReader &in, GridTable &table, bool sizesBeforeEachCell)
{
    QString text;
    for (int c = 0; c < table.columnCount(); ++c) {
        for (int r = 0; r < table.rowCount(); ++r) {
            if (in.atEnd())
                throw endOfFile();
            if (sizesBeforeEachCell) {
                table.setRowHeight(r, readSize(in));
                table.setColumnWidth(c, readSize(in));
            }
            if (in.readLineView() != kCellBegin)
                continue;
            if (!readCell(in, table, c, r, text))
                throw endOfFile();
        }
    }
}

platform::RuntimeError outOfMemory()
{
    return platform::RuntimeError(QStringLiteral("Out of memory"));
}

// A damaged count must end the action like any other read error, not the program, and must not
// make a tiny file into a huge table. Every cell takes at least one line and every line at least
// one byte, so counts that ask for more lines than the file has bytes are refused before anything
// is allocated; no real file holds more than kMaxCells either, and the system may promise such
// memory only to fail when it is touched.
void checkCounts(int rows, int columns, Version version, qint64 fileSize)
{
    if (rows < 0 || columns < 0)
        throw platform::RuntimeError(QStringLiteral("Range check error"));
    const qint64 cells = qint64(std::max(rows, 1)) * std::max(columns, 1);
    const qint64 sizeLines = version == Version::Ver1 ? 2 * cells
        : version == Version::Bare                    ? 0
                                                      : qint64(rows) + columns;
    if (columns > kMaxColumns || cells > kMaxCells || cells + sizeLines > fileSize + 1)
        throw outOfMemory();
}

// Text after the last cell means the counts do not match the content: the documents there would
// be dropped without a word.
void checkNothingLeft(TextReader &in)
{
    while (!in.atEnd()) {
        if (!in.readLineView().isEmpty())
            throw platform::RuntimeError(QStringLiteral("Invalid stream format"));
    }
}

} // namespace

void readGridTable(
    GridTable &table, const QString &path, const platform::ProgramDir &programDir, platform::FileStamp *stamp)
{
    TextReader in(path, stamp);
    const QString firstLine = in.readLine();
    const Version version = versionOf(firstLine);
    const int fileRows = strToInt(version == Version::Bare ? firstLine : in.readLine());
    const int fileColumns = strToInt(in.readLine());
    const qint64 fileSize = QFileInfo(path).size();
    checkCounts(fileRows, fileColumns, version, fileSize);
    const int rows = std::max(fileRows, 1);
    const int columns = std::max(fileColumns, 1);
    try {
        table.reset(columns, rows);
    } catch (const std::bad_alloc &) {
        throw outOfMemory();
    }
    // Each cell takes 16 bytes of markers and line ends beside its text, one byte a character.
    const qint64 cells = qint64(table.rowCount()) * table.columnCount();
    table.reserve(std::max<qint64>(fileSize - kBytesAroundACell * cells, 0));
    if (version == Version::Ver2 || version == Version::Ver21) {
        for (int r = 0; r < table.rowCount(); ++r)
            table.setRowHeight(r, readSize(in));
        for (int c = 0; c < table.columnCount(); ++c)
            table.setColumnWidth(c, readSize(in));
    }
    readCells(in, table, version == Version::Ver1);
    checkNothingLeft(in);
    table.squeeze();

    if (table.rowCount() <= 1)
        table.setRowCount(2);
    const bool oldVersion = version == Version::Ver1 || version == Version::Ver2;
    if (oldVersion && programDir.contains(QStringLiteral("Document"), path))
        convertOldLayout(table);
}

void writeGridTable(const GridTable &table, const QString &path)
{
    platform::TextWriter out(path);
    writeGridTable(table, out);
    out.commit();
}

void writeGridTable(const GridTable &table, platform::TextWriter &out)
{
    out.writeLine(kVersion21);
    out.writeLine(QString::number(table.rowCount()));
    out.writeLine(QString::number(table.columnCount()));
    for (int r = 0; r < table.rowCount(); ++r)
        out.writeLine(QString::number(table.rowHeight(r)));
    for (int c = 0; c < table.columnCount(); ++c)
        out.writeLine(QString::number(table.columnWidth(c)));
    for (int c = 0; c < table.columnCount(); ++c) {
        for (int r = 0; r < table.rowCount(); ++r) {
            out.writeLine(kCellBegin);
            out.writeLines(table.cell(c, r));
            out.writeLine(kCellEnd);
        }
    }
}

} // namespace gridtable
