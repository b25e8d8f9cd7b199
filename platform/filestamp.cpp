// SPDX-License-Identifier: GPL-3.0-or-later
// Stamping a file from disk or from the bytes read of it.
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

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    if (!info.isFile())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    QFile file(path);
    QCryptographicHash hash(kHash);
    if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
        stamp.hash = ready(hash.result());
    return stamp;
}

bool FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && size == other.size && modified == other.modified
        && hashOf(hash) == hashOf(other.hash);
}

ReadStamp::ReadStamp() : m_hash(std::make_shared<QCryptographicHash>(kHash))
{
}

// Each part shares its bytes, which nobody changes, waits for the one before it and lets its bytes go
// once hashed: the task is kept until the stamp is made. Where no thread can be had, a part is hashed
// when the stamp is first compared.
void ReadStamp::add(const QByteArray &part)
{
    m_size += part.size();
    m_hashed = std::async(std::launch::async | std::launch::deferred,
        [hash = m_hash, before = m_hashed, bytes = part]() mutable {
            if (before.valid())
                before.wait();
            before = {};
            hash->addData(bytes);
            bytes = QByteArray();
        }).share();
}

FileStamp ReadStamp::stamp(const QFileDevice &file) const
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = m_size;
    stamp.modified = file.fileTime(QFileDevice::FileModificationTime);
    stamp.hash = std::async(std::launch::deferred, [hash = m_hash, hashed = m_hashed] {
        if (hashed.valid())
            hashed.wait();
        return hash->result();
    }).share();
    return stamp;
}

} // namespace platform
