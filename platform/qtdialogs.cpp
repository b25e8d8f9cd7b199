// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's standard dialogs behind the dialog seam.
#include "qtdialogs.h"

#include "activewindow.h"
#include "fontcolordialog.h"
#include "printer.h"
#include "russianfilemodel.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTreeView>

namespace platform {
namespace {

QWidget *parentWindow()
{
    // Null when none of the application's windows is active; the dialog then opens without a
    // parent.
    return QApplication::activeWindow();
}

} // namespace

QString fileDialogStart(const FileDialogRequest &request)
{
    QString folder = request.initialDir.isEmpty() ? QString() : QDir::cleanPath(request.initialDir);
    // Climbs one level at a time until a folder exists. A path that is its own parent, such as a
    // root, ends the climb with an empty folder, which prevents an endless loop.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).path();
        folder = parent == folder ? QString() : parent;
    }
    if (request.fileName.isEmpty())
        return folder;
    return folder.isEmpty() ? request.fileName : QDir(folder).filePath(request.fileName);
}

// Splits at "|" and takes the parts in pairs, label then patterns. An empty filter yields no pair
// and so an empty result.
QString qtFileFilter(const QString &filter)
{
    // A label may name its patterns already ("Справочник БИК (*.xml, *.zip)"): the dialog shows
    // the patterns it filters by, once.
    static const QRegularExpression namedPatterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // The bound i + 1 leaves out a last label that has no patterns after it.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        // "Справочник БИК (*.xml, *.zip)" with "*.xml;*.zip" loses its own list here and gets
        // "(*.xml *.zip)" back below. A label that equals its patterns, as in "*.txt|*.txt", stays
        // a bare "*.txt".
        const QString label = QString(parts.at(i)).remove(namedPatterns);
        filters << (label == patterns ? patterns
                                      : label + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// Shared by opening and saving; an empty string means that the user cancelled.
QString runFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    // Declared before the dialog and therefore destroyed after it; the other dialogs here keep the
    // same order.
    const ActiveWindowKeeper keeper;
    QFileDialog dialog(parentWindow(), request.title, fileDialogStart(request), qtFileFilter(request.filter));
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists, while saving must also accept a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The platform's save dialog does not ask before replacing a file; the callers decide.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Where Qt draws the dialog itself, its list writes sizes and dates in Russian.
    dialog.setProxyModel(new RussianFileModel(&dialog));
    // Room for the Russian names of types and dates in the detail view.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(780, 460)));
    // The tree view is there only when Qt builds the dialog from its own widgets, so the search
    // may find nothing.
    if (auto *details = dialog.findChild<QTreeView *>()) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Must follow the call above, which sets the mode of all columns and would undo this one.
        // The name column takes the width the others leave.
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string for an empty list, the same answer as a cancelled dialog.
    return dialog.selectedFiles().value(0);
}

} // namespace

QString QtDialogs::openFile(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFile(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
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
    // getColor() reports a cancelled dialog as an invalid colour.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

// Returns the number of copies accepted in the dialog, or nothing when it is cancelled.
std::optional<int> QtDialogs::choosePrinter(Printer &printer, int copies)
{
    const ActiveWindowKeeper keeper;
    QPrinter fallback;
    // A printer without a QPrinter behind it still gets a dialog, over a temporary device. Of what
    // is chosen there, only the copy count outlives this call.
    QPrinter *device = printer.qPrinter() ? printer.qPrinter() : &fallback;
    // Set before the dialog is made, so that it opens with the caller's count.
    device->setCopyCount(copies);
    QPrintDialog dialog(device, parentWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Called only after acceptance: QtPrinter then takes over the chosen output file and restarts
    // the numbering of its file jobs, which a cancelled dialog must not do.
    printer.outputChosen();
    return device->copyCount();
}

// An accepted empty text comes back as an empty string, distinct from the nullopt of a cancelled
// dialog.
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
