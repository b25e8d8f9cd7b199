// SPDX-License-Identifier: GPL-3.0-or-later
// The check before a write that the file on disk is still the one read, and the conflict copy when not.
#pragma once

#include "filestamp.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace platform {

class TextWriter;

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
    // Writes what fill(out) makes: over the file while it is still the one read (or was never read),
    // and then the bytes written, stamped as they were made, are the version read; otherwise into
    // "<name>.conflict-<yyyyMMdd-HHmmss>" beside it, and a RuntimeError naming the copy follows the
    // write. The file on disk is checked beside the filling. Errors of fill and of the write pass
    // through, and leave the version read as it was.
    void write(const std::function<void(TextWriter &out)> &fill,
        const QDateTime &now = QDateTime::currentDateTime());

private:
    QString m_path;
    bool m_read = false;
    FileStamp m_stamp;
};

// "Файл setyp.ini изменён другой программой ... сохранены в файле setyp.ini.conflict-20261220-153000."
QString conflictMessage(const QString &path, const QString &copyPath);

} // namespace platform
