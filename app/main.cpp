// SPDX-License-Identifier: GPL-3.0-or-later
// The program: checks its data files, creates its windows once and runs until the main window closes.
#include "mainwindow.h"
#include "windowregistry.h"

#include "app/core/startup.h"
#include "platform/desktopui.h"
#include "platform/filewrites.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The data preparer is waited for, so that a fresh folder is filled before it is checked again.
constexpr int kPreparerWaitMs = 10000;

// Without a language of its own the system gets the Russian conventions.
QLocale programLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : system;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The standard dialogs (files, fonts, colours, printing) speak the program's language.
    QTranslator standardTexts;
    if (standardTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&standardTexts);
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
    main.show();
    // Without a window manager nothing would make the main window the active one.
    main.activateWindow();
    return QApplication::exec();
}
