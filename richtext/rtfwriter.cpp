// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF writer: a body from the document's frames and blocks, then the font and colour tables it used.
#include "rtfwriter.h"

#include "platform/cp1251.h"
#include "platform/textfile.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace richtext {
namespace {

// Turns a text document into lines of RTF. Writer walks the frames, tables and blocks and collects
// the body, while fontIndex and colorIndex note each font and colour at its first use and return
// the number the body refers to. The two tables are therefore built after the body, although they
// stand before it in the output. The body is only ever appended to, so a Writer is good for one
// call of lines(); toRtf and writeRtfFile each make their own. Document lengths in pixels are
// multiplied by 15 and lengths in points by 20 to get twips.
constexpr int kTwipsPerPixel = 15;
constexpr double kTwipsPerPoint = 20;
// Word's widest page, 22 inches: no column is wider, so the edges of 63 columns stay small numbers.
constexpr int kMaxColumnTwips = 31680;

// The order of the tests matters: the no-break space is caught before the code page lookup so that
// it goes out as \~ and not as a hex byte. Control characters below 0x20 other than the tab match
// no branch and are dropped.
QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}')
            out += QLatin1Char('\\') + c;
        else if (u == u'\t')
            out += QLatin1String("\\tab ");
        else if (u == u'\u2028')
            out += QLatin1String("\\line ");
        else if (u == u'\u00A0')
            out += QLatin1String("\\~");
        else if (u >= 0x20 && u < 0x80)
            out += c;
        else if (const int code = platform::cp1251::code(c); code >= 0x80)
            out += QStringLiteral("\\'%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (u >= 0x20)
            out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(u));
    }
    return out;
}

// Rounds to the nearest twip: 12 points give 240.
int twips(double points)
{
    return static_cast<int>(std::lround(points * kTwipsPerPoint));
}

// The paper, its orientation and its margins, for the document and for its one section.
QString pageWords(const QPageLayout &page)
{
    // fullRect already has its sides swapped for landscape, so the width written is the longer
    // side and \landscape is only added as a flag.
    const QSizeF paper = page.fullRect(QPageLayout::Point).size();
    const QMarginsF margins = page.margins(QPageLayout::Point);
    const bool landscape = page.orientation() == QPageLayout::Landscape;
    // Both patterns take the same six numbers in the same order, which keeps the document's words
    // and the section's words in agreement.
    const auto words = [&](const char *pattern) {
        return QString::fromLatin1(pattern)
            .arg(twips(paper.width()))
            .arg(twips(paper.height()))
            .arg(twips(margins.left()))
            .arg(twips(margins.right()))
            .arg(twips(margins.top()))
            .arg(twips(margins.bottom()));
    };
    return words("\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6")
        + (landscape ? QStringLiteral("\\landscape") : QString())
        + words("\\sectd\\pgwsxn%1\\pghsxn%2\\marglsxn%3\\margrsxn%4\\margtsxn%5\\margbsxn%6")
        + (landscape ? QStringLiteral("\\lndscpsxn") : QString());
}

} // namespace

QPageLayout defaultPage()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

// Points are 72 to an inch, so a text width of 468 points comes out as 624 pixels.
int textWidthPixels(const QPageLayout &page)
{
    return static_cast<int>(std::lround(page.paintRect(QPageLayout::Point).width() * 96 / 72));
}

namespace {

class Writer {
public:
    Writer(const QTextDocument &document, const QPageLayout &page)
        : m_document(document), m_page(page), m_textTwips(twips(page.paintRect(QPageLayout::Point).width()))
    {
    }

    QStringList lines();

private:
    void frame(const QTextFrame &frame);
    void table(const QTextTable &table);
    void block(const QTextBlock &block, const QString &ending, bool inTable);
    QString charFormat(const QTextCharFormat &format);
    int fontIndex(const QString &family);
    int colorIndex(const QColor &color);
    QList<int> cellRightEdges(const QTextTable &table) const;

