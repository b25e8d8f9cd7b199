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

FileStamp FileStamp::ofRead(const QFileDevice &file, const QByteArray &bytes)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = bytes.size();
    stamp.modified = file.fileTime(QFileDevice::FileModificationTime);
    // The copy shares the bytes, which nobody changes. Where no thread can be had, the hash is computed
    // when it is first compared.
    stamp.hash = std::async(std::launch::async | std::launch::deferred, [bytes] {
        return QCryptographicHash::hash(bytes, kHash);
    }).share();
    return stamp;
}

bool FileStamp::operator==(const FileStamp &other) const
{
    return exists == other.exists && size == other.size && modified == other.modified
        && hashOf(hash) == hashOf(other.hash);
}

} // namespace platform
