// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid control over a model that exposes a grid table.
#include "stringgrid.h"

#include "celltextcache.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>

namespace gridtable {

// Record row r of the table is model row r - 1; row 0 is the horizontal header.
class GridTableModel : public QAbstractTableModel {
public:
    // Holds a reference, not a copy: the grid must assign new content into this same table and
    // then call reset(), since the model itself never notices a change made directly in the table.
    GridTableModel(GridTable &table, QObject *parent) : QAbstractTableModel(parent), m_table(table) { }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A valid parent is a cell, which has no children. A table of 5 rows gives 4 model rows,
        // and one with only its header row gives none.
        return parent.isValid() ? 0 : m_table.rowCount() - 1;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_table.columnCount();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The format touches the displayed text alone: Qt::EditRole still gets the stored text, so
        // an editor never opens on, or writes back, a formatted one.
        const bool formatted = m_formatted.contains(index.column());
        if (role == Qt::DisplayRole && formatted)
            return m_format(m_table.cell(index.column(), index.row() + 1));
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_table.cell(index.column(), index.row() + 1).toString();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                Qt::Alignment((formatted ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_table.cell(section, 0).toString();
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        return m_editable ? flags | Qt::ItemIsEditable : flags;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        m_table.setCell(index.column(), index.row() + 1, value.toString());
        emit dataChanged(index, index);
        return true;
    }

    // row counts as in the table, so row 3 signals model row 2 across all columns. Row 0 would
    // give an invalid index; refreshRow() keeps it out.
    void rowChanged(int row) { emit dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1)); }

    void reset()
    {
        // Nothing stands between the two calls because the table has already changed by then. The
        // reset makes the view reread counts and texts, and it also loses the current index and
        // the selection, which refresh() puts back.
        beginResetModel();
        endResetModel();
    }

    bool m_editable = false;
    // Columns shown through m_format, which must be callable as long as this list names a column
    // of the table.
    QList<int> m_formatted;
    StringGrid::CellFormat m_format;

private:
    GridTable &m_table;
};

namespace {

// A header that measures a section in the font it is drawn in. The base class measures every
// section in bold, as a highlighted one is drawn, which loads a bold face at start; but a header that
// highlights nothing draws no bold, and bold or not, a section without text is as wide.
class GridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
        if (highlightSections() && !text.isEmpty())
            return QHeaderView::sectionSizeFromContents(logicalIndex);
        // The style sheet and font must be applied before initStyleOption() copies the font
        // metrics into the option, or the first measurement would use the wrong ones.
        ensurePolished();
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logicalIndex;
        option.text = text;
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
};

// The gap the cells keep between their edges and their text, on either side.
constexpr int kTextMargin = 3;

// Moves a row, or a column, of the table one step at a time, its size with it.
void moveLine(GridTable &table, bool column, int from, int to)
{
    // Neighbours are exchanged step by step, so the lines passed over keep their order and shift
    // by one. Moving row 2 to 4 exchanges 2 with 3, then 3 with 4: A B C becomes B C A. A column
    // takes its header text along, since across then counts row 0 too.
    const int step = to > from ? 1 : -1;
    const int across = column ? table.rowCount() : table.columnCount();
    // The moved line's size is held here because the loop overwrites it with its neighbour's; it
    // is written at the destination last.
    const int size = column ? table.columnWidth(from) : table.rowHeight(from);
    for (int at = from; at != to; at += step) {
        for (int k = 0; k < across; ++k) {
            if (column)
                table.exchangeCells(at, k, at + step, k);
            else
                table.exchangeCells(k, at, k, at + step);
        }
        if (column)
            table.setColumnWidth(at, table.columnWidth(at + step));
        else
            table.setRowHeight(at, table.rowHeight(at + step));
    }
    if (column)
        table.setColumnWidth(to, size);
    else
        table.setRowHeight(to, size);
}

} // namespace