    // Held by reference, so the document must outlive the Writer.
    const QTextDocument &m_document;
    QPageLayout m_page;
    // The width between the margins, from which percentage and unconstrained columns are worked
    // out.
    int m_textTwips;
    QStringList m_body;
    // A family's position is its \fN number. Entries are only appended, since the body already
    // holds the numbers given out.
    QStringList m_fonts;
    // Black is there from the start and so is always colour 1.
    QList<QColor> m_colors { Qt::black };
};

QStringList Writer::lines()
{
    // This has to come first: the loops over m_fonts and m_colors below would otherwise miss what
    // the body uses.
    frame(*m_document.rootFrame());
    QString fonts = QStringLiteral("{\\fonttbl");
    // A document without any text asks for no font, yet \deff0 in the header needs a font 0 to
    // point to.
    if (m_fonts.isEmpty())
        fontIndex(m_document.defaultFont().family());
    for (int i = 0; i < m_fonts.size(); ++i)
        fonts += QStringLiteral("{\\f%1\\fnil\\fcharset204 %2;}").arg(i).arg(escaped(m_fonts.at(i)));
    // The semicolon right after \colortbl is the empty entry 0, which shifts the first colour of
    // m_colors to number 1.
    QString colors = QStringLiteral("{\\colortbl;");
    for (const QColor &color : std::as_const(m_colors))
        colors += QStringLiteral("\\red%1\\green%2\\blue%3;")
                      .arg(color.red())
                      .arg(color.green())
                      .arg(color.blue());
    QStringList out { QStringLiteral("{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1"), fonts + QLatin1Char('}'),
        colors + QLatin1Char('}'), QStringLiteral("\\viewkind4") + pageWords(m_page) };
    out += m_body;
    out.append(QStringLiteral("}"));
    return out;
}

void Writer::frame(const QTextFrame &frame)
{
    // At each step the iterator stands on either a child frame or a block, and currentFrame() is
    // null for a block. The table test goes first because a QTextTable is a QTextFrame too and
    // would otherwise be written as loose paragraphs.
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (const QTextTable *inner = qobject_cast<const QTextTable *>(it.currentFrame()))
            table(*inner);
        else if (const QTextFrame *child = it.currentFrame())
            this->frame(*child);
        else
            block(it.currentBlock(), QStringLiteral("\\par"), false);
    }
}

// Adds up column widths, because \cellx wants the right edge of a cell and not its width. With
// 9000 twips of text width and three columns, the first fixed at 100 pixels, the widths are 1500,
// 3000 and 3000 and the edges 1500, 4500 and 7500. The list of constraints may be shorter than the
// number of columns.
QList<int> Writer::cellRightEdges(const QTextTable &table) const
{
    const int columns = table.columns();
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    QList<int> edges;
    int right = 0;
    for (int c = 0; c < columns; ++c) {
        double width = double(m_textTwips) / columns;
        if (c < widths.size() && widths.at(c).type() == QTextLength::FixedLength)
            width = widths.at(c).rawValue() * kTwipsPerPixel;
        else if (c < widths.size() && widths.at(c).type() == QTextLength::PercentageLength)
            width = widths.at(c).rawValue() * m_textTwips / 100;
        // The lower limit of one twip makes every edge greater than the one before it, even for a
        // column of zero width.
        right += static_cast<int>(std::lround(std::clamp(width, 1.0, double(kMaxColumnTwips))));
        edges.append(right);
    }
    return edges;
}

void Writer::table(const QTextTable &table)
{
    const QTextTableFormat format = table.format();
    QString rule;
    // Without a border the rule stays empty, and that switches off all the border words below.
    if (format.border() > 0) {
        const QColor color
            = format.borderBrush().style() == Qt::NoBrush ? QColor(Qt::black) : format.borderBrush().color();
        // One pixel gives a width of 15; a border too thin to round to a twip is still drawn with
        // 1.
        rule = QStringLiteral("\\brdrs\\brdrw%1\\brdrcf%2")
                   .arg(std::max(1, static_cast<int>(std::lround(format.border() * kTwipsPerPixel))))
                   .arg(colorIndex(color));
    }
    // Built once and repeated ahead of each row, since an RTF row carries its own definition.
    QString definition = QStringLiteral("\\trowd\\trgaph60\\trleft0");
    if (!rule.isEmpty()) {
        for (const char *side : { "t", "l", "b", "r", "h", "v" })
            definition += QStringLiteral("\\trbrdr") + QLatin1String(side) + rule;
    }
    // \cellx closes the definition of a cell, so that cell's border words must stand before it.
    for (int edge : cellRightEdges(table)) {
        if (!rule.isEmpty()) {
            for (const char *side : { "t", "l", "b", "r" })
                definition += QStringLiteral("\\clbrdr") + QLatin1String(side) + rule;
        }
        definition += QStringLiteral("\\cellx%1").arg(edge);
    }
    for (int r = 0; r < table.rows(); ++r) {
        m_body.append(definition);
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            QList<QTextBlock> blocks;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (it.currentFrame() == nullptr)
                    blocks.append(it.currentBlock());
            }
            // Even a cell with nothing to write needs its \cell, or the later cells of the row
            // would move one column to the left.
            if (blocks.isEmpty())
                m_body.append(QStringLiteral("\\pard\\intbl\\cell"));
            // \cell ends the last paragraph of the cell itself; a \par before it would add an
            // empty paragraph.
            for (qsizetype b = 0; b < blocks.size(); ++b)
                block(blocks.at(b),
                    b + 1 == blocks.size() ? QStringLiteral("\\cell") : QStringLiteral("\\par"), true);
        }
        m_body.append(QStringLiteral("\\row"));
    }
}

