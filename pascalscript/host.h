// SPDX-License-Identifier: GPL-3.0-or-later
// What a script reaches outside itself: the host's callbacks and the objects bound to its globals.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pascalscript {

// An object of the host a script reaches through a global variable (a memo, a window, the
// application). The line operations work on text() by default; a host with real lines overrides them.
// Line indices given to line(), setLine() and deleteLine() are always within 0..lineCount()-1.
class HostObject {
public:
    virtual ~HostObject() = default;

    virtual QString text() const { return {}; }
    // The length of text(); a host that can tell it without building the text overrides it.
    virtual qsizetype textLength() const { return text().size(); }
    virtual void setText(const QString &) { }
    // Caption of a window; the title of the application.
    virtual QString caption() const { return {}; }
    virtual void setCaption(const QString &) { }

    virtual int lineCount() const;
    virtual QString line(int index) const;
    virtual void setLine(int index, const QString &text);
    virtual void addLine(const QString &text);
    virtual void deleteLine(int index);
    virtual void clearLines() { setText(QString()); }

private:
    QStringList lines() const;
    void setLines(const QStringList &lines);
};

// The host's side of the unit SYSTEM and of the run. Callbacks must not throw.
class Host {
public:
    virtual ~Host() = default;

    // procedure Setvars(Index: Extended)
    virtual void setvars(double value) = 0;
    // procedure Writeln(s: string)
    virtual void writeln(const QString &text) = 0;
    // function Readln(question: string): string
    virtual QString readln(const QString &question) = 0;
    // Called after every 15 executed statements so the host's windows stay responsive.
    virtual void processMessages() { }

    // FloatToStr and StrToFloat: the host's decimal separator and number format.
    virtual QString floatToStr(double value) const;
    virtual std::optional<double> strToFloat(QStringView text) const;
};

} // namespace pascalscript
