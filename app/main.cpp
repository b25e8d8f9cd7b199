// SPDX-License-Identifier: GPL-3.0-or-later
// The program: checks its data files, creates its windows once and runs until the main window closes.
#include "mainwindow.h"
#include "windowregistry.h"

#include "app/core/startup.h"
#include "platform/desktopui.h"
#include "platform/filewrites.h"
#include "platform/interfacefont.h"
#include "platform/qttranslations.h"
#include "platform/quitsignals.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cstdlib>
#endif

namespace {

// The data preparer is waited for, so that a fresh folder is filled before it is checked again.
constexpr int kPreparerWaitMs = 10000;

// Without a language of its own the system gets the Russian conventions.
QLocale programLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : system;
}

// The X window title is also written in the character set of the locale; without one (LANG unset)
// the Cyrillic title would arrive garbled, so the characters are UTF-8 whatever the locale. The
// character type is named by the first of LC_ALL, LC_CTYPE and LANG that is set; only it changes:
// numbers and dates keep the user's conventions.
void useUtf8Characters()
{
#ifdef Q_OS_UNIX
    const char *deciding = nullptr;
    for (const char *name : { "LC_ALL", "LC_CTYPE", "LANG" }) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            deciding = name;
            break;
        }
    }
    const QByteArray value = deciding ? qgetenv(deciding).toLower() : QByteArray();
    if (!value.contains("utf-8") && !value.contains("utf8"))
        ::setenv(deciding && qstrcmp(deciding, "LC_ALL") == 0 ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
#endif
}

// Ends the program as its user would: whatever modal window is open is closed first, then the
// main window, which writes what the program holds.
void closeLikeTheUser(QWidget &main)
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->close();
        QTimer::singleShot(0, &main, [&main] { closeLikeTheUser(main); });
        return;
    }
    main.close();
}

} // namespace

int main(int argc, char *argv[])
{
    useUtf8Characters();
    QApplication application(argc, argv);
    platform::useProportionalInterfaceFont();
    // The standard dialogs (files, fonts, colours, printing) speak the program's language.
    platform::installQtTranslations(application);
#ifdef Q_OS_WIN
    // Started from its installed folder (the Start menu), the program works in the user's own folder.
    const QString userFolder
        = app::userProgramFolder(QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QDir().mkpath(userFolder);
    QDir::setCurrent(userFolder);
#endif
    const platform::ProgramDir programDir = platform::ProgramDir::fromCurrentDirectory();
    platform::letOversizedWritesFail();
    app::removeStaleTemporaries(programDir);
    platform::DesktopUi ui;
    const QString title = QStringLiteral(" Korvantis Ware -  Платежное поручение  2003г.");
    ui.setApplicationTitle(title);
    const app::DataFilesCheck check = app::prepareDataFiles(programDir,
        QCoreApplication::applicationDirPath(), [](const QString &program, const QString &folder) {
            return app::runAndWait(program, folder, kPreparerWaitMs);
        });
    if (!check.message.isEmpty())
        ui.showError(check.message);
    if (!check.ready)
        return 1;

    workspace::Workspace ws(programDir, platform::Locale::fromQLocale(programLocale()));
    app::WindowRegistry windows(ws, ui);
    app::TForm1 &main = windows.form1();
    const platform::QuitSignals quitSignals([&main] { closeLikeTheUser(main); });
    main.show();
    // Without a window manager nothing would make the main window the active one.
    main.activateWindow();
    return QApplication::exec();
}
