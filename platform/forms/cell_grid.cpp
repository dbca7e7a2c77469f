/*
 * Builds the grid on a QTableWidget whose headers hold the fixed title row and column, while the
 * corner cell's text and back colour live in members. Public indices count the fixed cells, and
 * each call subtracts m_fixedRows or m_fixedCols to reach a header section or a table cell.
 * Lengths are kept in twips in m_rowTwips and m_colTwips and pushed to sections by ApplyLength.
 * The current cell lives in m_row and m_col and is copied into the table under m_syncing, so the
 * table's own currentCellChanged does not feed it back. Qt mouse and key events are turned into
 * calls to the window's handlers.
 */
#include "platform/forms/cell_grid.h"

#include "platform/forms/grid_format.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/vb_keys.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <stdexcept>

namespace platform::forms {

namespace {

// Sizes used for any row or column whose kept length is -1.
constexpr int kDefaultColTwips = 960;
constexpr int kDefaultRowTwips = 240;
// Added on each side of the text when FitPixels sizes a column to its texts.
constexpr int kTextPaddingPixels = 4;
// The colour values as set are kept beside the brushes, so that system colours read back as set.
constexpr int kBackColorRole = Qt::UserRole + 1;
constexpr int kForeColorRole = Qt::UserRole + 2;

// Paints the current cell as the grid's HighLight and FocusRect settings ask.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(CellGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // FocusRect 0 drops the focus frame; HighLight 0 never paints the selection, and 2 paints it
    // only while the grid holds the focus.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown(option);
        if (m_grid->FocusRect() == 0)
            shown.state &= ~QStyle::State_HasFocus;
        const int highLight = m_grid->HighLight();
        if (highLight == 0 || (highLight == 2 && !m_grid->hasFocus()))
            shown.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, shown, index);
    }

private:
    CellGrid* m_grid;
};

// Colour 0 clears both roles, so the item falls back to the grid's own colours and reads back as 0
// through toInt. Any other value is kept raw in keptRole and drawn from the brush that ColorFromVb
// gives.
void SetColorData(QTableWidgetItem& item, int keptRole, int shownRole, std::int32_t color)
{
    if (color == 0) {
        item.setData(keptRole, QVariant());
        item.setData(shownRole, QVariant());
    } else {
        item.setData(keptRole, color);
        item.setData(shownRole, QBrush(ColorFromVb(color)));
    }
}

// Any button other than these three reaches the handler as 0.
int VbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

}  // namespace

CellGrid::CellGrid(QWidget* parent) : QTableWidget(parent), m_scale(TwipsScale::Of(*this))
{
    // No edit triggers, so a cell is never typed into; windows edit cells through their own boxes.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control instead of moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a cell too narrow for its text clips it, as grid cells always have
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setItemDelegate(new GridDelegate(this));
    // Fixed sections cannot be dragged to a new size, unclickable headers do not select a whole
    // row or column, and a minimum of 1 pixel keeps small set lengths from being raised.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setMinimumSectionSize(1);
    }
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setDefaultSectionSize(Pixels(Axis::Column, kDefaultColTwips));
    verticalHeader()->setDefaultSectionSize(Pixels(Axis::Row, kDefaultRowTwips));

    // Only moves made by the user arrive here, because every change made from code runs with
    // m_syncing set.
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { TakeCurrentFromTable(row, col); });
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (OnScroll)
                OnScroll();
        });
    }

    // A new grid has two rows and two columns, the first of each fixed.
    m_rowTwips = {-1};
    // Each list starts with one entry, for the fixed row or column at index 0, so ApplyLength can
    // size the headers before SetRows(2) and SetCols(2) add the first scrollable row and column.
    // m_row and m_col start at 1, so table cell (0, 0) becomes current.
    m_colTwips = {-1};
    m_colAlign = {kAlignGeneral};
    ApplyLength(Axis::Row, 0);
    ApplyLength(Axis::Column, 0);
    SetRows(2);
    SetCols(2);
    ShowCurrent();
}

