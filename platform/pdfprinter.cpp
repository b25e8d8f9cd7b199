// SPDX-License-Identifier: GPL-3.0-or-later
// PDF files behind the printer seam, through QPdfWriter into an atomically replaced file.
#include "pdfprinter.h"

#include "runtimeerror.h"

#include <QPageSize>
#include <QPdfWriter>

namespace platform {
namespace {

// Writes print jobs as PDF: the painter draws on a QPdfWriter, which writes to a QSaveFile, and
// commit() in finishJob puts the file in place. Each object uses the next, so they are released in
// that order, painter first.
const QSizeF kA4Mm(210, 297);

RuntimeError fileError(const QString &what, const QSaveFile &file)
{
    return RuntimeError(QStringLiteral("%1 \"%2\". %3").arg(what, file.fileName(), file.errorString()));
}

} // namespace

PdfPrinter::PdfPrinter(QString path, int dpi) : m_path(std::move(path)), m_dpi(dpi)
{
}

PdfPrinter::~PdfPrinter()
{
    // Called here because in the base destructor cancelJob would no longer resolve to this class.
    abortJob();
}

QSizeF PdfPrinter::pageSizeMm() const
{
    return m_orientation == QPageLayout::Landscape ? kA4Mm.transposed() : kA4Mm;
}

QSize PdfPrinter::pageSizePixels() const
{
    const QSizeF mm = pageSizeMm();
    // At 1200 dpi the 210 mm side is 210 / 25.4 * 1200, rounded to 9921 pixels.
    return QSize(qRound(mm.width() / 25.4 * m_dpi), qRound(mm.height() / 25.4 * m_dpi));
}

QPainter *PdfPrinter::startJob(const QString &title)
{
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        // Built before the reset, as it reads the file's name and error.
        const RuntimeError error = fileError(QStringLiteral("Cannot create file"), *m_file);
        m_file.reset();
        throw error;
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("Tarnwick"));
    m_writer->setResolution(m_dpi);
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), m_orientation, QMarginsF(0, 0, 0, 0)));
    if (!m_painter.begin(m_writer.get())) {
        cancelJob();
        return nullptr;
    }
    return &m_painter;
}

void PdfPrinter::startPage()
{
    m_writer->newPage();
}

void PdfPrinter::finishJob()
{
    m_painter.end();
    m_writer.reset();
    // Moved to a local, so m_file is empty even when the commit fails and throws.
    const std::unique_ptr<QSaveFile> file = std::move(m_file);
    if (!file->commit())
        throw fileError(QStringLiteral("Cannot write file"), *file);
}

void PdfPrinter::cancelJob()
{
    if (m_painter.isActive())
        m_painter.end();
    m_writer.reset();
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

} // namespace platform
