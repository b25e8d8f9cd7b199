// SPDX-License-Identifier: GPL-3.0-or-later
// Expanding object references in expressions and evaluating them through the script host.
#include "computedvalues.h"

#include "printform.h"
#include "scripthost.h"

#include "platform/runtimeerror.h"

using namespace Qt::StringLiterals;

namespace printform {
namespace {

const QString kFunctionProperty = u"function"_s;
const QString kNoProperty = u"-1"_s;

bool isSeparator(QChar c)
{
    return u" ()*/\\+-"_s.contains(c);
}

// Sets the object's text from the result holder after one run of the wrapper script. The index is
// checked after the run: the windows stay live while a script runs and may load another form.
void runOnce(PrintForm &form, int object, const QString &script, ScriptHost &host, double marker)
{
    host.setResult(marker);
    host.RunScript(script);
    platform::checkListIndex(object, form.objects().size());
    form.objects()[object].Text = host.floatToStr(host.result());
}

} // namespace

QString ExpandReferences(const PrintForm &form, int object, const QString &expression, ScriptHost &host)
{
    const QList<Tobects> &objects = form.objects();
    platform::checkListIndex(object, objects.size());
    // A copy: the message box below lets the windows load another form.
    const QString ownName = objects.at(object).Name;
    QString e = expression + u' ';
    const qsizetype passes = e.size();
    qsizetype a = 0;
    for (qsizetype pass = 0; pass < passes; ++pass) {
        const qsizetype start = a;
        while (a + 1 < e.size() && !isSeparator(e.at(a)))
            ++a;
        const QString token = e.mid(start, a - start);
        if (!token.isEmpty()) {
            // Every object of that name takes the token's place in turn; the last one stays.
            qsizetype replaced = token.size();
            for (int k = 0; k < objects.size(); ++k) {
                if (token.compare(objects.at(k).Name, Qt::CaseInsensitive) != 0)
                    continue;
                if (objects.at(k).Name == ownName)
                    host.showMessage(u"Ошибка "_s);
                const QString function = form.GetProp(k, kFunctionProperty);
                const QString &text = function == kNoProperty ? objects.at(k).Text : function;
                e.replace(a - replaced, replaced, text);
                a += text.size() - replaced;
                replaced = text.size();
            }
        }
        ++a;
    }
    return e;
}

void EvaluateExpression(PrintForm &form, int object, const QString &expression, ScriptHost &host)
{
    const QString script = u"Var y:Extended; begin y:="_s + expression + u"; SetVars(y); end."_s;
    runOnce(form, object, script, host, -5);
    if (host.result() != -5)
        return;
    runOnce(form, object, script, host, -6);
    if (host.result() == -6)
        form.objects()[object].Text = u"None"_s;
}

void EvaluateComputed(PrintForm &form, ScriptHost &host)
{
    for (int i = 0; i < form.objects().size(); ++i) {
        const QString function = form.GetProp(i, kFunctionProperty);
        if (function != kNoProperty)
            EvaluateExpression(form, i, ExpandReferences(form, i, function, host), host);
    }
}

} // namespace printform
