// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of picture objects: bitmaps, JPEG images and icons, told apart by the file extension.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace printform {

// Loads the picture file by its extension (any letter case): ".bmp" a bitmap, ".jpg" and ".jpeg" a
// JPEG image (decoded by libjpeg, whole), ".ico" an icon. Throws platform::RuntimeError with the
// graphics layer's message: "Cannot open file "%s"", "Unknown picture file extension (.%s)",
// "Bitmap image is not valid", "Icon image is not valid", "JPEG error #%d", and for the metafiles
// ".wmf" and ".emf", which nothing here can draw, "Metafile pictures cannot be drawn (.%s)".
QImage loadPicture(const QString &path);

// Decodes a whole JPEG image with libjpeg; throws RuntimeError("JPEG error #%d") with libjpeg's
// message code when the data are not a JPEG image it can decode.
QImage decodeJpeg(const QByteArray &data);

} // namespace printform
