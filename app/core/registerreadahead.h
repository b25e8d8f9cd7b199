// SPDX-License-Identifier: GPL-3.0-or-later
// The register the first activation opens, read on a thread of its own while the windows are made.
#pragma once

#include "gridtable/gridtable.h"
#include "platform/filestamp.h"
#include "platform/programdir.h"

#include <QString>

#include <future>
#include <optional>

namespace app {

// Starts, when it is made, reading the book setyp.ini names and that book's register, when the first
// activation would open it: a safe name, a book with its register. Nothing of it is shown: the first
// activation's read takes the register only when it is the same file and was read without an error;
// every other read, and every error with its message, comes where it came before. What was read is
// checked like any read beside the lock (BookHold::noteRead), so a register written anew since is read
// again.
class RegisterReadAhead {
public:
    explicit RegisterReadAhead(platform::ProgramDir dir);

    // Waits for the read. True, with table and stamp as gridtable::readGridTable gives them, when the
    // register read ahead is the file at path and was read whole; otherwise both stay as they are.
    // What was read ahead is given up either way.
    bool take(const QString &path, gridtable::GridTable &table, platform::FileStamp &stamp);
    // Waits for the read and gives up what it read.
    void drop();

private:
    struct Read {
        QString path;
        gridtable::GridTable table;
        platform::FileStamp stamp;
    };

    // The destructor of a future from std::async waits for its thread.
    std::future<std::optional<Read>> m_read;
};

} // namespace app
