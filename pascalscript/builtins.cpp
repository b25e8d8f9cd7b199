// SPDX-License-Identifier: GPL-3.0-or-later
// The unit SYSTEM and the standard library of numeric, conversion and string routines.
#include "builtins.h"

#include "conversions.h"
#include "host.h"
#include "runtime.h"

#include <QRandomGenerator>

#include <cmath>
#include <numbers>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace pascalscript {
namespace {

// Defines the routines a script can call without declaring them, and finds them by name. Each
// table row joins a name and signature to a function that reads its arguments from an array and
// either fills in the result or writes through a reference into the caller's variable.
// findBuiltins() returns the rows sharing a name as one span, so the overloads of a name must
// stand next to each other. Integer arithmetic wraps at 32 bits, while a real that does not fit an
// integer is reported through detail::fail(). Console, variable and real-to-text work is passed on
// to the Host.
constexpr Type I = Type::Integer, R = Type::Real, S = Type::String, C = Type::Char, B = Type::Boolean,
               V = Type::Void;

// Keeps the low 32 bits, going through unsigned types so that the cut is well defined. Callers
// compute in 64 bits first: 2147483647 + 1 becomes -2147483648, and sqr(65536), which is 2^32,
// becomes 0.
qint32 wrap(qint64 value)
{
    return qint32(quint32(quint64(value)));
}

// Expects a value already rounded or truncated by the caller, since the final cast would drop any
// fraction. The order matters at the edge: 2147483647.6 passes through trunc, but round makes it
// 2147483648, which is refused.
qint32 toInteger(double value)
{
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too. The cast below would be undefined for such values.
    if (!(value >= -2147483648.0 && value < 2147483648.0))
        detail::fail(u"Integer overflow"_s);
    return qint32(value);
}

// The caller computes value before the check runs, so sqrt of -1 is already NaN here and is given
// up in favour of the error. A NaN argument fails the callers' comparisons as well.
double invalidUnless(bool ok, double value)
{
    if (!ok)
        detail::fail(u"Invalid floating point operation"_s);
    return value;
}

// Takes in tabs, line breaks and the other control characters along with the space, but not the
// no-break space U+00A0. The three trim routines share this rule.
bool isBlank(QChar c)
{
    return c.unicode() <= ' ';
}

// Works on its own copy and changes only the 26 Latin letters, whose cases lie 32 apart: 'a' is
// 97, 'A' is 65. Other letters stay as they are; ansiuppercase and ansilowercase use Qt's Unicode
// mapping instead.
QString asciiCase(QString text, bool upper)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (upper && u >= 'a' && u <= 'z')
            c = QChar(char16_t(u - 32));
        else if (!upper && u >= 'A' && u <= 'Z')
            c = QChar(char16_t(u + 32));
    }
    return text;
}

// Copy, Delete and Insert clip their index and count to the string as the run time does.
QString copyOf(const QString &s, qint32 index, qint32 count)
{
    // Raising the index does not shorten the count: copying 2 from index 0 of 'abcde' gives 'ab'.
    if (index < 1)
        index = 1;
    if (index > s.size() || count <= 0)
        return {};
    // Converts the index from base 1 to base 0 and cuts the count to what is left: index 4, count
    // 10 in 'abcde' leaves min(10, 2), giving 'de'.
    return s.sliced(index - 1, std::min<qsizetype>(count, s.size() - index + 1));
}

// Gives 0 to bound - 1. A bound of 0 or less yields 0 without asking the generator, whose range
// must not be empty. Serves both random2 and the one-argument random.
int randomBelow(qint32 bound)
{
    return bound <= 0 ? 0 : int(QRandomGenerator::global()->bounded(bound));
}