StringGrid::StringGrid(QWidget *parent) : QTableView(parent), m_model(new GridTableModel(m_table, this))
{
    auto *columns = new GridHeader(Qt::Horizontal, this);
    columns->setSectionsClickable(true);
    columns->setHighlightSections(false);
    columns->setMinimumSectionSize(0);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalHeader(columns);
    auto *rows = new GridHeader(Qt::Vertical, this);
    rows->setSectionsClickable(true);
    rows->setHighlightSections(true);
    rows->hide();
    setVerticalHeader(rows);
    // setModel() creates the selection model, so the connection to selectionModel() below has to
    // come after it. Later tables go into the same model, which keeps that connection good.
    setModel(m_model);
    setItemDelegate(new CellTextCache(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(NoEditTriggers);
    verticalHeader()->setMinimumSectionSize(0);
    // Rows start at the table's default height, so only the rows that differ are resized.
    verticalHeader()->setDefaultSectionSize(GridTable::kDefaultRowHeight);

    // refresh() resizes sections too, and m_refreshing keeps those sizes from being written back:
    // a width of -5 in the table is shown as 0 and would otherwise be replaced by 0.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_refreshing)
            m_table.setColumnWidth(column, width);
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
        if (!m_refreshing)
            m_table.setRowHeight(row + 1, height);
    });
    // Tells of changes by the user or by setCurrentRow(), in table rows. The reset and reselection
    // inside refresh() stay silent, as does a current index that becomes invalid.
    connect(
        selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
            if (!m_refreshing && current.isValid())
                emit currentRowChanged(current.row() + 1);
        });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
        [this](int, int from, int to) { moveByUser(Qt::Horizontal, from, to); });
    connect(verticalHeader(), &QHeaderView::sectionMoved, this,
        [this](int, int from, int to) { moveByUser(Qt::Vertical, from, to); });
    connect(this, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex &index) { emit cellDoubleClicked(index.column(), index.row() + 1); });
    refresh();
}

StringGrid::~StringGrid() = default;

void StringGrid::setTable(GridTable table)
{
    m_table = std::move(table);
    refresh();
}

void StringGrid::setFormattedColumns(const QList<int> &columns, CellFormat format)
{
    // Sends no model signal: the new format shows when the view next asks the model for the cells'
    // texts.
    m_model->m_formatted = columns;
    m_model->m_format = std::move(format);
}

