// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's standard dialogs behind the dialog seam.
#include "qtdialogs.h"

#include "activewindow.h"
#include "fontcolordialog.h"
#include "printer.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {
namespace {

QWidget *parentWindow()
{
    return QApplication::activeWindow();
}

QString startPath(const FileDialogRequest &request)
{
    if (request.fileName.isEmpty())
        return request.initialDir;
    return QDir(request.initialDir).filePath(request.fileName);
}

} // namespace

QString qtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts.at(i) + QStringLiteral(" (")
                + QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

QString QtDialogs::openFile(const FileDialogRequest &request)
{
    const ActiveWindowKeeper keeper;
    return QFileDialog::getOpenFileName(
        parentWindow(), request.title, startPath(request), qtFileFilter(request.filter));
}

QString QtDialogs::saveFile(const FileDialogRequest &request)
{
    const ActiveWindowKeeper keeper;
    // The platform's save dialog does not ask before replacing a file; the callers decide.
    return QFileDialog::getSaveFileName(parentWindow(), request.title, startPath(request),
        qtFileFilter(request.filter), nullptr, QFileDialog::DontConfirmOverwrite);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice &initial)
{
    const ActiveWindowKeeper keeper;
    FontColorDialog dialog(initial, parentWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<QColor> QtDialogs::chooseColor(const QColor &initial)
{
    const ActiveWindowKeeper keeper;
    const QColor color = QColorDialog::getColor(initial, parentWindow());
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<int> QtDialogs::choosePrinter(Printer &printer, int copies)
{
    const ActiveWindowKeeper keeper;
    QPrinter fallback;
    QPrinter *device = printer.qPrinter() ? printer.qPrinter() : &fallback;
    device->setCopyCount(copies);
    QPrintDialog dialog(device, parentWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    printer.outputChosen();
    return device->copyCount();
}

std::optional<QString> QtDialogs::inputText(const InputRequest &request)
{
    const ActiveWindowKeeper keeper;
    QInputDialog dialog(parentWindow());
    dialog.setWindowTitle(request.caption);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace platform
