// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the ED807 XML text from a plain file or, through libzip, from the member of a zip archive.
#include "ed807source.h"

#include "platform/fileerror.h"
#include "platform/runtimeerror.h"

#include <QFile>

#include <zip.h>

namespace refdb {
namespace {

constexpr qint64 kPiece = 1 << 16;
// The full directory is a few tens of megabytes of XML, a few megabytes zipped: an archive or a text
// far beyond that is no directory. The text is counted as it comes out, whatever the archive
// declares, so a member that decompresses to gigabytes stops at the bound.
constexpr qint64 kMaxArchive = qint64(64) << 20;
constexpr qint64 kMaxText = qint64(512) << 20;

platform::RuntimeError tooLarge()
{
    return platform::RuntimeError(QStringLiteral("Файл справочника БИК слишком велик: в нём больше 512 МБ "
                                                 "текста, а настоящий справочник много меньше."));
}

platform::RuntimeError noDirectoryInArchive()
{
    return platform::RuntimeError(QStringLiteral("В архиве нет файла справочника БИК (XML)."));
}

platform::RuntimeError damagedArchive()
{
    return platform::RuntimeError(QStringLiteral("Архив со справочником БИК повреждён."));
}

class FileSource : public Ed807Source {
public:
    explicit FileSource(std::unique_ptr<QFile> file) : m_file(std::move(file)) { }

    QByteArray read() override
    {
        if (m_file->pos() >= kMaxText)
            throw tooLarge();
        const QByteArray piece = m_file->read(kPiece);
        if (piece.isEmpty() && !m_file->atEnd())
            throw platform::ioError(m_file->fileName(), platform::FileAction::Read);
        return piece;
    }
    qint64 size() const override { return m_file->size(); }

private:
    std::unique_ptr<QFile> m_file;
};

struct ZipCloser {
    void operator()(zip_t *zip) const { zip_discard(zip); }
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// The archive lives in memory, which also spares libzip the path's encoding on every system.
class ZipSource : public Ed807Source {
public:
    explicit ZipSource(QByteArray archive) : m_archive(std::move(archive))
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source
            = zip_source_buffer_create(m_archive.constData(), zip_uint64_t(m_archive.size()), 0, &error);
        if (source)
            m_zip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        zip_error_fini(&error);
        if (!m_zip) {
            zip_source_free(source);
            throw damagedArchive();
        }
        const zip_int64_t member = xmlMember();
        zip_stat_t stat;
        if (member < 0 || zip_stat_index(m_zip.get(), zip_uint64_t(member), 0, &stat) != 0
            || !(stat.valid & ZIP_STAT_SIZE))
            throw noDirectoryInArchive();
        if (stat.size > zip_uint64_t(kMaxText))
            throw tooLarge();
        m_size = qint64(stat.size);
        m_file.reset(zip_fopen_index(m_zip.get(), zip_uint64_t(member), 0));
        if (!m_file)
            throw damagedArchive();
    }

    QByteArray read() override
    {
        if (m_done >= kMaxText)
            throw tooLarge();
        QByteArray piece(kPiece, Qt::Uninitialized);
        const zip_int64_t n = zip_fread(m_file.get(), piece.data(), zip_uint64_t(piece.size()));
        if (n < 0)
            throw damagedArchive();
        piece.truncate(qsizetype(n));
        m_done += n;
        // A member that gives more than it declares is damaged, whatever it holds.
        if (m_done > m_size)
            throw damagedArchive();
        return piece;
    }
    qint64 size() const override { return m_size; }

private:
    // The member named like the published directory ("…_ED807_full.xml"), else the first XML file.
    zip_int64_t xmlMember() const
    {
        zip_int64_t firstXml = -1;
        const zip_int64_t count = zip_get_num_entries(m_zip.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char *name = zip_get_name(m_zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
            const QString member = name ? QString::fromUtf8(name) : QString();
            if (!member.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
                continue;
            if (member.contains(QStringLiteral("ED807"), Qt::CaseInsensitive))
                return i;
            if (firstXml < 0)
                firstXml = i;
        }
        return firstXml;
    }

    QByteArray m_archive;
    std::unique_ptr<zip_t, ZipCloser> m_zip;
    std::unique_ptr<zip_file_t, ZipCloser> m_file; // closed before the archive it reads
    qint64 m_size = 0; // as the archive declares it: for the progress only
    qint64 m_done = 0;
};

} // namespace

std::unique_ptr<Ed807Source> openEd807Source(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw platform::openError(path, platform::FileAction::Read);
    if (file->peek(4) != QByteArrayLiteral("PK\x03\x04")) {
        if (file->size() > kMaxText)
            throw tooLarge();
        return std::make_unique<FileSource>(std::move(file));
    }
    if (file->size() > kMaxArchive)
        throw damagedArchive();
    QByteArray archive = file->readAll();
    if (archive.size() != file->size())
        throw platform::ioError(path, platform::FileAction::Read);
    return std::make_unique<ZipSource>(std::move(archive));
}

} // namespace refdb
