// SPDX-License-Identifier: GPL-3.0-or-later
// QPrinter behind the printer seam.
#include "qtprinter.h"

#include <QFileInfo>

namespace platform {

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

// Made on first use: making one loads the printing support, which a start need not wait for. The
// printer's own margins are not added to the margins of the settings: positions are measured from
// the paper's edge, as on the PDF printer.
QPrinter &QtPrinter::printer() const
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setFullPage(true);
    }
    return *m_printer;
}

QSizeF QtPrinter::pageSizeMm() const
{
    return printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QSize QtPrinter::pageSizePixels() const
{
    return printer().pageLayout().fullRectPixels(printer().resolution()).size();
}

void QtPrinter::setPdfOutput(const QString &path)
{
    printer().setOutputFileName(path);
    printer().setOutputFormat(path.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    outputChosen();
}

void QtPrinter::outputChosen()
{
    m_chosenFile = printer().outputFormat() == QPrinter::PdfFormat ? printer().outputFileName() : QString();
    m_fileJobs = 0;
}

QPainter *QtPrinter::startJob(const QString &title)
{
    printer().setDocName(title);
    if (!m_chosenFile.isEmpty() && printer().outputFormat() == QPrinter::PdfFormat) {
        const QFileInfo chosen(m_chosenFile);
        const QString suffix = chosen.suffix().isEmpty() ? QString() : u'.' + chosen.suffix();
        printer().setOutputFileName(++m_fileJobs == 1 ? m_chosenFile
                                                      : chosen.path() + u'/' + chosen.completeBaseName()
                    + QStringLiteral(" (%1)").arg(m_fileJobs) + suffix);
    }
    return m_painter.begin(&printer()) ? &m_painter : nullptr;
}

void QtPrinter::finishJob()
{
    m_painter.end();
    restoreChosenFile();
}

void QtPrinter::cancelJob()
{
    printer().abort();
    m_painter.end();
    restoreChosenFile();
}

// The print dialog shows the file the user chose, not the numbered one written last.
void QtPrinter::restoreChosenFile()
{
    if (!m_chosenFile.isEmpty())
        printer().setOutputFileName(m_chosenFile);
}

} // namespace platform