// Every length is converted again from its kept twips, so set lengths survive a change of scale.
void CellGrid::SetTwipsScale(const TwipsScale& scale)
{
    m_scale = scale;
    horizontalHeader()->setDefaultSectionSize(Pixels(Axis::Column, kDefaultColTwips));
    verticalHeader()->setDefaultSectionSize(Pixels(Axis::Row, kDefaultRowTwips));
    for (int row = 0; row < Rows(); ++row)
        ApplyLength(Axis::Row, row);
    for (int col = 0; col < Cols(); ++col)
        ApplyLength(Axis::Column, col);
}

// ---- shape

int CellGrid::Rows() const { return rowCount() + m_fixedRows; }
int CellGrid::Cols() const { return columnCount() + m_fixedCols; }

// SetRows(5) on a grid of 10 rows whose current row is 8 drops rows 5..9 and moves the current row
// to 4, firing OnRowColChange. m_syncing stops the table's own current-cell moves during removal
// from overwriting m_row.
void CellGrid::SetRows(int rows)
{
    rows = std::max(rows, m_fixedRows);
    const int old = Rows();
    m_syncing = true;
    setRowCount(rows - m_fixedRows);
    m_syncing = false;
    // Shrinking also drops the kept heights of removed rows; only the new rows are sized below,
    // since the others keep their sections.
    m_rowTwips.resize(rows, -1);
    for (int row = old; row < rows; ++row)
        ApplyLength(Axis::Row, row);
    LabelHeaders();
    SetCurrent(std::min(m_row, rows - 1), m_col);
}

void CellGrid::SetCols(int cols)
{
    cols = std::max(cols, m_fixedCols);
    const int old = Cols();
    m_syncing = true;
    setColumnCount(cols - m_fixedCols);
    m_syncing = false;
    m_colTwips.resize(cols, -1);
    m_colAlign.resize(cols, kAlignGeneral);
    for (int col = old; col < cols; ++col)
        ApplyLength(Axis::Column, col);
    LabelHeaders();
    SetCurrent(m_row, std::min(m_col, cols - 1));
}

void CellGrid::SetFixedRows(int count) { Reshape(count, m_fixedCols); }
void CellGrid::SetFixedCols(int count) { Reshape(m_fixedRows, count); }

// The fixed cells live in the table's headers, so changing their number moves every cell: the texts and
// colours are taken out and put back under the new layout.
void CellGrid::Reshape(int fixedRows, int fixedCols)
{
    // At most one fixed row and one fixed column: 3 is taken as 1 and -2 as 0.
    fixedRows = std::clamp(fixedRows, 0, 1);
    fixedCols = std::clamp(fixedCols, 0, 1);
    if (fixedRows == m_fixedRows && fixedCols == m_fixedCols)
        return;
    const int rows = std::max(Rows(), fixedRows);
    const int cols = std::max(Cols(), fixedCols);
    struct Cell {
        QString text;
        std::int32_t back = 0;
        std::int32_t fore = 0;
    };
    std::vector<Cell> cells;
    // Cells are saved in row-major order by public index before the fixed counts change, and are
    // put back by the same indices. A column title at (0, 2) thus keeps its text when it moves
    // from a header item into table row 0.
    for (int row = 0; row < Rows(); ++row)
        for (int col = 0; col < Cols(); ++col)
            cells.push_back({TextMatrix(row, col), CellBackColorAt(row, col), CellForeColorAt(row, col)});
    const int oldCols = Cols();
    const int oldRows = Rows();

    m_syncing = true;
    // Dropping every row and column also deletes the header items, and LabelHeaders below makes
    // empty ones again.
    clearContents();
    setRowCount(0);
    setColumnCount(0);
    m_fixedRows = fixedRows;
    m_fixedCols = fixedCols;
    // The corner is reset because the new layout may have none; if it has one, SetTextMatrix and
    // SetCellBackColorAt below store the saved corner values back into these members.
    m_cornerText.clear();
    m_cornerBackColor = 0;
    setRowCount(rows - m_fixedRows);
    setColumnCount(cols - m_fixedCols);
    m_syncing = false;
    m_rowTwips.resize(rows, -1);
    m_colTwips.resize(cols, -1);
    m_colAlign.resize(cols, kAlignGeneral);
    LabelHeaders();
    // When the count goes back from 0 to 1, ApplyLength on index 0 below shows the header again.
    if (m_fixedRows == 0)
        horizontalHeader()->hide();
    if (m_fixedCols == 0)
        verticalHeader()->hide();
    // Every index is sized again, because the switch between header section and table section
    // changed for all of them.
    for (int row = 0; row < rows; ++row)
        ApplyLength(Axis::Row, row);
    for (int col = 0; col < cols; ++col)
        ApplyLength(Axis::Column, col);
    for (int row = 0; row < oldRows; ++row) {
        for (int col = 0; col < oldCols; ++col) {
            const Cell& cell = cells[static_cast<std::size_t>(row * oldCols + col)];
            // Empty texts and 0 colours are skipped, so no item is made for a blank cell. The
            // corner's fore colour is not kept, as CellForeColorAt reads 0 there.
            if (!cell.text.isEmpty())
                SetTextMatrix(row, col, cell.text);
            if (cell.back != 0)
                SetCellBackColorAt(row, col, cell.back);
            if (cell.fore != 0)
                SetCellForeColorAt(row, col, cell.fore);
        }
    }
    // The table was rebuilt, so its current cell is set again from m_row and m_col, which Reshape
    // leaves as they were.
    ShowCurrent();
}

