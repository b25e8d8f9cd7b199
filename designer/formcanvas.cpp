// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the page and the selection, and the mouse and key edits of the geometry.
#include "formcanvas.h"

#include "formdocument.h"
#include "formpicture.h"
#include "objectedits.h"
#include "objectplacement.h"

#include "printform/printform.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace designer {
namespace {

// Shows the form on a sheet and turns mouse and key input into selections and geometry edits.
// Events arrive in screen pixels; toForm() makes form units of them and screenRect() goes the
// other way for painting. A press sets m_grip or starts m_band, moves change only m_dragDelta or
// the band, and the release turns them into one edit of the document or a new selection. Until
// then paintEvent() previews the drag through draggedRect(). The document's objectsChanged signal
// makes the cached picture stale and asks for a repaint.
constexpr int kMargin = 24; // screen pixels around the sheet
// An odd size puts the center() of a handle exactly on the point it marks: 7 / 2 is 3, so the
// square runs from x - 3 to x + 3. gripAt() compares those centres with the edges.
constexpr int kHandle = 7;
// The least right() - left(); as right() is the last unit inside, a resize leaves at least 4
// units.
constexpr int kMinimumSize = 3;
constexpr int kKeyMerge = 1; // consecutive arrow key moves undo as one
constexpr double kGridDotSpacing = 8; // screen pixels at least between the grid's dots

QList<QRect> handles(const QRect &r)
{
    QList<QRect> result;
    for (int x : { r.left(), r.center().x(), r.right() }) {
        for (int y : { r.top(), r.center().y(), r.bottom() }) {
            if (x != r.center().x() || y != r.center().y())
                result.append(QRect(x - kHandle / 2, y - kHandle / 2, kHandle, kHandle));
        }
    }
    return result;
}

} // namespace

FormCanvas::FormCanvas(FormDocument &document, const QString &pictureDir, QWidget *parent)
    : QWidget(parent), m_document(document), m_pictureDir(pictureDir)
{
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a pressed button must arrive too, or the cursor would not change over the
    // handles.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x88, 0x90));
    setPalette(p);
    connect(&m_document, &FormDocument::objectsChanged, this, [this] {
        // Indexes past the new end go: with 3 objects left, a selection of 1 and 4 becomes 1.
        m_selection.removeIf([this](qsizetype i) { return i >= m_document.objects().size(); });
        m_pictureCurrent = false;
        update();
    });
    updateSize();
}

void FormCanvas::setZoom(double zoom)
{
    m_zoom = zoom;
    m_pictureCurrent = false;
    updateSize();
    update();
}

void FormCanvas::setSelection(const QList<qsizetype> &selection)
{
    // The order counts in this comparison, as the first index is the anchor of snappedDelta(). A
    // listener that hands the same list back ends here, without another signal.
    if (selection == m_selection)
        return;
    m_selection = selection;
    update();
    emit selectionChanged();
}

void FormCanvas::updateSize()
{
    setFixedSize(screenRect(kSheet).size() + QSize(2 * kMargin, 2 * kMargin));
}

QRect FormCanvas::screenRect(const QRect &r) const
{
    // Position and size are rounded apart, so equal sizes stay equal wherever they lie, but
    // neighbours may overlap by a pixel. At zoom 1.5, x 5 and width 3 give 24 + 8 and 5, ending
    // before 37, while an object at x 8 starts at 36.
    const auto px = [this](int units) { return int(std::lround(units * m_zoom)); };
    return QRect(QPoint(kMargin + px(r.left()), kMargin + px(r.top())), QSize(px(r.width()), px(r.height())));
}

QRect FormCanvas::formArea(const QRect &r) const
{
    const QPoint topLeft = toForm(r.topLeft());
    return QRect(topLeft, toForm(QPointF(r.x() + r.width(), r.y() + r.height())) - topLeft).normalized();
}

void FormCanvas::setGrid(int step)
{
    m_grid = step;
    update();
}

QPoint FormCanvas::toForm(QPointF screen) const
{
    // Floor, not truncation, keeps points outside the sheet outside: at zoom 1.5 screen x 23 gives
    // -0.67 and so -1, where a cast alone would give 0.
    return { int(std::floor((screen.x() - kMargin) / m_zoom)),
        int(std::floor((screen.y() - kMargin) / m_zoom)) };
}

// The topmost object, the one drawn last, takes the click.
qsizetype FormCanvas::objectAt(QPoint formPoint) const
{
    for (qsizetype i = m_document.objects().size() - 1; i >= 0; --i) {
        if (formRect(m_document.objects(), i).contains(formPoint))
            return i;
    }
    return -1;
}

int FormCanvas::gripAt(QPoint screen) const
{
    if (m_selection.size() != 1)
        return None;
    const QRect r = screenRect(formRect(m_document.objects(), m_selection.first()));
    const QList<QRect> hs = handles(r);
    for (const QRect &h : hs) {
        if (h.adjusted(-2, -2, 2, 2).contains(screen)) {
            int grip = 0;
            // A corner sets two bits, the middle of an edge one: top left is Left | Top, 4 + 16 =
            // 20.
            grip |= h.center().x() == r.left() ? Left : h.center().x() == r.right() ? Right : 0;
            grip |= h.center().y() == r.top() ? Top : h.center().y() == r.bottom() ? Bottom : 0;
            return grip;
        }
    }
    return None;
}