// Starts from \pard\plain, so nothing carries over from the previous paragraph and only settings
// that differ from the defaults need words. A block without text still writes its ending and
// survives as an empty paragraph.
void Writer::block(const QTextBlock &block, const QString &ending, bool inTable)
{
    const QTextBlockFormat format = block.blockFormat();
    QString line = QStringLiteral("\\pard\\plain");
    if (inTable)
        line += QLatin1String("\\intbl");
    // The mask drops the vertical flags. Left alignment has no branch because it is what \pard
    // restores.
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        line += QLatin1String("\\qc");
    else if (alignment & Qt::AlignRight)
        line += QLatin1String("\\qr");
    else if (alignment & Qt::AlignJustify)
        line += QLatin1String("\\qj");
    const std::pair<const char *, qreal> lengths[]
        = { { "li", format.leftMargin() }, { "ri", format.rightMargin() }, { "fi", format.textIndent() },
              { "sb", format.topMargin() }, { "sa", format.bottomMargin() } };
    // An indent of 20 pixels gives \li300, and a text indent of -20 gives \fi-300, a hanging first
    // line.
    for (const auto &[word, pixels] : lengths) {
        const long twips = std::lround(pixels * kTwipsPerPixel);
        if (twips != 0)
            line += QLatin1Char('\\') + QLatin1String(word) + QString::number(twips);
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat charFormat = fragment.charFormat();
        // The braces confine the formatting to this run. The blank ends the last control word;
        // without it a text starting with "5" after \fs24 would read as \fs245.
        QString run = QLatin1Char('{') + this->charFormat(charFormat) + QLatin1Char(' ')
            + escaped(fragment.text()) + QLatin1Char('}');
        // Both values go into one arg() call, which fills the markers in a single pass. With
        // chained calls a "%2" inside the address would be taken for a marker.
        if (charFormat.isAnchor() && !charFormat.anchorHref().isEmpty())
            run = QStringLiteral("{\\field{\\*\\fldinst HYPERLINK \"%1\"}{\\fldrslt %2}}")
                      .arg(escaped(charFormat.anchorHref()), run);
        line += run;
    }
    m_body.append(line + ending);
}

QString Writer::charFormat(const QTextCharFormat &format)
{
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? m_document.defaultFont().family() : families.first();
    // pointSizeF() is negative for a font whose size was set in pixels, and then 12 points is
    // used.
    const qreal defaultSize = m_document.defaultFont().pointSizeF();
    const qreal points = format.fontPointSize() > 0 ? format.fontPointSize()
        : defaultSize > 0                           ? defaultSize
                                                    : 12;
    // \fs counts half points, so 10.5 points are written as \fs21.
    QString words = QStringLiteral("\\f%1\\fs%2").arg(fontIndex(family)).arg(std::lround(points * 2));
    if (format.fontWeight() >= QFont::DemiBold)
        words += QLatin1String("\\b");
    if (format.fontItalic())
        words += QLatin1String("\\i");
    if (format.fontUnderline())
        words += QLatin1String("\\ul");
    if (format.fontStrikeOut())
        words += QLatin1String("\\strike");
    // NoBrush means that no colour was set; leaving \cf out keeps the text in the automatic
    // colour.
    if (format.foreground().style() != Qt::NoBrush)
        words += QStringLiteral("\\cf%1").arg(colorIndex(format.foreground().color()));
    if (format.background().style() != Qt::NoBrush)
        words += QStringLiteral("\\highlight%1").arg(colorIndex(format.background().color()));
    return words;
}

int Writer::fontIndex(const QString &family)
{
    qsizetype index = m_fonts.indexOf(family);
    if (index < 0) {
        m_fonts.append(family);
        index = m_fonts.size() - 1;
    }
    return static_cast<int>(index);
}

int Writer::colorIndex(const QColor &color)
{
    // QColor's comparison also looks at the colour model, so the same red given as HSV and as RGB
    // would get two entries without this conversion.
    const QColor opaque = color.toRgb();
    qsizetype index = m_colors.indexOf(opaque);
    if (index < 0) {
        m_colors.append(opaque);
        index = m_colors.size() - 1;
    }
    return static_cast<int>(index) + 1; // entry 0 of the table is the automatic colour
}

} // namespace

QString toRtf(const QTextDocument &document, const QPageLayout &page)
{
    return Writer(document, page).lines().join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void writeRtfFile(const QTextDocument &document, const QString &path, const QPageLayout &page)
{
    platform::TextWriter out(path);
    // lines() returns its list by value, so the loop keeps the list alive although the temporary
    // Writer is gone.
    for (const QString &line : Writer(document, page).lines())
        out.writeLine(line);
    out.commit();
}

} // namespace richtext
