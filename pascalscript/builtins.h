// SPDX-License-Identifier: GPL-3.0-or-later
// Routines scripts call without declaring them: the unit SYSTEM, the standard library, and the
// members of the bound host objects.
#pragma once

#include "types.h"

#include <array>
#include <span>
#include <string_view>

namespace pascalscript {

class Host;

// Arguments arrive converted to the parameter types; a var parameter arrives as args[k].ref.
using BuiltinFn = void (*)(Host &host, Value *args, Value &result);

struct Builtin {
    const char *name; // lower case
    Type result;
    quint8 paramCount;
    std::array<Type, 3> params;
    quint8 byRefMask; // bit k: parameter k is a var parameter
    BuiltinFn fn;

    bool byRef(int k) const { return (byRefMask >> k) & 1; }
};

// Overloads of a routine name (lower case), in the order they are tried; empty when there is none.
std::span<const Builtin> findBuiltins(std::string_view key);

// A member of a host object class. A property reads through get (the object, then the index of an
// indexed property) and writes through set (the same, then the value); a method is called as get.
struct Member {
    enum class Kind { Property, IndexedProperty, Method };

    Type owner;
    const char *name; // as scripts see it; matched ignoring case
    Kind kind;
    const Builtin *get;
    const Builtin *set; // null for a read-only property
    bool isDefault; // obj[i] means obj.name[i]
};

const Member *findMember(Type owner, std::string_view key);
const Member *defaultMember(Type owner);

} // namespace pascalscript
