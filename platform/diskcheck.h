// SPDX-License-Identifier: GPL-3.0-or-later
// The check before a write that the file on disk is still the one read, and the conflict copy when not.
#pragma once

#include "filestamp.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace platform {

// A file the program reads and later writes over, while another program (a second copy of this one on
// a shared folder, an editor) may write it too: a write goes over the file only while it is still
// the one read, and otherwise into a conflict copy beside it.
class DiskCheck {
public:
    explicit DiskCheck(QString path) : m_path(std::move(path)) { }

    const QString &path() const { return m_path; }
    // Takes what the file is now as the version read; call after reading it (or finding it missing).
    void noteRead() { noteRead(FileStamp::of(m_path)); }
    // Takes stamp, what the reader found (TextReader), as the version read.
    void noteRead(FileStamp stamp);
    // Runs write(target, stamp): target is the file itself while it is still the one read (or was never
    // read), and then the written file becomes the one read: stamp holds what the file is on disk, and
    // write leaves in it what it wrote (TextWriter::commit does both), so that the file is not read
    // again. Otherwise target is "<name>.conflict-<yyyyMMdd-HHmmss>" beside it, stamp is null, and a
    // RuntimeError naming the copy follows the write. Errors of write pass through, and a failed write
    // leaves the version read as it was.
    void write(const std::function<void(const QString &target, FileStamp *stamp)> &write,
        const QDateTime &now = QDateTime::currentDateTime());

private:
    QString m_path;
    bool m_read = false;
    FileStamp m_stamp;
};

// "Файл setyp.ini изменён другой программой ... сохранены в файле setyp.ini.conflict-20261220-153000."
QString conflictMessage(const QString &path, const QString &copyPath);

} // namespace platform
