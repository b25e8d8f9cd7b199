// SPDX-License-Identifier: GPL-3.0-or-later
// The memo control of the program's windows.
#include "memo.h"

#include "platform/cp1251.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace platform {
namespace {

// Holds lines with LF inside the edit and joins them with CR LF when text() reads them. Input is
// held to Windows-1251 in different ways: setText substitutes by encoding and decoding, typed and
// composed text is refused whole, and inserted mime text loses just the characters that do not
// fit.
QString withoutCarriageReturns(const QString &text)
{
    QString lines = text;
    // Pairs go first; otherwise the next step would turn one CR LF into two line ends.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

} // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString Memo::text() const
{
    QString lines = toPlainText();
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return lines;
}

void Memo::setText(const QString &text)
{
    setPlainText(platform::cp1251::decode(platform::cp1251::encode(withoutCarriageReturns(text))));
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    // Keys without printable text, such as Backspace, skip the check and reach the base class.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()
        && !platform::cp1251::canEncode(event->text())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent *event)
{
    if (!platform::cp1251::canEncode(event->commitString())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QString text = withoutCarriageReturns(source->text());
    text.removeIf([](QChar c) { return c != u'\n' && !platform::cp1251::canEncode(c); });
    insertPlainText(text);
}

} // namespace platform
