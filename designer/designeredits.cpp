// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's commands on the selected objects: new ones, removal, copies, alignment, stacking,
// the clipboard, and the preview with a document's data.
#include "designerwindow.h"

#include "documentpreview.h"
#include "formcanvas.h"
#include "formclipboard.h"
#include "objectedits.h"
#include "objectplacement.h"

#include "platform/ui.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollArea>
#include <QStatusBar>

namespace designer {
namespace {

const QPoint kNewObjectOffset { 15, 15 }; // five millimetres
constexpr int kMessageTime = 8000; // milliseconds a note stays in the status bar

// The range is half-open, so equal bounds give an empty list. Objects are appended at the end, so
// with five objects before and two added, range(5, 7) gives 5 and 6, the indexes of the new ones.
QList<qsizetype> range(qsizetype from, qsizetype to)
{
    QList<qsizetype> indexes;
    for (qsizetype i = from; i < to; ++i)
        indexes.append(i);
    return indexes;
}

} // namespace

void DesignerWindow::insert(int kind)
{
    QString text = tr("Текст");
    if (NewKind(kind) == NewKind::Picture) {
        const QString path = m_ui.dialogs().openFile({ tr("Рисунок"),
            tr("Рисунки|*.bmp;*.jpg;*.jpeg;*.ico;*.wmf;*.emf|Все файлы|*.*"), m_programDir, QString() });
        if (path.isEmpty())
            return;
        // A picture in the program folder is named relative to it, so the folder may move.
        const QString relative = QDir(m_programDir).relativeFilePath(path);
        // With the program in C:/prog, the picture C:/prog/img/logo.bmp is stored as img/logo.bmp.
        // For C:/pics/logo.bmp the relative path would start with "..", so the full path is
        // stored.
        text = relative.startsWith(QLatin1String("..")) ? path : relative;
    } else if (NewKind(kind) == NewKind::Table) {
        text.clear();
    }
    DesignObjects objects = m_document.objects();
    DesignObject created = newObject(objects, NewKind(kind), {}, text);
    // In a free place of the part of the sheet in view.
    const QRect inView
        = QRect(m_canvas->mapFrom(m_scroll->viewport(), QPoint(0, 0)), m_scroll->viewport()->size())
        & m_canvas->rect();
    // The viewport's corner is mapped into canvas coordinates: with the page scrolled down by 300
    // pixels it becomes (0, 300). The rectangle is cut to the canvas because the viewport may be
    // larger than the page, and formArea() then turns screen pixels into form units.
    const QPoint at
        = freeSpot(objects, m_canvas->formArea(inView), QSize(created.object.Width, created.object.Height));
    created.object.X = at.x();
    created.object.Y = at.y();
    objects.append(created);
    m_document.replaceAll(tr("новый объект"), objects);
    // The index exists only once replaceAll() has put the object in, so the selection comes last.
    m_canvas->setSelection({ m_document.objects().size() - 1 });
}

void DesignerWindow::deleteSelection()
{
    if (m_canvas->selection().isEmpty())
        return;
    const qsizetype count = m_canvas->selection().size();
    // The order matters. The remaining objects are worked out while the selection still names the
    // ones to remove; the selection is then cleared before the list shrinks, because the handlers
    // of objectsChanged use it to index the objects. With three objects and index 2 selected, that
    // index would be past the end after the removal.
    const DesignObjects rest = withoutObjects(m_document.objects(), m_canvas->selection());
    m_canvas->setSelection({});
    m_document.replaceAll(count == 1 ? tr("удаление объекта") : tr("удаление %1 объектов").arg(count), rest);
}

void DesignerWindow::duplicateSelection()
{
    // A copy of the list, not a reference, so it holds while the document and the canvas change
    // below.
    const QList<qsizetype> selection = m_canvas->selection();
    if (selection.isEmpty())
        return;
    // Taken before the copies are added: it is the index the first of them will get.
    const qsizetype first = m_document.objects().size();
    m_document.replaceAll(tr("дублирование"),
        m_document.objects() + duplicates(m_document.objects(), selection, kNewObjectOffset));
    m_canvas->setSelection(range(first, m_document.objects().size()));
}

// The first selected object is the reference and stays put, so only the others are in the edit:
// for the selection 4, 1, 7 objects 1 and 7 are edited to line up with 4. A single object has
// nothing to line up with and is left alone.
void DesignerWindow::align(int edge)
{
    const QList<qsizetype> &selection = m_canvas->selection();
    if (selection.size() > 1)
        m_document.edit(
            tr("выравнивание"), selection.sliced(1), aligned(m_document.objects(), selection, Edge(edge)));
}

void DesignerWindow::restack(Stacking stacking)
{
    if (m_canvas->selection().isEmpty())
        return;
    const Restacked result = restacked(m_document.objects(), m_canvas->selection(), stacking);
    // A command that moves nothing must not add an undo step. When the order does change, the old
    // indexes would point at other objects, so the selection is dropped first and set again from
    // the result.
    if (result.objects != m_document.objects()) {
        m_canvas->setSelection({});
        m_document.replaceAll(
            stacking == Stacking::Front ? tr("на передний план") : tr("на задний план"), result.objects);
        m_canvas->setSelection(result.selection);
    }
    // Told even when nothing moved, since blocks held in place may be the very reason. The
    // separator closes one quotation mark and opens the next, so the names A and B come out as
    // «A», «B».
    if (!result.heldBlocks.isEmpty())
        statusBar()->showMessage(
            tr("Блок %1 не переставлен за другие блоки: по порядку блоков программа "
               "заполняет столбцы реестра")
                .arg(QStringLiteral("«%1»").arg(result.heldBlocks.join(QStringLiteral("», «")))),
            kMessageTime);
}

void DesignerWindow::copySelection()
{
    if (m_canvas->selection().isEmpty())
        return;
    QStringList texts;
    for (qsizetype i : m_canvas->selection())
        texts.append(m_document.objects().at(i).object.Text);
    auto *mime = new QMimeData;
    // Two forms of the same objects: the designer's own format, the only one paste() reads, and
    // their texts, one per line, for other programs.
    mime->setData(
        kObjectsMimeType, clipboardForm(m_document.frame(), m_document.objects(), m_canvas->selection()));
    mime->setText(texts.join(QStringLiteral("\n")));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

void DesignerWindow::paste()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    // An empty path means that no form has been opened, so there is nothing to paste into. Plain
    // text from another program is ignored as well.
    if (m_document.path().isEmpty() || !mime || !mime->hasFormat(kObjectsMimeType))
        return;
    const DesignObjects pasted = clipboardObjects(mime->data(kObjectsMimeType));
    const qsizetype first = m_document.objects().size();
    m_document.replaceAll(tr("вставка"), withPasted(m_document.objects(), pasted, kNewObjectOffset));
    m_canvas->setSelection(range(first, m_document.objects().size()));
}

void DesignerWindow::showDocumentPreview()
{
    if (m_document.path().isEmpty())
        return;
    // The preview gets the document itself and not its path, so it shows changes that are not yet
    // saved. It holds a reference to m_document, which the modal call keeps within this window's
    // life.
    DocumentPreview preview(m_programDir, m_document, this);
    m_ui.showModal(&preview);
}

} // namespace designer
