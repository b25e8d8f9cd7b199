// QPrinter behind the printer seam.
#include "qtprinter.h"

namespace platform {

QtPrinter::QtPrinter() : m_printer(QPrinter::HighResolution)
{
}

QSizeF QtPrinter::pageSizeMm() const
{
    return m_printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

QSize QtPrinter::pageSizePixels() const
{
    return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).size();
}

void QtPrinter::setPdfOutput(const QString &path)
{
    m_printer.setOutputFileName(path);
    m_printer.setOutputFormat(path.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
}

QPainter *QtPrinter::startJob(const QString &title)
{
    m_printer.setDocName(title);
    return m_painter.begin(&m_printer) ? &m_painter : nullptr;
}

void QtPrinter::cancelJob()
{
    m_printer.abort();
    m_painter.end();
}

} // namespace platform
