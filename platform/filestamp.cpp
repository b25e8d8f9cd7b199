// SPDX-License-Identifier: GPL-3.0-or-later
// Stamping a file from disk or from the bytes read of it or written to it.
#include "filestamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

// A 256-bit cryptographic hash, about three times faster here than SHA-256.
constexpr QCryptographicHash::Algorithm kHash = QCryptographicHash::Blake2b_256;

std::shared_future<QByteArray> ready(QByteArray hash)
{
    std::promise<QByteArray> promise;
    promise.set_value(std::move(hash));
    return promise.get_future().share();
}

QByteArray hashOf(const std::shared_future<QByteArray> &hash)
{
    return hash.valid() ? hash.get() : QByteArray();
}

// What the file is on disk, but for its bytes.
FileStamp sizeAndTime(const QString &path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    if (!info.isFile())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    return stamp;
}

bool sameSizeAndTime(const FileStamp &one, const FileStamp &other)
{
    return one.exists == other.exists && one.size == other.size && one.modified == other.modified;
}

std::shared_future<QByteArray> hashOfFile(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(kHash);
    if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
        return ready(hash.result());
    return {};
}

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    FileStamp stamp = sizeAndTime(path);
    if (stamp.exists)
        stamp.hash = hashOfFile(path);
    return stamp;
}

bool FileStamp::operator==(const FileStamp &other) const
{
    return sameSizeAndTime(*this, other) && hashOf(hash) == hashOf(other.hash);
}

bool FileStamp::isOnDisk(const QString &path) const
{
    const FileStamp now = sizeAndTime(path);
    if (!sameSizeAndTime(*this, now))
        return false;
    return !exists || hashOf(hash) == hashOf(hashOfFile(path));
}

bool FileStamp::sameBytes(const FileStamp &other) const
{
    if (!exists || !other.exists || size != other.size)
        return false;
    const QByteArray bytes = hashOf(hash);
    return !bytes.isEmpty() && bytes == hashOf(other.hash);
}

BytesStamp::BytesStamp() : m_hash(std::make_shared<QCryptographicHash>(kHash))
{
}

// Each part shares its bytes, which nobody changes, waits for the one before it and lets its bytes go
// once hashed: the task is kept until the stamp is made. A small part, or one where no thread can be had, is
// hashed when the stamp is first compared.
void BytesStamp::add(const QByteArray &part)
{
    m_size += part.size();
    m_hashed = std::async(
        part.size() < kHashedInPlace ? std::launch::deferred : std::launch::async | std::launch::deferred,
        [hash = m_hash, before = m_hashed, bytes = part]() mutable {
            if (before.valid())
                before.wait();
            before = {};
            hash->addData(bytes);
            bytes = QByteArray();
        }).share();
}

FileStamp BytesStamp::stamp(const QDateTime &modified) const
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = m_size;
    stamp.modified = modified;
    stamp.hash = std::async(std::launch::deferred, [hash = m_hash, hashed = m_hashed] {
        if (hashed.valid())
            hashed.wait();
        return hash->result();
    }).share();
    return stamp;
}

} // namespace platform