// Columns: lower-case name, result type, number of parameters, their types, a number for the
// by-reference parameter, and the function. That number is 0 where arguments are plain values, 1
// where the function writes through a[0].ref and 2 where it writes through a[1].ref, so it must
// agree with the function body. Rows of one name stay adjacent for findBuiltins(). Abs of
// -2147483648 wraps back to itself, and round follows the current floating-point rounding mode, by
// default halves to even: 2.5 gives 2.
const Builtin table[] = {
    // unit SYSTEM
    { "setvars", V, 1, { R }, 0, [](Host &h, Value *a, Value &) { h.setvars(a[0].r); } },
    { "writeln", V, 1, { S }, 0, [](Host &h, Value *a, Value &) { h.writeln(a[0].s); } },
    { "readln", S, 1, { S }, 0, [](Host &h, Value *a, Value &r) { r.s = h.readln(a[0].s); } },
    { "random2", I, 1, { I }, 0, [](Host &, Value *a, Value &r) { r.i = randomBelow(a[0].i); } },
    // arithmetic
    { "abs", I, 1, { I }, 0,
        [](Host &, Value *a, Value &r) { r.i = a[0].i < 0 ? wrap(-qint64(a[0].i)) : a[0].i; } },
    { "abs", R, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.r = std::fabs(a[0].r); } },
    { "sqr", I, 1, { I }, 0, [](Host &, Value *a, Value &r) { r.i = wrap(qint64(a[0].i) * a[0].i); } },
    { "sqr", R, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.r = detail::checked(a[0].r * a[0].r); } },
    { "sqrt", R, 1, { R }, 0,
        [](Host &, Value *a, Value &r) { r.r = invalidUnless(a[0].r >= 0, std::sqrt(a[0].r)); } },
    { "round", I, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.i = toInteger(std::nearbyint(a[0].r)); } },
    { "trunc", I, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.i = toInteger(std::trunc(a[0].r)); } },
    { "int", R, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.r = std::trunc(a[0].r); } },
    { "frac", R, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.r = a[0].r - std::trunc(a[0].r); } },
    { "sin", R, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.r = std::sin(a[0].r); } },
    { "cos", R, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.r = std::cos(a[0].r); } },
    { "tan", R, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.r = detail::checked(std::tan(a[0].r)); } },
    { "arctan", R, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.r = std::atan(a[0].r); } },
    { "ln", R, 1, { R }, 0,
        [](Host &, Value *a, Value &r) { r.r = invalidUnless(a[0].r > 0, std::log(a[0].r)); } },
    { "exp", R, 1, { R }, 0, [](Host &, Value *a, Value &r) { r.r = detail::checked(std::exp(a[0].r)); } },
    { "power", R, 2, { R, R }, 0,
        [](Host &, Value *a, Value &r) { r.r = detail::checked(std::pow(a[0].r, a[1].r)); } },
    { "pi", R, 0, {}, 0, [](Host &, Value *, Value &r) { r.r = std::numbers::pi; } },
    { "odd", B, 1, { I }, 0, [](Host &, Value *a, Value &r) { r.b = (a[0].i & 1) != 0; } },
    { "min", I, 2, { I, I }, 0, [](Host &, Value *a, Value &r) { r.i = std::min(a[0].i, a[1].i); } },
    { "min", R, 2, { R, R }, 0, [](Host &, Value *a, Value &r) { r.r = std::min(a[0].r, a[1].r); } },
    { "max", I, 2, { I, I }, 0, [](Host &, Value *a, Value &r) { r.i = std::max(a[0].i, a[1].i); } },
    { "max", R, 2, { R, R }, 0, [](Host &, Value *a, Value &r) { r.r = std::max(a[0].r, a[1].r); } },
    { "random", I, 1, { I }, 0, [](Host &, Value *a, Value &r) { r.i = randomBelow(a[0].i); } },
    { "random", R, 0, {}, 0,
        [](Host &, Value *, Value &r) { r.r = QRandomGenerator::global()->generateDouble(); } },
    { "randomize", V, 0, {}, 0, [](Host &, Value *, Value &) {} },
    // ordinals
    { "inc", V, 1, { I }, 1, [](Host &, Value *a, Value &) { a[0].ref->i = wrap(qint64(a[0].ref->i) + 1); } },
    { "inc", V, 2, { I, I }, 1,
        [](Host &, Value *a, Value &) { a[0].ref->i = wrap(qint64(a[0].ref->i) + a[1].i); } },
    { "dec", V, 1, { I }, 1, [](Host &, Value *a, Value &) { a[0].ref->i = wrap(qint64(a[0].ref->i) - 1); } },
    { "dec", V, 2, { I, I }, 1,
        [](Host &, Value *a, Value &) { a[0].ref->i = wrap(qint64(a[0].ref->i) - a[1].i); } },
    { "succ", I, 1, { I }, 0, [](Host &, Value *a, Value &r) { r.i = wrap(qint64(a[0].i) + 1); } },
    { "pred", I, 1, { I }, 0, [](Host &, Value *a, Value &r) { r.i = wrap(qint64(a[0].i) - 1); } },
    { "ord", I, 1, { I }, 0, [](Host &, Value *a, Value &r) { r.i = a[0].i; } },
    { "ord", I, 1, { C }, 0, [](Host &, Value *a, Value &r) { r.i = a[0].c; } },
    { "ord", I, 1, { B }, 0, [](Host &, Value *a, Value &r) { r.i = a[0].b ? 1 : 0; } },
    { "chr", C, 1, { I }, 0, [](Host &, Value *a, Value &r) { r.c = char16_t(a[0].i); } },
    { "upcase", C, 1, { C }, 0,
        [](Host &, Value *a, Value &r) {
            // The same Latin-only rule as asciiCase(), for one character.
            r.c = a[0].c >= 'a' && a[0].c <= 'z' ? char16_t(a[0].c - 32) : a[0].c;
        } },
    // conversions
    { "inttostr", S, 1, { I }, 0, [](Host &, Value *a, Value &r) { r.s = QString::number(a[0].i); } },
    { "strtoint", I, 1, { S }, 0,
        [](Host &, Value *a, Value &r) {
            // Parses exactly as strtointdef does; only the answer to a bad text differs, an error
            // here and the second argument there.
            const auto value = parseInt(a[0].s);
            if (!value)
                detail::fail(u"'%1' is not a valid integer value"_s.arg(a[0].s));
            // Reading the value relies on detail::fail() not returning.
            r.i = *value;
        } },
    { "strtointdef", I, 2, { S, I }, 0,
        [](Host &, Value *a, Value &r) { r.i = parseInt(a[0].s).value_or(a[1].i); } },
    { "floattostr", S, 1, { R }, 0, [](Host &h, Value *a, Value &r) { r.s = h.floatToStr(a[0].r); } },
    { "strtofloat", R, 1, { S }, 0,
        [](Host &h, Value *a, Value &r) {
            // The host does the parsing, as it does the formatting for floattostr, so both
            // directions follow the host's notation.
            const auto value = h.strToFloat(a[0].s);
            if (!value)
                detail::fail(u"'%1' is not a valid floating point value"_s.arg(a[0].s));
            r.r = *value;
        } },
    // strings
    { "length", I, 1, { S }, 0, [](Host &, Value *a, Value &r) { r.i = qint32(a[0].s.size()); } },
    { "copy", S, 3, { S, I, I }, 0,
        [](Host &, Value *a, Value &r) { r.s = copyOf(a[0].s, a[1].i, a[2].i); } },
    { "pos", I, 2, { S, S }, 0,
        [](Host &, Value *a, Value &r) { r.i = a[0].s.isEmpty() ? 0 : qint32(a[1].s.indexOf(a[0].s) + 1); } },
    { "uppercase", S, 1, { S }, 0, [](Host &, Value *a, Value &r) { r.s = asciiCase(a[0].s, true); } },
    { "lowercase", S, 1, { S }, 0, [](Host &, Value *a, Value &r) { r.s = asciiCase(a[0].s, false); } },
    { "ansiuppercase", S, 1, { S }, 0, [](Host &, Value *a, Value &r) { r.s = a[0].s.toUpper(); } },
    { "ansilowercase", S, 1, { S }, 0, [](Host &, Value *a, Value &r) { r.s = a[0].s.toLower(); } },
    { "trim", S, 1, { S }, 0,
        [](Host &, Value *a, Value &r) {
            // Narrows a view from both ends, so the characters are copied just once, at the end.
            // The emptiness tests come first because front() and back() need a character; an
            // all-blank text ends up empty.
            QStringView v(a[0].s);
            while (!v.isEmpty() && isBlank(v.front()))
                v = v.sliced(1);
            while (!v.isEmpty() && isBlank(v.back()))
                v.chop(1);
            r.s = v.toString();
        } },
    { "trimleft", S, 1, { S }, 0,
        [](Host &, Value *a, Value &r) {
            qsizetype k = 0;
            // k can reach the size for an all-blank text; slicing there is allowed and gives an
            // empty string.
            while (k < a[0].s.size() && isBlank(a[0].s[k]))
                ++k;
            r.s = a[0].s.sliced(k);
        } },
    { "trimright", S, 1, { S }, 0,
        [](Host &, Value *a, Value &r) {
            qsizetype n = a[0].s.size();
            // Testing n first keeps the index n - 1 from going below 0.
            while (n > 0 && isBlank(a[0].s[n - 1]))
                --n;
            r.s = a[0].s.first(n);
        } },
    { "stringofchar", S, 2, { C, I }, 0,
        [](Host &, Value *a, Value &r) {
            // Checked before the string is built, so that a huge count is not allocated first.
            detail::checkLength(a[1].i);
            r.s = QString(std::max(a[1].i, 0), QChar(a[0].c));
        } },
    { "delete", V, 3, { S, I, I }, 1,
        [](Host &, Value *a, Value &) {
            // Refers to the caller's variable itself, so the removal below happens in place.
            QString &s = a[0].ref->s;
            const qint32 index = a[1].i, count = a[2].i;
            // An index outside 1 to the length, or a count of 0 or less, leaves the string
            // unchanged; the index is not moved into range as in copyOf(). Only the count is cut:
            // index 4, count 10 in 'abcde' removes 'de'.
            if (index >= 1 && index <= s.size() && count > 0)
                s.remove(index - 1, std::min<qsizetype>(count, s.size() - index + 1));
        } },
    { "insert", V, 3, { S, S, I }, 2,
        [](Host &, Value *a, Value &) {
            // The target is the second argument; the first is the text to put in.
            QString &s = a[1].ref->s;
            // The joined length is checked before the variable is touched.
            detail::checkLength(s.size() + a[0].s.size());
            // The index is clamped to 1 up to length + 1, then made zero-based: for 'abc', 0
            // inserts at the front, and 99 becomes 4, then 3, which appends.
            s.insert(std::clamp<qsizetype>(a[2].i, 1, s.size() + 1) - 1, a[0].s);
        } },
};

} // namespace

// Returns the overloads in table order, or an empty span for an unknown name; "abs" gives two
// rows, Integer before Real. The match is case-sensitive, so the key must come in lower case. The
// span points into the static table and stays valid.
std::span<const Builtin> findBuiltins(std::string_view key)
{
    // Built once, on the first call; the language makes this initialisation thread-safe.
    static const auto index = [] {
        std::unordered_map<std::string_view, std::span<const Builtin>> map;
        for (const Builtin &b : table) {
            auto &span = map[b.name];
            // The first row of a name starts a span of one, and each later row lengthens it by one
            // without looking at its address. A row placed apart from its namesakes would
            // therefore bring its neighbour into the span instead of itself.
            span = span.empty() ? std::span<const Builtin>(&b, 1)
                                : std::span<const Builtin>(span.data(), span.size() + 1);
        }
        return map;
    }();
    const auto found = index.find(key);
    return found == index.end() ? std::span<const Builtin>() : found->second;
}

} // namespace pascalscript
