// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file copy through an atomically replacing write.
#include "filecopy.h"

#include "fileerror.h"
#include "filewrites.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace platform {
namespace {

// Read a part at a time, so that a large target is never held whole beside the bytes of its source.
bool holds(const QString &path, const QByteArray &bytes)
{
    constexpr qint64 kPart = qint64(1) << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size())
        return false;
    QByteArray part(std::min(kPart, qint64(bytes.size())), Qt::Uninitialized);
    for (qint64 at = 0; at < bytes.size();) {
        const qint64 read = file.read(part.data(), std::min(kPart, bytes.size() - at));
        if (read <= 0 || QByteArrayView(part.constData(), read) != QByteArrayView(bytes).sliced(at, read))
            return false;
        at += read;
    }
    return true;
}

} // namespace

void copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw openError(from, FileAction::Read);
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw ioError(from, FileAction::Read);
    if (holds(to, bytes) && touchFile(to).isValid())
        return;

    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw openError(to, FileAction::Write);
    const bool written = target.write(bytes) == bytes.size();
    const QFileDevice::FileError error = target.error();
    if (!written || !target.commit()) {
        target.cancelWriting();
        throw writeError(to, error);
    }
}

} // namespace platform
