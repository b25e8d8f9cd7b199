// SPDX-License-Identifier: GPL-3.0-or-later
// A file's or folder's path, size and modification time, to tell cheaply whether it changed since it was
// last read (without reading it again).
#pragma once

#include <QFileInfo>
#include <QString>

namespace platform {

struct FileSizeTime {
    QString path;
    qint64 size = -1;
    qint64 modified = 0; // milliseconds since the epoch

    // The file (or folder) as it stands now; a missing one has size -1.
    static FileSizeTime of(const QString &path)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return { path, -1, 0 };
        return { path, info.size(), info.lastModified().toMSecsSinceEpoch() };
    }

    bool operator==(const FileSizeTime &) const = default;
};

} // namespace platform
