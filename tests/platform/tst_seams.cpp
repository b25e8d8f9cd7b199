// SPDX-License-Identifier: GPL-3.0-or-later
// The handler guard, modal showing and the scripted seams.
#include "platform/guard.h"
#include "platform/qtdialogs.h"
#include "platform/qtmodal.h"
#include "platform/qtshell.h"
#include "platform/runtimeerror.h"
#include "platform/scriptedui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace platform;

namespace {

// A handler that changes state before it fails, as user actions do.
class Receiver : public QObject {
public:
    // Counted before the throw, so a call that fails is counted too.
    int calls = 0;
    // Picks what Button1Click() throws: 1 a RuntimeError, 2 a standard exception, 3
    // std::bad_alloc, and 0 nothing.
    int failure = 0;
    // Starts at -1, a value the spin box in the test never sends, so a signal that did not arrive
    // shows up.
    int lastValue = -1;

    void Button1Click()
    {
        ++calls;
        if (failure == 1)
            throw RuntimeError(u"'abc' is not a valid integer value"_qs);
        if (failure == 2)
            throw std::runtime_error("plain failure");
        if (failure == 3)
            throw std::bad_alloc();
    }
    void SpinEdit1Change(int value) { lastValue = value; }
};

// A window whose close can be refused, like one that asks before closing.
class Window : public QWidget {
public:
    bool refuseClose = false;

protected:
    // An event that is not accepted makes QWidget::close() return false and leave the window
    // shown.
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!refuseClose); }
};

} // namespace

