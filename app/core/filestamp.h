// SPDX-License-Identifier: GPL-3.0-or-later
// A file's path, size and modification time, to tell whether it changed since it was last read.
#pragma once

#include <QFileInfo>
#include <QString>

namespace app {

struct FileStamp {
    QString path;
    qint64 size = -1;
    qint64 modified = 0; // milliseconds since the epoch

    // The file (or folder) as it stands now; a missing one has size -1.
    static FileStamp of(const QString &path)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return { path, -1, 0 };
        return { path, info.size(), info.lastModified().toMSecsSinceEpoch() };
    }

    bool operator==(const FileStamp &) const = default;
};

} // namespace app
