// SPDX-License-Identifier: GPL-3.0-or-later
// Tokens of the script text: blanks and the three comment forms are skipped.
#include "lexer.h"

#include "platform/asciichars.h"

#include <charconv>
#include <limits>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace pascalscript::detail {
namespace {

using platform::ascii::hexDigitValue;
using platform::ascii::isDigit;

// Identifiers are ASCII letters, digits and underscores.
bool isLetter(char16_t c)
{
    return platform::ascii::isLetter(c) || c == '_';
}

// Built on the first call and then shared. The keys are views of literals, which live as long as
// the program, and they are lower case, so a lookup needs a folded word.
const std::unordered_map<std::string_view, Tok> &reservedWords()
{
    static const std::unordered_map<std::string_view, Tok> words {
        { "and", Tok::And },
        { "begin", Tok::Begin },
        { "break", Tok::Break },
        { "case", Tok::Case },
        { "const", Tok::Const },
        { "continue", Tok::Continue },
        { "div", Tok::Div },
        { "do", Tok::Do },
        { "downto", Tok::Downto },
        { "else", Tok::Else },
        { "end", Tok::EndKw },
        { "exit", Tok::Exit },
        { "false", Tok::False },
        { "for", Tok::For },
        { "function", Tok::Function },
        { "if", Tok::If },
        { "mod", Tok::Mod },
        { "not", Tok::Not },
        { "of", Tok::Of },
        { "or", Tok::Or },
        { "procedure", Tok::Procedure },
        { "program", Tok::Program },
        { "repeat", Tok::Repeat },
        { "shl", Tok::Shl },
        { "shr", Tok::Shr },
        { "string", Tok::StringKw },
        { "then", Tok::Then },
        { "to", Tok::To },
        { "true", Tok::True },
        { "until", Tok::Until },
        { "uses", Tok::Uses },
        { "var", Tok::Var },
        { "while", Tok::While },
        { "xor", Tok::Xor },
    };
    return words;
}

} // namespace

// Steps one character and keeps the line count, which moves on LF only, so CR LF counts once. The
// readers of words, numbers and strings use a bare ++m_at because they cannot pass an LF. The
// caller must be before the end of the source.
void Lexer::advance()
{
    if (m_src[m_at] == u'\n') {
        ++m_line;
        m_lineStart = m_at + 1;
    }
    ++m_at;
}

void Lexer::fail(int line, int column, const QString &text) const
{
    throw CompileError { line, column, text };
}

void Lexer::skipBlanksAndComments()
{
    // Loops because a comment may be followed by more blanks or another comment; it returns at the
    // first character that starts neither, or at the end of the source.
    for (;;) {
        const char16_t c = peek();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0x0C) {
            advance();
        } else if (c == '/' && peek(1) == '/') {
            while (m_at < m_src.size() && peek() != '\n')
                advance();
        } else if (c == '{' || (c == '(' && peek(1) == '*')) {
            // The opening position is kept because an unterminated comment is noticed only at the
            // end of the text, far from its cause.
            const int line = m_line;
            const int column = int(m_at - m_lineStart) + 1;
            const bool brace = c == '{';
            advance();
            // Also passes the star of the opener, so that "(*)" does not close itself with that
            // same star.
            if (!brace)
                advance();
            for (;;) {
                if (m_at >= m_src.size())
                    fail(line, column, u"Unterminated comment"_s);
                // Only the closer that matches the opener ends the comment, and openers inside are
                // plain text: comments do not nest.
                if (brace && peek() == '}') {
                    advance();
                    break;
                }
                if (!brace && peek() == '*' && peek(1) == ')') {
                    advance();
                    advance();
                    break;
                }
                advance();
            }
        } else {
            return;
        }
    }
}

