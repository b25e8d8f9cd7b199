// SPDX-License-Identifier: GPL-3.0-or-later
// Reading picture files for picture objects.
#include "picture.h"

#include "platform/runtimeerror.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace printform {
namespace {

// Turns a picture file into a QImage, with the file's suffix choosing the decoder. loadPicture
// turns away unknown and metafile suffixes before it touches the disk, then reads the whole file
// into memory and passes the bytes to readWithQt or decodeJpeg.
QImage readWithQt(const QByteArray &data, const char *format, const char *invalidMessage)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format);
    const QImage image = reader.read();
    if (image.isNull())
        throw platform::RuntimeError(QString::fromLatin1(invalidMessage));
    return image;
}

} // namespace

QImage loadPicture(const QString &path)
{
    // suffix() gives what follows the last dot, so "scan.old.JPG" is a "jpg"; a name without a dot
    // gives an empty text and ends in the unknown extension error.
    const QString extension = QFileInfo(path).suffix().toLower();
    const bool known = QStringList { QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
        QStringLiteral("ico"), QStringLiteral("wmf"), QStringLiteral("emf") }
                           .contains(extension);
    if (!known)
        throw platform::RuntimeError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    if (extension == u"wmf" || extension == u"emf")
        throw platform::RuntimeError(
            QStringLiteral("Metafile pictures cannot be drawn (.%1)").arg(extension));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::RuntimeError(
            QStringLiteral("Cannot open file \"%1\"").arg(QFileInfo(path).absoluteFilePath()));
    const QByteArray data = file.readAll();
    if (extension == u"bmp")
        return readWithQt(data, "bmp", "Bitmap image is not valid");
    if (extension == u"ico")
        return readWithQt(data, "ico", "Icon image is not valid");
    // Just "jpg" and "jpeg" get this far; a suffix added to the known list without its own branch
    // would also land here.
    return decodeJpeg(data);
}

} // namespace printform
