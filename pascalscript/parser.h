// SPDX-License-Identifier: GPL-3.0-or-later
// The compiler: parses a script, checks its types and names, and builds the program's trees.
#pragma once

#include "ast.h"
#include "lexer.h"
#include "message.h"

#include <QList>

#include <memory>
#include <span>

namespace pascalscript {
struct Builtin;
struct Member;
} // namespace pascalscript

namespace pascalscript::detail {

class Parser {
public:
    explicit Parser(QStringView source);

    // Throws CompileError at the first error.
    std::shared_ptr<ProgramData> parseProgram();
    // Hints about the declarations of a program that compiled.
    QList<Message> hints() const;

private:
    struct Symbol {
        enum class Kind { Variable, Constant, Parameter, Routine };
        std::string key;
        QString name;
        Kind kind;
        Type type = Type::Void;
        int slot = 0; // variables; routine index for routines
        bool byRef = false;
        bool local = false;
        int line = 0, column = 0;
        mutable bool used = false;
    };

    // What a designator names: a value, an assignable variable, or a property of a host object.
    struct Ref {
        enum class Kind { Value, Variable, Property };
        Kind kind = Kind::Value;
        Expr *expr = nullptr; // Value, Variable
        const Member *member = nullptr; // Property
        Expr *object = nullptr;
        Expr *index = nullptr;
        bool constant = false;
    };

    // Bounds the parser's recursion (parentheses, unary operators, nested statements).
    class Nesting {
    public:
        explicit Nesting(Parser &parser);
        ~Nesting() { --m_parser.m_nesting; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        Parser &m_parser;
    };

    // tokens
    void advance() { m_lexer.next(m_tok); }
    bool accept(Tok kind);
    void expect(Tok kind, const char *spelling);
    QString expectIdent();
    [[noreturn]] void error(const QString &text) const;
    [[noreturn]] void errorAt(int line, int column, const QString &text) const;

    // declarations (parser.cpp)
    void parseUses();
    // Identifiers separated by commas, as declarations list them; each keeps its spelling.
    std::vector<Token> parseNameList();
    void parseVarSection(bool local);
    void parseConstSection(bool local);
    void parseRoutine();
    void parseParams(Routine &routine);
    Type parseType();
    void declare(Symbol symbol);
    const Symbol *lookup(std::string_view key) const;
    Stmt *withPrologue(Stmt *body);

    // statements (statements.cpp)
    Stmt *newStmt(StmtOp op, const Token &at);
    Stmt *parseBlock();
    Stmt *parseStatementList(Tok end, const char *spelling);
    Stmt *parseStatement();
    Stmt *parseDesignatorStatement();
    Stmt *parseIf();
    Stmt *parseWhile();
    Stmt *parseRepeat();
    Stmt *parseFor();
    Stmt *parseCase();
    Expr *parseCondition();
    qint32 parseCaseLabel(Type selector);

    // expressions (expressions.cpp)
    Expr *newExpr(Op op, Type type);
    Expr *unary(Op op, Type type, Expr *a);
    Expr *binary(Op op, Type type, Expr *a, Expr *b);
    Expr *grown(Expr *e, const Expr *child);
    Expr *parseExpression();
    Expr *parseSimple();
    Expr *parseTerm();
    Expr *parseFactor();
    Expr *arithmetic(Tok op, Expr *a, Expr *b, int line, int column);
    Expr *logical(Tok op, Expr *a, Expr *b, int line, int column);
    Expr *comparison(Tok op, Expr *a, Expr *b, int line, int column);
    Ref parseDesignator();
    Expr *valueOf(const Ref &ref, int line, int column);
    Expr *variableExpr(const Symbol &symbol);
    struct Arg {
        Expr *e;
        int line, column;
    };
    std::vector<Arg> parseArguments();
    Expr *callBuiltin(
        std::span<const Builtin> overloads, const QString &name, std::vector<Arg> args, int line, int column);
    Expr *callRoutine(int routine, std::vector<Arg> args, int line, int column);
    Expr *linkCall(Expr *call, const std::vector<Arg> &args);
    void applyMember(Expr *object, const Member *member, Ref &ref);
    Expr *parseIndex();
    Expr *coerce(Expr *e, Type to, int line, int column);
    bool assignable(const Expr *e, Type to) const;
    static bool isVariable(const Expr *e);

    Lexer m_lexer;
    Token m_tok;
    std::shared_ptr<ProgramData> m_program;
    std::vector<Symbol> m_globals;
    std::vector<Symbol> m_locals;
    std::vector<Stmt *> m_prologue; // constant initialisations of the scope being compiled
    std::vector<Symbol> m_finishedLocals; // locals of compiled routines, for the hints
    int m_routine = -1; // routine being compiled; -1 for the main program
    int m_loopDepth = 0;
    int m_nesting = 0;
};

} // namespace pascalscript::detail
