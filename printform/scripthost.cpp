// SPDX-License-Identifier: GPL-3.0-or-later
// Script runs of the script host: compile, load, bind and run, with the host's messages.
#include "scripthost.h"

#include "platform/floatconvert.h"
#include "platform/locale.h"
#include "platform/runtimeerror.h"

using namespace Qt::StringLiterals;

namespace printform {

// Takes a script from source to outcome and reports the stages in the message pane. RunScript
// compiles, loads, binds the globals and runs, and stops at the first stage that fails; the
// derived class supplies the pane and the global objects. writeln adds to the same pane, and
// setvars leaves a number in m_result. RunScript does not reset that number, so a caller that
// needs a fresh one must call setResult first.
ScriptHost::ScriptHost(const platform::Locale &locale) : m_locale(locale)
{
}

QChar ScriptHost::decimalSeparator() const
{
    return m_locale.decimalSeparator;
}

void ScriptHost::RunScript(QStringView source)
{
    pascalscript::HostObject &pane = messagePane();
    pane.clearLines();
    const pascalscript::CompileResult compiled = pascalscript::compile(source);
    pane.addLine(compiled.success ? u"Succesfully compiled"_s : u"Failed when compiling"_s);
    // Written before the success test, so messages that come with a successful compile are shown
    // too.
    for (const pascalscript::Message &message : compiled.messages)
        pane.addLine(message.toString());
    if (!compiled.success)
        return;
    if (!compiled.program.isValid()) {
        pane.addLine(u"[Error] : Could not get data"_s);
        return;
    }

    pascalscript::Executor executor(*this);
    QString error;
    if (!executor.load(compiled.program, &error)) {
        pane.addLine(u"[Error] : Could not load data: "_s + error);
        return;
    }
    // Binding must come before run(). The cast relies on the GlobalObject values counting from 0
    // without gaps up to globalObjectCount.
    for (int global = 0; global < pascalscript::globalObjectCount; ++global) {
        const auto which = pascalscript::GlobalObject(global);
        executor.bind(which, globalObject(which));
    }
    const pascalscript::RunResult run = executor.run();
    if (run.success)
        pane.addLine(u"Successfully executed"_s);
    else
        pane.addLine(u"[Runtime Error] : "_s + run.error + u" in "_s + QString::number(run.procedure)
            + u" at "_s + QString::number(run.position));
}

void ScriptHost::writeln(const QString &text)
{
    messagePane().addLine(text);
}

QString ScriptHost::floatToStr(double value) const
{
    return platform::floatToStr(value, decimalSeparator());
}

std::optional<double> ScriptHost::strToFloat(QStringView text) const
{
    // Text that is no number becomes an empty optional here; exceptions of other types pass
    // through.
    try {
        return platform::strToFloat(text.toString(), decimalSeparator());
    } catch (const platform::RuntimeError &) {
        return std::nullopt;
    }
}

} // namespace printform
