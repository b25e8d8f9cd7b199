// SPDX-License-Identifier: GPL-3.0-or-later
// Process set-up for atomic file writes.
#include "filewrites.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <csignal>

namespace platform {

void letOversizedWritesFail()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void removeStaleTemporaries(const QString &folder, const QStringList &extensions)
{
    // QSaveFile names its temporary after the target with a dot and six random letters of both
    // cases. A user's own "Касса.ptd.backup", "….BACKUP" or "….Backup" is a word, not such a name,
    // and is never removed; the few temporaries that happen to look like one are left behind.
    const QRegularExpression temporary(
        QStringLiteral("^.+\\.(%1)\\.([A-Za-z]{6})$").arg(extensions.join(u'|')),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression word(QStringLiteral("^[A-Z]?[a-z]+$|^[A-Z]+$"));
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = temporary.match(name);
        if (match.hasMatch() && !word.match(match.capturedView(2)).hasMatch())
            dir.remove(name);
    }
}

QDateTime touchFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)
        || !file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime))
        return QDateTime();
    return file.fileTime(QFileDevice::FileModificationTime);
}

} // namespace platform