// Most tests use ScriptedUi in place of a user: answers are queued first, the call under test
// takes them in order, and the recorded boxes, windows or requests are compared afterwards. A call
// that finds its queue empty gets a default answer instead of waiting. The tests named "desktop"
// run the real QtModalRunner and QtShell, so they need an event loop, a window that can become
// active or a program to start.
class TestSeams : public QObject {
    Q_OBJECT

private slots:
    // Pairs each Receiver::failure number with the text the box must show. An empty text stands
    // for no box at all.
    void guardShowsTheErrorAndTheProgramGoesOn_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("run-time error") << 1 << u"'abc' is not a valid integer value"_qs;
        QTest::newRow("standard exception") << 2 << u"plain failure"_qs;
        QTest::newRow("out of memory") << 3 << u"Out of memory"_qs;
        QTest::newRow("no error") << 0 << QString();
    }
    void guardShowsTheErrorAndTheProgramGoesOn()
    {
        QFETCH(int, failure);
        QFETCH(QString, message);
        ScriptedUi ui;
        ui.setApplicationTitle(u" Korvantis Ware -  Платежное поручение  2003г."_qs);
        QPushButton button;
        Receiver receiver;
        receiver.failure = failure;
        // Qt does not support exceptions that leave a slot, so guarded() has to catch them inside
        // the connected call.
        QObject::connect(
            &button, &QPushButton::clicked, &receiver, guarded(ui, &receiver, &Receiver::Button1Click));
        button.click();
        button.click();
        QCOMPARE(receiver.calls, 2); // the state changed before the error stays, and the next click runs
        if (message.isEmpty()) {
            QVERIFY(ui.scriptedBoxes.shown().isEmpty());
            return;
        }
        // The caption is read back from the ui, so the test asks that the box carries the
        // application title, however that is spelt.
        const ShownMessage box { ui.applicationTitle(), message, Buttons::Ok, Icon::Error };
        QCOMPARE(ui.scriptedBoxes.shown(), (QList<ShownMessage> { box, box }));
    }

    void guardedPassesSignalArguments()
    {
        ScriptedUi ui;
        QSpinBox spin;
        Receiver receiver;
        // The new value must pass through the wrapper to the handler. A spin box starts at 0, so
        // setting 7 is a change and emits the signal.
        QObject::connect(
            &spin, &QSpinBox::valueChanged, &receiver, guarded(ui, &receiver, &Receiver::SpinEdit1Change));
        spin.setValue(7);
        QCOMPARE(receiver.lastValue, 7);
        // runGuarded() reports a caught error by returning false. The single text expected below
        // also shows that the spin box change raised no box.
        QVERIFY(!runGuarded(ui, [] { checkListIndex(5, 2); }));
        QCOMPARE(ui.scriptedBoxes.texts(), QStringList { u"List index out of bounds (5)"_qs });
    }

    void scriptedModalRunsTheScriptWhileTheWindowIsShown()
    {
        ScriptedUi ui;
        Window window;
        window.setObjectName(u"TForm8"_qs);
        QPushButton *ok = new QPushButton(&window);
        QObject::connect(ok, &QPushButton::clicked, &window, [&] { setModalResult(&window, mrOk); });
        bool visibleInScript = false;
        // The script runs inside showModal(), while the window is up. It clicks the button, whose
        // handler sets mrOk and so closes the window.
        ui.scriptedWindows.enqueue([&](QWidget *w) {
            visibleInScript = w->isVisible();
            ok->click();
        });
        // The results are cast because showModal() returns a plain number: a window may close with
        // values beyond the mr constants, such as the 5 used further down.
        QCOMPARE(ui.showModal(&window), int(mrOk));
        QVERIFY(visibleInScript);
        QVERIFY(!window.isVisible());
        // Unscripted: closed as by the frame.
        QCOMPARE(ui.showModal(&window), int(mrCancel));
        QCOMPARE(ui.scriptedWindows.shownNames(), (QStringList { u"TForm8"_qs, u"TForm8"_qs }));
        QCOMPARE(ui.scriptedWindows.pending(), 0);
    }

    void refusedCloseKeepsTheWindowAndClearsTheResult()
    {
        ScriptedUi ui;
        Window window;
        window.refuseClose = true;
        int resultAfterRefusal = -1;
        // Setting a result tries to close the window at once, so the refusal has already happened
        // when the next line reads the result back as mrNone. The script then ends with nothing
        // chosen, and showModal() returns mrCancel although the window still refuses to close.
        ui.scriptedWindows.enqueue([&](QWidget *w) {
            setModalResult(w, mrOk);
            resultAfterRefusal = modalResult(w);
        });
        QCOMPARE(ui.showModal(&window), int(mrCancel));
        QCOMPARE(resultAfterRefusal, int(mrNone));
    }

    // Both showings draw on one queue. The outer window takes the first script, which shows the
    // inner one; that takes the second script and closes with 5. Only then does the first script
    // go on and close the outer window with mrYes. The windows are listed in the order they were
    // shown, not the order they closed.
    void nestedModalWindowsTakeScriptsInOrder()
    {
        ScriptedUi ui;
        Window outer, inner;
        int innerResult = 0;
        ui.scriptedWindows.enqueue([&](QWidget *w) {
            innerResult = ui.showModal(&inner);
            setModalResult(w, mrYes);
        });
        ui.scriptedWindows.enqueue(ScriptedModalRunner::closeWith(5));
        QCOMPARE(ui.showModal(&outer), int(mrYes));
        QCOMPARE(innerResult, 5);
        QCOMPARE(ui.scriptedWindows.shown(), (QList<QWidget *> { &outer, &inner }));
    }

    // Without a showModal() under way the result is merely stored, so a window shown with show()
    // stays open.
    void resultOutsideAModalShowingDoesNotClose()
    {
        Window window;
        window.show();
        setModalResult(&window, mrOk);
        QVERIFY(window.isVisible());
        QCOMPARE(modalResult(&window), int(mrOk));
    }

    // The column "how" selects the way the window is ended in the test below: 0 sets a result, 1
    // closes it, 2 accepts the dialog.
    void desktopModalRunsALocalLoop_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("modal result") << 0 << int(mrYes);
        QTest::newRow("closed by the frame") << 1 << int(mrCancel);
        QTest::newRow("dialog accepted") << 2 << int(mrOk);
    }
    void desktopModalRunsALocalLoop()
    {
#ifdef Q_OS_WIN
        QSKIP("Under Wine, where the Windows build is tested, the dialog shown again gets no window "
              "(CreateWindowEx fails) and the local loop never ends");
#endif
        QFETCH(int, how);
        QFETCH(int, result);
        QtModalRunner runner;
        QDialog window;
        // showModal() does not return until the window is closed, so the closing step is queued
        // beforehand. A timer of 0 ms fires once the local loop handles events.
        QTimer::singleShot(0, &window, [&] {
            QVERIFY(window.isModal());
            if (how == 0)
                setModalResult(&window, mrYes);
            else if (how == 1)
                window.close();
            else
                window.accept();
        });
        QCOMPARE(runner.showModal(&window), result);
        QVERIFY(!window.isVisible());
        // The runner makes the window modal for the showing and must put back the modality it had
        // before.
        QCOMPARE(window.windowModality(), Qt::NonModal);
    }

    // Without a window manager nothing else hands the keyboard back to the window behind a modal one.
    void desktopModalGivesTheFocusBack()
    {
        QtModalRunner runner;
        QWidget owner;
        owner.show();
        owner.activateWindow();
        // The owner has to be active before the dialog opens, or getting the focus back would
        // prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        // The dialog has no parent, so nothing in Qt's ownership leads back to the owner window.
        QDialog window;
        QTimer::singleShot(0, &window, [&] {
            // Activation arrives through events, so the check is repeated until the dialog is
            // active; closing it earlier would skip the change of focus under test.
            QTRY_COMPARE(QApplication::activeWindow(), &window);
            window.close();
        });
        runner.showModal(&window);
        QTRY_COMPARE(QApplication::activeWindow(), &owner);
    }

    void scriptedMessageBoxesAnswerAndRecord()
    {
        ScriptedUi ui;
        // With no answer queued, the box answers with its agreeing button: mrYes for YesNoCancel,
        // mrOk for OkCancel. The empty caption is recorded as "Test", as checked below.
        QCOMPARE(
            ui.messageBox(u"Сохранить?"_qs, QString(), Buttons::YesNoCancel, Icon::Information), int(mrYes));
        QCOMPARE(ui.messageBox(u"Число?"_qs, u"Ошибка"_qs, Buttons::OkCancel, Icon::None), int(mrOk));
        // A queued answer replaces the default for one box.
        ui.scriptedBoxes.enqueueAnswer(mrCancel);
        QCOMPARE(ui.messageBox(u"Сохранить?"_qs, QString(), Buttons::YesNoCancel, Icon::Information),
            int(mrCancel));
        ui.showMessage(u"Введите суммы к оплате"_qs);
        QCOMPARE(ui.scriptedBoxes.shown().at(0),
            (ShownMessage { u"Test"_qs, u"Сохранить?"_qs, Buttons::YesNoCancel, Icon::Information }));
        QCOMPARE(ui.scriptedBoxes.shown().at(1).caption, u"Ошибка"_qs);
        QCOMPARE(ui.scriptedBoxes.shown().at(3),
            (ShownMessage { u"Test"_qs, u"Введите суммы к оплате"_qs, Buttons::Ok, Icon::None }));
    }

    // Each kind of dialog has its own queue and takes one answer per call. Once the queue is empty
    // the dialog counts as cancelled: file dialogs then give an empty name, the others
    // std::nullopt, since an empty text could be a real answer to an input.
    void scriptedDialogsAnswerOrCancel()
    {
        ScriptedUi ui;
        Dialogs &dialogs = ui.dialogs();
        const FileDialogRequest save { u"Сохранить как шаблон"_qs, u"*.DEC|*.DEC|*.*|*.*"_qs,
            u"/p/Chablons"_qs, QString() };
        ui.scriptedDialogs.saveFiles.enqueue(u"/p/Chablons/2.DEC"_qs);
        QCOMPARE(dialogs.saveFile(save), u"/p/Chablons/2.DEC"_qs);
        QCOMPARE(dialogs.saveFile(save), QString());
        // The cancelled call is recorded as well as the answered one.
        QCOMPARE(ui.scriptedDialogs.saveFiles.requests(), (QList<FileDialogRequest> { save, save }));
        QCOMPARE(dialogs.openFile({}), QString());

        ui.scriptedDialogs.prints.enqueue(3);
        // The 2 passed in is what gets recorded as the request, while the 3 comes from the queue.
        QCOMPARE(dialogs.choosePrinter(ui.printer(), 2), std::optional<int>(3));
        QCOMPARE(dialogs.choosePrinter(ui.printer(), 2), std::nullopt);
        QCOMPARE(ui.scriptedDialogs.prints.requests(), (QList<int> { 2, 2 }));

        ui.scriptedDialogs.inputs.enqueue(u"42"_qs);
        const InputRequest input { u"Innerfuse Pascal Script III"_qs, u"Сколько?"_qs, QString() };
        QCOMPARE(dialogs.inputText(input), std::optional<QString>(u"42"_qs));
        QCOMPARE(dialogs.inputText(input), std::nullopt);

        const FontChoice arial { QFont(u"Arial"_qs, 7), QColor(Qt::blue) };
        ui.scriptedDialogs.fonts.enqueue(arial);
        QCOMPARE(dialogs.chooseFont({}), std::optional<FontChoice>(arial));
        ui.scriptedDialogs.colors.enqueue(QColor(Qt::cyan));
        QCOMPARE(dialogs.chooseColor(Qt::white), std::optional<QColor>(QColor(Qt::cyan)));
        QCOMPARE(dialogs.chooseColor(Qt::white), std::nullopt);
    }

    void scriptedShellRecords()
    {
        ScriptedUi ui;
        ui.beep();
        QVERIFY(ui.shell().startProgram(u"/p/NEW.EXE"_qs, u"/p"_qs));
        // From here on calls report failure, yet they are still recorded, as the opened document
        // below shows.
        ui.scriptedShell.setSucceeds(false);
        QVERIFY(!ui.shell().openDocument(u"mailto:support@example.org"_qs));
        QCOMPARE(ui.scriptedShell.beeps(), 1);
        QCOMPARE(ui.scriptedShell.startedPrograms(),
            (QList<ScriptedShell::Call> { { u"/p/NEW.EXE"_qs, u"/p"_qs } }));
        QCOMPARE(ui.scriptedShell.openedDocuments(),
            (QList<ScriptedShell::Call> { { u"mailto:support@example.org"_qs, QString() } }));
    }

    void desktopShellStartsWindowsNamedPrograms()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows programs keep their .exe: a shell script stands in for one built without it");
