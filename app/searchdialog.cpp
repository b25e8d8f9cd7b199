// SPDX-License-Identifier: GPL-3.0-or-later
// The search dialog's marks and its query.
#include "searchdialog.h"

#include "mainwindow.h"
#include "searchresults.h"
#include "ui_searchdialog.h"
#include "windowregistry.h"

#include "app/core/books.h"
#include "app/core/search.h"
#include "platform/cp1251validator.h"
#include "platform/guard.h"
#include "platform/ui.h"
#include "workspace/workspace.h"

#include <QScreen>

namespace app {

// Collects a search text and a set of field marks, runs the search and hands the hits to the
// results window. setFields() has to fill the list first, since marks() returns one value per list
// entry and the mark buttons change only entries that exist. Button5Click() then searches either
// the open register or all the books, ends the dialog and shows the results. The main window is
// fitted to the free screen area when the dialog appears and again once there are hits to show.
TForm20::TForm20(workspace::Workspace &ws, platform::Ui &ui, WindowRegistry &windows, QWidget *parent)
    : QDialog(parent), m_ws(ws), m_ui(ui), m_windows(windows), m_form(std::make_unique<::Ui::TForm20>())
{
    m_form->setupUi(this);
    // Texts that Windows-1251 cannot hold occur in no document.
    m_form->Edit1->setValidator(new platform::Cp1251Validator(this));
    const auto on = [this](QPushButton *button, void (TForm20::*handler)()) {
        connect(button, &QPushButton::clicked, this, platform::guarded(m_ui, this, handler));
    };
    on(m_form->Button1, &TForm20::Button1Click);
    on(m_form->Button2, &TForm20::Button2Click);
    on(m_form->Button3, &TForm20::Button3Click);
    on(m_form->Button4, &TForm20::Button4Click);
    on(m_form->Button5, &TForm20::Button5Click);
    connect(m_form->Button6, &QPushButton::clicked, this,
        [this] { platform::setModalResult(this, platform::mrCancel); });
}

TForm20::~TForm20() = default;

void TForm20::setFields(const ViewFields &fields)
{
    QListWidget *list = m_form->CheckListBox1;
    // Refilling discards the user's earlier marks; the new ones start from the shown flags.
    list->clear();
    for (const tpole &field : fields) {
        // The register names its columns as the print form's aliases; the user knows them by the
        // view's captions.
        auto *item = new QListWidgetItem(field.caption.isEmpty() ? field.name : field.caption, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(field.shown ? Qt::Checked : Qt::Unchecked);
    }
}

// The position in the result is the entry's index: marks on the first and third of three entries
// give true, false, true.
QList<bool> TForm20::marks() const
{
    const QListWidget *list = m_form->CheckListBox1;
    QList<bool> result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->checkState() == Qt::Checked);
    return result;
}

// The callback gets the entry's index and its present mark and returns the new one, so setting,
// clearing, inverting and copying share one loop.
void TForm20::setMarks(const std::function<bool(int, bool)> &mark)
{
    const QListWidget *list = m_form->CheckListBox1;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setCheckState(mark(i, item->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
    }
}

void TForm20::Button1Click()
{
    setMarks([](int, bool) { return true; });
}

void TForm20::Button2Click()
{
    setMarks([](int, bool) { return false; });
}

void TForm20::Button3Click()
{
    setMarks([](int, bool marked) { return !marked; });
}

void TForm20::Button4Click()
{
    // The field dialog edits the main window's list; its marks are the fields the view shows.
    const ViewFields &shown = m_windows.form1().viewFields();
    // Entries beyond the end of the view's list keep their mark: with five entries and four view
    // fields, entry 4 stays as it was.
    setMarks([&](int entry, bool marked) { return entry < shown.size() ? shown.at(entry).shown : marked; });
}

void TForm20::Button5Click()
{
    // Text and marks are copied once here, so every book is searched with the same query.
    const SearchQuery query { m_form->Edit1->text(), marks() };
    TForm1 &main = m_windows.form1();
    QList<SearchHit> hits;
    if (m_form->RadioButton1->isChecked()) {
        searchRegister(m_ws.registerTable, main.currentBook(), query, hits);
    } else {
        // The open book is passed along with its register in memory. m_scratch is a table apart
        // from the workspace's, so loading other books there leaves the open register alone.
        hits = searchBooks(Books(m_ws.programDir), main.bookNames(), m_ws.programDir, query,
            { main.currentBook(), &m_ws.registerTable }, m_scratch,
            [this](const QString &book, const QString &message) {
                m_ui.showError(QStringLiteral("Книга \"%1\" пропущена: %2").arg(book, message));
            });
    }
    TForm21 &results = m_windows.form21();
    results.setHits(hits);
    platform::setModalResult(this, platform::mrOk);
    // The dialog is hidden before the results appear, so the two do not lie over each other and
    // the results are not left behind a modal window.
    hide();
    results.show();
    if (hits.isEmpty()) {
        // Closing runs TForm21::closeEvent(), which gives the main window the screen's size again.
        // The return below therefore skips alignMainWindow().
        results.close();
        m_ui.showMessage(QStringLiteral("Нет в базе!"));
        return;
    }
    // The results lie across the top of the screen and the main window fills the space below.
    alignMainWindow();
}

void TForm20::showEvent(QShowEvent *event)
{
    alignMainWindow();
    QDialog::showEvent(event);
}

void TForm20::alignMainWindow()
{
    TForm1 &main = m_windows.form1();
    const QScreen *screen = main.screen();
    if (!screen)
        return;
    QRect free = screen->availableGeometry();
    const TForm21 &results = m_windows.form21();
    // QRect::bottom() is the last row inside, so results ending at 199 let the main window start
    // at 200. The minimum keeps the rectangle at least one pixel high when the results reach past
    // the work area.
    if (results.isVisible())
        free.setTop(std::min(results.frameGeometry().bottom() + 1, free.bottom()));
    // The frame the window manager draws lies around the window's own geometry.
    const QRect frame = main.frameGeometry();
    const QRect inner = main.geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
        frame.right() - inner.right(), frame.bottom() - inner.bottom());
    // setGeometry() sets the area inside the frame, so the frame's widths are taken off first: a
    // work area 1920 wide with 8 pixels of frame on either side leaves 1904.
    main.setGeometry(free.marginsRemoved(margins));
}

} // namespace app
