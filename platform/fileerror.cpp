// SPDX-License-Identifier: GPL-3.0-or-later
// Wording the errors of file operations.
#include "fileerror.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

// Builds the errors thrown after a failed file operation: a short message, with the native path
// and a line naming the failed action as its details. The other error builders pick a message and
// pass it here. For a failed open the message comes from looking at the disk afterwards, for a
// failed write from Qt's error code.
RuntimeError fileError(const QString &message, const QString &path, FileAction action)
{
    const QString failed = action == FileAction::Read ? QStringLiteral("Не удалось прочитать файл.")
                                                      : QStringLiteral("Не удалось записать файл.");
    return RuntimeError(message, QDir::toNativeSeparators(path) + u'\n' + failed);
}

RuntimeError openError(const QString &path, FileAction action)
{
    return fileError(openErrorMessage(path, action == FileAction::Write), path, action);
}

RuntimeError ioError(const QString &path, FileAction action)
{
    return fileError(ioErrorMessage(action == FileAction::Write), path, action);
}

RuntimeError writeError(const QString &path, QFileDevice::FileError error)
{
    return fileError(writeErrorMessage(error), path, FileAction::Write);
}

// Gives "I/O error 29" for writing and "I/O error 30" for reading.
QString ioErrorMessage(bool writing)
{
    // The system's read fault and write fault, as the run time numbers them.
    return QStringLiteral("I/O error %1").arg(writing ? 29 : 30);
}

QString writeErrorMessage(QFileDevice::FileError error)
{
    if (error == QFileDevice::ResourceError)
        return QStringLiteral("Disk full");
    if (error == QFileDevice::PermissionsError)
        return QStringLiteral("File access denied");
    return ioErrorMessage(true);
}

QString openErrorMessage(const QString &path, bool forWriting)
{
    const QFileInfo info(path);
    // The folder is tested first, since a file in a missing folder is missing too and would be
    // reported as such.
    if (!info.dir().exists())
        return QStringLiteral("Path not found");
    if (!forWriting && !info.exists())
        return QStringLiteral("File not found");
    if (info.isDir())
        return QStringLiteral("File access denied");
    // Writing needs a writable folder even when the file exists, as QSaveFile creates its
    // temporary there.
    if (forWriting ? (info.exists() && !info.isWritable()) || !QFileInfo(info.absolutePath()).isWritable()
                   : !info.isReadable())
        return QStringLiteral("File access denied");
    return ioErrorMessage(forWriting);
}

} // namespace platform
