// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader: a state machine over the tokens, with one saved state per open group.
#include "rtfreader.h"

#include "rtfdocumentbuilder.h"
#include "rtftokenizer.h"

#include "platform/codepage.h"
#include "platform/cp1251.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <optional>

namespace richtext {
namespace {

// Deeper groups are skipped whole; Word itself writes fewer than twenty levels.
constexpr int kMaxDepth = 64;
// Word's own limit on the cells of a table row; further cells join the last one.
constexpr int kMaxCells = 63;

// What the text of a group is used for. Inner groups inherit it, so everything nested in a skipped
// group is skipped too.
enum class Destination { Text, FontTable, ColorTable, FieldInstruction, Skip };

// Character formatting in force. The initial values are also what \plain returns to, apart from
// the link; 24 half-points are 12 points.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 24;
    int font = -1; // the default font
    int color = 0; // 0: automatic
    int background = 0;
    QString link;
};

// Paragraph formatting in force, with lengths in twips. A paragraph gets the values that hold when
// it ends, not when it starts.
struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool inTable = false;
};

// Everything that a closing brace undoes. startGroup() copies the enclosing state and endGroup()
// drops the copy, so formatting set inside a group ends with it.
struct GroupState {
    CharState chars;
    ParagraphState paragraph;
    Destination destination = Destination::Text;
    int fallbackLength = 1; // \ucN: characters that stand in for each \uN
    bool ignorable = false; // the group opened with \*
    // Set by endGroup() when the instruction group inside closes; the result group opened
    // afterwards inherits it and \fldrslt turns it into the link of the characters.
    QString fieldLink; // HYPERLINK target of the field this group is
    QByteArray instruction; // text of a field instruction
};

struct Font {
    QString name;
    int codePage = 0; // 0: the document's
};

// Charsets of the font table and the code pages they use.
int codePageOfCharset(int charset)
{
    static const QHash<int, int> pages { { 0, 1252 }, { 161, 1253 }, { 162, 1254 }, { 177, 1255 },
        { 178, 1256 }, { 186, 1257 }, { 204, 1251 }, { 238, 1250 } };
    // An unknown charset, and the -1 of a font that states none, give 0, so the document's code
    // page applies.
    return pages.value(charset, 0);
}

// Groups whose content is not body text. Without this list their text would appear among the
// paragraphs.
bool isSkippedDestination(const QByteArray &word)
{
    static const QList<QByteArray> words { "stylesheet", "info", "pict", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "object", "listtable",
        "listoverridetable", "filetbl", "revtbl", "rsidtbl", "generator", "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl", "nonshppict", "private", "pgdsctbl", "xe", "tc" };
    return words.contains(word);
}

// Returns a null QChar for any other word, which tells controlWord() to go on looking. \line
// becomes a line separator, breaking the line without ending the paragraph.
QChar specialCharacter(const QByteArray &word)
{
    static const QHash<QByteArray, char16_t> characters { { "emdash", u'\u2014' }, { "endash", u'\u2013' },
        { "bullet", u'\u2022' }, { "lquote", u'\u2018' }, { "rquote", u'\u2019' }, { "ldblquote", u'\u201C' },
        { "rdblquote", u'\u201D' }, { "tab", u'\t' }, { "line", u'\u2028' }, { "emspace", u'\u2003' },
        { "enspace", u'\u2002' }, { "qmspace", u'\u2005' } };
    const auto found = characters.constFind(word);
    return found == characters.constEnd() ? QChar() : QChar(*found);
}

// Pulls tokens and gathers text upwards: runs form a paragraph, paragraphs a cell, cells a row,
// and finished rows and paragraphs go to the builder. Constructing a Reader already clears the
// document through its builder.
class Reader {
public:
    Reader(QByteArrayView data, QTextDocument &document) : m_tokens(data), m_builder(document) { }

    void run();

private:
    // Needs an open group. The reference is valid only until the stack is pushed or popped.
    GroupState &state() { return m_stack.back(); }
    void startGroup();
    void endGroup();
    void controlWord(const RtfToken &token);
    void controlSymbol(const RtfToken &token);
    bool characterWord(const QByteArray &word, bool on, int value);
    bool paragraphWord(const QByteArray &word, int value);
    bool tableWord(const QByteArray &word, int value);
    void fontTableWord(const QByteArray &word, int value);
    void text(const QString &text);
    void textBytes(QByteArrayView bytes);
    QString decode(QByteArrayView bytes);
    QTextCharFormat charFormat(const CharState &chars) const;
    QTextBlockFormat blockFormat(const ParagraphState &paragraph) const;
    RtfParagraph takeParagraph();
    void endParagraph();
    void endCell();
    void endRow();
    void finishTable();