void CellGrid::Clear()
{
    // clearContents deletes only the body items; header items are emptied in place so that headers
    // still show no section numbers.
    clearContents();
    const auto clearHeader = [](QTableWidgetItem* header) {
        if (!header)
            return;
        header->setText(QString());
        SetColorData(*header, kBackColorRole, Qt::BackgroundRole, 0);
        SetColorData(*header, kForeColorRole, Qt::ForegroundRole, 0);
    };
    for (int col = 0; col < columnCount(); ++col)
        clearHeader(horizontalHeaderItem(col));
    for (int row = 0; row < rowCount(); ++row)
        clearHeader(verticalHeaderItem(row));
    m_cornerText.clear();
    m_cornerBackColor = 0;
}

// Without an item of its own a header shows its section number; every header cell gets an empty one.
void CellGrid::LabelHeaders()
{
    // Existing items keep their texts; only slots added by growth or a rebuild are filled.
    for (int col = 0; col < columnCount(); ++col)
        if (!horizontalHeaderItem(col))
            setHorizontalHeaderItem(col, new QTableWidgetItem(QString()));
    for (int row = 0; row < rowCount(); ++row)
        if (!verticalHeaderItem(row))
            setVerticalHeaderItem(row, new QTableWidgetItem(QString()));
}

// ---- cells

void CellGrid::CheckIndex(Axis axis, int index) const
{
    // Row 5 of a 3-row grid throws "grid row 5 is outside 0..2".
    const int count = axis == Axis::Row ? Rows() : Cols();
    if (index < 0 || index >= count)
        throw std::out_of_range(std::string(axis == Axis::Row ? "grid row " : "grid column ") + std::to_string(index) +
                                " is outside 0.." + std::to_string(count - 1));
}

void CellGrid::CheckCell(int row, int col) const
{
    CheckIndex(Axis::Row, row);
    CheckIndex(Axis::Column, col);
}

QTableWidgetItem* CellGrid::ExistingItem(int row, int col) const
{
    // With one fixed row and one fixed column, (0, 3) maps to horizontal header item 2, (4, 0) to
    // vertical header item 3, and (2, 2) to table item (1, 1). A body cell that was never set has
    // no item and gives nullptr.
    const bool fixedRow = row < m_fixedRows;
    const bool fixedCol = col < m_fixedCols;
    if (fixedRow && fixedCol)
        return nullptr;  // the corner cell has no item; its text is kept apart
    if (fixedRow)
        return horizontalHeaderItem(col - m_fixedCols);
    if (fixedCol)
        return verticalHeaderItem(row - m_fixedRows);
    return item(row - m_fixedRows, col - m_fixedCols);
}

