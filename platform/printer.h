// SPDX-License-Identifier: GPL-3.0-or-later
// The printer seam: the printable area, orientation, copy count and print jobs drawn with a QPainter.
//
// One job per beginJob()/endJob(); newPage() starts the next page of the job; abortJob() ends the
// running job and hands nothing of it to the device. Sizes are those of
// the printable area in the current orientation. Errors are RuntimeError with the run time's texts:
// "Printing in progress" (a job already runs), "Printer is not currently printing" (no job),
// "Printer selected is not valid" (the device refuses to start).
#pragma once

#include <QPageLayout>
#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;
class QPrinter;

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;

    virtual QSizeF pageSizeMm() const = 0;
    virtual QSize pageSizePixels() const = 0;
    virtual int resolution() const = 0;
    virtual QPageLayout::Orientation orientation() const = 0;
    virtual void setOrientation(QPageLayout::Orientation orientation) = 0;
    virtual int copies() const = 0;
    virtual void setCopies(int copies) = 0;
    // The Qt printer behind this one, for the print dialog; none for other printers.
    virtual QPrinter *qPrinter() { return nullptr; }
    // The print dialog has just chosen the device and its output for the jobs that follow.
    virtual void outputChosen() { }

    QPainter &beginJob(const QString &title = QString());
    void newPage();
    void endJob();
    // Nothing happens when no job runs, so that error paths may call it unconditionally.
    void abortJob();
    bool printing() const { return m_painter != nullptr; }
    // The painter of the running job.
    QPainter &painter();

protected:
    // Returns the painter of the new job's first page, or nullptr when the device refuses.
    virtual QPainter *startJob(const QString &title) = 0;
    virtual void startPage() = 0;
    virtual void finishJob() = 0;
    virtual void cancelJob() = 0;

private:
    QPainter *m_painter = nullptr;
};

} // namespace platform