    RtfTokenizer m_tokens;
    RtfDocumentBuilder m_builder;
    std::vector<GroupState> m_stack;
    int m_skippedDepth = 0; // open groups below kMaxDepth that are being skipped
    int m_fallbackLeft = 0; // stand-in characters still to drop after \uN
    int m_codePage = 1251;
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    // The font table entry being read; it enters m_fonts when its ';' arrives.
    int m_fontIndex = 0;
    int m_fontCharset = -1;
    QByteArray m_fontName;
    QList<QColor> m_colors;
    // The colour being read; empty if no component came before the ';', which then stores an
    // invalid, automatic colour.
    std::optional<QColor> m_color;
    std::map<int, platform::CodePageDecoder> m_decoders;

    QList<RtfRun> m_runs;
    RtfCell m_cell;
    RtfRow m_row;
    // Edges and borders stay until the next \trowd, so a row that does not repeat its definition
    // uses the previous one.
    QList<int> m_rowEdges;
    bool m_rowBorders = false;
};

void Reader::run()
{
    for (RtfToken token = m_tokens.next(); token.kind != RtfToken::End; token = m_tokens.next()) {
        // The brace that closes the skipped group brings the count to 0 and is used up here, so it
        // does not pop a group that was never pushed.
        if (m_skippedDepth > 0) {
            m_skippedDepth += token.kind == RtfToken::GroupStart ? 1
                : token.kind == RtfToken::GroupEnd               ? -1
                                                                 : 0;
            continue;
        }
        switch (token.kind) {
        case RtfToken::GroupStart:
            startGroup();
            break;
        case RtfToken::GroupEnd:
            endGroup();
            // The outermost group has closed, and whatever follows it is ignored.
            if (m_stack.empty())
                return finishTable();
            break;
        case RtfToken::ControlWord:
            controlWord(token);
            break;
        case RtfToken::ControlSymbol:
            controlSymbol(token);
            break;
        case RtfToken::Text:
            textBytes(token.text);
            break;
        case RtfToken::End:
            break;
        }
    }
    // Reached when the input ends with groups still open; what was gathered is put out all the
    // same.
    finishTable();
}

void Reader::finishTable()
{
    // The order matters: loose text first, then the unfinished row, then the builder's table. With
    // no group left open, loose text becomes an ordinary paragraph with default block formatting.
    if (!m_runs.isEmpty())
        endParagraph();
    if (!m_cell.paragraphs.isEmpty() || !m_row.cells.isEmpty())
        endRow();
    m_builder.finish();
}

void Reader::startGroup()
{
    m_fallbackLeft = 0;
    // With 64 groups open, the next one is not pushed; run() drops tokens until it closes.
    if (m_stack.size() >= kMaxDepth) {
        m_skippedDepth = 1;
        return;
    }
    GroupState inner = m_stack.empty() ? GroupState() : state();
    inner.ignorable = false;
    // Starts empty because endGroup() appends the inner text to the outer one; a copied text would
    // be there twice.
    inner.instruction.clear();
    m_stack.push_back(std::move(inner));
}

void Reader::endGroup()
{
    m_fallbackLeft = 0;
    if (m_stack.empty())
        return;
    const GroupState closed = std::move(m_stack.back());
    m_stack.pop_back();
    // The state is already popped here, so state() is the enclosing group, which is where the link
    // has to go.
    if (closed.destination == Destination::FieldInstruction && !m_stack.empty()) {
        static const QRegularExpression hyperlink(QStringLiteral("HYPERLINK\\s+\"([^\"]*)\""));
        const QRegularExpressionMatch match = hyperlink.match(decode(closed.instruction));
        if (match.hasMatch())
            state().fieldLink = match.captured(1);
        // An instruction may be split over nested groups. Passing the text up lets the outer group
        // match a target whose parts came separately.
        if (state().destination == Destination::FieldInstruction)
            state().instruction += closed.instruction;
    }
}

