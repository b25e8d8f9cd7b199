// SPDX-License-Identifier: GPL-3.0-or-later
// Members of the bound host objects: the memos' Text and Lines, captions, the application's Title.
#include "builtins.h"

#include "host.h"
#include "runtime.h"

using namespace Qt::StringLiterals;

namespace pascalscript {
namespace {

// Gives scripts the properties and methods of host objects. Each table row ties an owner type and
// a name to built-in functions that read, write or call the member, and the two search functions
// at the end return rows of that table. The functions share one layout: the object comes in a[0],
// an index or new value follows, and a result goes into r.
constexpr Type I = Type::Integer, S = Type::String, V = Type::Void, M = Type::Memo, F = Type::Form,
               A = Type::Application, L = Type::Strings;

HostObject &lines(Value *a)
{
    return *a[0].object;
}

// Index a[1] of the object's lines; fails as the run time's lists do.
int checkedLine(Value *a)
{
    // Valid indexes run from 0 to lineCount() - 1: with 3 lines, 2 passes and 3 fails. An empty
    // object refuses every index.
    if (a[1].i < 0 || a[1].i >= lines(a).lineCount())
        detail::fail(u"List index out of bounds (%1)"_s.arg(a[1].i));
    return a[1].i;
}

const Builtin textGet { "text", S, 1, { M }, 0,
    [](Host &, Value *a, Value &r) { r.s = a[0].object->text(); } };
const Builtin textSet { "text", V, 2, { M, S }, 0,
    [](Host &, Value *a, Value &) { a[0].object->setText(a[1].s); } };
// The result is the memo's own object under the static type Strings, not a copy, so a change made
// through Lines changes the memo.
const Builtin linesGet { "lines", L, 1, { M }, 0,
    [](Host &, Value *a, Value &r) { r.object = a[0].object; } };
const Builtin memoClear { "clear", V, 1, { M }, 0,
    [](Host &, Value *a, Value &) { a[0].object->clearLines(); } };
const Builtin captionGet { "caption", S, 1, { F }, 0,
    [](Host &, Value *a, Value &r) { r.s = a[0].object->caption(); } };
const Builtin captionSet { "caption", V, 2, { F, S }, 0,
    [](Host &, Value *a, Value &) { a[0].object->setCaption(a[1].s); } };
const Builtin titleGet { "title", S, 1, { A }, 0,
    [](Host &, Value *a, Value &r) { r.s = a[0].object->caption(); } };
const Builtin titleSet { "title", V, 2, { A, S }, 0,
    [](Host &, Value *a, Value &) { a[0].object->setCaption(a[1].s); } };
const Builtin countGet { "count", I, 1, { L }, 0,
    [](Host &, Value *a, Value &r) { r.i = lines(a).lineCount(); } };
const Builtin stringsGet { "strings", S, 2, { L, I }, 0,
    [](Host &, Value *a, Value &r) { r.s = lines(a).line(checkedLine(a)); } };
// An object's text grows by a bounded string at a time; the sum is bounded as a string is.
void checkGrowth(Value *a, const QString &added)
{
    // The bound is 16777216 characters, and reaching it exactly is allowed. With 16777210 present,
    // adding 4 gives 16777216 and passes; adding 5 fails.
    detail::checkLength(lines(a).textLength() + added.size() + 2);
}

const Builtin stringsSet { "strings", V, 3, { L, I, S }, 0, [](Host &, Value *a, Value &) {
                              // Both checks throw before setLine runs, so a failure leaves the
                              // object as it was. The line being replaced still counts towards the
                              // sum.
                              checkGrowth(a, a[2].s);
                              lines(a).setLine(checkedLine(a), a[2].s);
                          } };
const Builtin linesText { "text", S, 1, { L }, 0, [](Host &, Value *a, Value &r) { r.s = lines(a).text(); } };
const Builtin linesSetText { "text", V, 2, { L, S }, 0,
    [](Host &, Value *a, Value &) { lines(a).setText(a[1].s); } };
const Builtin linesAdd { "add", I, 2, { L, S }, 0, [](Host &, Value *a, Value &r) {
                            checkGrowth(a, a[1].s);
                            lines(a).addLine(a[1].s);
                            // The index is taken after the addition: an object that then reports 4
                            // lines gives 3.
                            r.i = lines(a).lineCount() - 1;
                        } };
const Builtin linesClear { "clear", V, 1, { L }, 0,
    [](Host &, Value *a, Value &) { lines(a).clearLines(); } };
const Builtin linesDelete { "delete", V, 2, { L, I }, 0,
    [](Host &, Value *a, Value &) { lines(a).deleteLine(checkedLine(a)); } };

using K = Member::Kind;
// A name may recur under another owner, as Text and Clear do, so a row is identified by owner and
// name together. A null setter makes a property read-only, and a method keeps its function in the
// getter's place.
const Member members[] = {
    { M, "Text", K::Property, &textGet, &textSet, false },
    { M, "Lines", K::Property, &linesGet, nullptr, false },
    { M, "Clear", K::Method, &memoClear, nullptr, false },
    { F, "Caption", K::Property, &captionGet, &captionSet, false },
    { A, "Title", K::Property, &titleGet, &titleSet, false },
    { L, "Count", K::Property, &countGet, nullptr, false },
    { L, "Strings", K::IndexedProperty, &stringsGet, &stringsSet, true },
    { L, "Text", K::Property, &linesText, &linesSetText, false },
    { L, "Add", K::Method, &linesAdd, nullptr, false },
    { L, "Clear", K::Method, &linesClear, nullptr, false },
    { L, "Delete", K::Method, &linesDelete, nullptr, false },
};

} // namespace

// Returns a row of the static table, which stays valid for the whole run, or null when the type
// has no such member. Case is ignored, so "text" finds "Text".
const Member *findMember(Type owner, std::string_view key)
{
    for (const Member &m : members)
        if (m.owner == owner && QByteArrayView(m.name).compare(QByteArrayView(key), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

// Strings is the one owner with a default member; other types give null.
const Member *defaultMember(Type owner)
{
    for (const Member &m : members)
        if (m.owner == owner && m.isDefault)
            return &m;
    return nullptr;
}

} // namespace pascalscript
