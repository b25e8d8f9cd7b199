// SPDX-License-Identifier: GPL-3.0-or-later
// The form designer's main window: the page, the list of objects and the object's panel, with the
// menus and tool bar of an editor, started in the program folder.
#pragma once

#include "formdocument.h"
#include "objectorder.h"

#include <QMainWindow>

class QLabel;
class QScrollArea;
class QTreeWidget;

namespace platform {
class Ui;
}

namespace designer {

class FormCanvas;
class ObjectPanel;

class DesignerWindow : public QMainWindow {
    Q_OBJECT
public:
    // programDir holds "Платежка.frd" and the program's copy "temp.tmp".
    DesignerWindow(const platform::Ui &ui, const QString &programDir, QWidget *parent = nullptr);

    // Opens temp.tmp of the program folder, or "Платежка.frd" when there is none.
    void openStartForm();
    // Opens path; a broken file shows the loader's error and keeps the form shown.
    void openForm(const QString &path);
    // "Сохранить": to "Платежка.frd" of the program folder. False when nothing was written.
    bool saveForm();
    bool saveFormAs();

    FormDocument &document() { return m_document; }
    FormCanvas &canvas() { return *m_canvas; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeActions();
    void askOpen();
    bool saveTo(const QString &path);
    void refreshList();
    void listSelectionChanged();
    void canvasSelectionChanged();
    void showCurrent();
    void followSelection();
    void showSheetWarning();
    void insert(int kind);
    void deleteSelection();
    void duplicateSelection();
    void align(int edge);
    void restack(Stacking stacking);
    void copySelection();
    void paste();
    void showDocumentPreview();
    void updateTitle();

    const platform::Ui &m_ui;
    QString m_programDir;
    FormDocument m_document;
    FormCanvas *m_canvas;
    QScrollArea *m_scroll;
    QTreeWidget *m_list;
    ObjectPanel *m_panel;
    QLabel *m_sheetWarning;
    QList<QAction *> m_historyActions; // undo and redo, reached from every field of the window
    bool m_syncing = false;
};

} // namespace designer
