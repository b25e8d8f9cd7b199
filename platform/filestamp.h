// SPDX-License-Identifier: GPL-3.0-or-later
// What a file was on disk when it was read or written: whether it was there, its size, its time and a hash of
// its bytes.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <future>
#include <memory>

class QCryptographicHash;

namespace platform {

// Fewer bytes than this are hashed where they are needed: a thread of their own would cost more.
constexpr qint64 kHashedInPlace = qint64(64) << 10;

struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    // Empty for a file that is not there or cannot be read. A stamp of bytes read or written is hashed on
    // a thread of its own, beside the work that follows, and waited for when it is compared.
    std::shared_future<QByteArray> hash;

    // Reads the file to stamp what it is now. A file that cannot be read is known by its size and
    // time alone.
    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &other) const;
    // Whether the file at path is still the one stamped. Its size and time are looked at first; its
    // bytes are read and hashed only when they agree, since another program may write a file anew
    // within one tick of the clock that times it, or give it back its old time.
    bool isOnDisk(const QString &path) const;
    // Whether both stamp the same bytes of a file that is there: the sizes first, then the hashes.
    bool sameBytes(const FileStamp &other) const;
};

// The stamp of a file read or written part after part, through one opening, to its end: it describes the
// bytes read or written, whatever happened to the file on disk since. The parts are hashed in order on
// threads of their own, beside the work on them.
class BytesStamp {
public:
    BytesStamp();
    void add(const QByteArray &part);
    // The stamp of the parts added, with the file's time.
    FileStamp stamp(const QDateTime &modified) const;

private:
    qint64 m_size = 0;
    std::shared_ptr<QCryptographicHash> m_hash;
    std::shared_future<void> m_hashed; // the last part added
};

} // namespace platform
