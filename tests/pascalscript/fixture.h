// SPDX-License-Identifier: GPL-3.0-or-later
// A recording host and in-memory host objects for running scripts in tests.
#pragma once

#include "pascalscript/engine.h"

#include <QStringList>

namespace fixture {

// Lets tests run scripts without windows: Host records what a script reports and answers its
// questions from a list, Object keeps a text and a caption in memory, and Script joins them to a
// compiled program. Compilation happens in Script's constructor, so a test can look at the
// messages before it calls run(), which binds, loads and executes.
class Host : public pascalscript::Host {
public:
    void setvars(double value) override { results.append(value); }
    void writeln(const QString &text) override { lines.append(text); }
    QString readln(const QString &question) override
    {
        questions.append(question);
        // Answers are used up from the front; after the last one, reading yields a null string
        // instead of waiting.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    void processMessages() override { ++messageRounds; }

    QList<double> results;
    QStringList lines;
    QStringList questions;
    QStringList answers;
    int messageRounds = 0;
};

class Object : public pascalscript::HostObject {
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }
    QString caption() const override { return m_caption; }
    void setCaption(const QString &caption) override { m_caption = caption; }

private:
    QString m_text;
    QString m_caption;
};

// One script: compiled on construction, run with every global bound to an object of its own.
struct Script {
    Host host;
    Object memo1, memo2, memo3, self, self2, application;
    pascalscript::CompileResult compiled;

    explicit Script(const QString &source) : compiled(pascalscript::compile(source)) { }

    pascalscript::RunResult run(qint64 statementLimit = pascalscript::Executor::defaultStatementLimit)
    {
        // Each run gets a new executor, but host and objects belong to the Script, so recorded
        // results add up over repeated runs.
        pascalscript::Executor executor(host);
        using G = pascalscript::GlobalObject;
        executor.bind(G::Memo1, &memo1);
        executor.bind(G::Memo2, &memo2);
        executor.bind(G::Memo3, &memo3);
        executor.bind(G::Self, &self);
        executor.bind(G::Self2, &self2);
        executor.bind(G::Application, &application);
        executor.setStatementLimit(statementLimit);
        QString error;
        // A program that cannot be loaded is reported like a failed run, with the loader's text as
        // its error.
        if (!executor.load(compiled.program, &error))
            return { false, error };
        return executor.run();
    }

    QString firstMessage() const
    {
        return compiled.messages.isEmpty() ? QString() : compiled.messages.first().toString();
    }
};

// The wrapper text a computed value is evaluated with.
inline QString wrapper(const QString &expression)
{
    // The text before the expression is 25 characters long, so an expression starts at column 26
    // and the assignment to y at column 23.
    return QStringLiteral("Var y:Extended; begin y:=") + expression + QStringLiteral(" ; SetVars(y); end.");
}

} // namespace fixture
