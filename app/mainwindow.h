// The main window TForm1: books, the register view and the program's commands.
#pragma once

#include "app/core/books.h"
#include "app/core/registerlogic.h"
#include "app/core/registerview.h"
#include "app/core/settingsstore.h"
#include "app/core/viewfields.h"

#include <QMainWindow>

#include <memory>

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

class WindowRegistry;

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    TForm1(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent = nullptr);
    ~TForm1() override;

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
    void TemporaryRemoval();
    void RestoreAll();
    void Sort(SortKey key);
    void FieldDialog();
    // A view row: the document it shows becomes the register's selected row.
    void SelectDocument(int row);
    void QuickView();
    void RebuildView();

    // The list of documents: the report window ("Редактор списка платежных поручений") and the
    // report handed to Word (F5).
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

    const QString &currentBook() const { return m_currentBook; }
    ViewFields &viewFields() { return m_viewFields; }
    bool firstActivationPending() const { return m_firstActivation; }
    // The template box of the template bar.
    QString templateBoxPath() const;
    void setTemplateBoxPath(const QString &path);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectRegisterActions();
    void connectBookActions();
    void connectViewToggles();
    void connectHelpActions();
    void connectReportActions();
    void applyIcons();
    void showPromotion();
    void firstActivation();
    // Makes name the current book: reads its register, and its book record into the template paths.
    // When either cannot be read, the current book and its register stay as they were.
    void openBook(const QString &name);
    // Writes the current register away, makes name the current book, opens it and refills the panel.
    void changeToBook(const QString &name);
    void writeRegister();
    void clearRequests();
    void keepRegisterRowInside();
    void keepSelectionShown();
    void showEditor();
    void selectCurrentBookInPanel();

    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    WindowRegistry &m_windows;
    std::unique_ptr<::Ui::TForm1> m_form;
    QMenu *m_popup = nullptr;
    QAction *m_sortItem = nullptr;  // the sort that last ran through
    Books m_books;
    SettingsStore m_setyp;
    QString m_currentBook;
    ViewFields m_viewFields;
    ViewRows m_viewRows;
    bool m_firstActivation = true;
    bool m_registerRead = false;  // the first activation has read the book's or the empty register
    bool m_similarMode = false;
    bool m_leftForProgramWindow = true;  // the start counts as focus coming from the program
    bool m_requestsQueued = false;
};

} // namespace app