// Items are made on demand only for body cells, with no editable flag. A fixed cell without a
// header item gives nullptr, which the setters treat as the corner.
QTableWidgetItem* CellGrid::Item(int row, int col)
{
    if (QTableWidgetItem* existing = ExistingItem(row, col))
        return existing;
    if (row < m_fixedRows || col < m_fixedCols)
        return nullptr;
    auto* created = new QTableWidgetItem();
    created->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row - m_fixedRows, col - m_fixedCols, created);
    return created;
}

// Reading a cell never makes an item: a cell never set reads as empty.
QString CellGrid::TextMatrix(int row, int col) const
{
    CheckCell(row, col);
    if (row < m_fixedRows && col < m_fixedCols)
        return m_cornerText;
    const QTableWidgetItem* cell = ExistingItem(row, col);
    return cell ? cell->text() : QString();
}

void CellGrid::SetTextMatrix(int row, int col, const QString& text)
{
    CheckCell(row, col);
    QTableWidgetItem* cell = Item(row, col);
    if (!cell) {
        m_cornerText = text;
        return;
    }
    cell->setText(text);
    // Alignment is set again on each change because GridCellAlignment also looks at the text.
    if (row >= m_fixedRows)  // titles keep the header's own centring
        ApplyAlignment(col, *cell);
}

// "abc\tdef" fills the current cell with "abc"; a text starting with a tab or line break empties
// it.
void CellGrid::SetClip(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\t' && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    SetText(text.left(end));
}

std::int32_t CellGrid::CellBackColorAt(int row, int col) const
{
    CheckCell(row, col);
    if (row < m_fixedRows && col < m_fixedCols)
        return m_cornerBackColor;
    const QTableWidgetItem* cell = ExistingItem(row, col);
    return cell ? cell->data(kBackColorRole).toInt() : 0;
}

void CellGrid::SetCellBackColorAt(int row, int col, std::int32_t color)
{
    CheckCell(row, col);
    if (QTableWidgetItem* cell = Item(row, col))
        SetColorData(*cell, kBackColorRole, Qt::BackgroundRole, color);
    else
        m_cornerBackColor = color;
}

// The corner has no item, so its fore colour always reads 0.
std::int32_t CellGrid::CellForeColorAt(int row, int col) const
{
    CheckCell(row, col);
    const QTableWidgetItem* cell = ExistingItem(row, col);
    return cell ? cell->data(kForeColorRole).toInt() : 0;
}

void CellGrid::SetCellForeColorAt(int row, int col, std::int32_t color)
{
    CheckCell(row, col);
    // The fore colour of the corner is dropped, since Item gives nullptr there.
    if (QTableWidgetItem* cell = Item(row, col))
        SetColorData(*cell, kForeColorRole, Qt::ForegroundRole, color);
}

// ---- current cell

void CellGrid::SetRow(int row)
{
    // The index is checked here because SetCurrent takes its arguments as they come.
    CheckIndex(Axis::Row, row);
    SetCurrent(row, m_col);
}

void CellGrid::SetCol(int col)
{
    CheckIndex(Axis::Column, col);
    SetCurrent(m_row, col);
}

// SetCurrent does no range check: SetRow and SetCol check first, and SetRows and SetCols clamp.
// The table is synced even when nothing changed, but OnRowColChange fires only on a change.
void CellGrid::SetCurrent(int row, int col)
{
    const bool changed = row != m_row || col != m_col;
    m_row = row;
    m_col = col;
    ShowCurrent();
    if (changed && OnRowColChange)
        OnRowColChange();
}

