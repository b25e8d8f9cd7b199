// SPDX-License-Identifier: GPL-3.0-or-later
// The compiler's expressions: operators by Pascal precedence, their types and conversions, names,
// calls and members of host objects.
#include "parser.h"

#include "builtins.h"

using namespace Qt::StringLiterals;

namespace pascalscript::detail {
namespace {

// Parses expressions by recursive descent into typed Expr nodes stored in the program being
// compiled. parseExpression, parseSimple, parseTerm and parseFactor handle one precedence level
// each, from loosest to tightest, and pass operand pairs to comparison, logical or arithmetic,
// which choose the typed operation and convert operands through coerce. Names go through
// parseDesignator, whose Ref leaves a property undecided until valueOf turns it into a read. Calls
// of every sort end in linkCall, after their arguments have been checked and converted. A type
// error ends the parse by throwing.
struct HostGlobal {
    std::string_view key;
    Type type;
};
// In GlobalObject order.
constexpr HostGlobal hostGlobals[] = {
    { "memo1", Type::Memo },
    { "memo2", Type::Memo },
    { "memo3", Type::Memo },
    { "self", Type::Form },
    { "self2", Type::Form },
    { "application", Type::Application },
};

// Limits the height of the tree, not just the nesting of the source: a long a + b + c + ... is
// parsed by a loop, yet each operator puts one more level on top.
constexpr int maxExpressionDepth = 1000;

QString notApplicable()
{
    return u"Operator not applicable to this operand type"_s;
}

QString incompatible(Type a, Type b)
{
    return u"Incompatible types: '%1' and '%2'"_s.arg(typeName(a), typeName(b));
}

} // namespace

// Callers hold on to the returned pointer while further nodes are added, so exprs has to be a
// container that keeps its elements in place as it grows.
Expr *Parser::newExpr(Op op, Type type)
{
    Expr &e = m_program->exprs.emplace_back();
    e.op = op;
    e.type = type;
    return &e;
}

// Must be called for each child, once that child is complete: a child that gets deeper afterwards
// does not raise its parents.
Expr *Parser::grown(Expr *e, const Expr *child)
{
    e->depth = std::max(e->depth, child->depth + 1);
    if (e->depth > maxExpressionDepth)
        error(u"Expression too complex"_s);
    return e;
}

Expr *Parser::unary(Op op, Type type, Expr *a)
{
    Expr *e = newExpr(op, type);
    e->a = a;
    return grown(e, a);
}

Expr *Parser::binary(Op op, Type type, Expr *a, Expr *b)
{
    Expr *e = newExpr(op, type);
    e->a = a;
    e->b = b;
    return grown(grown(e, a), b);
}

// Conversions only widen: Integer to Real and Char to String, never back. coerce relies on exactly
// these two pairs, so a new one has to be added in both places.
bool Parser::assignable(const Expr *e, Type to) const
{
    return e->type == to || (to == Type::Real && e->type == Type::Integer)
        || (to == Type::String && e->type == Type::Char);
}

// Decides what may be passed to a var parameter. Constants are refused through readOnly; s[i] and
// property reads are refused because their nodes are not variable nodes.
bool Parser::isVariable(const Expr *e)
{
    return (e->op == Op::Global || e->op == Op::Local || e->op == Op::LocalRef) && !e->readOnly;
}

// Callers must go on with the returned node, which may be a new one wrapped around e. The line and
// column serve only the error message.
Expr *Parser::coerce(Expr *e, Type to, int line, int column)
{
    if (e->type == to)
        return e;
    if (!assignable(e, to))
        errorAt(line, column, incompatible(to, e->type));
    // Past the check above, the source can only be a Char here, and below it can only be an
    // Integer.
    if (to == Type::String)
        return unary(Op::CharToStr, to, e);
    // An integer literal is turned into a real one in place, so the 2 in x + 2 with a Real x needs
    // no conversion node.
    if (e->op == Op::IntConst) {
        const qint32 value = e->i;
        e->op = Op::RealConst;
        e->type = Type::Real;
        e->r = value;
        return e;
    }
    return unary(Op::IntToReal, to, e);
}

// Takes at most one comparison: in a < b < c the second operator is left for the caller to deal
// with.
Expr *Parser::parseExpression()
{
    Expr *a = parseSimple();
    switch (m_tok.kind) {
    case Tok::Equal:
    case Tok::NotEqual:
    case Tok::Less:
    case Tok::Greater:
    case Tok::LessEqual:
    case Tok::GreaterEqual: {
        // Copied because advance replaces m_tok, while the operator's kind and position are still
        // needed after the right operand.
        const Token op = m_tok;
        advance();
        Expr *b = parseSimple();
        return comparison(op.kind, a, b, op.line, op.column);
    }
    default:
        return a;
    }
}

Expr *Parser::parseSimple()
{
    Expr *a = parseTerm();
    for (;;) {
        const Token op = m_tok;
        if (op.kind != Tok::Plus && op.kind != Tok::Minus && op.kind != Tok::Or && op.kind != Tok::Xor)
            return a;
        advance();
        Expr *b = parseTerm();
        // The result becomes the next left operand, which makes operators group to the left: 10 -
        // 3 - 2 is (10 - 3) - 2, or 5.
        a = op.kind == Tok::Or || op.kind == Tok::Xor ? logical(op.kind, a, b, op.line, op.column)
                                                      : arithmetic(op.kind, a, b, op.line, op.column);
    }
}

Expr *Parser::parseTerm()
{
    Expr *a = parseFactor();
    for (;;) {
        const Token op = m_tok;
        switch (op.kind) {
        case Tok::Star:
        case Tok::Slash:
        case Tok::Div:
        case Tok::Mod:
        case Tok::Shl:
        case Tok::Shr:
            advance();
            a = arithmetic(op.kind, a, parseFactor(), op.line, op.column);
            break;
        // "and" binds as tightly as "*", so x > 1 and y > 2 groups as x > (1 and y) with "> 2"
        // left over; scripts have to put comparisons in parentheses.
        case Tok::And:
            advance();
            a = logical(op.kind, a, parseFactor(), op.line, op.column);
            break;
        default:
            return a;
        }
    }
}

// Signs and "not" take a single factor, so -a * b is (-a) * b and not a = b is (not a) = b.
Expr *Parser::parseFactor()
{
    // Parentheses, signs, indexes and arguments all recurse through this function, so holding the
    // guard here covers each level of nesting.
    const Nesting nesting(*this);
    const Token at = m_tok;
    switch (m_tok.kind) {
    case Tok::Integer: {
        Expr *e = newExpr(Op::IntConst, Type::Integer);
        e->i = m_tok.intValue;
        advance();
        return e;
    }
    case Tok::Real: {
        Expr *e = newExpr(Op::RealConst, Type::Real);
        e->r = m_tok.realValue;
        advance();
        return e;
    }
    case Tok::String: {
        Expr *e;
        // A literal of one character is a Char and becomes a String through coerce where one is
        // needed; empty and longer literals are Strings from the start.
        if (m_tok.stringValue.size() == 1) {
            e = newExpr(Op::CharConst, Type::Char);
            e->c = m_tok.stringValue[0].unicode();
        } else {
            e = newExpr(Op::StrConst, Type::String);
            e->s = m_tok.stringValue;
        }
        advance();
        return e;
    }
    case Tok::True:
    case Tok::False: {
        Expr *e = newExpr(Op::BoolConst, Type::Boolean);
        e->boolean = m_tok.kind == Tok::True;
        advance();
        return e;
    }
    case Tok::LParen: {
        advance();
        Expr *e = parseExpression();
        expect(Tok::RParen, ")");
        return e;
    }
    case Tok::Not: {
        advance();
        Expr *a = parseFactor();
        // "not" is logical on a Boolean and bitwise on an Integer.
        if (a->type == Type::Boolean)
            return unary(Op::NotBool, Type::Boolean, a);
        if (a->type == Type::Integer)
            return unary(Op::NotInt, Type::Integer, a);
        // Throws, so control does not fall through into the sign case.
        errorAt(at.line, at.column, notApplicable());
    }
    case Tok::Minus:
    case Tok::Plus: {
        advance();
        Expr *a = parseFactor();
        if (!isNumeric(a->type))
            errorAt(at.line, at.column, notApplicable());
        if (at.kind == Tok::Plus)
            return a;
        if (a->op == Op::IntConst) {
            // Negated in unsigned arithmetic, so -2147483648 wraps to itself instead of
            // overflowing a signed type.
            a->i = qint32(0u - quint32(a->i));
            return a;
        }
        if (a->op == Op::RealConst) {
            a->r = -a->r;
            return a;
        }
        return unary(a->type == Type::Integer ? Op::NegInt : Op::NegReal, a->type, a);
    }
    case Tok::Ident: {
        Expr *e = valueOf(parseDesignator(), at.line, at.column);
        // A designator may be a procedure call; it is refused here because an expression needs a
        // value.
        if (e->type == Type::Void)
            errorAt(at.line, at.column, u"Procedure '%1' has no result"_s.arg(at.text));
        return e;
    }
    default:
        error(u"Expression expected but %1 found"_s.arg(describe(m_tok)));
    }
}

Expr *Parser::arithmetic(Tok op, Expr *a, Expr *b, int line, int column)
{
    const bool ints = a->type == Type::Integer && b->type == Type::Integer;
    const bool numbers = isNumeric(a->type) && isNumeric(b->type);
    // Used as soon as one operand is Real: 1 + 2.5 turns the 1 into a real constant and yields
    // AddReal. The integer case has to be tested first, since two Integers also count as numbers.
    auto real = [&](Op realOp) {
        return binary(
            realOp, Type::Real, coerce(a, Type::Real, line, column), coerce(b, Type::Real, line, column));
    };
    switch (op) {
    case Tok::Plus:
        if (ints)
            return binary(Op::AddInt, Type::Integer, a, b);
        if (numbers)
            return real(Op::AddReal);
        // Two Chars are joined as well: 'a' + 'b' converts both sides and gives a String.
        if (isText(a->type) && isText(b->type))
            return binary(Op::Concat, Type::String, coerce(a, Type::String, line, column),
                coerce(b, Type::String, line, column));
        break;
    case Tok::Minus:
        if (ints)
            return binary(Op::SubInt, Type::Integer, a, b);
        if (numbers)
            return real(Op::SubReal);
        break;
    case Tok::Star:
        if (ints)
            return binary(Op::MulInt, Type::Integer, a, b);
        if (numbers)
            return real(Op::MulReal);
        break;
    case Tok::Slash:
        // "/" has no integer form: 7 / 2 converts both operands and gives a Real, 3.5.
        if (numbers)
            return real(Op::DivReal);
        break;
    default: {
        // div, mod, shl and shr arrive here and accept Integers only; a Real operand is an error,
        // not rounded.
        if (!ints)
            break;
        const Op intOp = op == Tok::Div ? Op::DivInt
            : op == Tok::Mod            ? Op::ModInt
            : op == Tok::Shl            ? Op::ShlInt
                                        : Op::ShrInt;
        return binary(intOp, Type::Integer, a, b);
    }
    }
    errorAt(line, column, notApplicable());
}

// The operand types decide between logical and bitwise forms. A Boolean mixed with an Integer
// matches neither and is an error.
Expr *Parser::logical(Tok op, Expr *a, Expr *b, int line, int column)
{
    if (a->type == Type::Boolean && b->type == Type::Boolean)
        return binary(op == Tok::And ? Op::AndBool
                : op == Tok::Or      ? Op::OrBool
                                     : Op::XorBool,
            Type::Boolean, a, b);
    if (a->type == Type::Integer && b->type == Type::Integer)
        return binary(op == Tok::And ? Op::AndInt
                : op == Tok::Or      ? Op::OrInt
                                     : Op::XorInt,
            Type::Integer, a, b);
    errorAt(line, column, notApplicable());
}

Expr *Parser::comparison(Tok op, Expr *a, Expr *b, int line, int column)
{
    // The operand types choose the node and the operator is stored in cmp afterwards. Equal types
    // are tried before the wider groups, so two Chars are compared through CmpInt, while a Char
    // against a String is converted and compared as text.
    Expr *e = nullptr;
    if (a->type == Type::Integer && b->type == Type::Integer)
        e = binary(Op::CmpInt, Type::Boolean, a, b);
    else if (isNumeric(a->type) && isNumeric(b->type))
        e = binary(Op::CmpReal, Type::Boolean, coerce(a, Type::Real, line, column),
            coerce(b, Type::Real, line, column));
    else if (a->type == Type::Char && b->type == Type::Char)
        e = binary(Op::CmpInt, Type::Boolean, a, b);
    else if (isText(a->type) && isText(b->type))
        e = binary(Op::CmpStr, Type::Boolean, coerce(a, Type::String, line, column),
            coerce(b, Type::String, line, column));
    else if (a->type == Type::Boolean && b->type == Type::Boolean)
        e = binary(Op::CmpInt, Type::Boolean, a, b);
    else
        errorAt(line, column, incompatible(a->type, b->type));
    switch (op) {
    case Tok::Equal:
        e->cmp = Cmp::Eq;
        break;
    case Tok::NotEqual:
        e->cmp = Cmp::Ne;
        break;
    case Tok::Less:
        e->cmp = Cmp::Lt;
        break;
    case Tok::Greater:
        e->cmp = Cmp::Gt;
        break;
    case Tok::LessEqual:
        e->cmp = Cmp::Le;
        break;
    // Only GreaterEqual is left, as parseExpression passes no other operators than the six
    // comparisons.
    default:
        e->cmp = Cmp::Ge;
        break;
    }
    return e;
}

Expr *Parser::variableExpr(const Symbol &symbol)
{
    // A var parameter gets LocalRef instead of Local, so that its slot is treated as a reference
    // and not as the value itself.
    Expr *e = newExpr(!symbol.local ? Op::Global : symbol.byRef ? Op::LocalRef : Op::Local, symbol.type);
    e->slot = symbol.slot;
    // Keeps isVariable from accepting a constant, although it has a slot like a variable.
    e->readOnly = symbol.kind == Symbol::Kind::Constant;
    return e;
}

Parser::Ref Parser::parseDesignator()
{
    const Token at = m_tok;
    advance();
    Ref ref;
    // The script's own symbols come first, then the host globals, then the builtins, so a script
    // variable called memo1 hides the host object of that name.
    if (const Symbol *symbol = lookup(at.key)) {
        symbol->used = true;
        if (symbol->kind != Symbol::Kind::Routine) {
            ref.kind = Ref::Kind::Variable;
            ref.expr = variableExpr(*symbol);
            ref.constant = symbol->kind == Symbol::Kind::Constant;
        } else if (symbol->slot == m_routine && m_tok.kind == Tok::Assign && symbol->type != Type::Void) {
            // Assigning to the function's own name sets its result.
            ref.kind = Ref::Kind::Variable;
            // Applies only when ":=" directly follows the name. Elsewhere in the body the name is
            // a call, so in F := F(n - 1) the left F is the result slot and the right one
            // recurses.
            ref.expr = newExpr(Op::Local, symbol->type);
            ref.expr->slot = m_program->routines[m_routine].resultSlot;
        } else {
            ref.expr = callRoutine(symbol->slot, parseArguments(), at.line, at.column);
        }
    } else if (const auto host = std::find_if(std::begin(hostGlobals), std::end(hostGlobals),
                   [&](const HostGlobal &g) { return g.key == at.key; });
               host != std::end(hostGlobals)) {
        ref.expr = newExpr(Op::Object, host->type);
        // The place in hostGlobals becomes the slot, which is why the order of the table matters.
        ref.expr->slot = int(host - std::begin(hostGlobals));
    } else if (const auto overloads = findBuiltins(at.key); !overloads.empty()) {
        ref.expr = callBuiltin(overloads, at.text.toString(), parseArguments(), at.line, at.column);
    } else {
        errorAt(at.line, at.column, u"Unknown identifier '%1'"_s.arg(at.text));
    }
    // Each suffix first turns what has been read so far into a value, then replaces ref. In a.b.c
    // the property b is read through its getter once the second dot is seen, while c stays an open
    // property in the returned ref.
    for (;;) {
        if (m_tok.kind == Tok::Dot) {
            Expr *object = valueOf(ref, at.line, at.column);
            advance();
            const Token name = m_tok;
            expectIdent();
            // A value that is not an object has no members at all, so it ends in the same error as
            // a misspelt name.
            const Member *member = isObject(object->type) ? findMember(object->type, name.key) : nullptr;
            if (!member)
                errorAt(name.line, name.column, u"Unknown member '%1'"_s.arg(name.text));
            applyMember(object, member, ref);
        } else if (m_tok.kind == Tok::LBracket) {
            Expr *base = valueOf(ref, at.line, at.column);
            if (base->type == Type::String) {
                ref = Ref {};
                // Indexing a String gives a plain Char value, not a variable.
                ref.expr = binary(Op::StrIndex, Type::Char, base, parseIndex());
            } else if (const Member *member = isObject(base->type) ? defaultMember(base->type) : nullptr) {
                applyMember(base, member, ref);
            } else {
                error(u"Array type required"_s);
            }
        } else {
            return ref;
        }
    }
}

// Only the type of the index is checked at this point; its range is not.
Expr *Parser::parseIndex()
{
    expect(Tok::LBracket, "[");
    const Token at = m_tok;
    Expr *index = coerce(parseExpression(), Type::Integer, at.line, at.column);
    expect(Tok::RBracket, "]");
    return index;
}

void Parser::applyMember(Expr *object, const Member *member, Ref &ref)
{
    // Clears the expression or index left from the previous suffix; object was taken out of ref by
    // the caller beforehand.
    ref = Ref {};
    switch (member->kind) {
    case Member::Kind::Property:
    case Member::Kind::IndexedProperty:
        ref.kind = Ref::Kind::Property;
        ref.member = member;
        ref.object = object;
        if (member->kind == Member::Kind::IndexedProperty)
            ref.index = parseIndex();
        return;
    case Member::Kind::Method: {
        const Token at = m_tok;
        // The object travels as argument 0, so a method's paramCount includes it: obj.M(1) must
        // match a builtin with two parameters.
        std::vector<Arg> args { { object, at.line, at.column } };
        for (const Arg &arg : parseArguments())
            args.push_back(arg);
        // A member has a single signature, passed as a span of one, so a mismatch is reported for
        // the exact argument instead of as a missing overload.
        ref.expr = callBuiltin(
            { member->get, 1 }, QString::fromLatin1(member->name), std::move(args), at.line, at.column);
        return;
    }
    }
}

// Builds a new getter call each time it is given a property, so call it once for each read. Other
// refs already hold their expression, which comes back unchanged.
Expr *Parser::valueOf(const Ref &ref, int line, int column)
{
    if (ref.kind != Ref::Kind::Property)
        return ref.expr;
    std::vector<Arg> args { { ref.object, line, column } };
    if (ref.index)
        args.push_back({ ref.index, line, column });
    return callBuiltin(
        { ref.member->get, 1 }, QString::fromLatin1(ref.member->name), std::move(args), line, column);
}

std::vector<Parser::Arg> Parser::parseArguments()
{
    std::vector<Arg> args;
    // No parentheses and empty ones both mean no arguments, so Foo and Foo() are the same call.
    if (!accept(Tok::LParen))
        return args;
    if (accept(Tok::RParen))
        return args;
    do {
        const Token at = m_tok;
        args.push_back({ parseExpression(), at.line, at.column });
    } while (accept(Tok::Comma));
    expect(Tok::RParen, ")");
    return args;
}

// Chains the arguments through their next pointers: for f(x, y), call->a is x and x->next is y. A
// node can therefore belong to one argument list only, and conversions must be done before, since
// they may put a new node in an argument's place.
Expr *Parser::linkCall(Expr *call, const std::vector<Arg> &args)
{
    Expr **link = &call->a;
    for (const Arg &arg : args) {
        *link = arg.e;
        link = &arg.e->next;
        grown(call, arg.e);
    }
    return call;
}

Expr *Parser::callBuiltin(
    std::span<const Builtin> overloads, const QString &name, std::vector<Arg> args, int line, int column)
{
    // A var parameter needs a variable of exactly its type, because a converted copy could not
    // take the value written back. The caller must have compared the argument counts, as args[k]
    // is read unchecked.
    auto fits = [&](const Builtin &b, std::size_t k) {
        return b.byRef(int(k)) ? isVariable(args[k].e) && args[k].e->type == b.params[k]
                               : assignable(args[k].e, b.params[k]);
    };
    // The first overload that fits wins. An Integer argument also fits a Real parameter, so an
    // Integer version has to stand before the Real one to be chosen.
    for (const Builtin &b : overloads) {
        if (b.paramCount != args.size())
            continue;
        bool ok = true;
        for (std::size_t k = 0; ok && k < args.size(); ++k)
            ok = fits(b, k);
        if (!ok)
            continue;
        // Conversion waits until the whole overload fits, because coerce can change a literal in
        // place: trying a Real version that then fails would leave a 2 as 2.0 for the next
        // candidate.
        for (std::size_t k = 0; k < args.size(); ++k)
            if (!b.byRef(int(k)))
                args[k].e = coerce(args[k].e, b.params[k], args[k].line, args[k].column);
        Expr *call = newExpr(Op::CallBuiltin, b.result);
        // Keeps a pointer into the builtin table, so the table has to live as long as the compiled
        // program.
        call->builtin = &b;
        return linkCall(call, args);
    }
    // With several candidates no single argument can be blamed; with just one, the code below
    // names the first mismatch.
    if (overloads.size() > 1)
        errorAt(line, column,
            u"There is no overloaded version of '%1' that can be called with these arguments"_s.arg(name));
    const Builtin &b = overloads.front();
    if (args.size() != b.paramCount)
        errorAt(line, column,
            args.size() < b.paramCount ? u"Not enough actual parameters"_s : u"Too many actual parameters"_s);
    for (std::size_t k = 0; k < args.size(); ++k)
        if (!fits(b, k))
            errorAt(args[k].line, args[k].column,
                b.byRef(int(k)) ? u"Variable of type '%1' required"_s.arg(typeName(b.params[k]))
                                : incompatible(b.params[k], args[k].e->type));
    // The only overload was rejected for its argument count or for an argument, and both tests
    // have been repeated above with an error.
    Q_UNREACHABLE();
}

Expr *Parser::callRoutine(int routine, std::vector<Arg> args, int line, int column)
{
    // The parameter list must be complete before the first call is parsed, which includes
    // recursive calls inside the routine's own body.
    const Routine &r = m_program->routines[routine];
    if (args.size() != r.params.size())
        errorAt(line, column,
            args.size() < r.params.size() ? u"Not enough actual parameters"_s
                                          : u"Too many actual parameters"_s);
    for (std::size_t k = 0; k < args.size(); ++k) {
        const Param &p = r.params[k];
        // With just one signature, arguments can be converted as they are checked; a later
        // mismatch ends the compile anyway.
        if (!p.byRef)
            args[k].e = coerce(args[k].e, p.type, args[k].line, args[k].column);
        else if (!isVariable(args[k].e) || args[k].e->type != p.type)
            errorAt(args[k].line, args[k].column, u"Variable of type '%1' required"_s.arg(typeName(p.type)));
    }
    Expr *call = newExpr(Op::CallRoutine, r.result);
    // Stores the index into routines, not a pointer to the entry.
    call->routine = routine;
    return linkCall(call, args);
}

} // namespace pascalscript::detail