void Reader::controlWord(const RtfToken &token)
{
    if (m_stack.empty())
        return;
    const QByteArray &word = token.word;
    const int value = token.parameter;
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    GroupState &group = state();
    // The first word after \* decides about the group: a field instruction is read, any other
    // destination is skipped, known or not.
    if (group.ignorable) {
        group.ignorable = false;
        group.destination = word == "fldinst" ? Destination::FieldInstruction : Destination::Skip;
        return;
    }
    // Comes before the check for skipped groups, because raw bytes in a skipped picture may
    // contain braces that would upset the group count.
    if (word == "bin")
        return m_tokens.skipBytes(token.hasParameter ? value : 0);
    if (group.destination == Destination::Skip)
        return;
    if (word == "fonttbl")
        group.destination = Destination::FontTable;
    else if (word == "colortbl")
        group.destination = Destination::ColorTable;
    else if (word == "fldinst")
        group.destination = Destination::FieldInstruction;
    else if (isSkippedDestination(word))
        group.destination = Destination::Skip;
    if (group.destination == Destination::FontTable)
        return fontTableWord(word, value);
    if (group.destination == Destination::ColorTable) {
        // An entry starts black and each word sets one component, so \red255 alone gives 255, 0,
        // 0.
        if (!m_color)
            m_color = QColor(0, 0, 0);
        const int component = std::clamp(value, 0, 255);
        if (word == "red")
            m_color->setRed(component);
        else if (word == "green")
            m_color->setGreen(component);
        else if (word == "blue")
            m_color->setBlue(component);
        return;
    }
    if (group.destination != Destination::Text)
        return;

    if (word == "ansicpg") {
        // A page that cannot be decoded is ignored and the earlier one stays, 1251 at the start.
        if (value == 1251 || platform::CodePageDecoder(value).isValid())
            m_codePage = value;
    } else if (word == "deff") {
        m_defaultFont = value;
    } else if (word == "u") {
        text(QString(QChar(static_cast<char16_t>(value < 0 ? value + 65536 : value))));
        m_fallbackLeft = group.fallbackLength;
    } else if (word == "uc") {
        group.fallbackLength = std::clamp(value, 0, 8);
    } else if (word == "fldrslt") {
        // This group was copied from the field group after the instruction had closed, so it
        // carries the target.
        group.chars.link = group.fieldLink;
    } else if (const QChar special = specialCharacter(word); !special.isNull()) {
        text(QString(special));
    } else if (word == "par" || word == "page" || word == "sect") {
        // Page and section breaks only end the paragraph; no break is kept.
        endParagraph();
    } else if (!characterWord(word, !token.hasParameter || value != 0, value)
        && !paragraphWord(word, value)) {
        tableWord(word, value);
    }
}

bool Reader::characterWord(const QByteArray &word, bool on, int value)
{
    CharState &chars = state().chars;
    if (word == "plain") {
        // The link comes from the field and not from the formatting, so \plain must not end it.
        const QString link = chars.link;
        chars = CharState();
        chars.link = link;
    } else if (word == "b") {
        chars.bold = on;
    } else if (word == "i") {
        chars.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash") {
        chars.underline = on;
    } else if (word == "ulnone") {
        chars.underline = false;
    } else if (word == "strike") {
        chars.strike = on;
    } else if (word == "fs") {
        chars.halfPoints = std::clamp(value, 2, 3276);
    } else if (word == "f") {
        chars.font = value;
    } else if (word == "cf") {
        chars.color = value;
    } else if (word == "highlight" || word == "cb") {
        chars.background = value;
    } else {
        return false;
    }
    return true;
}

bool Reader::paragraphWord(const QByteArray &word, int value)
{
    ParagraphState &paragraph = state().paragraph;
    // Also clears the table mark, so a table paragraph needs its \intbl after \pard.
    if (word == "pard")
        paragraph = ParagraphState();
    else if (word == "ql")
        paragraph.alignment = Qt::AlignLeft;
    else if (word == "qc")
        paragraph.alignment = Qt::AlignHCenter;
    else if (word == "qr")
        paragraph.alignment = Qt::AlignRight;
    else if (word == "qj")
        paragraph.alignment = Qt::AlignJustify;
    else if (word == "li")
        paragraph.leftIndent = value;
    else if (word == "ri")
        paragraph.rightIndent = value;
    else if (word == "fi")
        paragraph.firstIndent = value;
    else if (word == "sb")
        paragraph.spaceBefore = value;
    else if (word == "sa")
        paragraph.spaceAfter = value;
    else if (word == "intbl")
        paragraph.inTable = true;
    else
        return false;
    return true;
}