// Mirrors Row/Col into the table's current cell without scrolling to it (a fixed cell is not mirrored).
void CellGrid::ShowCurrent()
{
    // A fixed current cell has no table cell, so the table's current cell stays where it was.
    if (m_row < m_fixedRows || m_col < m_fixedCols)
        return;
    // m_syncing keeps the currentCellChanged raised by setCurrentCell from reaching
    // TakeCurrentFromTable, and turning autoScroll off stops setCurrentCell from scrolling to the
    // cell.
    m_syncing = true;
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);
    setCurrentCell(m_row - m_fixedRows, m_col - m_fixedCols);
    setAutoScroll(autoScroll);
    m_syncing = false;
}

void CellGrid::TakeCurrentFromTable(int tableRow, int tableCol)
{
    // The table reports -1 when its current cell is cleared, for example while rows are removed.
    if (m_syncing || tableRow < 0 || tableCol < 0)
        return;
    // With one fixed row and one fixed column, table cell (0, 0) becomes Row 1, Col 1.
    const int row = tableRow + m_fixedRows;
    const int col = tableCol + m_fixedCols;
    if (row == m_row && col == m_col)
        return;
    m_row = row;
    m_col = col;
    if (OnRowColChange)
        OnRowColChange();
}

// ---- lengths

int CellGrid::Pixels(Axis axis, int twips) const
{
    // Rows use the vertical scale and columns the horizontal one.
    return axis == Axis::Row ? m_scale.PixelsY(twips) : m_scale.PixelsX(twips);
}

int CellGrid::Twips(Axis axis, int pixels) const
{
    return axis == Axis::Row ? m_scale.TwipsY(pixels) : m_scale.TwipsX(pixels);
}

int CellGrid::KeptTwips(Axis axis, int index) const
{
    // -1 means the default size; 0 is kept as 0 and hides the row or column.
    const int kept = (axis == Axis::Row ? m_rowTwips : m_colTwips)[static_cast<std::size_t>(index)];
    if (kept >= 0)
        return kept;
    return axis == Axis::Row ? kDefaultRowTwips : kDefaultColTwips;
}

int CellGrid::LengthPixels(Axis axis, int index) const
{
    // A fixed row's length is the horizontal header's height, and 0 while that header is hidden.
    if (axis == Axis::Row) {
        if (index < m_fixedRows)
            return horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
        return isRowHidden(index - m_fixedRows) ? 0 : rowHeight(index - m_fixedRows);
    }
    if (index < m_fixedCols)
        return verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    return isColumnHidden(index - m_fixedCols) ? 0 : columnWidth(index - m_fixedCols);
}

void CellGrid::ApplyLength(Axis axis, int index)
{
    // Any kept length that converts to 0 pixels or less hides the section. A hidden section is not
    // resized, so it keeps its last pixel size.
    const int pixels = Pixels(axis, KeptTwips(axis, index));
    const bool hidden = pixels <= 0;
    if (axis == Axis::Row) {
        if (index < m_fixedRows) {
            if (!hidden)
                horizontalHeader()->setFixedHeight(pixels);
            horizontalHeader()->setHidden(hidden);
        } else {
            setRowHidden(index - m_fixedRows, hidden);
            if (!hidden)
                verticalHeader()->resizeSection(index - m_fixedRows, pixels);
        }
    } else {
        if (index < m_fixedCols) {
            if (!hidden)
                verticalHeader()->setFixedWidth(pixels);
            verticalHeader()->setHidden(hidden);
        } else {
            setColumnHidden(index - m_fixedCols, hidden);
            if (!hidden)
                horizontalHeader()->resizeSection(index - m_fixedCols, pixels);
        }
    }
}

int CellGrid::Length(Axis axis, int index) const
{
    CheckIndex(axis, index);
    const int pixels = LengthPixels(axis, index);
    const int kept = KeptTwips(axis, index);
    // The kept twips are returned while the shown pixels still match them, so a set value reads
    // back exactly despite rounding. Once something else resizes the section, its pixels are
    // converted back to twips instead.
    return Pixels(axis, kept) == pixels ? kept : Twips(axis, pixels);
}

