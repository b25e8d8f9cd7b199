// SPDX-License-Identifier: GPL-3.0-or-later
// The job bookkeeping shared by every printer.
#include "printer.h"

#include "runtimeerror.h"

namespace platform {
namespace {

// Guards the device hooks of a concrete printer with the job's state. A non-null m_painter means a
// job runs: beginJob sets it from startJob, endJob and abortJob clear it.
RuntimeError notPrinting()
{
    return RuntimeError(QStringLiteral("Printer is not currently printing"));
}

} // namespace

QPainter &Printer::beginJob(const QString &title)
{
    if (printing())
        throw RuntimeError(QStringLiteral("Printing in progress"));
    m_painter = startJob(title);
    if (!m_painter)
        throw RuntimeError(QStringLiteral("Printer selected is not valid"));
    return *m_painter;
}

void Printer::newPage()
{
    if (!printing())
        throw notPrinting();
    startPage();
}

void Printer::endJob()
{
    if (!printing())
        throw notPrinting();
    // Cleared first, so if finishJob throws, printing() is already false and a later abortJob does
    // nothing.
    m_painter = nullptr;
    finishJob();
}

void Printer::abortJob()
{
    if (!printing())
        return;
    m_painter = nullptr;
    cancelJob();
}

QPainter &Printer::painter()
{
    if (!printing())
        throw notPrinting();
    return *m_painter;
}

} // namespace platform
