// SPDX-License-Identifier: GPL-3.0-or-later
// The executor's interpreter: walks the typed trees of one program for one run.
#pragma once

#include "ast.h"
#include "engine.h"

namespace pascalscript::detail {

// Holds the state of one run: the globals, the frame of the active call, the counters for the
// statement limit and message processing, and the place being executed. run() starts at the main
// body, and the private methods call each other recursively over the trees. After a failure the
// two accessors still tell where it happened.
class Machine {
public:
    Machine(const ProgramData &program, Host &host,
        const std::array<HostObject *, globalObjectCount> &objects, qint64 statementLimit);

    // Throws RuntimeFailure; currentStatement() and currentProcedure() then tell where.
    void run();
    const Stmt *currentStatement() const { return m_current; }
    int currentProcedure() const { return m_procedure; }

private:
    // Tells how a statement ended. Loops absorb Break and Continue, while Exit passes through them
    // to the routine.
    enum class Flow { Normal, Exit, Break, Continue };

    Flow exec(const Stmt *s);
    Flow execList(const Stmt *first);
    Flow execCase(const Stmt *s);
    void tick();
    Flow loopFor(const Stmt *s, int step);

    qint32 evalInt(const Expr *e);
    double evalReal(const Expr *e);
    bool evalBool(const Expr *e);
    char16_t evalChar(const Expr *e);
    QString evalStr(const Expr *e);
    HostObject *evalObject(const Expr *e);
    qint32 evalOrdinal(const Expr *e);
    void evalInto(const Expr *e, Value &out);
    Value *address(const Expr *e);
    void store(Value &cell, Type type, const Expr *value);
    bool appendInPlace(Value &cell, const Expr *value);
    void appendOperands(const Expr *concat, const Expr *leftmost, QString &out);
    void call(const Expr *e, Value &result);
    void callRoutine(const Expr *e, Value &result);
    static bool compare(Cmp cmp, int order);

    // The program, host and object array are held by reference and must outlive the machine.
    const ProgramData &m_program;
    Host &m_host;
    const std::array<HostObject *, globalObjectCount> &m_objects;
    std::vector<Value> m_globals;
    // First cell of the active call's frame; null in the main body.
    Value *m_frame = nullptr;
    qint64 m_remaining; // statements still allowed
    int m_untilMessages = 15; // statements until the next processMessages()
    int m_depth = 0;
    // 0 in the main body, otherwise the routine's index plus one.
    int m_procedure = 0;
    const Stmt *m_current = nullptr;
};

} // namespace pascalscript::detail
