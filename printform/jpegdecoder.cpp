// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG decoding through libjpeg: the whole image, to RGB, with libjpeg's errors as the run time's.
#include "picture.h"

#include "platform/runtimeerror.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace printform {
namespace {

constexpr qint64 kMaxPixels = qint64(64) << 20;
constexpr long kMaxDecoderMemory = 512L << 20;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

// libjpeg must not return from its error handler; it jumps back to the decoder instead.
[[noreturn]] void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

// Warnings (a corrupt but decodable stream) do not stop the decoding.
void ignoreMessage(j_common_ptr, int)
{
}

// Adobe writes CMYK JPEG images inverted.
QRgb fromInvertedCmyk(const JSAMPLE *p)
{
    const int k = p[3];
    return qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
}

// Runs the whole decompression; returns libjpeg's message code of a failure, 0 on success. No C++
// object with a destructor lives between setjmp and longjmp here.
int decompress(jpeg_decompress_struct &info, const QByteArray &data, QImage &image)
{
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leave;
    errors.base.emit_message = ignoreMessage;
    if (setjmp(errors.escape)) {
        const int code = errors.base.msg_code;
        jpeg_destroy_decompress(&info);
        return code == 0 ? -1 : code;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
        static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // A header may claim any size up to 65500 by 65500 pixels: the image, and the coefficients of a
    // progressive one, are bounded by what a printed picture needs (a page scanned at 600 dpi is
    // 35 million pixels).
    info.mem->max_memory_to_use = kMaxDecoderMemory;
    if (qint64(info.image_width) * info.image_height > kMaxPixels) {
        errors.base.msg_code = JERR_IMAGE_TOO_BIG;
        errors.base.error_exit(reinterpret_cast<j_common_ptr>(&info));
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return -1;
    }
    const int components = info.output_components;
    JSAMPARRAY row = (*info.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * JDIMENSION(components), 1);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, row, 1);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        const JSAMPLE *in = row[0];
        for (JDIMENSION x = 0; x < info.output_width; ++x, in += components)
            out[x] = cmyk ? fromInvertedCmyk(in) : qRgb(in[0], in[1], in[2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    jpeg_decompress_struct info {};
    QImage image;
    const int code = decompress(info, data, image);
    if (code != 0)
        throw platform::RuntimeError(QStringLiteral("JPEG error #%1").arg(code));
    return image;
}

} // namespace printform