void StringGrid::refresh()
{
    // Both are read before the reset, which clears the current index. With no current cell they
    // give row 1 and column 0, so a table's first filling selects its first record row.
    const int row = currentRow();
    const int column = currentColumn();
    m_refreshing = true;
    m_model->reset();
    applySizes();
    if (m_model->rowCount() > 0) {
        // Holds the old position inside the new table: with row 9 current and 5 table rows left,
        // min(9, 4) - 1 = 3 is the last model row, table row 4. No signal reports such a shift.
        const QModelIndex index = m_model->index(
            std::min(row, m_model->rowCount()) - 1, std::min(column, m_model->columnCount() - 1));
        selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_refreshing = false;
}

void StringGrid::refreshRow(int row)
{
    if (row >= 1 && row < m_table.rowCount())
        m_model->rowChanged(row);
}

void StringGrid::applySizes()
{
    // Row 0 is no model row, so its height becomes that of the horizontal header. Negative sizes
    // are shown as 0 here and below, while the table keeps its own values.
    horizontalHeader()->setFixedHeight(std::max(m_table.rowHeight(0), 0));
    for (int c = 0; c < m_table.columnCount(); ++c)
        horizontalHeader()->resizeSection(c, std::max(m_table.columnWidth(c), 0));
    // Each resize costs time in proportion to the rows, so only the rows shown at another height
    // than the table's are resized; new rows come at the default height.
    QHeaderView *rows = verticalHeader();
    for (int r = 1; r < m_table.rowCount(); ++r) {
        const int height = std::max(m_table.rowHeight(r), 0);
        if (rows->sectionSize(r - 1) != height)
            rows->resizeSection(r - 1, height);
    }
}

int StringGrid::currentRow() const
{
    // Gives 1 when no cell is current, even if the table has no record row, so the result alone
    // does not prove that the row exists.
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() + 1 : 1;
}

void StringGrid::setCurrentRow(int row)
{
    // Accepts record rows only, 1 to rowCount() - 1; any other number leaves the current row and
    // the selection as they are.
    if (row < 1 || row >= m_table.rowCount())
        return;
    const QModelIndex index = m_model->index(row - 1, currentColumn());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int StringGrid::currentColumn() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.column() : 0;
}

std::pair<int, int> StringGrid::selectedRange() const
{
    // The list comes in no promised order, hence the search for both ends. Model rows 2 to 4 give
    // { 3, 5 }; without a selection both ends are the current row.
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return { currentRow(), currentRow() };
    const auto [top, bottom] = std::minmax_element(rows.begin(), rows.end(),
        [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    return { top->row() + 1, bottom->row() + 1 };
}

int StringGrid::selectionTop() const
{
    return selectedRange().first;
}

int StringGrid::selectionBottom() const
{
    return selectedRange().second;
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    // 0 stands for no current row and matches no record row. A press on another row is reported by
    // currentRowChanged from the base call, so currentRowClicked is left for a press on the row
    // that was current before and still is.
    const int before = currentIndex().isValid() ? currentRow() : 0;
    QTableView::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && at.row() + 1 == before && currentRow() == before)
        emit currentRowClicked(before);
}

bool StringGrid::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? index.data().toString() : QString();
    const QRect cell = visualRect(index);
    const int width = cell.width() - 2 * kTextMargin;
    // Measures the text wrapped to the cell's inner width, with at least 1 for very narrow cells.
    // A cell 64 wide and 24 high shows a tip once the wrapped text is wider than 58 or higher than
    // 21.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, std::max(width, 1), QWIDGETSIZE_MAX),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    if (!text.isEmpty() && (needed.width() > width || needed.height() + kTextMargin > cell.height()))
        QToolTip::showText(help->globalPos(), text, viewport(), cell);
    else
        QToolTip::hideText();
    // The event counts as handled even when no tip is shown, so the base class does not bring up
    // one of its own.
    return true;
}

void StringGrid::setUserMovable(bool movable)
{
    horizontalHeader()->setSectionsMovable(movable);
    verticalHeader()->setSectionsMovable(movable);
    // The row header holds no text: a narrow strip to take a row by.
    verticalHeader()->setMinimumWidth(movable ? 12 : 0);
    verticalHeader()->setVisible(movable);
}

void StringGrid::moveByUser(Qt::Orientation orientation, int fromVisual, int toVisual)
{
    // Moving the section back below emits sectionMoved again, which calls this method a second
    // time; the flag ends that inner call.
    if (m_refreshing)
        return;
    // The header's own order goes back to the table's: the table holds the order.
    QHeaderView *header = orientation == Qt::Horizontal ? horizontalHeader() : verticalHeader();
    m_refreshing = true;
    // Dragging section 1 to 3 is undone by moving 3 to 1. Visual and logical positions thus agree
    // again before the table's own lines move, and the next drag's positions can be used as table
    // indexes.
    header->moveSection(toVisual, fromVisual);
    m_refreshing = false;
    const bool column = orientation == Qt::Horizontal;
    // Visual row 0 is table row 1, so dragging row 1 to 3 moves table row 2 to 4 and the header
    // row cannot be displaced.
    const int offset = column ? 0 : 1;
    moveLine(m_table, column, fromVisual + offset, toVisual + offset);
    // The current row keeps its number, not its record. The signals follow the refresh, so their
    // receivers find the table and the view already in the new order.
    refresh();
    if (column)
        emit columnMoved(fromVisual, toVisual);
    else
        emit rowMoved(fromVisual + 1, toVisual + 1);
}

bool StringGrid::isEditable() const
{
    return m_model->m_editable;
}

void StringGrid::setEditable(bool editable)
{
    // Editing needs both settings: the flag makes the model's cells editable, and the triggers
    // decide which user actions open an editor.
    m_model->m_editable = editable;
    setEditTriggers(editable ? DoubleClicked | EditKeyPressed | AnyKeyPressed : NoEditTriggers);
}

} // namespace gridtable