void CellGrid::SetLength(Axis axis, int index, int twips)
{
    CheckIndex(axis, index);
    // 0 hides the row or column, -1 brings back the default, and anything below -1 throws.
    if (twips < -1)
        throw std::invalid_argument("a column width or row height is 0 or more, or -1 for the default");
    (axis == Axis::Row ? m_rowTwips : m_colTwips)[static_cast<std::size_t>(index)] = twips;
    ApplyLength(axis, index);
}

int CellGrid::ColWidth(int col) const { return Length(Axis::Column, col); }
void CellGrid::SetColWidth(int col, int twips) { SetLength(Axis::Column, col, twips); }
int CellGrid::RowHeight(int row) const { return Length(Axis::Row, row); }
void CellGrid::SetRowHeight(int row, int twips) { SetLength(Axis::Row, row, twips); }

int CellGrid::ContentWidth(int col) const
{
    CheckIndex(Axis::Column, col);
    int widest = 0;
    // Every row is measured, fixed ones included; empty texts are skipped, and a column with no
    // text gives the twips of 0 pixels.
    for (int row = 0; row < Rows(); ++row) {
        const QString text = TextMatrix(row, col);
        if (!text.isEmpty())
            widest = std::max(widest, FitPixels(text));
    }
    return Twips(Axis::Column, widest);
}

int CellGrid::FitPixels(const QString& text) const
{
    // Measured with the grid's own font.
    return fontMetrics().horizontalAdvance(text) + 2 * kTextPaddingPixels;
}

// ---- alignment and format string

int CellGrid::ColAlignment(int col) const
{
    CheckIndex(Axis::Column, col);
    return m_colAlign[static_cast<std::size_t>(col)];
}

void CellGrid::SetColAlignment(int col, int code)
{
    CheckIndex(Axis::Column, col);
    // The code's range comes from kAlignLeftTop..kAlignGeneral. Only existing items below the
    // fixed rows are realigned; cells made later get the alignment when their text is set.
    if (code < kAlignLeftTop || code > kAlignGeneral)
        throw std::invalid_argument("a column alignment code is 0..9");
    m_colAlign[static_cast<std::size_t>(col)] = code;
    for (int row = m_fixedRows; row < Rows(); ++row)
        if (QTableWidgetItem* cell = ExistingItem(row, col))
            ApplyAlignment(col, *cell);
}

void CellGrid::ApplyAlignment(int col, QTableWidgetItem& item) const
{
    item.setTextAlignment(GridCellAlignment(m_colAlign[static_cast<std::size_t>(col)], item.text()));
}

void CellGrid::SetFormatString(const QString& format)
{
    m_formatString = format;
    const GridFormat parsed = ParseGridFormat(format);
    // The column part sets the column count to its number of entries. Each title goes to row 0,
    // the corner for column 0 when both are fixed. An alignment below 0 leaves the column's
    // alignment as it was, and the width fits the title alone.
    if (parsed.hasColumns) {
        SetCols(static_cast<int>(parsed.columns.size()));
        for (int col = 0; col < static_cast<int>(parsed.columns.size()) && col < Cols(); ++col) {
            const GridFormatColumn& column = parsed.columns[static_cast<std::size_t>(col)];
            if (Rows() > 0)
                SetTextMatrix(0, col, column.title);
            if (column.alignment >= 0)
                SetColAlignment(col, column.alignment);
            SetColWidth(col, Twips(Axis::Column, FitPixels(column.title)));
        }
    }
    if (parsed.hasRows) {
        SetRows(static_cast<int>(parsed.rows.size()));
        // Without columns there is no column 0 to hold the labels.
        if (Cols() == 0)
            return;
        int widest = 0;
        for (int row = 0; row < static_cast<int>(parsed.rows.size()) && row < Rows(); ++row) {
            const QString& label = parsed.rows[static_cast<std::size_t>(row)];
            if (row > 0 || !parsed.hasColumns)  // the corner keeps the column part's entry
                SetTextMatrix(row, 0, label);
            // Row 0's label counts toward the width even when it is not written.
            widest = std::max(widest, FitPixels(label));
        }
        // Column 0's width is set from the labels and replaces the width the column part gave it
        // from its title.
        SetColWidth(0, Twips(Axis::Column, widest));
    }
}

