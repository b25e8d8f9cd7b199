// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer TForm16 as the editor uses it: its help buttons and the period composer's "Помощь".
#pragma once

#include "editor/helpviewer.h"

#include <functional>
#include <utility>

namespace auxiliary {
class TForm16;
}

namespace app {

class EditorHelp : public editor::HelpViewer {
public:
    // The viewer is asked for at each use: it need not exist before the editor's first help.
    explicit EditorHelp(std::function<auxiliary::TForm16 &()> viewer) : m_viewer(std::move(viewer)) { }

    void loadTopic(const QString &path) override;
    int windowHeight() const override;
    void showTopic() override;

private:
    std::function<auxiliary::TForm16 &()> m_viewer;
};

} // namespace app
