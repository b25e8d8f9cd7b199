// SPDX-License-Identifier: GPL-3.0-or-later
// Book files in the books folder.
#include "books.h"

#include "platform/filecopy.h"
#include "platform/runtimeerror.h"
#include "platform/setaside.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace app {

QString Books::bookFile(const QString &name, const QString &extension) const
{
    return m_dir.file(QStringLiteral("Document\\") + name + extension);
}

QString Books::recordPath(const QString &name) const
{
    return bookFile(name, QStringLiteral(".bok"));
}

QString Books::registerPath(const QString &name) const
{
    return bookFile(name, QStringLiteral(".ptd"));
}

QString Books::registerCopyPath(const QString &name) const
{
    return bookFile(name, QStringLiteral(".iptd"));
}

QString Books::defaultTemplatePath() const
{
    return m_dir.file(QStringLiteral("\\Chablons\\1.dec"));
}

QString Books::emptyRegisterPath() const
{
    return m_dir.file(QStringLiteral("DIF.ptd"));
}

// A book is listed by its record alone, so a register without a .bok file does not appear.
// Subfolders are not searched, which keeps deleted books out of the list.
QStringList Books::list() const
{
    QStringList files = QDir(folder()).entryList(QDir::Files);
    files.removeIf(
        [](const QString &file) { return !file.endsWith(QLatin1String(".bok"), Qt::CaseInsensitive); });
    std::sort(files.begin(), files.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList names;
    for (const QString &file : std::as_const(files)) {
        const qsizetype end = file.indexOf(QLatin1String(".bok"));
        names.append(end >= 0 ? file.left(end) : QString());
    }
    return names;
}

QString Books::folder() const
{
    return m_dir.file(QStringLiteral("Document"));
}

// Saving under an existing name replaces its template path but leaves its register, and so its
// documents, alone. Only a book without a register gets a copy of the empty one.
void Books::saveRecord(const QString &name, const QString &templatePath) const
{
    platform::TextWriter record(recordPath(name));
    record.writeLine(templatePath);
    record.commit();
    if (hasRegister(name))
        return;
    platform::copyFile(emptyRegisterPath(), registerPath(name));
}

// A book without a record yields an empty path instead of an attempt to open a missing file.
QString Books::readTemplatePath(const QString &name) const
{
    if (!QFileInfo::exists(recordPath(name)))
        return QString();
    platform::TextReader record(recordPath(name));
    return record.readLine();
}

bool Books::hasRegister(const QString &name) const
{
    return QFileInfo(registerPath(name)).isFile();
}

// Returns the sentence to show the user. It names only the register's new file, even when the
// .iptd copy was set aside too.
QString Books::setAsideDamagedRegister(const QString &name) const
{
    const QString copy = platform::setAsideDamaged(registerPath(name));
    // The copy of the last exit may hold documents the damaged file has lost, and the next exit
    // writes the partial table over it as well.
    if (QFileInfo::exists(registerCopyPath(name)))
        platform::setAsideDamaged(registerCopyPath(name));
    return QStringLiteral("Файл книги сохранён как Document\\") + QFileInfo(copy).fileName();
}

QString Books::deletedFolder() const
{
    return m_dir.file(QStringLiteral("Document\\Удалённые"));
}

QString Books::moveToDeleted(const QString &name, const QDateTime &now) const
{
    const QStringList extensions
        = { QStringLiteral(".ptd"), QStringLiteral(".bok"), QStringLiteral(".iptd") };
    const QDir folder(deletedFolder());
    // Creates missing parent folders as well, and a failure is thrown before any file of the book
    // has moved.
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw platform::RuntimeError(QStringLiteral("Не удалось создать папку ") + folder.path());
    // A name counts as taken if even one of the three extensions uses it, so a book's files keep
    // one common name and never mix with those of a book deleted earlier.
    const auto taken = [&](const QString &kept) {
        return std::any_of(extensions.begin(), extensions.end(),
            [&](const QString &extension) { return QFileInfo::exists(folder.filePath(kept + extension)); });
    };
    // Hyphens separate the time parts because Windows file names cannot contain colons.
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString kept = name;
    // The plain name is tried first, then the name with the stamp, then the same with " (2)", "
    // (3)" and so on until one is free.
    for (int copy = 1; taken(kept); ++copy)
        kept = name + u' ' + stamp + (copy > 1 ? QStringLiteral(" (%1)").arg(copy) : QString());
    QList<std::pair<QString, QString>> moved;
    for (const QString &extension : extensions) {
        const QString from = bookFile(name, extension);
        if (!QFileInfo::exists(from))
            continue;
        const QString to = folder.filePath(kept + extension);
        // When a rename fails, the files already moved are renamed back before the exception, so
        // the book is not left split between two folders.
        if (!QFile::rename(from, to)) {
            for (const auto &[source, target] : std::as_const(moved))
                QFile::rename(target, source);
            throw platform::RuntimeError(
                QStringLiteral("Не удалось переместить файл %1 в папку %2").arg(from, folder.path()));
        }
        moved.append({ from, to });
    }
    return kept;
}

// Picks the Russian noun form by the count's last digits: 1 and 21 take "документ", 2 and 22
// "документа", while 5, 11, 12 and 111 take "документов".
QString deleteBookQuestion(const QString &name, qsizetype documents)
{
    const qsizetype lastTwo = documents % 100;
    const qsizetype last = documents % 10;
    const char16_t *word = u"документов";
    if (last == 1 && lastTwo != 11)
        word = u"документ";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        word = u"документа";
    return QStringLiteral("Удалить книгу «%1» (%2 %3)?")
        .arg(name)
        .arg(documents)
        .arg(QString::fromUtf16(word));
}

// Returns bare file names, not paths, in case-insensitive order; a missing folder gives an empty
// list.
QStringList templateFiles(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.removeIf([](const QString &file) { return !file.endsWith(u".dec", Qt::CaseInsensitive); });
    std::sort(files.begin(), files.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return files;
}

namespace {

using namespace Qt::StringLiterals;

// Windows device names stay devices whatever extension follows them.
bool isDeviceName(QStringView name)
{
    const qsizetype dot = name.indexOf(u'.');
    // Only the part before the first dot counts, so "con.txt" is tested as "con".
    const QStringView stem = dot >= 0 ? name.first(dot) : name;
    const auto is = [](QStringView part, QLatin1StringView device) {
        return part.compare(device, Qt::CaseInsensitive) == 0;
    };
    if (stem.size() == 3)
        return is(stem, "CON"_L1) || is(stem, "PRN"_L1) || is(stem, "AUX"_L1) || is(stem, "NUL"_L1);
    // The length test comes first so that first(3) and stem[3] stay in range. "COM1" to "COM9"
    // match, while "COM0" and "COM10" do not.
    return stem.size() == 4 && (is(stem.first(3), "COM"_L1) || is(stem.first(3), "LPT"_L1)) && stem[3] >= u'1'
        && stem[3] <= u'9';
}

} // namespace

bool isSafeBookName(const QString &name)
{
    // An empty name would make the hidden record ".bok", a book that can never become current.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Separators could lead the joined path out of the books folder, and on Windows a colon marks
    // a drive or a file stream.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')))
        return false;
    // Trimmed first, so "CON " with a trailing space is refused like "CON".
    return !isDeviceName(name.trimmed());
}

} // namespace app
