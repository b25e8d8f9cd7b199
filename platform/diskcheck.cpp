// SPDX-License-Identifier: GPL-3.0-or-later
// File stamps and the writes that respect them.
#include "diskcheck.h"

#include "runtimeerror.h"
#include "setaside.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace platform {

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    if (!info.isFile())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    // A file that cannot be read is known by its size and time alone.
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
        stamp.hash = hash.result();
    return stamp;
}

void DiskCheck::noteRead()
{
    m_stamp = FileStamp::of(m_path);
    m_read = true;
}

void DiskCheck::write(const std::function<void(const QString &)> &write, const QDateTime &now)
{
    if (!m_read || FileStamp::of(m_path) == m_stamp) {
        write(m_path);
        noteRead();
        return;
    }
    const QString copy = datedSiblingPath(m_path, QStringLiteral("conflict"), now);
    write(copy);
    throw RuntimeError(conflictMessage(m_path, copy));
}

QString conflictMessage(const QString &path, const QString &copyPath)
{
    return QStringLiteral("Файл %1 изменён другой программой после того, как был прочитан, и не перезаписан. "
                          "Ваши изменения сохранены рядом с ним в файле %2.")
        .arg(QFileInfo(path).fileName(), QFileInfo(copyPath).fileName());
}

} // namespace platform
