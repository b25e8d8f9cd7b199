// SPDX-License-Identifier: GPL-3.0-or-later
// The shared workspace.
#include "workspace/workspace.h"

namespace workspace {

// Keeps the last form read together with its file's size and time, so that loading an unchanged
// file restores the copy in memory.
Workspace::Workspace(platform::ProgramDir dir, platform::Locale systemLocale)
    : programDir(std::move(dir)), locale(std::move(systemLocale))
{
}

QString Workspace::printFormPath() const
{
    return programDir.file(QStringLiteral("Платежка.frd"));
}

void Workspace::loadPrintForm()
{
    // Taken before the read, so that a file changed meanwhile no longer matches and is read again
    // next time.
    const platform::FileSizeTime stamp = platform::FileSizeTime::of(printFormPath());
    if (stamp == m_formAsReadStamp) {
        // Copied, so that changes users make to printForm do not reach the kept form.
        printForm = m_formAsRead;
        return;
    }
    // A read that fails leaves nothing kept.
    m_formAsReadStamp = {};
    printForm.LoadPrintForm(stamp.path);
    m_formAsRead = printForm;
    m_formAsReadStamp = stamp;
}

} // namespace workspace
