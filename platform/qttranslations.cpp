// SPDX-License-Identifier: GPL-3.0-or-later
// Loading Qt's Russian catalogue and supplying the texts of the file dialog it has no Russian for.
#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {
namespace {

struct Text {
    const char *context;
    const char *source;
    const char16_t *russian;
};

// Texts that Debian's Qt 6 catalogue leaves in English.
constexpr Text kSupplement[] = {
    { "QAbstractFileIconProvider", "Folder", u"Папка" },
    { "QAbstractFileIconProvider", "Drive", u"Диск" },
    { "QAbstractFileIconProvider", "File", u"Файл" },
    { "QAbstractFileIconProvider", "%1 File", u"Файл %1" },
    { "QFileDialog", "Save &As", u"Сохранить &как" },
};

class Supplement : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        for (const Text &text : kSupplement) {
            if (qstrcmp(text.context, context) == 0 && qstrcmp(text.source, source) == 0)
                return QString::fromUtf16(text.russian);
        }
        return QString();
    }
};

} // namespace

bool installQtTranslations(QCoreApplication &application)
{
    // Qt names file types (a file's MIME comment) and months after its default locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto *qt = new QTranslator(&application);
    const bool loaded = qt->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        QCoreApplication::installTranslator(qt);
    // Installed last, so asked first; what it does not know goes on to Qt's catalogue.
    QCoreApplication::installTranslator(new Supplement(&application));
    return loaded;
}

} // namespace platform
