// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file copy through an atomically replacing write.
#include "filecopy.h"

#include "fileerror.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

void copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw openError(from, FileAction::Read);
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw ioError(from, FileAction::Read);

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