// The position is taken after the blanks, so it points at the token itself. Only the fields of the
// kind found are set; the others may still hold what an earlier token left there. The text is a
// view of the source, whose characters must outlive the token.
void Lexer::next(Token &token)
{
    skipBlanksAndComments();
    token.pos = int(m_at);
    token.line = m_line;
    token.column = int(m_at - m_lineStart) + 1;
    const qsizetype start = m_at;
    const char16_t c = peek();
    // The end is told by position, not by a zero from peek(), because a zero character may also
    // stand in the text; that one ends up as an illegal character.
    if (m_at >= m_src.size()) {
        token.kind = Tok::End;
    } else if (isLetter(c)) {
        readWord(token);
    } else if (isDigit(c) || c == '$') {
        readNumber(token);
    } else if (c == '\'' || c == '#') {
        readString(token);
    } else {
        const char16_t d = peek(1);
        auto two = [&](Tok kind) {
            m_at += 2;
            token.kind = kind;
        };
        auto one = [&](Tok kind) {
            m_at += 1;
            token.kind = kind;
        };
        switch (c) {
        case '+':
            one(Tok::Plus);
            break;
        case '-':
            one(Tok::Minus);
            break;
        case '*':
            one(Tok::Star);
            break;
        case '/':
            one(Tok::Slash);
            break;
        case '=':
            one(Tok::Equal);
            break;
        case '(':
            one(Tok::LParen);
            break;
        case ')':
            one(Tok::RParen);
            break;
        case '[':
            one(Tok::LBracket);
            break;
        case ']':
            one(Tok::RBracket);
            break;
        case ',':
            one(Tok::Comma);
            break;
        case ';':
            one(Tok::Semicolon);
            break;
        case '<':
            // The two-character operators are tried first; otherwise "<=" would come out as Less
            // and Equal.
            d == '>' ? two(Tok::NotEqual) : d == '=' ? two(Tok::LessEqual) : one(Tok::Less);
            break;
        case '>':
            d == '=' ? two(Tok::GreaterEqual) : one(Tok::Greater);
            break;
        case ':':
            d == '=' ? two(Tok::Assign) : one(Tok::Colon);
            break;
        case '.':
            d == '.' ? two(Tok::DotDot) : one(Tok::Dot);
            break;
        default:
            fail(token.line, token.column, u"Illegal character '%1'"_s.arg(QChar(c)));
        }
    }
    token.text = m_src.sliced(start, m_at - start);
}

