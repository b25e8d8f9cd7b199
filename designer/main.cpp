// SPDX-License-Identifier: GPL-3.0-or-later
// Report.exe: the print form designer, started by the program in its program folder.
#include "designerwindow.h"

#include "platform/desktopui.h"
#include "platform/interfacefont.h"
#include "platform/qttranslations.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>

// The order of the steps matters: the application object exists before anything else of Qt is
// used.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::useProportionalInterfaceFont();
    QApplication::setApplicationDisplayName(QStringLiteral("Редактор форм"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/designer/report.png")));
    platform::installQtTranslations(application);

    // Declared before the window that takes it, so on return from main it is destroyed after the
    // window.
    platform::DesktopUi ui;
    ui.setApplicationTitle(QStringLiteral("Редактор форм"));
    designer::DesignerWindow window(ui, QDir::currentPath());
    window.resize(QGuiApplication::primaryScreen()->availableSize() * 0.9);
    window.show();
    // The window is already shown here, but no events are handled until exec starts.
    window.openStartForm();
    return QApplication::exec();
}
