// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file copy through an atomically replacing write.
#include "filecopy.h"

#include "runtimeerror.h"
#include "textfile.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

void copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw RuntimeError(openErrorMessage(from, false));
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw RuntimeError(ioErrorMessage(false));

    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw RuntimeError(openErrorMessage(to, true));
    const bool written = target.write(bytes) == bytes.size();
    const QFileDevice::FileError error = target.error();
    if (!written || !target.commit()) {
        target.cancelWriting();
        throw RuntimeError(writeErrorMessage(error));
    }
}

} // namespace platform
