// SPDX-License-Identifier: GPL-3.0-or-later
// The grid table file: its reader (all four versions) and its writer ("Ver2.1").
#pragma once

#include "gridtable.h"

#include <QString>

namespace platform {
class ProgramDir;
class TextWriter;
struct FileStamp;
} // namespace platform

namespace gridtable {

// Replaces the whole content of table with the file's (counts, sizes where the file has them,
// every cell) and leaves at least one record row. A book register (a file in the program
// directory's Document folder) read from "Ver1" or "Ver2" is brought to the current layout.
// Throws platform::RuntimeError when the file cannot be read or a count or size is no integer;
// the table may then be partly filled. With stamp, also stamps the file as it was read, even when the
// read then fails (platform::TextReader).
void readGridTable(GridTable &table, const QString &path, const platform::ProgramDir &programDir,
    platform::FileStamp *stamp = nullptr);

// Creates or replaces the file in version "Ver2.1"; a failed write leaves the old file whole.
// Throws platform::RuntimeError.
void writeGridTable(const GridTable &table, const QString &path);
// The same lines, into out, for its caller to commit.
void writeGridTable(const GridTable &table, platform::TextWriter &out);

} // namespace gridtable
