// SPDX-License-Identifier: GPL-3.0-or-later
// The script engine: compile a Pascal script, then run it with a host and bound global objects.
#pragma once

#include "host.h"
#include "message.h"

#include <QList>

#include <array>
#include <memory>

namespace pascalscript {

namespace detail {
struct ProgramData;
}

// Compiled code; cheap to copy (the code is shared and never changes).
class Program {
public:
    Program() = default;
    bool isValid() const { return m_data != nullptr; }

private:
    explicit Program(std::shared_ptr<const detail::ProgramData> data) : m_data(std::move(data)) { }
    std::shared_ptr<const detail::ProgramData> m_data;
    friend class Executor;
    friend struct CompileAccess;
};

struct CompileResult {
    bool success = false;
    // The error that ended a failed compile, or the hints and warnings of a successful one.
    QList<Message> messages;
    // Valid only when success is true.
    Program program;
};

// Compiles a program of the unit SYSTEM; a uses clause may name only SYSTEM.
CompileResult compile(QStringView source);

// The global variables a script sees, bound to host objects before a run.
enum class GlobalObject { Memo1, Memo2, Memo3, Self, Self2, Application };
inline constexpr int globalObjectCount = 6;

struct RunResult {
    bool success = false;
    QString error; // the engine's error text
    int procedure = 0; // 0 for the main program, 1.. for the script's routines in declaration order
    int position = 0; // offset of the failing statement in the source, from 0
    int line = 0; // from 1
    int column = 0; // from 1
};

class Executor {
public:
    static constexpr qint64 defaultStatementLimit = 10'000'000;

    explicit Executor(Host &host) : m_host(host) { }

    // Objects stay owned by the host and must outlive run(); an unbound global is nil.
    void bind(GlobalObject global, HostObject *object) { m_objects[int(global)] = object; }
    // A run that executes more statements than this ends with a run-time error.
    void setStatementLimit(qint64 limit) { m_statementLimit = limit; }

    // Takes the code to run; fails (with the reason in *error) for code that did not compile.
    bool load(const Program &program, QString *error);
    RunResult run();

private:
    Host &m_host;
    std::array<HostObject *, globalObjectCount> m_objects {};
    qint64 m_statementLimit = defaultStatementLimit;
    Program m_program;
};

} // namespace pascalscript
