// SPDX-License-Identifier: GPL-3.0-or-later
// Breaking texts into lines with QTextLayout and drawing them the way word-breaking text output does.
#include "textbox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace printform::rendering {
namespace {

// Windows line ends become the layout's own line separators.
QString withLineSeparators(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    result.replace(u'\r', QChar::LineSeparator);
    result.replace(u'\n', QChar::LineSeparator);
    if (result.endsWith(QChar::LineSeparator))
        result.chop(1);
    return result;
}

// Lays the text out in lines lineHeight apart; a layout of an empty text holds no line.
void layOut(QTextLayout &layout, int width, qreal lineHeight, Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    if (!layout.text().isEmpty()) {
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(width, 0));
            line.setPosition(QPointF(0, y));
            y += lineHeight;
        }
    }
    layout.endLayout();
}

Qt::Alignment alignmentOf(int h)
{
    switch (h) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

int verticalOffset(int textHeight, int height, int v)
{
    if (textHeight >= height)
        return 1;
    switch (v) {
    case 0:
        return -1;
    case 1:
        return (height - textHeight) / 2 - 1;
    case 2:
        return height - textHeight - 3;
    default:
        return 0;
    }
}

// A text without line breaks in a box less than two lines high that the layout had to wrap or let
// run past the width.
bool overflowsOneLine(const QTextLayout &layout, int width, int height, int lineHeight)
{
    if (layout.lineCount() == 0 || height >= 2 * lineHeight || layout.text().contains(QChar::LineSeparator))
        return false;
    return layout.lineCount() > 1 || layout.lineAt(0).naturalTextWidth() > width;
}

// The largest smaller size, in steps of a quarter point, at which the text fits the width.
QFont fittingFont(const QFont &font, const QString &text, int width, const QPaintDevice *device)
{
    constexpr qreal kStep = 0.25;
    const qreal advance = QFontMetricsF(font, device).horizontalAdvance(text);
    if (width <= 0 || advance <= 0 || font.pointSizeF() <= kStep)
        return font;
    QFont smaller = font;
    // Glyph advances are nearly proportional to the size: start just below the proportional size.
    for (qreal size = std::floor(font.pointSizeF() * width / advance / kStep) * kStep; size > kStep;
         size -= kStep) {
        smaller.setPointSizeF(size);
        if (QFontMetricsF(smaller, device).horizontalAdvance(text) <= width)
            break;
    }
    return smaller;
}

} // namespace

QStringList breakLines(const QString &text, int width, const QFont &font, const QPaintDevice *device)
{
    QTextLayout layout(withLineSeparators(text), font, device);
    layOut(layout, width, QFontMetrics(font, device).height(), Qt::AlignLeft);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines.append(layout.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
    }
    return lines;
}

int DrawTextBox(
    QPainter &surface, const QString &text, int left, int top, int width, int height, int h, int v)
{
    QFont font = surface.font();
    int lineHeight = QFontMetrics(font, surface.device()).height();
    QTextLayout layout(withLineSeparators(text), font, surface.device());
    layOut(layout, width, lineHeight, alignmentOf(h));
    // Nothing a user typed is cut: a single line too wide for its box is set smaller.
    if (overflowsOneLine(layout, width, height, lineHeight)) {
        font = fittingFont(font, layout.text(), width, surface.device());
        lineHeight = QFontMetrics(font, surface.device()).height();
        layout.setFont(font);
        layOut(layout, width, lineHeight, alignmentOf(h));
    }
    const int offset = verticalOffset(layout.lineCount() * lineHeight, height, v);
    if (h < 0 || h > 2)
        return offset;
    const QRect box(left, top + offset, width, height - offset);
    surface.save();
    surface.setClipRect(box, Qt::IntersectClip);
    layout.draw(&surface, box.topLeft());
    surface.restore();
    return offset;
}

} // namespace printform::rendering
