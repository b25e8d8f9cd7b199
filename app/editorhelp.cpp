// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's way to the help viewer.
#include "editorhelp.h"

#include "auxiliary/helpviewer.h"

namespace app {

void EditorHelp::loadTopic(const QString &path)
{
    m_viewer().LoadFile(path);
}

int EditorHelp::windowHeight() const
{
    return m_viewer().height();
}

void EditorHelp::showTopic()
{
    m_viewer().ShowViewer();
}

} // namespace app
