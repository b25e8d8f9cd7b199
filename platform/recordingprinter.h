// SPDX-License-Identifier: GPL-3.0-or-later
// A printer for tests: every job's pages become images of the printable area, white at the start.
#pragma once

#include "printer.h"

#include <QImage>
#include <QList>
#include <QPainter>

namespace platform {

class RecordingPrinter : public Printer {
public:
    struct Job {
        QString title;
        int copies = 1;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QList<QImage> pages;
    };

    // A printable area of pageMm (portrait) at dpi dots per inch.
    explicit RecordingPrinter(QSizeF pageMm = QSizeF(210, 297), int dpi = 100);
    // Sets the portrait printable area in millimetres and in pixels independently.
    void setPrintableArea(QSizeF mm, QSize pixels);

    QSizeF pageSizeMm() const override;
    QSize pageSizePixels() const override;
    int resolution() const override { return m_dpi; }
    QPageLayout::Orientation orientation() const override { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) override { m_orientation = orientation; }
    int copies() const override { return m_copies; }
    void setCopies(int copies) override { m_copies = copies; }

    // The finished jobs, in order; aborted jobs are only counted.
    const QList<Job> &jobs() const { return m_jobs; }
    int abortedJobs() const { return m_aborted; }
    void clear()
    {
        m_jobs.clear();
        m_aborted = 0;
    }

protected:
    QPainter *startJob(const QString &title) override;
    void startPage() override;
    void finishJob() override;
    void cancelJob() override;

private:
    void openPage();
    void closePage();

    QSizeF m_mm;
    QSize m_pixels;
    int m_dpi;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    int m_copies = 1;
    QList<Job> m_jobs;
    int m_aborted = 0;
    Job m_job;
    QImage m_page;
    QPainter m_painter;
};

} // namespace platform
