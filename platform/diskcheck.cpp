// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that respect the stamp of the file read.
#include "diskcheck.h"

#include "runtimeerror.h"
#include "setaside.h"

#include <QFileInfo>

namespace platform {

void DiskCheck::noteRead(FileStamp stamp)
{
    m_stamp = std::move(stamp);
    m_read = true;
}

void DiskCheck::write(const std::function<void(const QString &, FileStamp *)> &write, const QDateTime &now)
{
    if (!m_read || m_stamp.isOnDisk(m_path)) {
        FileStamp stamp = m_read ? m_stamp : FileStamp();
        write(m_path, &stamp);
        noteRead(std::move(stamp));
        return;
    }
    const QString copy = datedSiblingPath(m_path, QStringLiteral("conflict"), now);
    write(copy, nullptr);
    throw RuntimeError(conflictMessage(m_path, copy));
}

QString conflictMessage(const QString &path, const QString &copyPath)
{
    return QStringLiteral("Файл %1 изменён другой программой после того, как был прочитан, и не перезаписан. "
                          "Ваши изменения сохранены рядом с ним в файле %2.")
        .arg(QFileInfo(path).fileName(), QFileInfo(copyPath).fileName());
}

} // namespace platform
