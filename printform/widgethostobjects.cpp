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
