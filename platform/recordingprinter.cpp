// SPDX-License-Identifier: GPL-3.0-or-later
// The recording printer of tests.
#include "recordingprinter.h"

#include <QtMath>

namespace platform {

// The default A4 page at 100 dpi becomes 827 by 1169 pixels: 210 / 25.4 * 100 is 826.8 and 297 /
// 25.4 * 100 is 1169.3.
RecordingPrinter::RecordingPrinter(QSizeF pageMm, int dpi)
    : m_mm(pageMm), m_pixels(qRound(pageMm.width() / 25.4 * dpi), qRound(pageMm.height() / 25.4 * dpi)),
      m_dpi(dpi)
{
}

void RecordingPrinter::setPrintableArea(QSizeF mm, QSize pixels)
{
    m_mm = mm;
    m_pixels = pixels;
    // The resolution follows from the width alone, which must not be zero: 827 pixels over 210 mm
    // give 100 dpi.
    m_dpi = qRound(pixels.width() * 25.4 / mm.width());
}

QSizeF RecordingPrinter::pageSizeMm() const
{
    // Sizes are stored in portrait and turned on request, so changing the orientation never alters
    // them.
    return m_orientation == QPageLayout::Landscape ? m_mm.transposed() : m_mm;
}

QSize RecordingPrinter::pageSizePixels() const
{
    return m_orientation == QPageLayout::Landscape ? m_pixels.transposed() : m_pixels;
}

QPainter *RecordingPrinter::startJob(const QString &title)
{
    // Copies and orientation are recorded as they stand now; later changes do not reach this job's
    // record.
    m_job = Job { title, m_copies, m_orientation, {} };
    openPage();
    return &m_painter;
}

void RecordingPrinter::startPage()
{
    // The painter's font, pen and brush carry over to the next page, as on a printer.
    const QFont font = m_painter.font();
    const QPen pen = m_painter.pen();
    const QBrush brush = m_painter.brush();
    closePage();
    // begin() resets the painter to its defaults, so the saved settings can only be put back after
    // this call.
    openPage();
    m_painter.setFont(font);
    m_painter.setPen(pen);
    m_painter.setBrush(brush);
}

void RecordingPrinter::finishJob()
{
    closePage();
    m_jobs.append(std::move(m_job));
    m_job = Job();
}

void RecordingPrinter::cancelJob()
{
    // The painter must let go of the image before the image is replaced below.
    m_painter.end();
    m_job = Job();
    m_page = QImage();
    ++m_aborted;
}

void RecordingPrinter::openPage()
{
    m_page = QImage(pageSizePixels(), QImage::Format_RGB32);
    m_page.fill(Qt::white);
    // 100 dpi is 3937 dots per metre; the image carries it so that font sizes in points scale to
    // the page.
    const int dotsPerMeter = qRound(m_dpi / 0.0254);
    m_page.setDotsPerMeterX(dotsPerMeter);
    m_page.setDotsPerMeterY(dotsPerMeter);
    m_painter.begin(&m_page);
}

void RecordingPrinter::closePage()
{
    // Painting ends before the image is stored, so the recorded page is complete and no longer
    // drawn on.
    m_painter.end();
    m_job.pages.append(m_page);
    m_page = QImage();
}

} // namespace platform
