// The main window TForm1: books, the register view and the program's commands.
#pragma once

#include "app/core/books.h"
#include "app/core/registerlogic.h"
#include "app/core/registerview.h"
#include "app/core/viewfields.h"

#include <QMainWindow>

#include <memory>

class QMenu;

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

    // Book actions.
    void CreateBook();
    void EditBookRecord();
    void SwitchBook();
    void DeleteBook();
    void NewYear();
    void RefillBooks();
    void setBooksPanelVisible(bool visible);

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
    void connectDatabaseMenu();
    // The five databases the editor fills while their windows are hidden, to their files.
    void saveReferenceDatabases();
    void applyIcons();
    void showPromotion();
    void firstActivation();
    // Reads the current book's register and its book record into the template paths.
    void openCurrentBook();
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
    QString m_currentBook;
    ViewFields m_viewFields;
    ViewRows m_viewRows;
    bool m_firstActivation = true;
    bool m_similarMode = false;
    bool m_skipNextActivation = false;
    bool m_leftForOtherProgram = false;  // the last deactivation went to another program
    bool m_requestsQueued = false;
};

} // namespace app
