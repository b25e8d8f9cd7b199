// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz driver: the script engine on a computed value's source, compiled and run with a short bound.
#include "fuzz/fuzzdriver.h"

#include "pascalscript/engine.h"
#include "platform/cp1251.h"

namespace {

class Host : public pascalscript::Host {
public:
    void setvars(double) override { }
    void writeln(const QString &) override { }
    QString readln(const QString &) override { return {}; }
};

// Keeps its lines, as the script host's memos do, so that adding many lines stays cheap.
class Object : public pascalscript::HostObject {
public:
    QString text() const override
    {
        return m_lines.isEmpty() ? QString() : m_lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    qsizetype textLength() const override { return m_length; }
    void setText(const QString &text) override
    {
        m_lines = text.split(QStringLiteral("\r\n"));
        if (m_lines.last().isEmpty())
            m_lines.removeLast();
        m_length = text.size();
    }
    int lineCount() const override { return int(m_lines.size()); }
    QString line(int index) const override { return m_lines.at(index); }
    void addLine(const QString &text) override
    {
        m_lines.append(text);
        m_length += text.size() + 2;
    }

private:
    QStringList m_lines;
    qsizetype m_length = 0;
};

// Enough for every loop a form's expression needs, few enough to keep an input well within the
// runner's time limit.
constexpr qint64 kStatements = 200'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString source
        = platform::cp1251::decode(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const pascalscript::CompileResult compiled = pascalscript::compile(source);
    if (!compiled.success)
        return 0;
    Host host;
    Object objects[pascalscript::globalObjectCount];
    pascalscript::Executor executor(host);
    for (int k = 0; k < pascalscript::globalObjectCount; ++k)
        executor.bind(pascalscript::GlobalObject(k), &objects[k]);
    executor.setStatementLimit(kStatements);
    if (executor.load(compiled.program, nullptr))
        executor.run();
    return 0;
}
