// The grid control of the windows: a table of text cells addressed as the window code addresses it.
// Rows and columns count from 0 and include the fixed (title) ones: with one fixed row and one fixed column,
// cell (0, c) is the title of column c and cell (r, 0) the label of row r. Fixed cells are the table's
// headers, so they stay in view when the cells scroll and look like headers. Lengths are in twips; a length
// set is read back exactly as long as nothing else resized that row or column.
// The grid is never typed into: windows edit its cells through their own boxes.
#pragma once

#include "platform/forms/twips.h"

#include <QString>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::forms {

// Scroll-bar settings.
inline constexpr int kScrollNone = 0;
inline constexpr int kScrollHorizontal = 1;
inline constexpr int kScrollVertical = 2;
inline constexpr int kScrollBoth = 3;

// Mouse buttons as the mouse handlers receive them.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

class CellGrid : public QTableWidget {
public:
    explicit CellGrid(QWidget* parent = nullptr);

    // Twips per pixel; the screen's by default.
    void SetTwipsScale(const TwipsScale& scale);
    const TwipsScale& Scale() const { return m_scale; }

    // Shape. Rows and Cols count the fixed ones. At most one fixed row and one fixed column (larger counts are
    // taken as one); the counts of rows and columns never fall below the fixed ones.
    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int count);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int count);
    // Empties every cell, fixed ones included, and drops cell colours; shape, sizes and alignments stay.
    void Clear();

    // Any cell. Out-of-range indices throw std::out_of_range.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // Cell colours: 0 = the grid's own colour; any other value as the old platform's colours (RGB, system).
    std::int32_t CellBackColorAt(int row, int col) const;
    void SetCellBackColorAt(int row, int col, std::int32_t color);
    std::int32_t CellForeColorAt(int row, int col) const;
    void SetCellForeColorAt(int row, int col, std::int32_t color);

    // The current cell. Setting Row or Col neither scrolls nor moves the focus; it may name a fixed cell.
    int Row() const { return m_row; }
    void SetRow(int row);
    int Col() const { return m_col; }
    void SetCol(int col);
    QString Text() const { return TextMatrix(m_row, m_col); }
    void SetText(const QString& text) { SetTextMatrix(m_row, m_col, text); }
    // The text of the current cell; a text given with tabs or line breaks fills it up to the first of them.
    QString Clip() const { return Text(); }
    void SetClip(const QString& text);
    std::int32_t CellBackColor() const { return CellBackColorAt(m_row, m_col); }
    void SetCellBackColor(std::int32_t color) { SetCellBackColorAt(m_row, m_col, color); }
    std::int32_t CellForeColor() const { return CellForeColorAt(m_row, m_col); }
    void SetCellForeColor(std::int32_t color) { SetCellForeColorAt(m_row, m_col, color); }
    // Position of the current cell relative to the grid's top-left corner, and its size, in twips.
    // Reading the position scrolls a cell that is out of view into view first, so that a box laid there
    // covers the cell.
    int CellLeft();
    int CellTop();
    int CellWidth() const { return ColWidth(m_col); }
    int CellHeight() const { return RowHeight(m_row); }

    // Column widths and row heights in twips; 0 hides the column or row, -1 gives back the default size.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    // The width in twips that shows every text of a column, its title included, without cutting it off.
    int ContentWidth(int col) const;
    // Alignment code of a column's cells (see grid_format.h); fixed cells of a fixed column follow it too.
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int code);
    // Titles, alignments and row labels in one text (see ParseGridFormat); each titled column and the
    // fixed column are sized to fit their texts, and the counts of columns and rows become the entries'.
    QString FormatString() const { return m_formatString; }
    void SetFormatString(const QString& format);

    // Whether any part of the row or column lies in the grid's view (fixed ones: whenever they are shown).
    bool RowIsVisible(int row) const;
    // Whether the whole row lies in the view, none of it cut off at the view's edge.
    bool RowIsWhollyVisible(int row) const;
    bool ColIsVisible(int col) const;
    // The first scrollable row in view; setting it scrolls that row to the top as far as the rows allow.
    int TopRow() const;
    void SetTopRow(int row);

    // Scroll-bar setting (kScrollNone .. kScrollBoth); other values throw std::invalid_argument.
    int ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(int setting);
    // False suspends painting during a bulk update; focus, current cell and scroll position are untouched.
    bool Redraw() const { return m_redraw; }
    void SetRedraw(bool redraw);
    // 0 = the current cell alone, 1 = its whole row, 2 = its whole column is shown selected.
    int SelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(int mode);
    // Selection colour: 0 = never, 1 = always, 2 = only while the grid has the focus.
    int HighLight() const { return m_highLight; }
    void SetHighLight(int mode);
    // Focus frame around the current cell: 0 = none, 1 or 2 = shown.
    int FocusRect() const { return m_focusRect; }
    void SetFocusRect(int mode);

    // Events for the window's handlers. Mouse positions are in twips from the grid's top-left corner.
    // A key handler may set the key code (or character) to 0 to swallow the key.
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(int button, int shift, int x, int y)> OnMouseDown;
    std::function<void(int& keyCode, int shift)> OnKeyDown;
    std::function<void(int& keyAscii)> OnKeyPress;
    std::function<void()> OnRowColChange;  // the current cell changed, by the user or by code
    std::function<void()> OnScroll;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Axis { Column, Row };

    void CheckIndex(Axis axis, int index) const;
    void CheckCell(int row, int col) const;
    QTableWidgetItem* ExistingItem(int row, int col) const;
    QTableWidgetItem* Item(int row, int col);
    void LabelHeaders();
    void ApplyAlignment(int col, QTableWidgetItem& item) const;
    int Pixels(Axis axis, int twips) const;
    int Twips(Axis axis, int pixels) const;
    int KeptTwips(Axis axis, int index) const;
    int Length(Axis axis, int index) const;
    void SetLength(Axis axis, int index, int twips);
    void ApplyLength(Axis axis, int index);
    int LengthPixels(Axis axis, int index) const;
    int FitPixels(const QString& text) const;
    int ShownTableColumn() const;
    void EnsureInView(int row, int col);
    bool RowInView(int row, bool whole) const;
    QRect CellRectPixels(int row, int col) const;
    void SetCurrent(int row, int col);
    void ShowCurrent();
    void TakeCurrentFromTable(int tableRow, int tableCol);
    void Reshape(int fixedRows, int fixedCols);

    TwipsScale m_scale;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    bool m_syncing = false;       // the table's current cell is being set from Row/Col
    std::vector<int> m_colTwips;  // -1: default width
    std::vector<int> m_rowTwips;  // -1: default height
    std::vector<int> m_colAlign;
    QString m_cornerText;
    std::int32_t m_cornerBackColor = 0;
    QString m_formatString;
    int m_scrollBars = kScrollBoth;
    bool m_redraw = true;
    int m_selectionMode = 0;
    int m_highLight = 1;
    int m_focusRect = 1;
};

}  // namespace platform::forms
