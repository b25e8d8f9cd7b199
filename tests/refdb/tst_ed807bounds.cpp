// SPDX-License-Identifier: GPL-3.0-or-later
// The bank directory update refuses zip bombs, lying archives and endless XML within a bounded memory.
#include "refdb/ed807.h"

#include "platform/cp1251.h"

#include "../errorof.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The root element is opened and never closed, so whatever fill follows is read as its content.
// The declared encoding is the one the entry row is converted to.
const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                         "<ED807 xmlns=\"urn:cbr-ru:ed:v2.0\" InfoTypeCode=\"FIRR\">";
// Expected for the 1,000 MB member, which is over the 512 MB limit on text.
const QString kTooLarge
    = u"Файл справочника БИК слишком велик: в нём больше 512 МБ текста, а настоящий справочник много меньше."_s;
// Expected for the members of 64 and 100 MB: they pass the limit on total text and must be stopped
// by the limits on records and value lengths.
const QString kTooLong
    = u"Файл не похож на справочник БИК: в нём слишком много записей или слишком длинные значения."_s;
constexpr qint64 kMegabyte = 1 << 20;

// The member of a generated archive: the head, then `fill` repeated up to `size` bytes, made as
// libzip asks for it, so that no test holds the whole text.
struct Member {
    // Must not be empty, since its size is used as a divisor. It is declared before block, whose
    // initializer reads it.
    QByteArray fill;
    // Counts the head too, and may cut the last fill short.
    qint64 size = 0;
    qint64 done = 0;
    // A fill of 4 bytes such as "<a/>" is repeated 16384 times to make 65536 bytes; a fill longer
    // than that is kept once.
    QByteArray block = fill.repeated(qMax<qsizetype>(1, 65536 / fill.size())); // whole fills
};

// The callback through which libzip pulls the member: the state pointer is the Member, and done
// remembers the position between reads.
zip_int64_t produce(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    Member &member = *static_cast<Member *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Every opening starts again from the first byte, so the source can be read more than
        // once.
        member.done = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Whole pieces of the pattern at a time: the members run to a gigabyte.
        auto *out = static_cast<char *>(data);
        zip_uint64_t n = 0;
        while (n < length && member.done < member.size) {
            // Negative while the position is still inside the head.
            const qint64 filled = member.done - kHead.size();
            const QByteArray &from = filled < 0 ? kHead : member.block;
            // The offset within one fill also serves as the offset in the block, because the block
            // is made of whole fills. With "<a/>" and 65534 bytes of fill done, 65534 % 4 is 2,
            // and the copy goes on from "/>".
            const qint64 at = filled < 0 ? member.done : filled % member.fill.size();
            // The piece ends at the nearest of three limits: the caller's buffer, the end of the
            // head or block, and the end of the member.
            const qint64 count
                = std::min({ qint64(length - n), qint64(from.size()) - at, member.size - member.done });
            std::memcpy(out + n, from.constData() + at, size_t(count));
            n += zip_uint64_t(count);
            member.done += count;
        }
        // At the end of the member the loop copies nothing, and the 0 returned tells libzip that
        // the data is over.
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        // Clears the structure, so it has to come before the size and its flag are set.
        zip_stat_init(stat);
        stat->size = zip_uint64_t(member.size);
        // libzip takes a field into account only when its flag is set.
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return 2 * sizeof(int);
    case ZIP_SOURCE_SUPPORTS:
        // The list of commands has variable length and is ended by -1.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

// The member is this function's own copy. libzip keeps its address and reads through it in
// zip_close, so it has to live until then.
void writeArchive(const QString &path, Member member)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(archive);
    zip_source_t *source = zip_source_function(archive, produce, &member);
    const zip_int64_t index = zip_file_add(archive, "bic_ED807_full.xml", source, 0);
    QVERIFY(index >= 0);
    // The fastest deflate: a bomb compresses well at any level.
    QCOMPARE(zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1), 0);
    // The data is produced, compressed and written here; the calls above only registered it.
    QCOMPARE(zip_close(archive), 0);
}

// Makes the archive say that its member holds `declared` bytes, in both its headers.
void declareSize(const QString &path, quint32 declared)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Four bytes are overwritten in place, so no offset in the archive moves. They are copied in
    // the machine's byte order, which fits zip's fields on a little-endian machine.
    const auto put = [&](qsizetype at) { std::memcpy(bytes.data() + at, &declared, 4); };
    // The local header of the only member starts the file, and its uncompressed size is at offset
    // 22.
    put(22);
    // The central directory record repeats that size at offset 24 from its signature.
    put(bytes.indexOf("PK\x01\x02") + 24);
    file.seek(0);
    file.write(bytes);
}

