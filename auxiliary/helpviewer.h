// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer TForm16 ("Справка"): the help topics, one shown at a time, beside the other windows.
#pragma once

#include "auxiliary/helptopics.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QListWidgetItem;

namespace platform {
class Ui;
}
namespace workspace {
class Workspace;
}
namespace Ui {
class TForm16;
}

namespace auxiliary {

class TForm16 : public QWidget {
    Q_OBJECT

public:
    TForm16(workspace::Workspace &ws, platform::Ui &ui, QWidget *parent = nullptr);
    ~TForm16() override;

    ::Ui::TForm16 &form() const { return *m_form; }

    // Loads a topic file, a path under the program directory such as "\help\НДОП.DCL", into the
    // text view; a file that cannot be read throws platform::RuntimeError and the view keeps its text.
    void LoadTopic(const QString &topicFile);
    // The same for a file given by its full path.
    void LoadFile(const QString &path);
    // Loads the topic and shows the viewer without making it modal.
    void ShowTopic(const QString &topicFile);
    // Shows the viewer without making it modal, on top of the program's windows.
    void ShowViewer();
    // The window whose top edge goes back to 0 whenever the viewer hides: the editor.
    void setEditorWindow(QWidget *editor) { m_editor = editor; }

    // Rebuilds the topic list from the help folder.
    void FormActivate();
    void ListBox1Click(QListWidgetItem *item);
    void Button1Click();
    void Label1Click();

protected:
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves the viewer from its usual place to one that leaves the opener's frame free.
    void placeBeside(const QWidget &opener);
    // Widens the topic list to its longest name.
    void fitTopicList();

    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    std::unique_ptr<::Ui::TForm16> m_form;
    QPointer<QWidget> m_editor;
    bool m_detectLinks = false;
    bool m_changingOwner = false; // hidden only to belong to another window
    QSize m_usualSize;
};

} // namespace auxiliary