// Folds the word into key before the lookup, so BEGIN and Begin both give Tok::Begin, while text
// keeps the spelling for messages.
void Lexer::readWord(Token &token)
{
    token.key.clear();
    while (isLetter(peek()) || isDigit(peek())) {
        const char16_t c = peek();
        token.key.push_back(char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
        ++m_at;
    }
    const auto &words = reservedWords();
    const auto found = words.find(token.key);
    token.kind = found == words.end() ? Tok::Ident : found->second;
}

void Lexer::readNumber(Token &token)
{
    // One more than the largest Integer, 2147483648. Stopping there keeps a long run of digits
    // from overflowing value and still marks it as too large. A minus sign is a token of its own,
    // so the digits 2147483648 become Real even after one.
    constexpr qint64 saturated = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    if (peek() == '$') {
        // Hexadecimal literals are bit patterns: they wrap to 32 bits.
        ++m_at;
        if (hexDigitValue(peek()) < 0)
            fail(token.line, token.column, u"Hexadecimal digit expected"_s);
        quint32 bits = 0;
        while (hexDigitValue(peek()) >= 0) {
            // Unsigned arithmetic drops the high digits: $FFFFFFFF gives -1, and so does
            // $1FFFFFFFF.
            bits = bits * 16 + quint32(hexDigitValue(peek()));
            ++m_at;
        }
        token.kind = Tok::Integer;
        token.intValue = qint32(bits);
        return;
    }
    const qsizetype start = m_at;
    while (isDigit(peek())) {
        value = std::min(value * 10 + (peek() - '0'), saturated);
        ++m_at;
    }
    // A decimal literal beyond the Integer range is a real constant.
    bool real = value >= saturated;
    // The point belongs to the number only when a digit follows. In "1..5" the number stops after
    // 1, leaving DotDot and 5 for the next calls.
    if (peek() == '.' && isDigit(peek(1))) {
        real = true;
        ++m_at;
        while (isDigit(peek()))
            ++m_at;
    }
    // Likewise the exponent needs a digit, with or without a sign before it: "2e" is Integer 2
    // followed by the identifier e.
    if ((peek() == 'e' || peek() == 'E')
        && (isDigit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && isDigit(peek(2))))) {
        real = true;
        // Passes the e and the sign or first digit; the loop takes the digits that remain.
        m_at += 2;
        while (isDigit(peek()))
            ++m_at;
    }
    if (!real) {
        token.kind = Tok::Integer;
        token.intValue = value;
        return;
    }
    // Holds 63 characters and the final zero. The limit applies to real constants only, since
    // integers have returned above.
    char buffer[64];
    const qsizetype length = m_at - start;
    if (length >= qsizetype(sizeof buffer))
        fail(token.line, token.column, u"Number too long"_s);
    // Narrowing to char loses nothing: the scan accepted only digits, a point, an e and a sign.
    for (qsizetype k = 0; k < length; ++k)
        buffer[k] = char(m_src[start + k].unicode());
    buffer[length] = 0;
    token.kind = Tok::Real;
    // std::from_chars reads the point whatever the locale the application set from the user's.
    if (std::from_chars(buffer, buffer + length, token.realValue).ec != std::errc())
        fail(token.line, token.column, u"Real constant out of range"_s);
}

// Joins adjacent quoted parts and character codes into one token until something else follows, so
// 'a'#66'c' gives aBc. A blank between the parts ends the token.
void Lexer::readString(Token &token)
{
    token.kind = Tok::String;
    token.stringValue.clear();
    for (;;) {
        if (peek() == '\'') {
            ++m_at;
            for (;;) {
                if (m_at >= m_src.size() || peek() == '\n' || peek() == '\r')
                    fail(token.line, token.column, u"Unterminated string"_s);
                if (peek() == '\'') {
                    // A doubled quote stands for one: the first is skipped and the second
                    // appended, so 'It''s' gives It's. A single quote leaves the loop and is
                    // passed below.
                    if (peek(1) != '\'')
                        break;
                    ++m_at;
                }
                token.stringValue.append(QChar(peek()));
                ++m_at;
            }
            ++m_at;
        } else if (peek() == '#') {
            ++m_at;
            int code = 0;
            if (peek() == '$') {
                ++m_at;
                if (hexDigitValue(peek()) < 0)
                    fail(token.line, token.column, u"Hexadecimal digit expected"_s);
                while (hexDigitValue(peek()) >= 0) {
                    // Capping at 0x10000 prevents overflow on long codes while keeping them above
                    // 0xFFFF, so the range test below still rejects them.
                    code = std::min(code * 16 + hexDigitValue(peek()), 0x10000);
                    ++m_at;
                }
            } else {
                if (!isDigit(peek()))
                    fail(token.line, token.column, u"Character code expected"_s);
                while (isDigit(peek())) {
                    code = std::min(code * 10 + (peek() - '0'), 0x10000);
                    ++m_at;
                }
            }
            if (code > 0xFFFF)
                fail(token.line, token.column, u"Character code out of range"_s);
            token.stringValue.append(QChar(char16_t(code)));
        } else {
            return;
        }
    }
}

QString describe(const Token &token)
{
    switch (token.kind) {
    case Tok::End:
        return u"end of file"_s;
    case Tok::Ident:
        return u"identifier '%1'"_s.arg(token.text);
    default:
        return u"'%1'"_s.arg(token.text);
    }
}

} // namespace pascalscript::detail
