// SPDX-License-Identifier: GPL-3.0-or-later
// The interpreter: typed evaluation of expressions, execution of statements, calls with frames.
#include "machine.h"

#include "builtins.h"
#include "runtime.h"

using namespace Qt::StringLiterals;

namespace pascalscript::detail {
namespace {

// Runs a program by walking its trees: exec() carries out a statement and returns a Flow that
// tells the enclosing lists and loops whether to go on, and one evaluator per value type computes
// expressions. Variables and arguments are Value cells, found by address() and filled by store().
// Calls are reached from the evaluators' fallback branches and either enter a builtin or run a
// routine body on a new frame. Errors leave through fail() as an exception, past the C++ calls
// that mirror the script's nesting.
constexpr int maxCallDepth = 1000;
constexpr int statementsPerMessages = 15;

// Keeps the low 32 bits, so 2147483647 + 1 becomes -2147483648. Callers compute in 64 bits first,
// because signed overflow is undefined in C++.
qint32 wrap(qint64 value)
{
    return qint32(quint32(quint64(value)));
}

// Indexed by the same slot as m_objects, so the order of the two must agree; used to name a nil
// object in a message.
const char *const objectNames[globalObjectCount]
    = { "Memo1", "Memo2", "Memo3", "Self", "Self2", "Application" };

} // namespace

void fail(QString text)
{
    throw RuntimeFailure { std::move(text) };
}

Machine::Machine(const ProgramData &program, Host &host,
    const std::array<HostObject *, globalObjectCount> &objects, qint64 statementLimit)
    : m_program(program), m_host(host), m_objects(objects), m_globals(std::size_t(program.globalCount)),
      m_remaining(statementLimit)
{
}

// The returned Flow is dropped, so an Exit in the main body simply ends the run.
void Machine::run()
{
    exec(m_program.main);
}

// Every statement and every loop test counts towards the limit and the message processing.
void Machine::tick()
{
    if (--m_untilMessages == 0) {
        m_untilMessages = statementsPerMessages;
        m_host.processMessages();
    }
    // A limit of 10 lets ten ticks pass and fails on the eleventh.
    if (--m_remaining < 0)
        fail(u"Script stopped: too many statements executed"_s);
}

Machine::Flow Machine::execList(const Stmt *first)
{
    // Any flow but Normal skips the rest of the list and goes up to the loop or routine that
    // handles it.
    for (const Stmt *s = first; s; s = s->next)
        if (const Flow flow = exec(s); flow != Flow::Normal)
            return flow;
    return Flow::Normal;
}

Machine::Flow Machine::loopFor(const Stmt *s, int step)
{
    // Both bounds are evaluated once, before the first pass, so changes the body makes to their
    // variables do not move them.
    const qint64 from = evalOrdinal(s->expr), to = evalOrdinal(s->expr2);
    Value *v = address(s->target);
    const bool isChar = s->target->type == Type::Char;
    // The 64-bit counter can step past the last Integer: with an upper bound of 2147483647 it
    // reaches 2147483648 and the loop ends, where 32 bits would wrap. The script's variable is
    // only a copy, so assigning to it in the body does not change the number of passes. With no
    // pass at all it keeps its old value.
    for (qint64 k = from; step > 0 ? k <= to : k >= to; k += step) {
        tick();
        if (isChar)
            v->c = char16_t(k);
        else
            v->i = qint32(k);
        // Continue needs no test of its own: the body has already ended, and the next pass follows
        // as after Normal.
        const Flow flow = exec(s->body);
        if (flow == Flow::Break)
            break;
        if (flow == Flow::Exit)
            return flow;
        // The body moved m_current on; a failure in the next tick belongs to the loop.
        m_current = s;
    }
    return Flow::Normal;
}

Machine::Flow Machine::exec(const Stmt *s)
{
    // Set before tick(), so that reaching the limit is reported at this statement.
    m_current = s;
    tick();
    switch (s->op) {
    case StmtOp::Empty:
        return Flow::Normal;
    case StmtOp::Assign:
        store(*address(s->target), s->target->type, s->expr);
        return Flow::Normal;
    case StmtOp::Call: {
        Value discarded;
        call(s->expr, discarded);
        return Flow::Normal;
    }
    case StmtOp::Block:
        return execList(s->body);
    case StmtOp::If:
        if (evalBool(s->expr))
            return exec(s->body);
        return s->elseBody ? exec(s->elseBody) : Flow::Normal;
    case StmtOp::While:
        // The loop ticks for each test besides the tick on entry, so even an empty body meets the
        // limit. Three passes over a simple statement cost 1 + 4 + 3 = 8 ticks.
        for (;;) {
            m_current = s;
            tick();
            if (!evalBool(s->expr))
                return Flow::Normal;
            const Flow flow = exec(s->body);
            if (flow == Flow::Break)
                return Flow::Normal;
            if (flow == Flow::Exit)
                return flow;
        }
    case StmtOp::Repeat:
        for (;;) {
            // The body is a list and runs before the first test. Continue leaves the list early
            // and still reaches the test below.
            const Flow flow = execList(s->body);
            if (flow == Flow::Break)
                return Flow::Normal;
            if (flow == Flow::Exit)
                return flow;
            m_current = s;
            tick();
            if (evalBool(s->expr))
                return Flow::Normal;
        }
    case StmtOp::ForTo:
        return loopFor(s, 1);
    case StmtOp::ForDownto:
        return loopFor(s, -1);
    case StmtOp::Case:
        return execCase(s);
    case StmtOp::Exit:
        return Flow::Exit;
    case StmtOp::Break:
        return Flow::Break;
    case StmtOp::Continue:
        return Flow::Continue;
    }
    return Flow::Normal;
}

// The first range that holds the selector wins, both ends included. With no match the statement's
// own body serves as the else branch, and may be null.
Machine::Flow Machine::execCase(const Stmt *s)
{
    const qint32 selector = evalOrdinal(s->expr);
    for (const CaseRange &range : s->ranges)
        if (selector >= range.low && selector <= range.high)
            return exec(range.branch);
    return s->body ? exec(s->body) : Flow::Normal;
}

Value *Machine::address(const Expr *e)
{
    switch (e->op) {
    case Op::Global:
        return &m_globals[std::size_t(e->slot)];
    case Op::Local:
        return &m_frame[e->slot];
    default: // LocalRef
        // For a by-reference parameter the slot holds a pointer to the caller's cell, so reads and
        // writes reach the caller's variable directly.
        return m_frame[e->slot].ref;
    }
}

// The type picks the member of the cell to write and the evaluator to use. No conversion happens
// here: an Integer going into a Real needs its IntToReal node in the tree.
void Machine::store(Value &cell, Type type, const Expr *value)
{
    switch (type) {
    case Type::Integer:
        cell.i = evalInt(value);
        break;
    case Type::Real:
        cell.r = evalReal(value);
        break;
    case Type::Boolean:
        cell.b = evalBool(value);
        break;
    case Type::Char:
        cell.c = evalChar(value);
        break;
    case Type::String:
        if (!appendInPlace(cell, value))
            cell.s = evalStr(value);
        break;
    default:
        cell.object = evalObject(value);
        break;
    }
}

// `s := s + a + b` appends to s where it stands, so that a loop of appends copies each character
// a bounded number of times instead of the whole string on every pass.
bool Machine::appendInPlace(Value &cell, const Expr *value)
{
    if (value->op != Op::Concat)
        return false;
    // Concatenation leans to the left: s + a + b is (s + a) + b, so following the left operands
    // leads to s.
    const Expr *leftmost = value;
    while (leftmost->op == Op::Concat)
        leftmost = leftmost->a;
    const bool variable
        = leftmost->op == Op::Global || leftmost->op == Op::Local || leftmost->op == Op::LocalRef;
    // Comparing addresses, not slots, also recognises s when it is reached through a by-reference
    // parameter.
    if (!variable || address(leftmost) != &cell)
        return false;
    // The value of s is read before the operands; holding it shows whether they changed s.
    QString before = cell.s;
    QString tail;
    appendOperands(value, leftmost, tail);
    checkLength(before.size() + tail.size());
    // An operand may call a function that assigns to s. Then s no longer shares its data with the
    // held copy, and the result is built from the old value, as if s had been read first.
    if (cell.s.isSharedWith(before) && cell.s.size() == before.size()) {
        // Releases the second reference; while it exists, += would have to copy the whole string.
        before = QString();
        cell.s += tail;
    } else {
        cell.s = before + tail;
    }
    return true;
}

void Machine::appendOperands(const Expr *concat, const Expr *leftmost, QString &out)
{
    // Recursing first evaluates the operands from left to right: for s + a + b the inner call
    // appends a, then this one appends b. The leftmost variable itself is left out.
    if (concat->a != leftmost)
        appendOperands(concat->a, leftmost, out);
    const QString operand = evalStr(concat->b);
    checkLength(out.size() + operand.size());
    out += operand;
}

void Machine::evalInto(const Expr *e, Value &out)
{
    store(out, e->type, e);
}

bool Machine::compare(Cmp cmp, int order)
{
    switch (cmp) {
    case Cmp::Eq:
        return order == 0;
    case Cmp::Ne:
        return order != 0;
    case Cmp::Lt:
        return order < 0;
    case Cmp::Gt:
        return order > 0;
    case Cmp::Le:
        return order <= 0;
    case Cmp::Ge:
        return order >= 0;
    }
    return false;
}

// Brings Char, Boolean and Integer to one number, 'A' to 65 and True to 1, so comparisons, case
// and for loops share their code.
qint32 Machine::evalOrdinal(const Expr *e)
{
    switch (e->type) {
    case Type::Char:
        return evalChar(e);
    case Type::Boolean:
        return evalBool(e) ? 1 : 0;
    default:
        return evalInt(e);
    }
}

qint32 Machine::evalInt(const Expr *e)
{
    switch (e->op) {
    case Op::IntConst:
        return e->i;
    case Op::Global:
    case Op::Local:
    case Op::LocalRef:
        return address(e)->i;
    case Op::NegInt:
        return wrap(-qint64(evalInt(e->a)));
    case Op::NotInt:
        return ~evalInt(e->a);
    case Op::AddInt:
        return wrap(qint64(evalInt(e->a)) + evalInt(e->b));
    case Op::SubInt:
        return wrap(qint64(evalInt(e->a)) - evalInt(e->b));
    case Op::MulInt:
        return wrap(qint64(evalInt(e->a)) * evalInt(e->b));
    case Op::DivInt:
    case Op::ModInt: {
        // Division in 64 bits covers -2147483648 div -1, whose quotient does not fit 32 bits and
        // wraps back to -2147483648. Results truncate towards zero: -7 div 2 is -3 and -7 mod 2 is
        // -1.
        const qint64 a = evalInt(e->a), b = evalInt(e->b);
        if (b == 0)
            fail(u"Division by zero"_s);
        return wrap(e->op == Op::DivInt ? a / b : a % b);
    }
    case Op::AndInt:
        return evalInt(e->a) & evalInt(e->b);
    case Op::OrInt:
        return evalInt(e->a) | evalInt(e->b);
    case Op::XorInt:
        return evalInt(e->a) ^ evalInt(e->b);
    case Op::ShlInt:
        // Only the low five bits of the count are used, since C++ leaves a shift by 32 or more
        // undefined: 1 shl 33 gives 2.
        return qint32(quint32(evalInt(e->a)) << (evalInt(e->b) & 31));
    case Op::ShrInt:
        // Shifts in zeros even for a negative number: -1 shr 28 gives 15.
        return qint32(quint32(evalInt(e->a)) >> (evalInt(e->b) & 31));
    default: {
        Value result;
        call(e, result);
        return result.i;
    }
    }
}

double Machine::evalReal(const Expr *e)
{
    switch (e->op) {
    case Op::RealConst:
        return e->r;
    case Op::Global:
    case Op::Local:
    case Op::LocalRef:
        return address(e)->r;
    case Op::IntToReal:
        return evalInt(e->a);
    case Op::NegReal:
        return -evalReal(e->a);
    case Op::AddReal:
        return checked(evalReal(e->a) + evalReal(e->b));
    case Op::SubReal:
        return checked(evalReal(e->a) - evalReal(e->b));
    case Op::MulReal:
        return checked(evalReal(e->a) * evalReal(e->b));
    case Op::DivReal: {
        const double a = evalReal(e->a), b = evalReal(e->b);
        // Tested before dividing, so that zero by zero gets its own message.
        if (b == 0)
            fail(a == 0 ? u"Invalid floating point operation"_s : u"Floating point division by zero"_s);
        return checked(a / b);
    }
    default: {
        Value result;
        call(e, result);
        return result.r;
    }
    }
}

bool Machine::evalBool(const Expr *e)
{
    switch (e->op) {
    case Op::BoolConst:
        return e->boolean;
    case Op::Global:
    case Op::Local:
    case Op::LocalRef:
        return address(e)->b;
    case Op::NotBool:
        return !evalBool(e->a);
    case Op::AndBool:
        // The right operand is skipped when the left decides, so (i <= 3) and (s[i] = 'x') does
        // not index a three-character s at 4.
        return evalBool(e->a) && evalBool(e->b);
    case Op::OrBool:
        return evalBool(e->a) || evalBool(e->b);
    case Op::XorBool:
        return evalBool(e->a) != evalBool(e->b);
    case Op::CmpInt: {
        const qint32 a = evalOrdinal(e->a), b = evalOrdinal(e->b);
        // Compares instead of subtracting, since the difference of two Integers can overflow.
        return compare(e->cmp, a < b ? -1 : a > b ? 1 : 0);
    }
    case Op::CmpReal: {
        const double a = evalReal(e->a), b = evalReal(e->b);
        return compare(e->cmp, a < b ? -1 : a > b ? 1 : 0);
    }
    case Op::CmpStr: {
        const QString a = evalStr(e->a), b = evalStr(e->b);
        return compare(e->cmp, QString::compare(a, b));
    }
    default: {
        Value result;
        call(e, result);
        return result.b;
    }
    }
}

char16_t Machine::evalChar(const Expr *e)
{
    switch (e->op) {
    case Op::CharConst:
        return e->c;
    case Op::Global:
    case Op::Local:
    case Op::LocalRef:
        return address(e)->c;
    case Op::StrIndex: {
        const QString s = evalStr(e->a);
        const qint32 index = evalInt(e->b);
        // Script strings count from 1: index 1 reads s[0], and an empty string rejects every
        // index.
        if (index < 1 || index > s.size())
            fail(u"String index out of range (%1)"_s.arg(index));
        return s[index - 1].unicode();
    }
    default: {
        Value result;
        call(e, result);
        return result.c;
    }
    }
}

QString Machine::evalStr(const Expr *e)
{
    switch (e->op) {
    case Op::StrConst:
        return e->s;
    case Op::Global:
    case Op::Local:
    case Op::LocalRef:
        return address(e)->s;
    case Op::CharToStr:
        return QString(QChar(evalChar(e->a)));
    case Op::Concat: {
        QString left = evalStr(e->a);
        const QString right = evalStr(e->b);
        checkLength(left.size() + right.size());
        return left += right;
    }
    default: {
        Value result;
        call(e, result);
        return std::move(result.s);
    }
    }
}

HostObject *Machine::evalObject(const Expr *e)
{
    if (e->op == Op::Object) {
        HostObject *object = m_objects[std::size_t(e->slot)];
        // A missing object fails only when the script uses it, not at the start of the run.
        if (!object)
            fail(u"Object '%1' is nil"_s.arg(QLatin1StringView(objectNames[e->slot])));
        return object;
    }
    Value result;
    call(e, result);
    return result.object;
}

void Machine::call(const Expr *e, Value &result)
{
    if (e->op == Op::CallRoutine) {
        callRoutine(e, result);
        return;
    }
    const Builtin &b = *e->builtin;
    // Room for three arguments; a builtin with more needs a larger array, as the loop below does
    // not check.
    Value args[3];
    int k = 0;
    for (const Expr *arg = e->a; arg; arg = arg->next, ++k) {
        if (b.byRef(k))
            args[k].ref = address(arg);
        else
            evalInto(arg, args[k]);
    }
    b.fn(m_host, args, result);
}

void Machine::callRoutine(const Expr *e, Value &result)
{
    const Routine &routine = m_program.routines[std::size_t(e->routine)];
    // Parameters take the first slots in order. The vector is not resized during the call, so
    // pointers into it, such as by-reference arguments of inner calls, stay valid.
    std::vector<Value> frame(std::size_t(routine.frameSize));
    int k = 0;
    for (const Expr *arg = e->a; arg; arg = arg->next, ++k) {
        // Arguments are evaluated while m_frame is still the caller's, because their local slots
        // refer to that frame.
        if (routine.params[std::size_t(k)].byRef)
            frame[std::size_t(k)].ref = address(arg);
        else
            evalInto(arg, frame[std::size_t(k)]);
    }
    // Script recursion also nests C++ calls, so the depth is bounded. Testing before the switch
    // reports the failure at the calling statement.
    if (m_depth >= maxCallDepth)
        fail(u"Stack overflow"_s);
    const Stmt *caller = m_current;
    const int callerProcedure = m_procedure;
    Value *callerFrame = std::exchange(m_frame, frame.data());
    ++m_depth;
    m_procedure = e->routine + 1;
    // The Flow is dropped here, so Exit ends this routine and not its caller.
    exec(routine.body);
    // Restored on normal return only. After an exception m_current and m_procedure still name the
    // failing place.
    --m_depth;
    m_procedure = callerProcedure;
    m_frame = callerFrame;
    m_current = caller;
    // Moved out because the frame dies with this call; a negative slot means there is no result.
    if (routine.resultSlot >= 0)
        result = std::move(frame[std::size_t(routine.resultSlot)]);
}

} // namespace pascalscript::detail
