// SPDX-License-Identifier: GPL-3.0-or-later
// The main window TForm1: books, the register view and the program's commands.
#pragma once

#include "app/core/bookhold.h"
#include "app/core/books.h"
#include "app/core/registerlogic.h"
#include "app/core/registerreadahead.h"
#include "app/core/registerview.h"
#include "app/core/search.h"
#include "app/core/settingsstore.h"
#include "app/core/viewfields.h"
#include "bankexchange/exchangedocument.h"
#include "platform/filesizetime.h"
#include "printform/printform.h"
#include "reports/listlayout.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;

namespace auxiliary {
struct Demonstration;
}

namespace platform {
class Ui;
}
namespace Ui {
class TForm1;
}

namespace workspace {
class Workspace;
}

namespace app {

class QuickViewPanel;
class ExportChoiceDialog;
class WindowRegistry;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent = nullptr);
    ~TForm1() override;

    // A note in the status bar, such as why a printed document got no payment QR code.
    void showStatusNote(const QString &note);

    ::Ui::TForm1 &form() const { return *m_form; }

    // The four events of the window (creation is the constructor).
    void FormActivate();
    void FormPaintRequests();
    void FormClose();

    // Register actions.
    void AddDocument();
    void EditDocument();
    void CreateSimilar();
    void DeleteDocument();
    // "Отменить удаление": the document deleted last goes back to its row, with its number.
    void UndoDelete();
    // "Создать по шаблону...": a new document filled from the template file chosen in the list of
    // Chablons; the book's own template stays.
    void CreateFromTemplate(const QString &templatePath);
    void TemporaryRemoval();
    void RestoreAll();
    void Sort(SortKey key);
    void FieldDialog();
    // A view row: the document it shows becomes the register's selected row.
    void SelectDocument(int row);
    void QuickView();
    void RebuildView();
    // The rebuild in two halves, for actions that take rows out of the view before it is shown.
    void rebuildViewTable();
    void showView();

    // Printing: the selected documents on the printer or into a PDF file, the current one previewed.
    void PrintDocuments();
    void PreviewDocument();
    void SaveDocumentsAsPdf();
    void StartFormDesigner();
    // The selected documents to a bank exchange file, and a bank's file into the current book.
    void ExportToBank(bankexchange::Encoding encoding);
    void ImportFromBank();

    // The list of documents: its preview and printing, the report window ("Редактор списка
    // платежных поручений") and the report handed to Word (F5).
    void ListPreview();
    void ListPrint();
    void ReportEditor();
    void ReportToWord();

    // Book actions.
    void CreateBook();
    void EditBookRecord();
    void SwitchBook();
    void DeleteBook();
    void NewYear();
    void RefillBooks();
    void setBooksPanelVisible(bool visible);

    // What the first-start guide walks the pointer to and presses: "Создать новую книгу " and
    // "Добавить новый документ".
    auxiliary::Demonstration newBookDemonstration();
    auxiliary::Demonstration addDocumentDemonstration();
    // Search: the books panel's names in order, and going to a hit (mainwindow_search.cpp).
    QStringList bookNames() const;
    void GoToDocument(const SearchHit &hit);

    const QString &currentBook() const { return m_currentBook; }
    ViewFields &viewFields() { return m_viewFields; }
    bool firstActivationPending() const { return m_firstActivation; }
    // The template box of the template bar.
    QString templateBoxPath() const { return m_templateBoxPath; }
    void setTemplateBoxPath(const QString &path);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectRegisterActions();
    void connectBookActions();
    void connectViewToggles();
    void connectDatabaseMenu();
    // The five databases the editor fills while their windows are hidden, to their files.
    void saveReferenceDatabases();
    // Says once which reference databases and settings another program holds: they are used here
    // but not written.
    void reportSharedFilesHeldElsewhere();
    void connectHelpActions();
    void connectReportActions();
    // Fits the view's rows to their texts for the list and returns the letter height used; the
    // reset gives every row that height + 10 and shows the view anew.
    int fitListRows();
    // The preview picture's font, letter height and line breaking, which the list is laid out in.
    reports::ListText listText() const;
    void resetListRows(int letterHeight);
    void connectPrintActions();
    QList<int> selectedDocuments() const;
    // RowToBlocks and LoadFieldsFromForm for the register row, the modified flag cleared; false
    // (and nothing done) when the row holds no document.
    bool loadDocumentIntoEditor(int row);
    // Draws the editor's document on the quick view picture.
    void drawQuickView();
    void connectSearchAndSettings();
    void applyIcons();
    // The bars hidden at start ("Вид"), each made the first time it is asked for, still hidden
    // (mainwindow_bars.cpp); the quick view panel's box comes with m_quickView, which draws on it.
    QWidget &templateBar();
    QWidget &listBar();
    QWidget &quickViewBox();
    void addBankExchangeCommands();
    // The register rows of the view's selected range, in view order.
    QList<int> selectedDocumentRows() const;
    // The documents the export takes: the selected ones, or with one row selected those the user
    // chooses; nothing when the user cancels.
    std::optional<QList<bankexchange::ExchangeDocument>> documentsToExport();
    void showPromotion();
    void firstActivation();
    // Makes name the current book: reads its register, and its book record into the template paths.
    // A book without register or whose record cannot be read leaves the current book as it was; a
    // damaged register is opened as far as it reads, and the file is set aside first. With leaving,
    // the current book's register is written first, beside the reading of another book's files.
    void openBook(const QString &name, bool leaving = false);
    // Writes the current register away, makes name the current book, opens it and refills the panel.
    void changeToBook(const QString &name);
    // The register's file is written on a thread of its own while beside() runs, which must leave the
    // register and the book held alone; the write ends first, and its error comes before beside's.
    void writeRegister(const std::function<void()> &beside = {});
    // Sets the damaged register file aside as <book>.ptd.bad-<date-time> (or, failing that, marks it
    // for the next write: m_registerToSetAside) and throws the read error with a note saying so.
    [[noreturn]] void setAsideDamagedRegister(const QString &readError);
    void clearRequests();
    // The submenu "Создать по шаблону..." placed before the item before, listing Chablons when it opens.
    void addTemplateMenu(QMenu *menu, QAction *before);
    // A new document: the print form loaded and, when fillTemplate names a file, filled from it.
    void addDocumentFrom(const QString &fillTemplate);
    // Since the book was opened, every deletion, the last one last; "Отменить удаление" is enabled
    // while there is one.
    void setDeletedDocuments(QList<DeletedDocument> documents);
    void keepRegisterRowInside();
    void keepSelectionShown();
    void showEditor();
    bool viewShowsRegister() const;
    // The count and total of the selected documents in the status bar.
    void showSelectionSummary();
    void selectCurrentBookInPanel();
    // The activation's reading of the books folder, again only once it has changed since.
    void refillBooksIfChanged();
    // The documents of a book: the current one's in memory, another one's in its register file.
    qsizetype countBookDocuments(const QString &book) const;

    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    WindowRegistry &m_windows;
    std::unique_ptr<::Ui::TForm1> m_form;
    QMenu *m_popup = nullptr;
    QLabel *m_selectionSummary = nullptr;
    QWidget *m_templateBar = nullptr;
    QLineEdit *m_templateBox = nullptr;
    QString m_templateBoxPath;
    QWidget *m_listBar = nullptr;
    QWidget *m_quickViewBox = nullptr;
    QuickViewPanel *m_quickView = nullptr;
    ExportChoiceDialog *m_exportChoice = nullptr; // made on the first export of one row
    QAction *m_sortItem = nullptr; // the sort that last ran through
    Books m_books;
    BookHold m_bookHold; // the current book's lock and its register as read
    SettingsStore m_setyp;
    RegisterReadAhead m_registerAhead; // for the first activation's read
    QString m_currentBook;
    ViewFields m_viewFields;
    ViewRows m_viewRows;
    QStringList m_bookNames;
    platform::FileSizeTime m_booksStamp;
    QList<DeletedDocument> m_deletedDocuments;
    bool m_firstActivation = true;
    bool m_sharedFilesReported = false;
    bool m_registerRead = false; // the first activation has read the book's or the empty register
    // The view is what a rebuild made of the register after its saves up to m_viewSaves; while no save
    // came since, an activation need not rebuild it.
    bool m_viewCurrent = false;
    quint64 m_viewSaves = 0;
    bool m_keepColumnNames = false; // the new-year transition has just named the columns
    bool m_similarMode = false;
    bool m_leftForProgramWindow = true; // the start counts as focus coming from the program
    bool m_requestsQueued = false;
    // The current register's file could not be read and is not yet set aside: it must not be
    // written over before it is, or the documents the reader missed would be lost.
    bool m_registerToSetAside = false;
};

} // namespace app
