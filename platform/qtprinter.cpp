// SPDX-License-Identifier: GPL-3.0-or-later
// QPrinter behind the printer seam.
#include "qtprinter.h"

#include <QFileInfo>

namespace platform {

// The printer's own margins are not added to the margins of the settings: positions are measured
// from the paper's edge, as on the PDF printer.
QtPrinter::QtPrinter() : m_printer(QPrinter::HighResolution)
{
    m_printer.setFullPage(true);
}

QSizeF QtPrinter::pageSizeMm() const
{
    return m_printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QSize QtPrinter::pageSizePixels() const
{
    return m_printer.pageLayout().fullRectPixels(m_printer.resolution()).size();
}

void QtPrinter::setPdfOutput(const QString &path)
{
    m_printer.setOutputFileName(path);
    m_printer.setOutputFormat(path.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    outputChosen();
}

void QtPrinter::outputChosen()
{
    m_chosenFile = m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
    m_fileJobs = 0;
}

QPainter *QtPrinter::startJob(const QString &title)
{
    m_printer.setDocName(title);
    if (!m_chosenFile.isEmpty() && m_printer.outputFormat() == QPrinter::PdfFormat) {
        const QFileInfo chosen(m_chosenFile);
        const QString suffix = chosen.suffix().isEmpty() ? QString() : u'.' + chosen.suffix();
        m_printer.setOutputFileName(++m_fileJobs == 1 ? m_chosenFile
                                                      : chosen.path() + u'/' + chosen.completeBaseName()
                    + QStringLiteral(" (%1)").arg(m_fileJobs) + suffix);
    }
    return m_painter.begin(&m_printer) ? &m_painter : nullptr;
}

void QtPrinter::finishJob()
{
    m_painter.end();
    restoreChosenFile();
}

void QtPrinter::cancelJob()
{
    m_printer.abort();
    m_painter.end();
    restoreChosenFile();
}

// The print dialog shows the file the user chose, not the numbered one written last.
void QtPrinter::restoreChosenFile()
{
    if (!m_chosenFile.isEmpty())
        m_printer.setOutputFileName(m_chosenFile);
}

} // namespace platform
