// SPDX-License-Identifier: GPL-3.0-or-later
// What a file was on disk when it was read: whether it was there, its size, its time and a hash of its bytes.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <future>

class QFileDevice;

namespace platform {

struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    // Empty for a file that is not there or cannot be read. A stamp of bytes read is hashed on a thread
    // of its own, beside the work that follows the read, and waited for when it is compared.
    std::shared_future<QByteArray> hash;

    // Reads the file to stamp what it is now. A file that cannot be read is known by its size and
    // time alone.
    static FileStamp of(const QString &path);
    // The stamp of bytes just read whole from file, still open: it describes those bytes, whatever
    // happened to the file on disk since.
    static FileStamp ofRead(const QFileDevice &file, const QByteArray &bytes);
    bool operator==(const FileStamp &other) const;
};

} // namespace platform
