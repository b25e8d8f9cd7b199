// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a PDF file with their boxes in millimetres, page by page, as pdftotext -bbox finds them.
#pragma once

#include "tests/pdfreaders.h"

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

namespace pdfwords {

struct Word {
    QString text;
    QRectF mm; // from the top-left corner of the sheet
};

using Page = QList<Word>;

// No page when pdftotext fails.
inline QList<Page> pagesOf(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    constexpr double mmPerPoint = 25.4 / 72;
    QList<Page> pages;
    for (const QRegularExpressionMatch &m : tag.globalMatch(html)) {
        if (m.captured(1).isEmpty()) {
            pages.emplace_back();
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint);
        const QPointF bottomRight(
            m.captured(3).toDouble() * mmPerPoint, m.captured(4).toDouble() * mmPerPoint);
        QString text = m.captured(5);
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (!pages.isEmpty())
            pages.last().append({ text, QRectF(topLeft, bottomRight) });
    }
    return pages;
}

// The words of text missing from box on the page, each found word taken off the page so that a
// repeated word needs a place of its own.
inline QStringList missingWords(Page &page, const QString &text, const QRectF &box)
{
    QStringList missing;
    for (const QString &expected :
        text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const auto found = std::find_if(page.begin(), page.end(),
            [&](const Word &w) { return w.text == expected && box.contains(w.mm); });
        if (found == page.end())
            missing << expected;
        else
            page.erase(found);
    }
    return missing;
}

} // namespace pdfwords