// ---- view

int CellGrid::ShownTableColumn() const
{
    // The first table column not hidden, or -1 when every column is hidden or there are none.
    for (int col = 0; col < columnCount(); ++col)
        if (!isColumnHidden(col))
            return col;
    return -1;
}

void CellGrid::EnsureInView(int row, int col)
{
    // A fixed row or column has no table index, so the top row or left column already in view is
    // used instead, and only the other axis scrolls. rowAt gives -1 on an empty view, which is
    // taken as 0.
    const int tableRow = row < m_fixedRows ? std::max(rowAt(0), 0) : row - m_fixedRows;
    const int tableCol = col < m_fixedCols ? std::max(columnAt(0), ShownTableColumn()) : col - m_fixedCols;
    if (tableRow >= rowCount() || tableCol < 0 || tableCol >= columnCount())
        return;
    if (isRowHidden(tableRow) || isColumnHidden(tableCol))
        return;
    scrollTo(model()->index(tableRow, tableCol), QAbstractItemView::EnsureVisible);
}

QRect CellGrid::CellRectPixels(int row, int col) const
{
    // Pending layout is run first so that section positions are current. The result is in the grid
    // widget's own frame: the viewport's offset plus the section's position, or the header's own
    // position for fixed cells.
    auto* self = const_cast<CellGrid*>(this);
    self->executeDelayedItemsLayout();
    self->updateGeometries();
    const QRect view = viewport()->geometry();
    int x = 0;
    int width = LengthPixels(Axis::Column, col);
    if (col < m_fixedCols)
        x = verticalHeader()->geometry().x();
    else
        x = view.x() + columnViewportPosition(col - m_fixedCols);
    int y = 0;
    int height = LengthPixels(Axis::Row, row);
    if (row < m_fixedRows)
        y = horizontalHeader()->geometry().y();
    else
        y = view.y() + rowViewportPosition(row - m_fixedRows);
    return QRect(x, y, width, height);
}

int CellGrid::CellLeft()
{
    // The cell is scrolled into view first, so the position is that of the cell as it is now
    // shown.
    EnsureInView(m_row, m_col);
    return m_scale.TwipsX(CellRectPixels(m_row, m_col).x());
}

int CellGrid::CellTop()
{
    EnsureInView(m_row, m_col);
    return m_scale.TwipsY(CellRectPixels(m_row, m_col).y());
}

bool CellGrid::RowIsVisible(int row) const { return RowInView(row, false); }

bool CellGrid::RowIsWhollyVisible(int row) const { return RowInView(row, true); }

bool CellGrid::RowInView(int row, bool whole) const
{
    CheckIndex(Axis::Row, row);
    // A row of length 0 is never visible; a fixed row is visible whenever it is shown.
    if (LengthPixels(Axis::Row, row) == 0)
        return false;
    if (row < m_fixedRows)
        return true;
    // A row's vertical position is the same in every column, so the first scrollable column is
    // measured, or column 0 when there is none.
    const QRect cell = CellRectPixels(row, m_fixedCols < Cols() ? m_fixedCols : 0);
    const QRect view = viewport()->geometry();
    // QRect::bottom() is inclusive, so a row ending on the view's last pixel still counts as
    // wholly in view.
    if (whole)
        return cell.top() >= view.top() && cell.bottom() <= view.bottom();
    return cell.bottom() >= view.top() && cell.top() <= view.bottom();
}

bool CellGrid::ColIsVisible(int col) const
{
    CheckIndex(Axis::Column, col);
    if (LengthPixels(Axis::Column, col) == 0)
        return false;
    if (col < m_fixedCols)
        return true;
    const QRect cell = CellRectPixels(m_fixedRows < Rows() ? m_fixedRows : 0, col);
    const QRect view = viewport()->geometry();
    return cell.right() >= view.left() && cell.left() <= view.right();
}

