// SPDX-License-Identifier: GPL-3.0-or-later
// The public face of the engine: compile into a program, load it into an executor, run it.
#include "engine.h"

#include "machine.h"
#include "parser.h"
#include "runtime.h"

#include <new>

using namespace Qt::StringLiterals;

namespace pascalscript {

// Connects the parser and the machine to the public types: compile turns source text into a
// Program, Executor::load keeps a copy of it, and run executes that copy. Exceptions from parsing
// and running are caught here and handed back as messages or result fields. Program's constructor
// is private, so compile goes through CompileAccess, its friend. A run needs a successful load
// first.
struct CompileAccess {
    static Program make(std::shared_ptr<const detail::ProgramData> data) { return Program(std::move(data)); }
};

QString typeName(Type type)
{
    switch (type) {
    case Type::Void:
        return u"procedure"_s;
    case Type::Integer:
        return u"Integer"_s;
    case Type::Real:
        return u"Extended"_s;
    case Type::String:
        return u"String"_s;
    case Type::Char:
        return u"Char"_s;
    case Type::Boolean:
        return u"Boolean"_s;
    case Type::Memo:
        return u"TMemo"_s;
    case Type::Form:
        return u"TForm"_s;
    case Type::Application:
        return u"TApplication"_s;
    case Type::Strings:
        return u"TStrings"_s;
    }
    return {};
}

QString Message::toString() const
{
    // Gives, for example, "[Error] (3:7): Unknown identifier 'x'". The text is filled in last, so
    // a "%1" inside it is not taken for a marker by a later arg call.
    const char16_t *kindName = kind == Kind::Error ? u"Error" : kind == Kind::Warning ? u"Warning" : u"Hint";
    return u"[%1] (%2:%3): %4"_s.arg(QStringView(kindName)).arg(line).arg(column).arg(text);
}

CompileResult compile(QStringView source)
{
    CompileResult result;
    detail::Parser parser(source);
    try {
        result.program = CompileAccess::make(parser.parseProgram());
    } catch (const detail::CompileError &e) {
        result.messages.append({ Message::Kind::Error, e.line, e.column, e.text });
        return result;
    } catch (const std::bad_alloc &) {
        // Running out of memory belongs to no place in the source, hence 0:0.
        result.messages.append({ Message::Kind::Error, 0, 0, u"Out of memory"_s });
        return result;
    }
    // Hints are handed over only after a complete parse; a failed compile reports its one error
    // alone.
    result.messages = parser.hints();
    result.success = true;
    return result;
}

bool Executor::load(const Program &program, QString *error)
{
    // A refused program leaves the one loaded earlier in place.
    if (!program.isValid()) {
        if (error)
            *error = u"No compiled code"_s;
        return false;
    }
    m_program = program;
    return true;
}

RunResult Executor::run()
{
    RunResult result;
    if (!m_program.isValid()) {
        result.error = u"No compiled code"_s;
        return result;
    }
    // Each run gets a new machine. It is declared outside the try block so that the handlers can
    // still ask it where it stopped. It works on the code held by m_program.
    detail::Machine machine(*m_program.m_data, m_host, m_objects, m_statementLimit);
    const auto failed = [&](const QString &error) {
        result.error = error;
        result.procedure = machine.currentProcedure();
        // Without a current statement the position, line and column stay 0.
        if (const detail::Stmt *at = machine.currentStatement()) {
            result.position = at->pos;
            result.line = at->line;
            result.column = at->column;
        }
        return result;
    };
    try {
        machine.run();
    } catch (const detail::RuntimeFailure &failure) {
        return failed(failure.text);
    } catch (const std::bad_alloc &) {
        // Whatever the bounds let through, a run that cannot get memory fails as the script's own error.
        return failed(u"Out of memory"_s);
    }
    result.success = true;
    return result;
}

} // namespace pascalscript
