// SPDX-License-Identifier: GPL-3.0-or-later
// The compiler's statements: blocks, assignment and calls, if, while, repeat, for, case, exit.
#include "parser.h"

#include "builtins.h"

using namespace Qt::StringLiterals;

namespace pascalscript::detail {

// Turns statements into a tree of nodes owned by the program. parseStatement chooses a method by
// the first token, and the compound statements come back to it for their parts. Each method leaves
// m_tok on the token after its statement, where the caller looks for a semicolon, 'else' or a
// closing word. Conditions, assigned values and case labels are type-checked along the way, and
// m_loopDepth records whether break and continue are allowed.
Stmt *Parser::newStmt(StmtOp op, const Token &at)
{
    // The nodes refer to one another by address, so stmts must keep its elements in place as it
    // grows.
    Stmt &s = m_program->stmts.emplace_back();
    s.op = op;
    s.pos = at.pos;
    s.line = at.line;
    s.column = at.column;
    return &s;
}

Stmt *Parser::parseBlock()
{
    Stmt *block = newStmt(StmtOp::Block, m_tok);
    // Skipped without a test: the callers have already seen 'begin'.
    advance(); // begin
    block->body = parseStatementList(Tok::EndKw, "end");
    return block;
}

// Statements separated by semicolons up to the closing word, which is consumed.
Stmt *Parser::parseStatementList(Tok end, const char *spelling)
{
    Stmt *first = nullptr;
    // link points at the place where the next node belongs, first the head and then the previous
    // node's next. The list has at least one node, since "begin end" yields an Empty statement.
    Stmt **link = &first;
    for (;;) {
        Stmt *s = parseStatement();
        *link = s;
        link = &s->next;
        if (!accept(Tok::Semicolon))
            break;
    }
    expect(end, spelling);
    return first;
}

Stmt *Parser::parseStatement()
{
    // Statements nest through this method, so one guard here bounds the recursion of blocks,
    // branches and loops.
    const Nesting nesting(*this);
    switch (m_tok.kind) {
    case Tok::Begin:
        return parseBlock();
    case Tok::If:
        return parseIf();
    case Tok::While:
        return parseWhile();
    case Tok::Repeat:
        return parseRepeat();
    case Tok::For:
        return parseFor();
    case Tok::Case:
        return parseCase();
    case Tok::Exit: {
        Stmt *s = newStmt(StmtOp::Exit, m_tok);
        advance();
        return s;
    }
    case Tok::Break:
    case Tok::Continue: {
        if (m_loopDepth == 0)
            error(u"'%1' outside of a loop"_s.arg(m_tok.text));
        Stmt *s = newStmt(m_tok.kind == Tok::Break ? StmtOp::Break : StmtOp::Continue, m_tok);
        advance();
        return s;
    }
    case Tok::Ident:
        return parseDesignatorStatement();
    case Tok::Semicolon:
    case Tok::EndKw:
    case Tok::Until:
    case Tok::Else:
        // The token is left unread because it belongs to the caller: "a; end" gives a, then an
        // Empty, and 'end' closes the list.
        return newStmt(StmtOp::Empty, m_tok);
    default:
        error(u"Statement expected but %1 found"_s.arg(describe(m_tok)));
    }
}

Stmt *Parser::parseDesignatorStatement()
{
    const Token at = m_tok;
    // Assignments and calls both start with a designator; the token after it tells them apart.
    Ref ref = parseDesignator();
    if (m_tok.kind == Tok::Assign) {
        const Token assign = m_tok;
        advance();
        const Token valueAt = m_tok;
        Expr *value = parseExpression();
        if (ref.kind == Ref::Kind::Property) {
            if (!ref.member->set)
                errorAt(assign.line, assign.column,
                    u"Property '%1' is read-only"_s.arg(QLatin1StringView(ref.member->name)));
            // Writing a property becomes a call of its setter, with arguments in the order the
            // setter declares: object, index if there is one, value. For Strings[2] := 'x' that is
            // the object, 2, 'x'.
            std::vector<Arg> args { { ref.object, at.line, at.column } };
            if (ref.index)
                args.push_back({ ref.index, at.line, at.column });
            args.push_back({ value, valueAt.line, valueAt.column });
            Stmt *s = newStmt(StmtOp::Call, at);
            s->expr = callBuiltin({ ref.member->set, 1 }, QString::fromLatin1(ref.member->name),
                std::move(args), valueAt.line, valueAt.column);
            return s;
        }
        // Constants occupy slots like variables, so the constant flag is what keeps scripts from
        // assigning to them.
        if (ref.kind != Ref::Kind::Variable || ref.constant)
            errorAt(assign.line, assign.column, u"Left side cannot be assigned to"_s);
        Stmt *s = newStmt(StmtOp::Assign, at);
        s->target = ref.expr;
        s->expr = coerce(value, ref.expr->type, valueAt.line, valueAt.column);
        return s;
    }
    Expr *e = valueOf(ref, at.line, at.column);
    // A bare value such as a variable's name does nothing, so an expression must be a call to
    // stand as a statement.
    if (e->op != Op::CallBuiltin && e->op != Op::CallRoutine)
        errorAt(at.line, at.column, u"Statement expected but expression found"_s);
    Stmt *s = newStmt(StmtOp::Call, at);
    s->expr = e;
    return s;
}

// The type must be Boolean exactly; a number is not converted.
Expr *Parser::parseCondition()
{
    const Token at = m_tok;
    Expr *e = parseExpression();
    if (e->type != Type::Boolean)
        errorAt(at.line, at.column, u"Type of expression must be Boolean"_s);
    return e;
}

Stmt *Parser::parseIf()
{
    Stmt *s = newStmt(StmtOp::If, m_tok);
    advance();
    s->expr = parseCondition();
    expect(Tok::Then, "then");
    s->body = parseStatement();
    // An 'else' goes to the nearest 'if', because the inner parseStatement sees it first. After a
    // semicolon it no longer belongs to the 'if'.
    if (accept(Tok::Else))
        s->elseBody = parseStatement();
    return s;
}

Stmt *Parser::parseWhile()
{
    Stmt *s = newStmt(StmtOp::While, m_tok);
    advance();
    s->expr = parseCondition();
    expect(Tok::Do, "do");
    ++m_loopDepth;
    s->body = parseStatement();
    --m_loopDepth;
    return s;
}

// The body is a statement list, so several statements need no begin and end. The condition follows
// the body.
Stmt *Parser::parseRepeat()
{
    Stmt *s = newStmt(StmtOp::Repeat, m_tok);
    advance();
    ++m_loopDepth;
    s->body = parseStatementList(Tok::Until, "until");
    --m_loopDepth;
    s->expr = parseCondition();
    return s;
}

Stmt *Parser::parseFor()
{
    const Token at = m_tok;
    advance();
    const Token varAt = m_tok;
    if (m_tok.kind != Tok::Ident)
        error(u"Identifier expected but %1 found"_s.arg(describe(m_tok)));
    Ref ref = parseDesignator();
    if (ref.kind != Ref::Kind::Variable || ref.constant || !isVariable(ref.expr))
        errorAt(varAt.line, varAt.column, u"For loop control variable must be a simple variable"_s);
    // Narrower than isOrdinal: Boolean is refused here.
    if (ref.expr->type != Type::Integer && ref.expr->type != Type::Char)
        errorAt(varAt.line, varAt.column, u"For loop control variable must be of ordinal type"_s);
    expect(Tok::Assign, ":=");
    Token valueAt = m_tok;
    // Both bounds are converted to the control variable's type, each with the position of its own
    // first token for errors.
    Expr *from = coerce(parseExpression(), ref.expr->type, valueAt.line, valueAt.column);
    const bool down = m_tok.kind == Tok::Downto;
    if (!down && m_tok.kind != Tok::To)
        error(u"'to' expected but %1 found"_s.arg(describe(m_tok)));
    advance();
    valueAt = m_tok;
    Expr *to = coerce(parseExpression(), ref.expr->type, valueAt.line, valueAt.column);
    expect(Tok::Do, "do");
    Stmt *s = newStmt(down ? StmtOp::ForDownto : StmtOp::ForTo, at);
    s->target = ref.expr;
    s->expr = from;
    s->expr2 = to;
    ++m_loopDepth;
    s->body = parseStatement();
    --m_loopDepth;
    return s;
}

qint32 Parser::parseCaseLabel(Type selector)
{
    const Token at = m_tok;
    // parseFactor stops before '..', ',' and ':', which parseCase handles itself.
    Expr *e = parseFactor();
    if (e->type != selector)
        errorAt(at.line, at.column,
            u"Incompatible types: '%1' and '%2'"_s.arg(typeName(selector), typeName(e->type)));
    // Labels of the three ordinal types become one integer form: 'A' gives 65 and True gives 1.
    switch (e->op) {
    case Op::IntConst:
        return e->i;
    case Op::CharConst:
        return e->c;
    case Op::BoolConst:
        return e->boolean ? 1 : 0;
    default:
        errorAt(at.line, at.column, u"Constant expression expected"_s);
    }
}

Stmt *Parser::parseCase()
{
    Stmt *s = newStmt(StmtOp::Case, m_tok);
    advance();
    const Token at = m_tok;
    s->expr = parseExpression();
    const Type selector = s->expr->type;
    if (!isOrdinal(selector))
        errorAt(at.line, at.column, u"Ordinal type required"_s);
    expect(Tok::Of, "of");
    while (m_tok.kind != Tok::Else && m_tok.kind != Tok::EndKw) {
        // Remembers where this branch's labels start. "1, 3..5: x" adds the ranges 1 to 1 and 3 to
        // 5, and both receive the branch once it has been parsed.
        const std::size_t first = s->ranges.size();
        do {
            const qint32 low = parseCaseLabel(selector);
            const qint32 high = accept(Tok::DotDot) ? parseCaseLabel(selector) : low;
            s->ranges.push_back({ low, high, nullptr });
        } while (accept(Tok::Comma));
        expect(Tok::Colon, ":");
        Stmt *branch = parseStatement();
        for (std::size_t k = first; k < s->ranges.size(); ++k)
            s->ranges[k].branch = branch;
        // Without a semicolon no further labels can follow; 'else' or 'end' must come next.
        if (!accept(Tok::Semicolon))
            break;
    }
    if (m_tok.kind == Tok::Else) {
        Stmt *otherwise = newStmt(StmtOp::Block, m_tok);
        advance();
        // The list consumes the closing 'end', so the other path has to expect it itself.
        otherwise->body = parseStatementList(Tok::EndKw, "end");
        s->body = otherwise;
    } else {
        expect(Tok::EndKw, "end");
    }
    return s;
}

} // namespace pascalscript::detail
