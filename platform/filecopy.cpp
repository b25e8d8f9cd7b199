// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file copy through an atomically replacing write.
#include "filecopy.h"

#include "fileerror.h"
#include "filewrites.h"

#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

bool holds(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes;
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
