// SPDX-License-Identifier: GPL-3.0-or-later
// Computed values: the "function" expressions of form objects, expanded and evaluated by scripts.
#pragma once

#include <QString>

namespace printform {

class PrintForm;
class ScriptHost;

// The expression of object `object` with every name of a form object (any letter case) replaced by
// that object's text, or by its own expression when it has one. Inserted texts are neither scanned
// again nor put in parentheses. A name of the object itself shows "Ошибка " through the host and is
// replaced all the same. The result ends with a blank.
QString ExpandReferences(const PrintForm &form, int object, const QString &expression, ScriptHost &host);

// Runs the expression in the wrapper script and sets the object's text to the value, or to "None"
// when the script does not hand one back; a second run tells a genuine -5 from a failure.
void EvaluateExpression(PrintForm &form, int object, const QString &expression, ScriptHost &host);

// Evaluates the "function" property of every form object into its text, in object order.
void EvaluateComputed(PrintForm &form, ScriptHost &host);

} // namespace printform