bool Reader::tableWord(const QByteArray &word, int value)
{
    if (word == "trowd") {
        m_rowEdges.clear();
        m_rowBorders = false;
    } else if (word == "cellx") {
        // Held to the same limit as the cells, so that the edges never demand more columns.
        if (m_rowEdges.size() < kMaxCells)
            m_rowEdges.append(value);
    } else if (word == "brdrs" || word == "brdrth" || word == "brdrdb" || word == "brdrsh"
        || word == "brdrdot" || word == "brdrdash" || word == "brdrhair") {
        // One border word of any style gives the whole row borders; side and style are not kept.
        m_rowBorders = true;
    } else if (word == "cell") {
        endCell();
    } else if (word == "nestcell") {
        // Nested tables are flattened: the inner cell's text becomes a paragraph of the outer
        // cell.
        endParagraph();
    } else if (word == "row") {
        endRow();
    } else {
        return false;
    }
    return true;
}

void Reader::fontTableWord(const QByteArray &word, int value)
{
    // \f opens a new entry here, whereas in body text it selects a font. A name left without its
    // ';' is discarded.
    if (word == "f") {
        m_fontIndex = value;
        m_fontCharset = -1;
        m_fontName.clear();
    } else if (word == "fcharset") {
        m_fontCharset = value;
    }
}

void Reader::controlSymbol(const RtfToken &token)
{
    if (m_stack.empty())
        return;
    const char symbol = token.word.at(0);
    if (m_fallbackLeft > 0 && symbol != '*') {
        --m_fallbackLeft;
        return;
    }
    switch (symbol) {
    case '*':
        state().ignorable = true;
        break;
    case '\'':
        if (token.hexByte >= 0) {
            const char byte = static_cast<char>(token.hexByte);
            // Each escaped byte is decoded by itself, then joined to the run by text().
            textBytes(QByteArrayView(&byte, 1));
        }
        break;
    case '~':
        text(QString(QChar::Nbsp));
        break;
    case '_':
        text(QStringLiteral("\u2011"));
        break;
    case 'n':
        // controlWord() checks the destination before it ends a paragraph; this path has to do so
        // itself.
        if (state().destination == Destination::Text)
            endParagraph();
        break;
    case '\\':
    case '{':
    case '}':
        // Goes through textBytes() so that an escaped brace or backslash also reaches font names
        // and field instructions.
        textBytes(QByteArrayView(&symbol, 1));
        break;
    default:
        break; // \- (optional hyphen), \| and \: among others show nothing
    }
}

// Body text uses the code page of its font, if that has one, and otherwise the document's. With
// \ansicpg1251, text in a font of charset 238 is read as 1250.
QString Reader::decode(QByteArrayView bytes)
{
    const Font *font = nullptr;
    if (!m_stack.empty() && state().destination == Destination::Text) {
        const int index = state().chars.font < 0 ? m_defaultFont : state().chars.font;
        const auto found = m_fonts.constFind(index);
        font = found == m_fonts.constEnd() ? nullptr : &*found;
    }
    int page = font && font->codePage ? font->codePage : m_codePage;
    // A font's name is written in its own charset, which is not in m_fonts yet.
    if (!m_stack.empty() && state().destination == Destination::FontTable && m_fontCharset >= 0)
        page = codePageOfCharset(m_fontCharset) ? codePageOfCharset(m_fontCharset) : page;
    if (page == 1251)
        return platform::cp1251::decode(bytes);
    // The decoder for a page is built on first use and kept; the two arguments are the map key and
    // the constructor's value.
    platform::CodePageDecoder &decoder = m_decoders.try_emplace(page, page).first->second;
    return decoder.isValid() ? decoder.decode(bytes) : platform::cp1251::decode(bytes);
}

void Reader::textBytes(QByteArrayView bytes)
{
    if (m_stack.empty())
        return;
    if (m_fallbackLeft > 0) {
        const qsizetype dropped = std::min<qsizetype>(m_fallbackLeft, bytes.size());
        m_fallbackLeft -= static_cast<int>(dropped);
        bytes = bytes.sliced(dropped);
        if (bytes.isEmpty())
            return;
    }
    GroupState &group = state();
    switch (group.destination) {
    case Destination::Text:
        text(decode(bytes));
        break;
    case Destination::FieldInstruction:
        group.instruction += bytes.toByteArray();
        break;
    case Destination::FontTable:
        // A name may come in pieces and several entries in one piece, so only ';' ends an entry.
        for (const char c : bytes) {
            if (c != ';') {
                m_fontName += c;
                continue;
            }
            m_fonts.insert(m_fontIndex, { decode(m_fontName).trimmed(), codePageOfCharset(m_fontCharset) });
            m_fontName.clear();
        }
        break;
    case Destination::ColorTable:
        // Each ';' closes one entry. The first takes the colour read so far; further ones in the
        // same text have no components and become automatic.
        for (qsizetype i = 0; i < bytes.count(';'); ++i) {
            m_colors.append(m_color.value_or(QColor()));
            m_color.reset();
        }
        break;
    case Destination::Skip:
        break;
    }
}

