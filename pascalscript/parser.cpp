// SPDX-License-Identifier: GPL-3.0-or-later
// The compiler's program and declarations: uses clause, var and const sections, routines, types.
#include "parser.h"

#include "builtins.h"

using namespace Qt::StringLiterals;

namespace pascalscript::detail {
namespace {

// Compiles a script in one pass by recursive descent, with m_tok as the single token of lookahead.
// Declarations become symbols with storage slots in m_globals or m_locals, where later code looks
// its names up, so a name has to be declared before it is used. Initial values of constants gather
// in m_prologue as assignments and are placed ahead of the body they belong to. The first error
// throws and ends the compilation.
bool is(const Token &tok, std::string_view key)
{
    return tok.kind == Tok::Ident && tok.key == key;
}

} // namespace

constexpr int maxNesting = 200;

Parser::Nesting::Nesting(Parser &parser) : m_parser(parser)
{
    // The count is raised before the test, so level 200 passes and level 201 fails. The destructor
    // lowers it again when the guarded method returns.
    if (++m_parser.m_nesting > maxNesting)
        m_parser.error(u"Nesting too deep"_s);
}

Parser::Parser(QStringView source) : m_lexer(source), m_program(std::make_shared<ProgramData>())
{
}

// On a mismatch the token stays in place, so the caller can try another kind or report it.
bool Parser::accept(Tok kind)
{
    if (m_tok.kind != kind)
        return false;
    advance();
    return true;
}

void Parser::expect(Tok kind, const char *spelling)
{
    if (!accept(kind))
        error(u"'%1' expected but %2 found"_s.arg(QLatin1StringView(spelling), describe(m_tok)));
}

QString Parser::expectIdent()
{
    if (m_tok.kind != Tok::Ident)
        error(u"Identifier expected but %1 found"_s.arg(describe(m_tok)));
    // Take the spelling first: advance() overwrites m_tok.
    QString name = m_tok.text.toString();
    advance();
    return name;
}

void Parser::error(const QString &text) const
{
    errorAt(m_tok.line, m_tok.column, text);
}

void Parser::errorAt(int line, int column, const QString &text) const
{
    throw CompileError { line, column, text };
}

std::shared_ptr<ProgramData> Parser::parseProgram()
{
    // Loads the first token; the methods below expect m_tok to be filled already.
    advance();
    if (accept(Tok::Program)) {
        expectIdent();
        expect(Tok::Semicolon, ";");
    }
    if (m_tok.kind == Tok::Uses)
        parseUses();
    // Sections and routines may alternate and repeat in any order. The first token that starts
    // none of them must be 'begin'.
    for (;;) {
        if (accept(Tok::Var))
            parseVarSection(false);
        else if (accept(Tok::Const))
            parseConstSection(false);
        else if (m_tok.kind == Tok::Procedure || m_tok.kind == Tok::Function)
            parseRoutine();
        else
            break;
    }
    if (m_tok.kind != Tok::Begin)
        error(u"'begin' expected but %1 found"_s.arg(describe(m_tok)));
    // Constants declared at program level are assigned here, before the first statement of the
    // main block.
    m_program->main = withPrologue(parseBlock());
    expect(Tok::Dot, ".");
    return m_program;
}

void Parser::parseUses()
{
    advance();
    do {
        // Keep a copy, because expectIdent moves on and the error must point at the unit's name.
        const Token unit = m_tok;
        expectIdent();
        if (unit.key != "system")
            errorAt(unit.line, unit.column, u"Unknown unit '%1'"_s.arg(unit.text));
    } while (accept(Tok::Comma));
    expect(Tok::Semicolon, ";");
}

std::vector<Token> Parser::parseNameList()
{
    std::vector<Token> names;
    do {
        names.push_back(m_tok);
        // The spelling moves to stringValue, which is where the declaring methods read it; text is
        // left empty.
        names.back().text = {};
        names.back().stringValue = m_tok.text.toString();
        expectIdent();
    } while (accept(Tok::Comma));
    return names;
}

void Parser::parseVarSection(bool local)
{
    do {
        const std::vector<Token> names = parseNameList();
        expect(Tok::Colon, ":");
        const Type type = parseType();
        expect(Tok::Semicolon, ";");
        for (const Token &name : names) {
            Symbol symbol { name.key, name.stringValue, Symbol::Kind::Variable, type };
            symbol.local = local;
            symbol.line = name.line;
            symbol.column = name.column;
            // Slots are handed out in order of declaration. If a routine's frameSize is 3, the
            // next local gets slot 3 and frameSize becomes 4. For locals the routine must already
            // be in m_program->routines.
            symbol.slot = local ? m_program->routines[m_routine].frameSize++ : m_program->globalCount++;
            declare(std::move(symbol));
        }
    } while (m_tok.kind == Tok::Ident);
}

// A constant is stored like a variable: it takes a slot and is filled by an assignment when its
// scope starts. Its value may therefore be an expression that uses constants declared earlier.
void Parser::parseConstSection(bool local)
{
    do {
        const Token name = m_tok;
        QString spelling = m_tok.text.toString();
        expectIdent();
        expect(Tok::Equal, "=");
        const Token at = m_tok;
        Expr *value = parseExpression();
        if (value->type == Type::Void || isObject(value->type))
            errorAt(at.line, at.column, u"Constant expression expected"_s);
        expect(Tok::Semicolon, ";");
        Symbol symbol { name.key, spelling, Symbol::Kind::Constant, value->type };
        symbol.local = local;
        symbol.line = name.line;
        symbol.column = name.column;
        symbol.used = true;
        symbol.slot = local ? m_program->routines[m_routine].frameSize++ : m_program->globalCount++;
        Stmt *init = newStmt(StmtOp::Assign, at);
        init->target = variableExpr(symbol);
        init->expr = value;
        // Kept in source order, so a constant is assigned before a later one reads it.
        m_prologue.push_back(init);
        // Declared after its expression has been parsed, so a constant cannot refer to itself. The
        // move also has to follow variableExpr, which reads the symbol.
        declare(std::move(symbol));
    } while (m_tok.kind == Tok::Ident);
}

void Parser::parseRoutine()
{
    const bool isFunction = m_tok.kind == Tok::Function;
    advance();
    const Token name = m_tok;
    Routine routine;
    routine.name = m_tok.text.toString();
    expectIdent();
    // The index this routine will have once it is pushed below. Until then its frame is counted in
    // the local variable routine, afterwards in the program's list.
    m_routine = int(m_program->routines.size());
    if (m_tok.kind == Tok::LParen)
        parseParams(routine);
    if (isFunction) {
        expect(Tok::Colon, ":");
        routine.result = parseType();
        // The result's slot follows the parameters and precedes the declared locals.
        routine.resultSlot = routine.frameSize++;
        Symbol result { "result", u"Result"_s, Symbol::Kind::Variable, routine.result };
        result.local = true;
        result.slot = routine.resultSlot;
        // Prevents an unused-variable hint for a name the script did not declare.
        result.used = true;
        m_locals.push_back(std::move(result));
    }
    expect(Tok::Semicolon, ";");
    // These words arrive as plain identifiers. Testing them here gives a specific message instead
    // of "'begin' expected".
    if (is(m_tok, "external"))
        error(u"Routines of outside libraries are not allowed"_s);
    if (is(m_tok, "forward"))
        error(u"Forward declarations are not supported"_s);
    Symbol symbol { name.key, routine.name, Symbol::Kind::Routine, routine.result };
    symbol.slot = m_routine;
    symbol.line = name.line;
    symbol.column = name.column;
    m_program->routines.push_back(std::move(routine));
    declare(std::move(symbol)); // before the body, so the routine may call itself

    // Set the program's pending constants aside. Otherwise withPrologue would put them into this
    // routine's body and clear them, and the main block would lose them.
    std::vector<Stmt *> outerPrologue = std::exchange(m_prologue, {});
    for (;;) {
        if (accept(Tok::Var))
            parseVarSection(true);
        else if (accept(Tok::Const))
            parseConstSection(true);
        else if (m_tok.kind == Tok::Procedure || m_tok.kind == Tok::Function)
            error(u"Nested routines are not supported"_s);
        else
            break;
    }
    if (m_tok.kind != Tok::Begin)
        error(u"'begin' expected but %1 found"_s.arg(describe(m_tok)));
    Stmt *body = withPrologue(parseBlock());
    expect(Tok::Semicolon, ";");
    m_prologue = std::move(outerPrologue);
    m_program->routines[m_routine].body = body;
    // Hints are asked for after parsing, so the symbols are kept. m_locals itself must be emptied,
    // or the next routine and the main block would still see these names.
    for (Symbol &local : m_locals)
        m_finishedLocals.push_back(std::move(local));
    m_locals.clear();
    m_routine = -1;
}

// Gives each name its own slot and its own params entry, in the same order: "var a, b: Integer"
// adds two by-reference parameters. Empty parentheses are accepted, and 'const' leaves a parameter
// by value.
void Parser::parseParams(Routine &routine)
{
    advance();
    if (accept(Tok::RParen))
        return;
    do {
        const bool byRef = accept(Tok::Var);
        if (!byRef)
            accept(Tok::Const);
        const std::vector<Token> names = parseNameList();
        expect(Tok::Colon, ":");
        const Type type = parseType();
        for (const Token &name : names) {
            Symbol symbol { name.key, name.stringValue, Symbol::Kind::Parameter, type };
            symbol.local = true;
            symbol.byRef = byRef;
            symbol.slot = routine.frameSize++;
            symbol.line = name.line;
            symbol.column = name.column;
            routine.params.push_back({ type, byRef });
            declare(std::move(symbol));
        }
    } while (accept(Tok::Semicolon));
    expect(Tok::RParen, ")");
}

// Maps several spellings to one type, so longint and integer are the same type afterwards. The
// host object types are not in the table, which keeps scripts from declaring them.
Type Parser::parseType()
{
    if (accept(Tok::StringKw))
        return Type::String;
    static const std::pair<std::string_view, Type> names[] = {
        { "integer", Type::Integer },
        { "longint", Type::Integer },
        { "extended", Type::Real },
        { "double", Type::Real },
        { "real", Type::Real },
        { "single", Type::Real },
        { "boolean", Type::Boolean },
        { "char", Type::Char },
        { "ansistring", Type::String },
        { "widestring", Type::String },
    };
    if (m_tok.kind == Tok::Ident)
        for (const auto &[key, type] : names)
            if (m_tok.key == key) {
                advance();
                return type;
            }
    if (m_tok.kind == Tok::Ident)
        error(u"Unknown type '%1'"_s.arg(m_tok.text));
    error(u"Type expected but %1 found"_s.arg(describe(m_tok)));
}

void Parser::declare(Symbol symbol)
{
    // Duplicates are sought in the symbol's own scope, so a local may hide a global of the same
    // name.
    std::vector<Symbol> &scope = symbol.local ? m_locals : m_globals;
    for (const Symbol &other : scope)
        if (other.key == symbol.key)
            errorAt(symbol.line, symbol.column, u"Duplicate identifier '%1'"_s.arg(symbol.name));
    scope.push_back(std::move(symbol));
}

// Locals are searched first, so they win over globals. The pointer leads into a vector and may
// dangle after the next declare. Null means the name is unknown.
const Parser::Symbol *Parser::lookup(std::string_view key) const
{
    for (const Symbol &symbol : m_locals)
        if (symbol.key == key)
            return &symbol;
    for (const Symbol &symbol : m_globals)
        if (symbol.key == key)
            return &symbol;
    return nullptr;
}

Stmt *Parser::withPrologue(Stmt *body)
{
    if (m_prologue.empty())
        return body;
    Stmt *block = &m_program->stmts.emplace_back();
    block->op = StmtOp::Block;
    block->pos = body->pos;
    block->line = body->line;
    block->column = body->column;
    for (std::size_t k = 0; k + 1 < m_prologue.size(); ++k)
        m_prologue[k]->next = m_prologue[k + 1];
    // With constants A and B the chain is A, B, body, and the new block holds it as one statement.
    m_prologue.back()->next = body;
    block->body = m_prologue.front();
    m_prologue.clear();
    return block;
}

// Call this after parseProgram, when the locals of finished routines have been collected.
// Parameters, constants and routines give no hints.
QList<Message> Parser::hints() const
{
    QList<Message> result;
    auto scan = [&](const std::vector<Symbol> &symbols) {
        for (const Symbol &symbol : symbols)
            if (symbol.kind == Symbol::Kind::Variable && !symbol.used)
                result.append({ Message::Kind::Hint, symbol.line, symbol.column,
                    u"Variable '%1' is declared but never used"_s.arg(symbol.name) });
    };
    scan(m_globals);
    scan(m_finishedLocals);
    return result;
}

} // namespace pascalscript::detail