#endif
        QTemporaryDir dir;
        const QString tool = dir.filePath(u"Tool"_qs);
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The file is created by its bare name, so it lands in the folder the program is started
        // in. Finding it there checks the working folder too.
        script.write("#!/bin/sh\ntouch started\n");
        script.close();
        // A newly written file has no execute permission, and the system would refuse to start it.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        QtShell shell;
        // The name passed is TOOL.EXE, as mid(1) drops the backslash. It has to find the file
        // Tool, so both the case and the .exe ending are overlooked.
        QVERIFY(shell.startProgram(u"\\TOOL.EXE"_qs.mid(1), dir.path()));
        // The program runs on its own after startProgram() returns, so its file is waited for.
        QTRY_VERIFY(QFile::exists(dir.filePath(u"started"_qs)));
        QVERIFY(!shell.startProgram(u"missing.exe"_qs, dir.path()));
    }

    // The input alternates labels and patterns, split by "|", with ";" between patterns. Qt wants
    // "label (patterns)" entries joined by ";;", with spaces between patterns. A label that equals
    // its pattern is written once, and a list already in the label's brackets is not repeated.
    void fileFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("labels that are their patterns") << u"*.DEC|*.DEC|*.*|*.*"_qs << u"*.DEC;;*.*"_qs;
        QTest::newRow("a label naming its patterns")
            << u"Справочник БИК (*.xml, *.zip)|*.xml;*.zip|Все файлы|*.*"_qs
            << u"Справочник БИК (*.xml *.zip);;Все файлы (*.*)"_qs;
        QTest::newRow("several patterns") << u"Книги|*.bok;*.ptd"_qs << u"Книги (*.bok *.ptd)"_qs;
        QTest::newRow("empty") << QString() << QString();
    }
    void fileFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qtFileFilter(filter), qt);
    }

    // Folders and results are relative to a temporary home that holds just one subfolder. A
    // missing folder gives way to its nearest existing parent, so "книги/нет/и нет" climbs two
    // levels to "книги", and the file name, if there is one, is kept.
    void fileDialogsOpenInAFolderThatExists_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("start");
        QTest::newRow("existing folder") << u"книги"_qs << u"выписка.txt"_qs << u"книги/выписка.txt"_qs;
        QTest::newRow("missing folder")
            << u"Documents"_qs << u"Платежное поручение N 15.pdf"_qs << u"Платежное поручение N 15.pdf"_qs;
        QTest::newRow("missing folders, no file") << u"книги/нет/и нет"_qs << QString() << u"книги"_qs;
    }
    void fileDialogsOpenInAFolderThatExists()
    {
        QFETCH(QString, folder);
        QFETCH(QString, fileName);
        QFETCH(QString, start);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkdir(u"книги"_qs));
        const FileDialogRequest request { u"Сохранить"_qs, u"*.*|*.*"_qs, home.filePath(folder), fileName };
        QCOMPARE(fileDialogStart(request), home.filePath(start));
    }
};

QTEST_MAIN(TestSeams)
#include "tst_seams.moc"
