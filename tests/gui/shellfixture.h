// SPDX-License-Identifier: GPL-3.0-or-later
// A program folder made by the preparer and the program's windows on it, driven through the scripted seams.
#pragma once

#include "app/bookdialog.h"
#include "app/fielddialog.h"
#include "app/mainwindow.h"
#include "app/windowregistry.h"
#include "editor/editorwindow.h"
#include "gridtable/stringgrid.h"
#include "platform/cp1251.h"
#include "platform/scriptedui.h"
#include "preparer/preparefolder.h"
#include "workspace/workspace.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace shelltest {

inline platform::Locale russianLocale()
{
    return platform::Locale::fromQLocale(QLocale(QLocale::Russian, QLocale::Russia));
}

template <class T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

class ShellFixture {
public:
    QTemporaryDir dir;
    platform::ScriptedUi ui;
    std::unique_ptr<workspace::Workspace> ws;
    std::unique_ptr<app::WindowRegistry> windows;

    explicit ShellFixture(bool prepare = true)
    {
        if (prepare)
            preparer::prepareProgramFolder(dir.path());
    }
    ~ShellFixture() { stop(); }

    // The windows use the scripted seams, or withUi (which must outlive stop()).
    void start() { start(ui); }
    void start(platform::Ui &withUi)
    {
        ws = std::make_unique<workspace::Workspace>(platform::ProgramDir(dir.path()), russianLocale());
        windows = std::make_unique<app::WindowRegistry>(*ws, withUi);
    }
    // Ends the run as the user does, by closing the main window.
    void stop()
    {
        if (windows)
            windows->form1().close();
        windows.reset();
        ws.reset();
    }
    void restart()
    {
        stop();
        start();
    }
    // The main window becomes the active window, as when the program starts or when another window
    // of the program hands the focus back.
    void activate()
    {
        // Windows shown and hidden by scripted showings take and give up the focus first.
        QCoreApplication::processEvents();
        // From the main window itself, or from the first-start guide (which Wine makes active for a
        // moment as other windows come and go), the focus goes through a window of the test first.
        // That window goes once the main window is active again: one that closes while it is active
        // hands the focus to a window the system picks, the guide on top.
        QWidget other;
        const QWidget *active = QApplication::activeWindow();
        if (active == &main() || (active && active->testAttribute(Qt::WA_ShowWithoutActivating))) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }

    app::TForm1 &main() const { return windows->form1(); }
    editor::TForm2 &editorWindow() const { return windows->form2(); }
    app::TForm8 &bookDialog() const { return windows->form8(); }
    app::TForm15 &fieldDialog() const { return windows->form15(); }

    QString path(const QString &relative) const { return dir.filePath(relative); }
    QStringList lines(const QString &relative) const
    {
        QFile f(path(relative));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList result = platform::cp1251::decode(f.readAll()).split(QStringLiteral("\r\n"));
        if (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }
    void writeLines(const QString &relative, const QStringList &content) const
    {
        QFile f(path(relative));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(
            platform::cp1251::encode(QString(content.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))));
    }

    // The register view's record rows under the column with this caption.
    QStringList viewColumn(const QString &caption) const
    {
        const gridtable::GridTable &view = grid().table();
        QStringList values;
        for (int c = 0; c < view.columnCount(); ++c) {
            if (view.cell(c, 0) != caption)
                continue;
            for (int r = 1; r < view.rowCount(); ++r)
                values << QStringView(view.cell(c, r)).toString();
        }
        return values;
    }
    gridtable::StringGrid &grid() const
    {
        return *main().findChild<gridtable::StringGrid *>(QStringLiteral("StringGrid2"));
    }
    // Starts on a new book "Касса" whose register holds one document per entry: number, date,
    // recipient and tax code.
    void startWithDocuments(const QList<QStringList> &documents) { startWithDocuments(documents, ui); }
    void startWithDocuments(const QList<QStringList> &documents, platform::Ui &withUi)
    {
        start(withUi);
        activate();
        ui.scriptedWindows.enqueue([](QWidget *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"));
            name->setText(QStringLiteral("Касса"));
            dialog->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
        });
        child<QAction>(&main(), "SpeedButton1")->trigger();
        // The focus comes back from the dialog now, not during a test's later steps (where a window
        // system that hands it back by itself, as Windows does, would deliver it).
        activate();
        gridtable::GridTable &reg = ws->registerTable;
        reg.setRowCount(int(documents.size()) + 1);
        const QStringList columns = { QStringLiteral("№"), QStringLiteral("Дата "),
            QStringLiteral("Получатель"), QStringLiteral("45") };
        for (int r = 0; r < documents.size(); ++r)
            for (int i = 0; i < columns.size(); ++i)
                reg.setCell(app::columnNamed(reg, columns.at(i)), r + 1, documents.at(r).value(i));
        main().RebuildView();
    }
    QStringList registerColumn(const QString &name) const
    {
        const gridtable::GridTable &reg = ws->registerTable;
        QStringList values;
        for (int r = 1; r < reg.rowCount(); ++r)
            values << QStringView(reg.cell(app::columnNamed(reg, name), r)).toString();
        return values;
    }
    QStringList errors() const { return ui.scriptedBoxes.texts(); }
    // The copies a damaged file was set aside as ("Document/Касса.ptd.bad-20261220-153000"), in
    // time order.
    QStringList setAsideCopies(const QString &relative) const
    {
        const QFileInfo file(path(relative));
        QStringList copies
            = file.dir().entryList({ file.fileName() + QStringLiteral(".bad-*") }, QDir::Files);
        copies.sort();
        for (QString &copy : copies)
            copy = QFileInfo(relative).path() + u'/' + copy;
        return copies;
    }
};

// The text with the date and time of set-aside and conflict copies as "<date-time>".
inline QString withoutTimes(QString text)
{
    static const QRegularExpression stamp(QStringLiteral("\\.(bad|conflict)-\\d{8}-\\d{6}(-\\d+)?"));
    return text.replace(stamp, QStringLiteral(".\\1-<date-time>"));
}
inline QStringList withoutTimes(QStringList texts)
{
    for (QString &text : texts)
        text = withoutTimes(text);
    return texts;
}

// Types text as key presses; QTest's own typing takes Latin-1 only.
inline void type(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::sendEvent(field, &release);
    }
}

inline void trigger(QObject *window, const char *action)
{
    child<QAction>(window, action)->trigger();
}

inline void click(QObject *window, const char *button)
{
    child<QAbstractButton>(window, button)->click();
}

// Clicks a button of a bar of the main window, shown first through its "Вид" item as a user does.
inline void clickOnBar(QObject *window, const char *barItem, const char *button)
{
    if (!child<QAction>(window, barItem)->isChecked())
        trigger(window, barItem);
    click(window, button);
}

} // namespace shelltest
