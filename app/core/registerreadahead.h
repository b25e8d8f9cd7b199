// SPDX-License-Identifier: GPL-3.0-or-later
// The register the first activation opens, read on a thread of its own while the windows are made.
#pragma once

#include "gridtable/gridtable.h"
#include "platform/filelock.h"
#include "platform/filestamp.h"
#include "platform/programdir.h"

#include <QString>

#include <future>
#include <memory>
#include <optional>

namespace app {

// Starts, when it is made, what the first activation does for the book setyp.ini names, when it would
// open it (a safe name, a book with its register): taking the register's lock and reading the register,
// each on a thread of its own. Nothing of it is shown: opening that book takes the lock, and the register
// when it was read without an error; any other first read gives the lock up and reads as before, so every
// error and its message comes where it came before. What was read is checked like any read beside the
// lock (BookHold::noteRead): a register written anew since is read again.
class RegisterReadAhead {
public:
    explicit RegisterReadAhead(platform::ProgramDir dir);

    // Waits for the read. The lock started ahead when it is the lock of the register at path; null
    // otherwise, and then take() gives it up.
    std::unique_ptr<platform::FileLock> takeLock(const QString &path);
    // Waits for the read. True, with table and stamp as gridtable::readGridTable gives them, when the
    // register read ahead is the file at path and was read whole; otherwise both stay as they are.
    // What was started ahead, and the lock unless takeLock() took it, is given up either way.
    bool take(const QString &path, gridtable::GridTable &table, platform::FileStamp &stamp);
    // Waits for the read and gives up what was started ahead, the lock included.
    void drop();

private:
    struct Read {
        QString path;
        gridtable::GridTable table;
        platform::FileStamp stamp;
        std::unique_ptr<platform::FileLock> lock;
        bool whole = false; // read without an error
    };

    // Waits for the read; what was started ahead is in m_ready then.
    void wait();

    // The destructor of a future from std::async waits for its thread.
    std::future<std::optional<Read>> m_read;
    std::optional<Read> m_ready;
};

} // namespace app
