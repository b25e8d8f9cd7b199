// SPDX-License-Identifier: GPL-3.0-or-later
// The script host's logic without its window: script runs, their messages and the result holder.
#pragma once

#include "pascalscript/engine.h"

#include <QString>

namespace platform {
struct Locale;
}

namespace printform {

// Runs scripts with the unit SYSTEM. The window that carries the message pane, the bound objects and
// the input box derives from it; computed values need only this part.
class ScriptHost : public pascalscript::Host {
public:
    // FloatToStr and StrToFloat follow the locale's decimal separator; the locale must outlive the host.
    explicit ScriptHost(const platform::Locale &locale);

    // The result holder that Setvars sets and that evaluations read.
    double result() const { return m_result; }
    void setResult(double value) { m_result = value; }
    QChar decimalSeparator() const;

    // Clears the message pane, compiles and runs source with the globals bound, and writes the
    // compiler messages and the outcome of the run into the pane.
    void RunScript(QStringView source);

    // A plain message to the user, such as the warning of an expression that refers to its own object.
    virtual void showMessage(const QString &text) = 0;

    void setvars(double value) override { m_result = value; }
    void writeln(const QString &text) override;
    QString floatToStr(double value) const override;
    std::optional<double> strToFloat(QStringView text) const override;

protected:
    virtual pascalscript::HostObject &messagePane() = 0;
    // The object a global variable is bound to; nullptr leaves it nil.
    virtual pascalscript::HostObject *globalObject(pascalscript::GlobalObject global) = 0;

private:
    const platform::Locale &m_locale;
    double m_result = 0;
};

} // namespace printform
