// SPDX-License-Identifier: GPL-3.0-or-later
// The book dialog's buttons.
#include "bookdialog.h"

#include "mainwindow.h"
#include "ui_bookdialog.h"
#include "windowregistry.h"

#include "editor/editorwindow.h"
#include "platform/cp1251validator.h"
#include "platform/guard.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QFileInfo>
#include <QPushButton>

namespace app {

namespace {
// The editor result code while a template is being edited, and after it was saved.
constexpr int kTemplateEditing = -2;
constexpr int kTemplateSaved = 2;
} // namespace

// The three references are kept, not owned, so the workspace, the UI and the window registry must
// outlive the dialog. The book files and the first browse folder both come from the workspace's
// program folder.
TForm8::TForm8(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent)
    : QDialog(parent), m_ws(ws), m_ui(ui), m_windows(windows), m_form(std::make_unique<::Ui::TForm8>()),
      m_books(ws.programDir), m_browseFolder(ws.programDir.path())
{
    // This creates the widgets, so it must run before any validator or signal is attached to them.
    m_form->setupUi(this);
    // Both texts go into Windows-1251 files (setyp.ini, the book record).
    auto *validator = new platform::Cp1251Validator(this);
    m_form->Edit1->setValidator(validator);
    m_form->FilenameEdit1->setValidator(validator);
    connect(
        m_form->Button1, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm8::Button1Click));
    connect(
        m_form->Button2, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm8::Button2Click));
    connect(
        m_form->Button3, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm8::Button3Click));
    connect(
        m_form->Button4, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm8::Button4Click));
    connect(
        m_form->Button5, &QPushButton::clicked, this, platform::guarded(m_ui, this, &TForm8::Button5Click));
    connect(m_form->FilenameEdit1Button, &QToolButton::clicked, this,
        platform::guarded(m_ui, this, &TForm8::BrowseClick));
}

// Defined here because the header only forward-declares the generated form class, and the
// unique_ptr needs the complete type to delete it.
TForm8::~TForm8() = default;

QString TForm8::bookName() const
{
    return m_form->Edit1->text();
}

void TForm8::setBookName(const QString &name)
{
    m_form->Edit1->setText(name);
}

QString TForm8::templatePath() const
{
    return m_form->FilenameEdit1->text();
}

void TForm8::setTemplatePath(const QString &path)
{
    m_form->FilenameEdit1->setText(path);
}

// The name is checked before it becomes part of a file path. The book list is refilled only after
// the record is on disk, and a refused name changes neither.
bool TForm8::saveBookRecord()
{
    const QString name = bookName();
    if (!isSafeBookName(name)) {
        m_ui.showMessage(kUnsafeBookNameMessage);
        return false;
    }
    m_books.saveRecord(name, templatePath());
    m_windows.form1().RefillBooks();
    return true;
}

void TForm8::Button1Click()
{
    // The record is written before the result closes the dialog, so a refused name keeps it open.
    if (saveBookRecord())
        platform::setModalResult(this, platform::mrOk);
}

// Closes without writing, but a record already saved through Button3Click stays saved.
void TForm8::Button2Click()
{
    platform::setModalResult(this, platform::mrCancel);
}

// The result can be ignored: a refused name has already shown its message, and the dialog stays
// open either way.
void TForm8::Button3Click()
{
    saveBookRecord();
}

// The tag is reset before the editor is shown, so a saved result from an earlier session cannot be
// mistaken for this one. If the tag is not 2 afterwards, the template box keeps its text.
void TForm8::editTemplateInEditor()
{
    editor::TForm2 &editor = m_windows.form2();
    editor.setTag(kTemplateEditing);
    editor.setTemplateEditMode(true);
    m_ui.showModal(&editor);
    editor.setTemplateEditMode(false);
    if (editor.tag() == kTemplateSaved)
        setTemplatePath(editor.saveDialogFileName());
}

void TForm8::Button4Click()
{
    editTemplateInEditor();
}

void TForm8::Button5Click()
{
    const QString path = templatePath();
    // Leaves before the current print form is touched when the box is empty or names no existing
    // file.
    if (path.isEmpty() || !QFileInfo(platform::resolvePath(path)).isFile())
        return;
    // The form is loaded first so that the template fills the blocks of the current print form.
    m_ws.loadPrintForm();
    m_ws.printForm.ReadTemplate(platform::resolvePath(path));
    editor::TForm2 &editor = m_windows.form2();
    // Must follow ReadTemplate, since the editor takes its fields from the form's blocks.
    editor.LoadFieldsFromForm();
    editor.setSaveDialogFileName(path);
    editTemplateInEditor();
}

void TForm8::BrowseClick()
{
    const QString chosen = m_ui.dialogs().openFile({ QStringLiteral("Шаблон для заполнения"),
        QStringLiteral("Шаблоны (*.dec)|*.dec;*.DEC|Все файлы|*.*"), m_browseFolder, templatePath() });
    if (chosen.isEmpty())
        return;
    setTemplatePath(chosen);
    m_browseFolder = m_ws.programDir.file(QStringLiteral("Chablons"));
}

} // namespace app
