// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer TForm16 as the editor uses it: its help buttons and the period composer's "Помощь".
#pragma once

#include "editor/helpviewer.h"

namespace auxiliary {
class TForm16;
}

namespace app {

class EditorHelp : public editor::HelpViewer {
public:
    explicit EditorHelp(auxiliary::TForm16 &viewer) : m_viewer(viewer) { }

    void loadTopic(const QString &path) override;
    int windowHeight() const override;
    void showTopic() override;

private:
    auxiliary::TForm16 &m_viewer;
};

} // namespace app