QRect FormCanvas::draggedRect(qsizetype index) const
{
    // Starts from the document's rectangle and the whole drag distance, so rounding does not add
    // up over the moves, and the preview and the release get the same result.
    QRect r = formRect(m_document.objects(), index);
    if (m_grip == Move)
        return r.translated(snappedDelta(m_dragDelta));
    // The edge taken lands on the grid; the right and bottom edges count past their last unit.
    const auto edge = [this](int at) { return snapped(at, m_grid); };
    // The opposite edge stands still and stops the dragged one: with right() 29, a left edge
    // wanted at 35 ends at 26.
    if (m_grip & Left)
        r.setLeft(std::min(edge(r.left() + m_dragDelta.x()), r.right() - kMinimumSize));
    if (m_grip & Right)
        r.setRight(std::max(edge(r.right() + 1 + m_dragDelta.x()) - 1, r.left() + kMinimumSize));
    if (m_grip & Top)
        r.setTop(std::min(edge(r.top() + m_dragDelta.y()), r.bottom() - kMinimumSize));
    if (m_grip & Bottom)
        r.setBottom(std::max(edge(r.bottom() + 1 + m_dragDelta.y()) - 1, r.top() + kMinimumSize));
    return r;
}

// A move puts the first selected object's corner on the grid; the others keep their distances.
QPoint FormCanvas::snappedDelta(QPoint delta) const
{
    if (m_grid == 0 || m_selection.isEmpty())
        return delta;
    const QPoint corner = formRect(m_document.objects(), m_selection.first()).topLeft();
    // The corner's snapped target less the corner: with the corner at 13 and a delta of 4, a
    // target of 17 snapped to 15 makes the delta 2.
    return QPoint(snapped(corner.x() + delta.x(), m_grid), snapped(corner.y() + delta.y(), m_grid)) - corner;
}

void FormCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect sheet = screenRect(kSheet);
    painter.fillRect(sheet.translated(3, 3), QColor(0x50, 0x55, 0x5a));
    if (!m_pictureCurrent) {
        m_picture = drawFormPicture(m_document.printForm(), sheet.size(), m_zoom, m_pictureDir);
        m_pictureCurrent = true;
    }
    painter.drawImage(sheet.topLeft(), m_picture.image);
    if (!m_picture.error.isEmpty()) {
        painter.setPen(Qt::red);
        painter.drawText(sheet.adjusted(8, 4, -8, -4), Qt::AlignBottom | Qt::AlignLeft | Qt::TextWordWrap,
            tr("Форма нарисована не вся: %1").arg(m_picture.error));
    }

    if (m_grid > 0)
        drawGrid(painter);
    // Every object's outline, faint, so that cells without lines and hidden ones can be found; red
    // for one that reaches beyond the sheet.
    painter.setBrush(Qt::NoBrush);
    const QPen outline(QColor(0x4a, 0x90, 0xe2, 0x70), 0, Qt::DotLine);
    const QPen offSheet(QColor(0xd0, 0x20, 0x20), 2, Qt::DashLine);
    for (qsizetype i = 0; i < m_document.objects().size(); ++i) {
        const QRect r = formRect(m_document.objects(), i);
        painter.setPen(kSheet.contains(r) ? outline : offSheet);
        painter.drawRect(screenRect(r));
    }

    for (qsizetype i : m_selection) {
        const QRect r = screenRect(m_grip != None ? draggedRect(i) : formRect(m_document.objects(), i));
        painter.setPen(QPen(QColor(0x1f, 0x6f, 0xd1), 1, Qt::DashLine));
        painter.setBrush(QColor(0x1f, 0x6f, 0xd1, 0x20));
        painter.drawRect(r);
        if (m_selection.size() == 1) {
            painter.setPen(Qt::white);
            painter.setBrush(QColor(0x1f, 0x6f, 0xd1));
            for (const QRect &h : handles(r))
                painter.drawRect(h);
        }
    }
    if (m_band) {
        painter.setPen(QPen(QColor(0x1f, 0x6f, 0xd1), 1, Qt::DotLine));
        painter.setBrush(QColor(0x1f, 0x6f, 0xd1, 0x18));
        painter.drawRect(screenRect(*m_band));
    }
}

// A dot on every grid line crossing, or on every few when they would crowd together.
void FormCanvas::drawGrid(QPainter &painter) const
{
    // With a grid of 3 at zoom 1.5 the lines are 4.5 pixels apart, 8 / 4.5 rounds up to 2, and the
    // dots stand 6 units or 9 pixels apart. A grid of 0 would divide by zero, hence the check in
    // paintEvent().
    const int every = int(std::ceil(kGridDotSpacing / (m_grid * m_zoom)));
    const int step = m_grid * std::max(1, every);
    painter.setPen(QPen(QColor(0x90, 0x98, 0xa0), 1));
    for (int y = 0; y <= kSheet.height(); y += step) {
        for (int x = 0; x <= kSheet.width(); x += step)
            painter.drawPoint(screenRect(QRect(x, y, 1, 1)).topLeft());
    }
}

void FormCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    m_pressForm = toForm(event->position());
    m_dragDelta = {};
    // Handles go before objects: they reach past the outline and may lie over another object, and
    // taking one must leave the selection as it is.
    m_grip = gripAt(event->position().toPoint());
    if (m_grip != None)
        return;
    const qsizetype hit = objectAt(m_pressForm);
    if (hit < 0) {
        // On the empty sheet a drag draws the rubber band; a click clears the selection.
        m_band = QRect(m_pressForm, QSize(0, 0));
        return;
    }
    QList<qsizetype> selection = m_selection;
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (hit >= 0 && !selection.removeOne(hit))
            selection.append(hit);
    } else if (!selection.contains(hit)) {
        // Only an unselected object replaces the selection; pressing a selected one keeps the
        // group together for a drag.
        selection = hit >= 0 ? QList<qsizetype> { hit } : QList<qsizetype> {};
    }
    setSelection(selection);
    // An object just toggled off does not start a move.
    m_grip = hit >= 0 && m_selection.contains(hit) ? Move : None;
}

void FormCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_band && (event->buttons() & Qt::LeftButton)) {
        m_band = QRect(m_pressForm, toForm(event->position())).normalized();
        update();
        return;
    }
    if (m_grip == None || !(event->buttons() & Qt::LeftButton)) {
        const int grip = gripAt(event->position().toPoint());
        const bool diagonal
            = (grip & (Left | Top)) == (Left | Top) || (grip & (Right | Bottom)) == (Right | Bottom);
        // None is tested first, since it has no side bits and would otherwise pass for a top or
        // bottom edge.
        setCursor(grip == None                 ? Qt::ArrowCursor
                : (grip & (Left | Right)) == 0 ? Qt::SizeVerCursor
                : (grip & (Top | Bottom)) == 0 ? Qt::SizeHorCursor
                : diagonal                     ? Qt::SizeFDiagCursor
                                               : Qt::SizeBDiagCursor);
        return;
    }
    m_dragDelta = toForm(event->position()) - m_pressForm;
    update();
}

void FormCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_band) {
        finishBand(event->modifiers());
        return;
    }
    if (event->button() != Qt::LeftButton || m_grip == None)
        return;
    if (!m_dragDelta.isNull()) {
        DesignObjects changed;
        for (qsizetype i : m_selection)
            changed.append(withRect(m_document.objects(), i, draggedRect(i)));
        const QString text = m_grip == Move ? tr("перемещение") : tr("изменение размера");
        // Cleared after the rectangles are computed, as draggedRect() reads it, and before edit(),
        // which changes the objects at once: a paint with the grip still set would add the drag a
        // second time.
        m_grip = None;
        m_document.edit(text, m_selection, changed); // each drag undoes on its own
    }
    m_grip = None;
    m_dragDelta = {};
    update();
}

// The objects the band touches are selected; with Shift or Ctrl they join the selection.
void FormCanvas::finishBand(Qt::KeyboardModifiers modifiers)
{
    const QRect band = *m_band;
    m_band.reset();
    QList<qsizetype> selection;
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier))
        selection = m_selection;
    for (qsizetype i = 0; i < m_document.objects().size(); ++i) {
        const QRect r = formRect(m_document.objects(), i);
        // After a plain click the band is still 0 by 0, a null QRect that intersects nothing, so
        // the list stays empty or, with Shift or Ctrl, as it was.
        if (band.intersects(r) && !selection.contains(i))
            selection.append(i);
    }
    setSelection(selection);
    update();
}

void FormCanvas::moveSelection(QPoint delta, int mergeId)
{
    // All objects go into one edit, so one undo moves them back together; unlike a drag, no grid
    // is applied.
    DesignObjects changed;
    for (qsizetype i : m_selection)
        changed.append(
            withRect(m_document.objects(), i, formRect(m_document.objects(), i).translated(delta)));
    m_document.edit(tr("перемещение"), m_selection, changed, mergeId);
}

void FormCanvas::keyPressEvent(QKeyEvent *event)
{
    // One form unit, or five millimetres with Shift.
    const int step = event->modifiers() & Qt::ShiftModifier ? 15 : 1;
    QPoint delta;
    switch (event->key()) {
    case Qt::Key_Left:
        delta = { -step, 0 };
        break;
    case Qt::Key_Right:
        delta = { step, 0 };
        break;
    case Qt::Key_Up:
        delta = { 0, -step };
        break;
    case Qt::Key_Down:
        delta = { 0, step };
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (!m_selection.isEmpty())
        moveSelection(delta, kKeyMerge);
}

} // namespace designer
