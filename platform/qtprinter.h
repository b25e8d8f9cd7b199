// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop printer over QPrinter: a system printer, or a PDF file when an output file is set. Its
// page is the whole sheet, drawn from the paper's edge.
//
// Jobs into a file do not overwrite each other: after the output is chosen, the first job writes
// the chosen file and every later one a numbered file beside it ("out.pdf", "out (2).pdf", ...).
#pragma once

#include "printer.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace platform {

class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    QSizeF pageSizeMm() const override;
    QSize pageSizePixels() const override;
    int resolution() const override { return printer().resolution(); }
    QPageLayout::Orientation orientation() const override { return printer().pageLayout().orientation(); }
    void setOrientation(QPageLayout::Orientation orientation) override
    {
        printer().setPageOrientation(orientation);
    }
    int copies() const override { return printer().copyCount(); }
    void setCopies(int copies) override { printer().setCopyCount(copies); }
    QPrinter *qPrinter() override { return &printer(); }
    void outputChosen() override;

    // Prints into a PDF file from now on; an empty path goes back to the system printer.
    void setPdfOutput(const QString &path);

protected:
    QPainter *startJob(const QString &title) override;
    void startPage() override { printer().newPage(); }
    void finishJob() override;
    void cancelJob() override;

private:
    QPrinter &printer() const;
    void restoreChosenFile();

    mutable std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QString m_chosenFile;
    int m_fileJobs = 0;
};

} // namespace platform
