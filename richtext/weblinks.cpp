// SPDX-License-Identifier: GPL-3.0-or-later
// Marking web addresses as links.
#include "weblinks.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace richtext {

// Searches the text of each block in turn, cuts closing punctuation off every match and lays a
// link format over what is left. Only formats change, never the text, so match offsets and block
// positions stay valid while the loops run.
void markWebAddresses(QTextDocument &document)
{
    static const QRegularExpression address(QStringLiteral("(?:https?://|mailto:|www\\.)[^\\s<>\"«»]+"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression trailing(QStringLiteral("[.,;:!?)\\]]+$"));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (auto it = address.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            QString link = match.captured();
            link.remove(trailing);
            if (link.isEmpty())
                continue;
            QTextCursor cursor(block);
            // The match offset counts from the start of the block: offset 4 in a block at position
            // 100 selects from 104.
            cursor.setPosition(block.position() + match.capturedStart());
            cursor.setPosition(
                block.position() + match.capturedStart() + link.size(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setAnchor(true);
            format.setAnchorHref(link.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
                    ? QStringLiteral("http://") + link
                    : link);
            format.setForeground(QColor(Qt::blue));
            format.setFontUnderline(true);
            // Merging sets just the properties given above, so the font and size of the text stay.
            cursor.mergeCharFormat(format);
        }
    }
}

} // namespace richtext
