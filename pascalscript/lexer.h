// SPDX-License-Identifier: GPL-3.0-or-later
// Breaks script text into tokens; identifiers and reserved words are folded to lower case.
#pragma once

#include "compileerror.h"

#include <QString>
#include <string>

namespace pascalscript::detail {

enum class Tok : quint8 {
    End,
    Ident,
    Integer,
    Real,
    String,
    Plus,
    Minus,
    Star,
    Slash,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Comma,
    Semicolon,
    Colon,
    Assign,
    Dot,
    DotDot,
    // reserved words
    And,
    Begin,
    Break,
    Case,
    Const,
    Continue,
    Div,
    Do,
    Downto,
    Else,
    EndKw,
    Exit,
    False,
    For,
    Function,
    If,
    Mod,
    Not,
    Of,
    Or,
    Procedure,
    Program,
    Repeat,
    Shl,
    Shr,
    StringKw,
    Then,
    To,
    True,
    Until,
    Uses,
    Var,
    While,
    Xor,
};

struct Token {
    Tok kind = Tok::End;
    int pos = 0, line = 1, column = 1;
    QStringView text; // as written
    std::string key; // Ident and reserved words: lower case
    qint32 intValue = 0; // Integer
    double realValue = 0;
    QString stringValue; // String: the decoded characters
};

class Lexer {
public:
    explicit Lexer(QStringView source) : m_src(source) { }

    // Reads the next token into token; throws CompileError on a malformed one.
    void next(Token &token);

private:
    char16_t peek(qsizetype ahead = 0) const
    {
        return m_at + ahead < m_src.size() ? m_src[m_at + ahead].unicode() : u'\0';
    }
    void advance();
    void skipBlanksAndComments();
    [[noreturn]] void fail(int line, int column, const QString &text) const;
    void readNumber(Token &token);
    void readString(Token &token);
    void readWord(Token &token);

    QStringView m_src;
    qsizetype m_at = 0;
    int m_line = 1;
    qsizetype m_lineStart = 0;
};

// How a token is named in a message: "identifier 'x'", "'begin'", "end of file".
QString describe(const Token &token);

} // namespace pascalscript::detail
