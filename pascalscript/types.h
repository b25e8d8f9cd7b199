// SPDX-License-Identifier: GPL-3.0-or-later
// The static types of script values, and the value cell that holds one at run time.
#pragma once

#include <QString>

namespace pascalscript {

class HostObject;

enum class Type : quint8 {
    Void,
    Integer,
    Real,
    String,
    Char,
    Boolean,
    // Classes of the bound host objects; values of these types are never declared by scripts.
    Memo,
    Form,
    Application,
    Strings,
};

QString typeName(Type type);

inline bool isNumeric(Type type)
{
    return type == Type::Integer || type == Type::Real;
}
inline bool isOrdinal(Type type)
{
    return type == Type::Integer || type == Type::Char || type == Type::Boolean;
}
inline bool isObject(Type type)
{
    return type >= Type::Memo;
}
inline bool isText(Type type)
{
    return type == Type::String || type == Type::Char;
}

// One variable, parameter or argument. The static type says which member is meaningful; a cell
// starts as zero, False, #0, the empty string or nil.
struct Value {
    union {
        qint32 i;
        double r;
        bool b;
        char16_t c;
        HostObject *object;
        Value *ref; // a var parameter: the caller's variable
    };
    QString s;

    Value() : r(0) { }
};

} // namespace pascalscript
