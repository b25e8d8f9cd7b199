// SPDX-License-Identifier: GPL-3.0-or-later
// The scratch program folder of a fuzz run.
#include "fuzzdriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace fuzz {

const platform::ProgramDir &scratchFolder()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    // Kept to the end of the process, so that no reader outlives it.
    static const QGuiApplication *application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(application);
    // Every input is written as a file: in memory where the system has such a folder, as the
    // truncations of a disk file wait for its journal.
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/tarnwick-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/tarnwick-fuzz-XXXXXX"));
    static const platform::ProgramDir dir = [] {
        QDir(folder.path()).mkdir(QStringLiteral("Document"));
        return platform::ProgramDir(folder.path());
    }();
    return dir;
}

QString writeInput(const QString &relativePath, const uint8_t *data, size_t size)
{
    const QString path = scratchFolder().file(relativePath);
    // The copies readers set aside of damaged inputs would fill the folder run after run.
    QDir folder(QFileInfo(path).absolutePath());
    for (const QString &copy :
        folder.entryList({ QStringLiteral("*.bad-*"), QStringLiteral("*.conflict-*") }, QDir::Files))
        folder.remove(copy);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        qFatal("cannot write the fuzz input %s", qPrintable(path));
    return path;
}

} // namespace fuzz
