// Process set-up for atomic file writes.
#include "filewrites.h"

#include <QDir>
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
    // QSaveFile names its temporary after the target with a dot and six random letters.
    const QRegularExpression temporary(QStringLiteral("^.+\\.(%1)\\.[A-Za-z]{6}$").arg(extensions.join(u'|')),
                                       QRegularExpression::CaseInsensitiveOption);
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(name).hasMatch())
            dir.remove(name);
    }
}

} // namespace platform
