// SPDX-License-Identifier: GPL-3.0-or-later
// Starting programs and opening documents without waiting, and the beep.
#include "qtshell.h"

#include "programdir.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace platform {
namespace {

QString absoluteIn(const QString &workingDirectory, const QString &windowsPath)
{
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QDir::isAbsolutePath(path) && !workingDirectory.isEmpty())
        path = QDir(QString(workingDirectory).replace(QLatin1Char('\\'), QLatin1Char('/'))).filePath(path);
    return resolvePath(path);
}

// "mailto:x", "http://x": a scheme of two letters or more, so that "C:\x" stays a file.
bool isAddress(const QString &target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

} // namespace

bool QtShell::startProgram(const QString &program, const QString &workingDirectory)
{
    QString path = absoluteIn(workingDirectory, program);
    // Programs named the Windows way ("NEW.EXE") are built here without the extension.
    if (!QFileInfo(path).isExecutable() && path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        path = resolvePath(path.chopped(4));
    return QProcess::startDetached(path, {}, workingDirectory);
}

bool QtShell::openDocument(const QString &fileOrAddress, const QString &workingDirectory)
{
    const QUrl url = isAddress(fileOrAddress)
        ? QUrl(fileOrAddress)
        : QUrl::fromLocalFile(absoluteIn(workingDirectory, fileOrAddress));
    return QDesktopServices::openUrl(url);
}

void QtShell::beep()
{
    QApplication::beep();
}

} // namespace platform
