// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that respect the stamp of the file read.
#include "diskcheck.h"

#include "runtimeerror.h"
#include "setaside.h"
#include "textfile.h"

#include <QFileInfo>

#include <future>

namespace platform {

void DiskCheck::noteRead(FileStamp stamp)
{
    m_stamp = std::move(stamp);
    m_read = true;
}

void DiskCheck::write(const std::function<void(TextWriter &)> &fill, const QDateTime &now)
{
    // A large file is read and hashed on a thread of its own, beside the filling.
    std::future<bool> current = std::async(
        m_stamp.size < kHashedInPlace ? std::launch::deferred : std::launch::async | std::launch::deferred,
        [read = m_read, stamp = m_stamp, path = m_path] { return !read || stamp.isOnDisk(path); });
    FileStamp stamp = m_read ? m_stamp : FileStamp();
    TextWriter out(m_path, &stamp);
    fill(out);
    if (current.get()) {
        out.commit();
        noteRead(std::move(stamp));
        return;
    }
    const QString copy = datedSiblingPath(m_path, QStringLiteral("conflict"), now);
    out.commitAs(copy);
    throw RuntimeError(conflictMessage(m_path, copy));
}

QString conflictMessage(const QString &path, const QString &copyPath)
{
    return QStringLiteral("Файл %1 изменён другой программой после того, как был прочитан, и не перезаписан. "
                          "Ваши изменения сохранены рядом с ним в файле %2.")
        .arg(QFileInfo(path).fileName(), QFileInfo(copyPath).fileName());
}

} // namespace platform
