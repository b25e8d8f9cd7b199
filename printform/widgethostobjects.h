// SPDX-License-Identifier: GPL-3.0-or-later
// Host objects over widgets: a memo's text and lines, a window's caption, the application's title.
#pragma once

#include "pascalscript/host.h"

class QPlainTextEdit;
class QWidget;

namespace platform {
class Ui;
}

namespace printform {

// A memo: its text with CR LF line ends; every line ends with a line break once added.
class MemoObject : public pascalscript::HostObject {
public:
    explicit MemoObject(QPlainTextEdit &memo) : m_memo(memo) { }

    QString text() const override;
    qsizetype textLength() const override;
    void setText(const QString &text) override;
    // Counting, reading and adding lines take the memo's own lines, so that a script adding many
    // lines does not split the whole text for every one.
    int lineCount() const override;
    QString line(int index) const override;
    void addLine(const QString &text) override;

private:
    QPlainTextEdit &m_memo;
};

// A window: its caption is the window title.
class WindowObject : public pascalscript::HostObject {
public:
    explicit WindowObject(QWidget &window) : m_window(window) { }

    QString caption() const override;
    void setCaption(const QString &caption) override;

private:
    QWidget &m_window;
};

// The application: its caption is the application title of message boxes.
class ApplicationObject : public pascalscript::HostObject {
public:
    explicit ApplicationObject(platform::Ui &ui) : m_ui(ui) { }

    QString caption() const override;
    void setCaption(const QString &caption) override;

private:
    platform::Ui &m_ui;
};

} // namespace printform
