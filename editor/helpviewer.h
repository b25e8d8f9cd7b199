// SPDX-License-Identifier: GPL-3.0-or-later
// The help window as the editor uses it: a topic file shown beside the editor without blocking.
#pragma once

#include <QString>

namespace editor {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Loads the topic file at path into the help window; a file that cannot be read throws
    // platform::RuntimeError and leaves the window as it was.
    virtual void loadTopic(const QString &path) = 0;
    // The height of the help window, below which the editor is placed while help is shown.
    virtual int windowHeight() const = 0;
    // Shows the help window without making it modal.
    virtual void showTopic() = 0;
};

} // namespace editor