int CellGrid::TopRow() const
{
    const_cast<CellGrid*>(this)->executeDelayedItemsLayout();
    const int first = rowAt(0);
    // rowAt(0) is the table row at the top of the viewport. It is -1 for an empty table, which
    // reports the first scrollable row.
    return (first < 0 ? 0 : first) + m_fixedRows;
}

void CellGrid::SetTopRow(int row)
{
    CheckIndex(Axis::Row, row);
    const int tableCol = ShownTableColumn();
    // A fixed or hidden row cannot be put at the top, and scrollTo needs a shown column.
    if (row < m_fixedRows || tableCol < 0 || isRowHidden(row - m_fixedRows))
        return;
    // scrollTo may also move the grid sideways to reach the column, so the horizontal position is
    // saved and restored.
    const int horizontal = horizontalScrollBar()->value();
    executeDelayedItemsLayout();
    scrollTo(model()->index(row - m_fixedRows, tableCol), QAbstractItemView::PositionAtTop);
    horizontalScrollBar()->setValue(horizontal);
}

void CellGrid::SetScrollBars(int setting)
{
    if (setting < kScrollNone || setting > kScrollBoth)
        throw std::invalid_argument("a scroll-bar setting is 0..3");
    m_scrollBars = setting;
    // Bit 1 is horizontal and bit 2 vertical, so 3 gives both bars as needed and 0 turns both off.
    setHorizontalScrollBarPolicy((setting & kScrollHorizontal) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((setting & kScrollVertical) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void CellGrid::SetRedraw(bool redraw)
{
    m_redraw = redraw;
    setUpdatesEnabled(redraw);
}

void CellGrid::SetSelectionMode(int mode)
{
    static constexpr QAbstractItemView::SelectionBehavior behaviours[] = {
        QAbstractItemView::SelectItems, QAbstractItemView::SelectRows, QAbstractItemView::SelectColumns};
    if (mode < 0 || mode > 2)
        throw std::invalid_argument("a selection mode is 0..2");
    m_selectionMode = mode;
    // The mode indexes behaviours after the range check. SingleSelection set in the constructor
    // stays, so one row, column or cell is selected at a time.
    setSelectionBehavior(behaviours[mode]);
    ShowCurrent();  // selects the current cell's row or column at once
}

void CellGrid::SetHighLight(int mode)
{
    // The value is not checked; the delegate reads it on the next paint.
    m_highLight = mode;
    viewport()->update();
}

void CellGrid::SetFocusRect(int mode)
{
    m_focusRect = mode;
    viewport()->update();
}

// ---- events

void CellGrid::mousePressEvent(QMouseEvent* event)
{
    QTableWidget::mousePressEvent(event);  // selects the cell pressed, so the handler reads it as current
    if (OnMouseDown) {
        // The event position is in viewport coordinates; it is mapped to the grid's frame so the
        // twips match CellLeft and CellTop.
        const QPoint at = viewport()->mapTo(this, event->position().toPoint());
        OnMouseDown(VbButton(event->button()), VbShiftState(event->modifiers()), m_scale.TwipsX(at.x()),
                    m_scale.TwipsY(at.y()));
    }
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    // OnClick fires only for the left button released inside the cell area.
    if (OnClick && event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()))
        OnClick();
}

void CellGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick();
}

void CellGrid::keyPressEvent(QKeyEvent* event)
{
    // VbKeyCode gives 0 for keys it has no code for, and those never reach OnKeyDown. A handler
    // that sets the code to 0 swallows the key. Any other value it sets is not passed on, and Qt
    // then handles the key as usual.
    int keyCode = VbKeyCode(event->key());
    if (OnKeyDown && keyCode != 0) {
        OnKeyDown(keyCode, VbShiftState(event->modifiers()));
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    if (OnKeyPress && !event->text().isEmpty()) {
        // The character passed is the first UTF-16 unit of the key's text.
        int keyAscii = event->text().front().unicode();
        OnKeyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

}  // namespace platform::forms
