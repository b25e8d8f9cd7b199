// SPDX-License-Identifier: GPL-3.0-or-later
// The editor under test: a program folder with the default print form, a workspace, scripted seams.
#pragma once

#include "editor/editorwindow.h"

#include "platform/cp1251.h"
#include "platform/scriptedui.h"
#include "workspace/workspace.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "platform/memo.h"

#include <memory>

namespace editortest {

inline QString dataDir()
{
    return QStringLiteral(TESTS_SOURCE_DIR "/../../data");
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A Russian system unless a test says otherwise.
inline platform::Locale russianLocale(QChar decimalSeparator = u',')
{
    platform::Locale locale;
    locale.decimalSeparator = decimalSeparator;
    locale.dateSeparator = u'.';
    locale.shortDateFormat = QStringLiteral("dd.MM.yyyy");
    return locale;
}

struct EditorFixture {
    explicit EditorFixture(const platform::Locale &locale = russianLocale())
        : ws(platform::ProgramDir(makeProgramDir(dir)), locale)
    {
        ws.registerTable = gridtable::GridTable(1, 3);
        ws.registerRow = 1;
        editor = std::make_unique<editor::TForm2>(ws, ui);
    }

    static QString makeProgramDir(const QTemporaryDir &dir)
    {
        QDir(dir.path()).mkdir(QStringLiteral("Chablons"));
        writeFile(dir.filePath(QStringLiteral("Платежка.frd")),
            readFile(dataDir() + QStringLiteral("/Платежка.frd")));
        return dir.path();
    }

    // Replaces the program folder's print form with the default one edited as text.
    void editPrintForm(const std::function<void(QString &)> &edit)
    {
        QString text = platform::cp1251::decode(readFile(dataDir() + QStringLiteral("/Платежка.frd")));
        edit(text);
        writeFile(ws.printFormPath(), platform::cp1251::encode(text));
    }

    // Shows the editor as the active window, as a user sees it.
    void show()
    {
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }

    template <class T = QWidget> T *control(const char *name) const
    {
        T *widget = editor->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    platform::Memo *memo(const char *name) const { return control<platform::Memo>(name); }
    QAction *action(const char *name) const { return control<QAction>(name); }

    // Key presses that carry each character of text, Cyrillic included.
    static void typeText(QWidget *field, const QString &text)
    {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Types into a field and leaves it with Tab, as a user does.
    static void typeAndLeave(QWidget *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        typeText(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    QTemporaryDir dir;
    platform::ScriptedUi ui;
    workspace::Workspace ws;
    std::unique_ptr<editor::TForm2> editor;
};

} // namespace editortest
