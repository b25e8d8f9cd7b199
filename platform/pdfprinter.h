// SPDX-License-Identifier: GPL-3.0-or-later
// A printer whose jobs are PDF files: A4 portrait pages with no margins, written whole or not at all.
#pragma once

#include "printer.h"

#include <QPainter>
#include <QSaveFile>

#include <memory>

class QPdfWriter;

namespace platform {

class PdfPrinter : public Printer {
public:
    // The next job writes path; the file is replaced only when the job ends, so an aborted or failed
    // job leaves an earlier file as it was. dpi is the resolution pages are drawn at.
    explicit PdfPrinter(QString path, int dpi = 1200);
    ~PdfPrinter() override;

    QSizeF pageSizeMm() const override;
    QSize pageSizePixels() const override;
    int resolution() const override { return m_dpi; }
    QPageLayout::Orientation orientation() const override { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) override { m_orientation = orientation; }
    int copies() const override { return 1; }
    void setCopies(int) override { }

protected:
    // Throws RuntimeError "Cannot create file "%s". …" when the file cannot be opened.
    QPainter *startJob(const QString &title) override;
    void startPage() override;
    // Throws RuntimeError with the file's error when the PDF cannot be written.
    void finishJob() override;
    void cancelJob() override;

private:
    QString m_path;
    int m_dpi;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
};

} // namespace platform
