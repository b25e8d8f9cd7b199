// SPDX-License-Identifier: GPL-3.0-or-later
// The Ui of tests: scripted windows, message boxes and dialogs, a recording shell and printer.
//
//   platform::ScriptedUi ui;
//   ui.scriptedWindows.enqueue([](QWidget *w) { … platform::setModalResult(w, platform::mrOk); });
//   ui.scriptedBoxes.enqueueAnswer(platform::mrNo);
//   … run the code under test with ui …
//   QCOMPARE(ui.scriptedBoxes.texts(), QStringList{u"Нет в базе!"_qs});
//   QCOMPARE(ui.scriptedShell.beeps(), 1);
//   QCOMPARE(ui.recordingPrinter.jobs().size(), 2);
#pragma once

#include "recordingprinter.h"
#include "scripteddialogs.h"
#include "scriptedmessageboxes.h"
#include "scriptedmodal.h"
#include "scriptedshell.h"
#include "ui.h"

namespace platform {

namespace detail {
struct ScriptedParts {
    ScriptedModalRunner scriptedWindows;
    ScriptedMessageBoxes scriptedBoxes;
    ScriptedDialogs scriptedDialogs;
    ScriptedShell scriptedShell;
    RecordingPrinter recordingPrinter;
};
} // namespace detail

class ScriptedUi : public detail::ScriptedParts, public Ui {
public:
    // The application title is "Test" unless a test sets another.
    ScriptedUi() : Ui(scriptedWindows, scriptedBoxes, scriptedDialogs, scriptedShell, recordingPrinter)
    {
        setApplicationTitle(QStringLiteral("Test"));
    }
};

} // namespace platform
