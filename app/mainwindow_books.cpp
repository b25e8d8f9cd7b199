// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's book actions: create, edit the record, switch, delete, new year, the books panel.
#include "mainwindow.h"

#include "bookdialog.h"
#include "ui_mainwindow.h"
#include "windowregistry.h"

#include "gridtable/gridtablefile.h"
#include "platform/datetimeformat.h"
#include "platform/filestamp.h"
#include "platform/guard.h"
#include "platform/runtimeerror.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>

#include <future>
#include <utility>

namespace app {

void TForm1::connectBookActions()
{
    const auto on = [this](QAction *item, auto handler) {
        connect(item, &QAction::triggered, this, platform::guarded(m_ui, handler));
    };
    for (QAction *item : { m_form->SpeedButton1, m_form->N2 })
        on(item, [this] { CreateBook(); });
    on(m_form->SpeedButton2, [this] {
        EditBookRecord();
        RebuildView();
    });
    on(m_form->N4, [this] { EditBookRecord(); });
    for (QAction *item : { m_form->SpeedButton3, m_form->N5 })
        on(item, [this] { DeleteBook(); });
    on(m_form->N3, [this] { NewYear(); });
    connect(m_form->RxTextListBox1, &QListWidget::itemClicked, this,
        platform::guarded(m_ui, [this] { SwitchBook(); }));
}

void TForm1::RefillBooks()
{
    m_booksStamp = platform::FileSizeTime::of(m_books.folder());
    m_bookNames = m_books.list();
    m_form->RxTextListBox1->clear();
    m_form->RxTextListBox1->addItems(m_bookNames);
}

void TForm1::refillBooksIfChanged()
{
    QListWidget *panel = m_form->RxTextListBox1;
    bool shown = platform::FileSizeTime::of(m_books.folder()) == m_booksStamp
        && panel->count() == m_bookNames.size();
    for (int i = 0; shown && i < panel->count(); ++i)
        shown = panel->item(i)->text() == m_bookNames.at(i);
    if (shown)
        panel->clearSelection();
    else
        RefillBooks();
}

void TForm1::selectCurrentBookInPanel()
{
    QListWidget *panel = m_form->RxTextListBox1;
    for (int i = 0; i < panel->count(); ++i) {
        if (panel->item(i)->text() == m_currentBook)
            panel->setCurrentRow(i);
    }
}

void TForm1::writeRegister(const std::function<void()> &beside)
{
    // A book another program holds is that program's to write.
    if (m_bookHold.readOnly()) {
        if (beside)
            beside();
        return;
    }
    if (m_registerToSetAside) {
        m_books.setAsideDamagedRegister(m_currentBook);
        m_registerToSetAside = false;
    }
    std::future<void> written = std::async(beside ? std::launch::async : std::launch::deferred, [this] {
        m_bookHold.write(
            [this](platform::TextWriter &out) { gridtable::writeGridTable(m_ws.registerTable, out); });
    });
    if (beside) {
        try {
            beside();
        } catch (...) {
            written.get();
            throw;
        }
    }
    written.get();
    // A book whose record has gone gets it back, so that the books panel lists it again.
    if (!QFileInfo::exists(m_books.recordPath(m_currentBook)))
        m_books.saveRecord(m_currentBook, templateBoxPath());
}

void TForm1::openBook(const QString &name, bool leaving)
{
    const QString path = m_books.registerPath(name);
    gridtable::GridTable reg;
    QString readError;
    platform::FileStamp stamp;
    bool readAhead = false;
    // A book without its register stays out: the current book, its register and its lock are kept.
    const auto readRegister = [&] {
        readError.clear();
        try {
            if (!std::exchange(readAhead, false))
                gridtable::readGridTable(reg, path, m_ws.programDir, &stamp);
        } catch (const platform::RuntimeError &error) {
            if (!m_books.hasRegister(name))
                throw;
            readError = error.text();
        }
    };
    if (!m_books.hasRegister(name)) {
        if (std::exchange(leaving, false))
            writeRegister();
        gridtable::readGridTable(reg, path, m_ws.programDir);
    }
    QString fillTemplate;
    const auto read = [&] {
        fillTemplate = m_books.readTemplatePath(name);
        readRegister();
    };
    // Its lock and its files are taken beside the write of the register it follows; the same register
    // is written before it is read again.
    // At start the register's lock and its read may have been started already, while the windows were made.
    m_bookHold.takeAhead(path, m_registerAhead.takeLock(path));
    readAhead = m_registerAhead.take(path, reg, stamp);
    try {
        if (!leaving) {
            read();
        } else if (path == m_books.registerPath(m_currentBook)) {
            writeRegister();
            read();
        } else {
            writeRegister(read);
        }
    } catch (...) {
        m_bookHold.dropAhead();
        throw;
    }
    m_bookHold.take(name, path);
    // Read again when the book's last holder wrote it anew while the lock was being taken.
    while (!m_bookHold.noteRead(stamp)) {
        try {
            readRegister();
        } catch (const platform::RuntimeError &) {
            m_bookHold.noteRead(stamp);
            throw;
        }
    }
    m_currentBook = name;
    m_ws.registerTable = std::move(reg);
    m_ws.registerRow = 1;
    setDeletedDocuments({});
    m_windows.presetBookDialog(m_currentBook, fillTemplate);
    setTemplateBoxPath(fillTemplate);
    m_registerToSetAside = false;
    if (m_bookHold.readOnly())
        m_ui.showMessage(m_bookHold.readOnlyNotice());
    if (!readError.isEmpty())
        setAsideDamagedRegister(readError);
}

void TForm1::setAsideDamagedRegister(const QString &readError)
{
    // The table is now partly filled and is written over the file at the next switch or at exit;
    // a copy of the file as it was keeps every document the reader did not reach.
    QString note;
    try {
        note = m_books.setAsideDamagedRegister(m_currentBook);
    } catch (const platform::RuntimeError &copyError) {
        m_registerToSetAside = true;
        note = copyError.text();
    }
    throw platform::RuntimeError(readError + u'\n' + note);
}

void TForm1::changeToBook(const QString &name)
{
    openBook(name, !m_currentBook.isEmpty());
    RefillBooks();
}

void TForm1::CreateBook()
{
    TForm8 &dialog = m_windows.form8();
    dialog.setBrowseFolder(m_ws.programDir.path());
    dialog.setTemplatePath(m_books.defaultTemplatePath());
    if (m_ui.showModal(&dialog) != platform::mrOk)
        return;
    if (m_currentBook.isEmpty() || !m_books.hasRegister(m_currentBook))
        changeToBook(dialog.bookName());
    RebuildView();
}

void TForm1::EditBookRecord()
{
    TForm8 &dialog = m_windows.form8();
    if (!m_currentBook.isEmpty()) {
        dialog.setBookName(m_currentBook);
        dialog.setTemplatePath(templateBoxPath());
    }
    m_ui.showModal(&dialog);
}

void TForm1::SwitchBook()
{
    const QListWidgetItem *selected = m_form->RxTextListBox1->currentItem();
    const QString book = selected ? selected->text() : m_currentBook;
    if (!book.isEmpty())
        openBook(book, !m_currentBook.isEmpty());
    else if (!m_currentBook.isEmpty())
        writeRegister();
    RebuildView();
}

void TForm1::DeleteBook()
{
    const QListWidgetItem *selected = m_form->RxTextListBox1->currentItem();
    const QString book = selected ? selected->text() : m_currentBook;
    if (book.isEmpty())
        return;
    // A book another program holds stays: that program would write it back at its exit.
    m_bookHold.requireDeletable(book, m_books.registerPath(book));
    if (m_ui.messageBox(deleteBookQuestion(book, countBookDocuments(book)), QString(),
            platform::Buttons::YesNoDefaultNo, platform::Icon::Question)
        != platform::mrYes)
        return;
    // The current book reaches its file first: the deleted book keeps every document, and deleting
    // another book must not drop the documents of the current one.
    if (!m_currentBook.isEmpty())
        writeRegister();
    m_books.moveToDeleted(book, QDateTime::currentDateTime());
    m_bookHold.release();
    m_currentBook.clear();
    RefillBooks();
    gridtable::GridTable &view = m_form->StringGrid2->table();
    for (int c = 0; c < view.columnCount(); ++c)
        view.setCell(c, 1, QString());
    m_viewCurrent = false;
    gridtable::readGridTable(m_ws.registerTable, m_books.emptyRegisterPath(), m_ws.programDir);
    keepRegisterRowInside();
    RebuildView();
}

qsizetype TForm1::countBookDocuments(const QString &book) const
{
    if (book == m_currentBook)
        return countDocuments(m_ws.registerTable);
    gridtable::GridTable reg;
    try {
        gridtable::readGridTable(reg, m_books.registerPath(book), m_ws.programDir);
    } catch (const platform::RuntimeError &) {
        // A register that is gone or damaged counts the documents read of it; the question still comes.
    }
    return countDocuments(reg);
}

void TForm1::NewYear()
{
    TForm8 &dialog = m_windows.form8();
    dialog.setBrowseFolder(m_ws.programDir.path());
    const QString box = templateBoxPath();
    dialog.setTemplatePath(!box.isEmpty() && QFileInfo(platform::resolvePath(box)).isFile()
            ? box
            : m_books.defaultTemplatePath());
    dialog.setBookName(
        m_currentBook + platform::formatDateTime(QStringLiteral("YYYY"), QDate::currentDate(), m_ws.locale));
    if (m_ui.showModal(&dialog) == platform::mrOk)
        changeToBook(dialog.bookName());
    RebuildView();
    // Once more, the columns take their names from the texts the form holds for the aliases.
    QStringList texts;
    for (const printform::Tar &block : m_ws.printForm.blocks()) {
        QString text = block.Alias;
        m_ws.printForm.GetBlockText(block.Alias, text);
        texts.append(text);
    }
    nameColumns(m_ws.registerTable, texts);
    // Unless the window system has already handed the focus back during the dialog (as Wine does).
    m_keepColumnNames = QApplication::activeWindow() != this;
}

void TForm1::setBooksPanelVisible(bool visible)
{
    m_form->Panel1->setVisible(visible);
    m_form->N36->setChecked(visible);
}

} // namespace app