// The field is given with its colon, as in "VmRSS:". The kernel states kilobytes, hence the factor
// 1024; a field that is not found gives 0.
qint64 statusBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::strlen(field))) * 1024;
    }
    return 0;
}

// Forgets the process's peak of resident memory, so that the next one measured is the import's.
void resetPeakMemory()
{
    // Writing 5 makes the kernel lower VmHWM to the current resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

// Each row builds a source file next to an old directory file, imports it, and checks three
// things: the error text, the growth of memory during the import, and that the old directory is
// untouched.
class TestEd807Bounds : public QObject {
    Q_OBJECT

private slots:
    void bombsAreRefusedWithinBoundedMemory_data()
    {
        QTest::addColumn<QByteArray>("fill");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("zipped");
        QTest::addColumn<quint32>("declared"); // 0: the true size
        QTest::addColumn<QString>("error");
        const QByteArray entry = "<BICDirectoryEntry BIC=\"044525225\"><ParticipantInfo NameP=\"БАНК\" "
                                 "PtType=\"20\"/><Accounts Account=\"30101810400000000225\" "
                                 "RegulationAccountType=\"CRSA\"/></BICDirectoryEntry>";
        QTest::newRow("1,000 MB member") << QByteArray(1, ' ') << 1000 * kMegabyte << true << 0u << kTooLarge;
        // The archive declares 4096 bytes for a 600 MB member, and the expected error is damage,
        // not size.
        QTest::newRow("member that lies about its size") << QByteArray(
            "<a/>") << 600 * kMegabyte << true << 4096u << u"Архив со справочником БИК повреждён."_s;
        QTest::newRow("blanks inside the XML")
            << QByteArray(1, ' ') << 64 * kMegabyte << true << 0u << kTooLong;
        QTest::newRow("endless text") << QByteArray("7>") << 64 * kMegabyte << true << 0u << kTooLong;
        QTest::newRow("blanks in a plain file")
            << QByteArray(1, '\n') << 64 * kMegabyte << false << 0u << kTooLong;
        // Here the records are well formed and only their number is excessive. The text is
        // converted from UTF-8 to match the encoding named in the head.
        QTest::newRow("millions of entries") << platform::cp1251::encode(QString::fromUtf8(entry))
                                             << 100 * kMegabyte << true << 0u << kTooLong;
    }
    void bombsAreRefusedWithinBoundedMemory()
    {
        QFETCH(QByteArray, fill);
        QFETCH(qint64, size);
        QFETCH(bool, zipped);
        QFETCH(quint32, declared);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString source = dir.filePath(zipped ? u"bic.zip"_s : u"bic.xml"_s);
        if (zipped) {
            // The position and the block come from their default initializers, the block being
            // built from this fill.
            writeArchive(source, { fill, size });
            if (declared)
                declareSize(source, declared);
        } else {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kHead);
            // Unlike in the archive, the head comes on top of the size here. The text is held
            // whole for a moment, before the memory baseline is taken.
            file.write(fill.repeated(size / fill.size()));
        }
        const QString directory = dir.filePath(u"BANC3.BAS"_s);
        const QByteArray before = "СТАРЫЙ БАНК\r\n044525225\r\n30101\r\n\r\n";
        {
            // The inner scope closes the file, so its bytes are on disk before the import runs.
            QFile file(directory);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }

        // Taken after the source is built, so that preparing the file does not count against the
        // import.
        const qint64 resident = statusBytes("VmRSS:");
        resetPeakMemory();
        const QString refused
            = errorOf([&] { refdb::importEd807(source, directory, [](qint64, qint64) { return true; }); });
        const qint64 peak = statusBytes("VmHWM:") - resident;
        qInfo("%s: %lld MB at the peak", QTest::currentDataTag(), peak / kMegabyte);
        QCOMPARE(refused, error);
        // The cap is well below the 1,000 MB member, so an import that held that member whole
        // would fail here.
        QVERIFY2(peak < 600 * kMegabyte, qPrintable(u"%1 MB"_s.arg(peak / kMegabyte)));
        QFile file(directory);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

QTEST_GUILESS_MAIN(TestEd807Bounds)
#include "tst_ed807bounds.moc"
