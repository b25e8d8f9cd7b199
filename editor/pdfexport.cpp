// SPDX-License-Identifier: GPL-3.0-or-later
// Writing payment orders into one PDF file.
#include "pdfexport.h"

#include "platform/pdfprinter.h"
#include "platform/ui.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace editor {

// Writes payment orders into one PDF file chosen in the save dialog, leaving the drawing of each
// page to the caller's callback. An error while drawing aborts the job and is passed on.
QString defaultPdfName(const QString &number)
{
    return QStringLiteral("Платежное поручение N %1.pdf").arg(number.trimmed());
}

bool saveAsPdf(const platform::Ui &ui, const QString &number, int pages,
    const std::function<void(platform::Printer &printer, int page)> &drawPage)
{
    const platform::FileDialogRequest request { QStringLiteral("Сохранить в PDF"),
        QStringLiteral("PDF|*.pdf"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        defaultPdfName(number) };
    QString path = ui.dialogs().saveFile(request);
    if (path.isEmpty())
        return false;
    // Completed before mayReplace, so the question concerns the file really written: "order"
    // becomes "order.pdf", while "order.txt" stays.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (!ui.mayReplace(path))
        return false;
    platform::PdfPrinter pdf(path);
    pdf.beginJob(QFileInfo(path).completeBaseName());
    try {
        for (int page = 0; page < pages; ++page) {
            // The job starts with its first page open, so three documents need two new pages.
            if (page > 0)
                pdf.newPage();
            drawPage(pdf, page);
        }
    } catch (...) {
        pdf.abortJob();
        throw;
    }
    pdf.endJob();
    return true;
}

} // namespace editor
