// SPDX-License-Identifier: GPL-3.0-or-later
// The book dialog TForm8 ("Книга"): a book's name and fill template, and the template editing it opens.
#pragma once

#include "app/core/books.h"

#include <QDialog>

#include <memory>

namespace platform {
class Ui;
}
namespace Ui {
class TForm8;
}

namespace workspace {
class Workspace;
}

namespace app {

class WindowRegistry;

class TForm8 : public QDialog {
    Q_OBJECT

public:
    TForm8(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent = nullptr);
    ~TForm8() override;

    ::Ui::TForm8 &form() const { return *m_form; }

    QString bookName() const;
    void setBookName(const QString &name);
    QString templatePath() const;
    void setTemplatePath(const QString &path);
    void setBrowseFolder(const QString &folder) { m_browseFolder = folder; }

    void Button1Click(); // "Да"
    void Button2Click(); // "Отменить"
    void Button3Click(); // "Применить"
    void Button4Click(); // "Создать шаблон"
    // "Редактирование шаблона ": also run by the main window's "Редактировать шаблон".
    void Button5Click();
    void BrowseClick();

private:
    // Writes the book record of the name box; false (with a message) for a name that would leave
    // the books folder.
    bool saveBookRecord();
    // Shows the editor in template-edit mode and takes the template it saved.
    void editTemplateInEditor();

    workspace::Workspace &m_ws;
    platform::Ui &m_ui;
    WindowRegistry &m_windows;
    std::unique_ptr<::Ui::TForm8> m_form;
    Books m_books;
    QString m_browseFolder;
};

} // namespace app