void Reader::text(const QString &piece)
{
    if (m_stack.empty() || state().destination != Destination::Text)
        return;
    const QTextCharFormat format = charFormat(state().chars);
    // Text of equal format extends the last run, so bytes and characters that came as separate
    // tokens do not each make a run.
    if (!m_runs.isEmpty() && m_runs.last().format == format)
        m_runs.last().text += piece;
    else
        m_runs.append({ piece, format });
}

QTextCharFormat Reader::charFormat(const CharState &chars) const
{
    QTextCharFormat format;
    const auto font = m_fonts.constFind(chars.font < 0 ? m_defaultFont : chars.font);
    if (font != m_fonts.constEnd() && !font->name.isEmpty())
        format.setFontFamilies({ font->name });
    format.setFontPointSize(chars.halfPoints / 2.0);
    if (chars.bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    // Index 0, an index outside the table and an automatic entry all leave the colour unset.
    if (chars.color > 0 && chars.color < m_colors.size() && m_colors.at(chars.color).isValid())
        format.setForeground(m_colors.at(chars.color));
    if (chars.background > 0 && chars.background < m_colors.size() && m_colors.at(chars.background).isValid())
        format.setBackground(m_colors.at(chars.background));
    if (!chars.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(chars.link);
    }
    return format;
}

QTextBlockFormat Reader::blockFormat(const ParagraphState &paragraph) const
{
    constexpr double twipsPerPixel = 15.0;
    QTextBlockFormat format;
    format.setAlignment(paragraph.alignment);
    format.setLeftMargin(std::max(paragraph.leftIndent, 0) / twipsPerPixel);
    format.setRightMargin(std::max(paragraph.rightIndent, 0) / twipsPerPixel);
    // The only length that may stay negative, for a hanging first line: \fi-300 gives -20 pixels.
    // Negative margins and spacing become 0.
    format.setTextIndent(paragraph.firstIndent / twipsPerPixel);
    format.setTopMargin(std::max(paragraph.spaceBefore, 0) / twipsPerPixel);
    format.setBottomMargin(std::max(paragraph.spaceAfter, 0) / twipsPerPixel);
    return format;
}

RtfParagraph Reader::takeParagraph()
{
    // Without an open group, as at the very end of the text, the block format is the default one.
    RtfParagraph paragraph { m_stack.empty() ? QTextBlockFormat() : blockFormat(state().paragraph), m_runs };
    m_runs.clear();
    return paragraph;
}

void Reader::endParagraph()
{
    const bool inTable = !m_stack.empty() && state().paragraph.inTable;
    const RtfParagraph paragraph = takeParagraph();
    if (inTable) {
        m_cell.paragraphs.append(paragraph);
        return;
    }
    // The first paragraph outside the table ends a row that had no \row, and must do so before it
    // is added to keep the reading order.
    if (!m_cell.paragraphs.isEmpty() || !m_row.cells.isEmpty())
        endRow();
    m_builder.addParagraph(paragraph);
}

void Reader::endCell()
{
    // \cell ends the last paragraph too, so it is added even when empty and every cell has at
    // least one.
    m_cell.paragraphs.append(takeParagraph());
    if (m_row.cells.size() < kMaxCells)
        m_row.cells.append(m_cell);
    else
        m_row.cells.last().paragraphs += m_cell.paragraphs;
    m_cell = RtfCell();
}

void Reader::endRow()
{
    // Content not closed by \cell becomes the row's last cell.
    if (!m_runs.isEmpty() || !m_cell.paragraphs.isEmpty())
        endCell();
    m_row.cellRightEdges = m_rowEdges;
    m_row.borders = m_rowBorders;
    m_builder.addRow(m_row);
    m_row = RtfRow();
}

} // namespace

bool readRtf(QByteArrayView data, QTextDocument &document)
{
    const QByteArrayView start = data.trimmed();
    // Checked before the Reader exists, so on false the document is untouched. Once the start
    // matches, the result is true, however the rest reads.
    if (!start.startsWith("{\\rtf"))
        return false;
    Reader(start, document).run();
    return true;
}

void setRichOrPlainText(QByteArrayView data, QTextDocument &document)
{
    // Anything that does not start as RTF is taken as plain text in code page 1251, untrimmed.
    if (!readRtf(data, document))
        document.setPlainText(platform::cp1251::decode(data));
}

} // namespace richtext
