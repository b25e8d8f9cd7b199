// SPDX-License-Identifier: GPL-3.0-or-later
// Host objects over widgets.
#include "widgethostobjects.h"

#include "platform/ui.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace printform {
namespace {

// A memo keeps its lines apart with '\n'; scripts write CR LF.
QString toPlainLines(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

} // namespace

QString MemoObject::text() const
{
    return m_memo.toPlainText().replace(u'\n', u"\r\n"_s);
}

// Every line break of the memo counts twice in text(): it is CR LF there.
qsizetype MemoObject::textLength() const
{
    const QTextDocument &document = *m_memo.document();
    return document.characterCount() - 1 + document.blockCount() - 1;
}

int MemoObject::lineCount() const
{
    // Once a line is added the text ends with a line break; the empty block after it is no line.
    const QTextDocument &document = *m_memo.document();
    return document.blockCount() - (document.lastBlock().text().isEmpty() ? 1 : 0);
}

QString MemoObject::line(int index) const
{
    return m_memo.document()->findBlockByNumber(index).text();
}

void MemoObject::setText(const QString &text)
{
    m_memo.setPlainText(toPlainLines(text));
}

// Appends at the end instead of rewriting the whole text, so a script that writes many lines stays fast.
void MemoObject::addLine(const QString &text)
{
    QTextCursor cursor(m_memo.document());
    cursor.movePosition(QTextCursor::End);
    const bool lineOpen = !m_memo.document()->lastBlock().text().isEmpty();
    cursor.insertText((lineOpen ? u"\n"_s : QString()) + toPlainLines(text) + u'\n');
}

QString WindowObject::caption() const
{
    return m_window.windowTitle();
}

void WindowObject::setCaption(const QString &caption)
{
    m_window.setWindowTitle(caption);
}

QString ApplicationObject::caption() const
{
    return m_ui.applicationTitle();
}

void ApplicationObject::setCaption(const QString &caption)
{
    m_ui.setApplicationTitle(caption);
}

} // namespace printform
