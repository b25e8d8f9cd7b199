// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled program: typed expression and statement trees with variables resolved to slots.
#pragma once

#include "types.h"

#include <deque>
#include <vector>

namespace pascalscript {

struct Builtin;

namespace detail {

enum class Op : quint8 {
    IntConst,
    RealConst,
    StrConst,
    CharConst,
    BoolConst,
    Global,
    Local,
    LocalRef, // a variable in a slot; LocalRef is a var parameter
    Object, // a bound global object, by GlobalObject number
    IntToReal,
    CharToStr,
    NegInt,
    NegReal,
    NotBool,
    NotInt,
    AddInt,
    SubInt,
    MulInt,
    DivInt,
    ModInt,
    AndInt,
    OrInt,
    XorInt,
    ShlInt,
    ShrInt,
    AddReal,
    SubReal,
    MulReal,
    DivReal,
    Concat,
    AndBool,
    OrBool,
    XorBool,
    CmpInt,
    CmpReal,
    CmpStr, // operands compared; cmp says how; ordinals compare as CmpInt
    StrIndex, // a: string, b: index from 1
    CallBuiltin,
    CallRoutine,
};

enum class Cmp : quint8 { Eq, Ne, Lt, Gt, Le, Ge };

struct Expr {
    Op op {};
    Type type = Type::Void;
    Cmp cmp = Cmp::Eq;
    bool readOnly = false; // a constant's slot
    int depth = 1; // height of the tree below, bounded so evaluation cannot exhaust the stack
    union {
        qint32 i = 0;
        double r;
        bool boolean;
        char16_t c;
        int slot; // variables; object number for Op::Object
        int routine; // CallRoutine
        const Builtin *builtin;
    };
    QString s; // StrConst
    Expr *a = nullptr; // operand; first argument of a call
    Expr *b = nullptr; // second operand
    Expr *next = nullptr; // next argument of a call
};

enum class StmtOp : quint8 {
    Empty,
    Assign,
    Call,
    Block,
    If,
    While,
    Repeat,
    ForTo,
    ForDownto,
    Case,
    Exit,
    Break,
    Continue
};

// One label range of a case branch.
struct CaseRange {
    qint32 low, high;
    struct Stmt *branch;
};

struct Stmt {
    StmtOp op = StmtOp::Empty;
    int pos = 0, line = 0, column = 0;
    Expr *target = nullptr; // Assign, For: the variable
    Expr *expr = nullptr; // value, condition, call, start value, case selector
    Expr *expr2 = nullptr; // For: end value
    Stmt *body = nullptr; // Block, Repeat: first statement; If: then; loops: body; Case: else
    Stmt *elseBody = nullptr;
    Stmt *next = nullptr; // next statement of a block
    std::vector<CaseRange> ranges;
};

struct Param {
    Type type;
    bool byRef;
};

struct Routine {
    QString name;
    Type result = Type::Void;
    std::vector<Param> params; // slots 0..n-1 of the frame
    int resultSlot = -1;
    int frameSize = 0;
    Stmt *body = nullptr;
};

struct ProgramData {
    std::deque<Expr> exprs;
    std::deque<Stmt> stmts;
    std::vector<Routine> routines; // routine k is procedure number k + 1
    int globalCount = 0;
    Stmt *main = nullptr;
};

} // namespace detail
} // namespace pascalscript
