// The grid control: shape from the format string, text, lengths in twips, hidden columns, cell geometry and
// colours, the current cell, bulk updates and the events the windows handle.
#include "platform/forms/cell_grid.h"
#include "platform/forms/grid_format.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/vb_keys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;

namespace {

// A grid laid out the way the windows lay theirs out: titles and row labels through the format string,
// then widths, alignments and row heights in twips.
struct CaseGrid {
    // Counts data columns only; the grid's Cols() reports one more, 46, because column 0 is the
    // fixed column of row labels.
    static constexpr int kDataCols = 45;
    static constexpr int kDataRows = 50;
    CellGrid grid;

    // Sets the shape first, then the format string that fills the titles and labels, then the
    // sizes. Column 0 and row 0 are fixed cells, so their sizes are set along with the data cells.
    CaseGrid()
    {
        grid.SetTwipsScale(TwipsScale(96));
        QString format;
        for (int col = 1; col <= kDataCols; ++col)
            format += u'|' + (col == 1 ? QStringLiteral("適　用") : QStringLiteral("c%1").arg(col));
        // Everything after ';' is row labels. Its leading '|' likewise leaves row 0's label empty.
        format += u';';
        for (int row = 1; row <= kDataRows; ++row)
            format += u'|' + QString::number(row);
        grid.Clear();
        grid.SetCols(kDataCols);
        grid.SetRows(kDataRows);
        grid.SetFormatString(format);
        // The fixed column's 400 twips become the vertical header's width, 27 px at 15 twips per
        // pixel.
        grid.SetColWidth(0, 400);
        grid.SetColAlignment(0, kAlignRightCenter);
        grid.SetColWidth(1, 2000);
        grid.SetColAlignment(1, kAlignLeftCenter);
        for (int col = 2; col <= kDataCols; ++col) {
            grid.SetColWidth(col, 650);
            grid.SetColAlignment(col, kAlignCenterCenter);
        }
        // Starts at 0 so the title row gets the same 300 twips as the data rows.
        for (int row = 0; row <= kDataRows; ++row)
            grid.SetRowHeight(row, 300);
    }
};

// Makes (row, col) the current cell to read its twips geometry. It halves the width and height to
// find the centre, then divides by 15 to get pixels in the grid's coordinates. It maps the point
// into the viewport because mouse events go there. Example: a cell at 1200 twips, 650 wide, gives
// (1200 + 325) / 15 = 101 px. The call moves the current cell as a side effect.
QPoint CellCentreInViewport(CellGrid& grid, int row, int col)
{
    grid.SetRow(row);
    grid.SetCol(col);
    const QPoint inGrid((grid.CellLeft() + grid.CellWidth() / 2) / 15, (grid.CellTop() + grid.CellHeight() / 2) / 15);
    return grid.viewport()->mapFrom(&grid, inGrid);
}

}  // namespace

TEST(GridFormat, ParsesTitlesAlignmentsAndRowLabels)
{
    // '<', '^' and '>' before a title give left, centre and right alignment. Text after ';' is row
    // labels, the first one empty for the title row.
    const GridFormat both = ParseGridFormat(QStringLiteral("|<名前|^b|>c;|1|2"));
    ASSERT_TRUE(both.hasColumns);
    ASSERT_EQ(both.columns.size(), 4u);
    EXPECT_EQ(both.columns[0].title, QString());
    EXPECT_EQ(both.columns[1].title, QStringLiteral("名前"));
    EXPECT_EQ(both.columns[1].alignment, kAlignLeftCenter);
    EXPECT_EQ(both.columns[2].alignment, kAlignCenterCenter);
    EXPECT_EQ(both.columns[3].alignment, kAlignRightCenter);
    ASSERT_TRUE(both.hasRows);
    EXPECT_EQ(both.rows, (std::vector<QString>{QString(), QStringLiteral("1"), QStringLiteral("2")}));

    // Text that starts with ';' has row labels only. The three labels plus row 0's empty one make
    // 4.
    const GridFormat rowsOnly = ParseGridFormat(QStringLiteral(";|1|2|3"));
    EXPECT_FALSE(rowsOnly.hasColumns);
    EXPECT_EQ(rowsOnly.rows.size(), 4u);
    EXPECT_FALSE(ParseGridFormat(QStringLiteral("|a|b")).hasRows);
    // A title without one of the alignment prefixes leaves its alignment at -1.
    EXPECT_EQ(ParseGridFormat(QStringLiteral("|ﾘﾌﾞ?")).columns[1].alignment, -1);
}

TEST(GridFormat, AlignmentCodes)
{
    EXPECT_EQ(GridCellAlignment(kAlignLeftCenter, {}), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(GridCellAlignment(kAlignCenterCenter, {}), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(GridCellAlignment(kAlignRightCenter, {}), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(GridCellAlignment(kAlignLeftTop, {}), Qt::AlignLeft | Qt::AlignTop);
    // General alignment depends on the text. " 12.5", blank included, goes right; "SN400" goes
    // left.
    EXPECT_EQ(GridCellAlignment(kAlignGeneral, QStringLiteral(" 12.5")), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(GridCellAlignment(kAlignGeneral, QStringLiteral("SN400")), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(CellGrid, SetUpLikeTheCaseGrid)
{
    CaseGrid fixture;
    CellGrid& grid = fixture.grid;
    // 45 data columns plus the fixed column, and 50 data rows plus the title row.
    EXPECT_EQ(grid.Cols(), 46);
    EXPECT_EQ(grid.Rows(), 51);
    EXPECT_EQ(grid.TextMatrix(0, 0), QString());
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("適　用"));
    EXPECT_EQ(grid.TextMatrix(0, 45), QStringLiteral("c45"));
    EXPECT_EQ(grid.TextMatrix(7, 0), QStringLiteral("7"));
    EXPECT_EQ(grid.TextMatrix(50, 0), QStringLiteral("50"));
    EXPECT_EQ(grid.ColWidth(0), 400);
    EXPECT_EQ(grid.ColAlignment(0), kAlignRightCenter);
    EXPECT_EQ(grid.ColWidth(1), 2000);
    EXPECT_EQ(grid.ColWidth(45), 650);
    EXPECT_EQ(grid.RowHeight(0), 300);
    EXPECT_EQ(grid.RowHeight(50), 300);
    EXPECT_EQ(grid.verticalHeader()->width(), 27);  // 400 twips at 15 per pixel
    // Qt's column 44 is grid column 45, one lower because the fixed column is the header. 650 / 15
    // = 43.3 px, shown as 43.
    EXPECT_EQ(grid.columnWidth(44), 43);
    // Fixed cells are the headers; the data cells start at row 1, column 1.
    EXPECT_EQ(grid.rowCount(), 50);
    EXPECT_EQ(grid.columnCount(), 45);
    // Row labels take column 0's right-centre alignment. Header item 6 is grid row 7.
    EXPECT_EQ(grid.verticalHeaderItem(6)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
}

TEST(CellGrid, RowLabelsAloneChangeTheRowsAndKeepTheCells)
{
    CaseGrid fixture;
    CellGrid& grid = fixture.grid;
    grid.SetTextMatrix(3, 9, QStringLiteral("SN490"));
    grid.SetTextMatrix(50, 2, QStringLiteral("7"));

    QString labels = QStringLiteral(";");
    for (int row = 1; row <= 60; ++row)
        labels += u'|' + QString::number(row);
    // Only the row count changes here. The following format string has nothing before ';', so the
    // column titles are kept.
    grid.SetRows(60);
    grid.SetFormatString(labels);
    EXPECT_EQ(grid.Rows(), 61);
    EXPECT_EQ(grid.TextMatrix(60, 0), QStringLiteral("60"));
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("適　用"));
    EXPECT_EQ(grid.TextMatrix(3, 9), QStringLiteral("SN490"));
    // Rows added by growing start empty and keep the height rule, so row 3 still reads 300.
    EXPECT_EQ(grid.TextMatrix(60, 5), QString());
    EXPECT_EQ(grid.RowHeight(3), 300);

    // Shrinking drops the rows cut off; growing again brings them back empty.
    grid.SetRows(17);
    grid.SetRows(51);
    // Row 50 fell outside rows 0–16 while the grid was shrunk, so its text was not kept.
    EXPECT_EQ(grid.TextMatrix(50, 2), QString());
    EXPECT_EQ(grid.TextMatrix(3, 9), QStringLiteral("SN490"));
}

TEST(CellGrid, TextOfAnyCellAndOfTheCurrentOne)
{
    CaseGrid fixture;
    CellGrid& grid = fixture.grid;
    grid.SetTextMatrix(2, 1, QStringLiteral(" 柱脚A "));
    grid.SetTextMatrix(0, 0, QStringLiteral("corner"));
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral(" 柱脚A "));  // kept as written, blanks included
    EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("corner"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QString());

    grid.SetRow(2);
    grid.SetCol(1);
    EXPECT_EQ(grid.Text(), QStringLiteral(" 柱脚A "));
    // The current selection is one cell. Only "abc", the first field before the tab, lands in it,
    // and the rest is dropped.
    grid.SetClip(QStringLiteral("abc\tdef\r\nghi"));
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("abc"));
    EXPECT_EQ(grid.Clip(), QStringLiteral("abc"));
    grid.SetText(QStringLiteral("240"));
    // Qt's item(1, 0) is grid cell (2, 1), one lower on both axes because of the fixed row and
    // column. It takes column 1's left-centre alignment.
    EXPECT_EQ(grid.item(1, 0)->text(), QStringLiteral("240"));
    EXPECT_EQ(grid.item(1, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));

    // Row 51 is past the last index, 50; column 46 is past 45; and a negative row is out of range.
    // Each one throws rather than being clamped.
    EXPECT_THROW(grid.TextMatrix(51, 1), std::out_of_range);
    EXPECT_THROW(grid.SetTextMatrix(1, 46, {}), std::out_of_range);
    EXPECT_THROW(grid.SetRow(-1), std::out_of_range);

    // Clear empties titles and row labels too, not just the data cells.
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(2, 1), QString());
    EXPECT_EQ(grid.TextMatrix(0, 1), QString());
    EXPECT_EQ(grid.TextMatrix(7, 0), QString());
    EXPECT_EQ(grid.ColWidth(1), 2000);  // sizes stay
}

TEST(CellGrid, ZeroWidthHidesAColumnAndZeroHeightARow)
{
    CaseGrid fixture;
    CellGrid& grid = fixture.grid;
    grid.resize(900, 300);
    grid.show();
    grid.SetTextMatrix(1, 3, QStringLiteral("hidden"));
    // Zero width hides the column and zero height hides the row, while both still read back as 0.
    grid.SetColWidth(3, 0);
    grid.SetRowHeight(2, 0);
    EXPECT_EQ(grid.ColWidth(3), 0);
    EXPECT_EQ(grid.RowHeight(2), 0);
    EXPECT_FALSE(grid.ColIsVisible(3));
    EXPECT_FALSE(grid.RowIsVisible(2));
    EXPECT_TRUE(grid.ColIsVisible(2));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("hidden"));  // hidden cells keep their text

    grid.SetColWidth(0, 0);  // the fixed column too
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(grid.ColWidth(0), 0);

    grid.SetColWidth(3, 850);
    grid.SetColWidth(0, 480);
    EXPECT_EQ(grid.ColWidth(3), 850);
    EXPECT_TRUE(grid.ColIsVisible(3));
    EXPECT_EQ(grid.ColWidth(0), 480);
    EXPECT_FALSE(grid.verticalHeader()->isHidden());
    // A width of -1 restores the default of 960 twips, which is 64 px.
    grid.SetColWidth(4, -1);
    EXPECT_EQ(grid.ColWidth(4), 960);  // the default width
}

TEST(CellGrid, CellPositionAndSizeInTwips)
{
    CellGrid grid;
    grid.SetTwipsScale(TwipsScale(96));
    grid.SetRows(40);
    grid.SetCols(4);
    grid.SetColWidth(0, 480);   // 32 px
    grid.SetColWidth(1, 750);   // 50 px
    grid.SetColWidth(2, 3000);  // 200 px
    grid.SetRowHeight(0, 300);
    for (int row = 1; row < 40; ++row)
        grid.SetRowHeight(row, 300);  // 20 px
    grid.resize(400, 200);
    grid.show();
    // Twips positions are measured from the grid's outer edge, so the frame width is added before
    // scaling by 15.
    const int frame = grid.frameWidth();

    grid.SetRow(1);
    grid.SetCol(2);
    // Column 2 starts after the 32 px fixed column and the 50 px column 1.
    EXPECT_EQ(grid.CellLeft(), (frame + 32 + 50) * 15);
    EXPECT_EQ(grid.CellTop(), (frame + 20) * 15);
    EXPECT_EQ(grid.CellWidth(), 3000);
    EXPECT_EQ(grid.CellHeight(), 300);

    grid.SetRow(0);  // a title cell
    EXPECT_EQ(grid.CellTop(), frame * 15);
    grid.SetCol(0);
    EXPECT_EQ(grid.CellLeft(), frame * 15);

    // The row cut off at the view's foot is visible, but not wholly.
    const int cutRow = (grid.viewport()->height() / 20) + 1;
    ASSERT_NE(grid.viewport()->height() % 20, 0) << "the view ends inside a row";
    EXPECT_TRUE(grid.RowIsWhollyVisible(cutRow - 1));
    EXPECT_TRUE(grid.RowIsVisible(cutRow));
    EXPECT_FALSE(grid.RowIsWhollyVisible(cutRow));
    EXPECT_FALSE(grid.RowIsVisible(cutRow + 1));

    // A cell below the view: reading its position scrolls it into view first.
    EXPECT_FALSE(grid.RowIsVisible(30));
    grid.SetRow(30);
    grid.SetCol(1);
    const int top = grid.CellTop();
    EXPECT_TRUE(grid.RowIsVisible(30));
    // After scrolling, the cell lies below the 300 twips title row and inside the grid's height.
    EXPECT_GT(top, 20 * 15);
    EXPECT_LE(top + grid.CellHeight(), grid.height() * 15);
}

TEST(CellGrid, CellColoursReadBackAsSet)
{
    CaseGrid fixture;
    CellGrid& grid = fixture.grid;
    // Colours are packed integers as RGB builds them. A cell never coloured reads back 0.
    const std::int32_t grey = RGB(240, 240, 230);
    grid.SetCellBackColorAt(2, 5, grey);
    EXPECT_EQ(grid.CellBackColorAt(2, 5), grey);
    // Qt's item(1, 4) is grid cell (2, 5).
    EXPECT_EQ(grid.item(1, 4)->background().color(), QColor(240, 240, 230));
    EXPECT_EQ(grid.CellBackColorAt(2, 6), 0);

    // Through the current cell, as the windows colour cells one by one.
    grid.SetRow(3);
    grid.SetCol(1);
    grid.SetCellBackColor(vbButtonFace);
    EXPECT_EQ(grid.CellBackColor(), vbButtonFace);
    EXPECT_EQ(grid.item(2, 0)->background().color(), ColorFromVb(vbButtonFace));
    grid.SetCellForeColor(vbRed);
    EXPECT_EQ(grid.item(2, 0)->foreground().color(), QColor(255, 0, 0));

    grid.SetCellBackColorAt(2, 5, 0);  // back to the grid's own colour
    EXPECT_EQ(grid.CellBackColorAt(2, 5), 0);
    // Setting 0 removes the background role, so the grid's own colour shows, rather than storing
    // black.
    EXPECT_EQ(grid.item(1, 4)->data(Qt::BackgroundRole), QVariant());

    grid.SetCellBackColorAt(0, 3, grey);  // a title
    EXPECT_EQ(grid.CellBackColorAt(0, 3), grey);
    // Clear resets the colours of title cells and data cells alike.
    grid.Clear();
    EXPECT_EQ(grid.CellBackColorAt(3, 1), 0);
    EXPECT_EQ(grid.CellBackColorAt(0, 3), 0);
}

TEST(CellGrid, FixedRowsAndColumnsCanBeDropped)
{
    CellGrid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetTextMatrix(0, 1, QStringLiteral("title"));
    grid.SetTextMatrix(2, 0, QStringLiteral("2"));
    grid.SetTextMatrix(2, 2, QStringLiteral("cell"));
    grid.SetCellBackColorAt(2, 2, vbBlue);
    grid.SetColWidth(2, 1500);

    // With no fixed cells the headers are hidden and the former title row becomes data row 0. Its
    // text, colours and widths all carry over, so rowCount is 3.
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("title"));
    EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("cell"));
    EXPECT_EQ(grid.CellBackColorAt(2, 2), vbBlue);
    EXPECT_EQ(grid.ColWidth(2), 1500);

    grid.SetFixedRows(5);  // more than one fixed row is taken as one
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("title"));
}

TEST(CellGrid, RowAndColFromCodeDoNotScroll)
{
    CaseGrid fixture;
    CellGrid& grid = fixture.grid;
    grid.resize(600, 200);
    grid.show();
    int changes = 0;
    // Fires only when the current row or column actually changes, whether the change comes from
    // code or from the user.
    grid.OnRowColChange = [&] { ++changes; };
    EXPECT_EQ(grid.TopRow(), 1);
    grid.SetRow(40);
    grid.SetCol(3);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(grid.TopRow(), 1);  // not scrolled
    // Qt's row 39 is grid row 40, one lower because of the title row.
    EXPECT_EQ(grid.currentRow(), 39);
    EXPECT_EQ(grid.currentColumn(), 2);
    grid.SetRow(40);
    EXPECT_EQ(changes, 2);  // no change, no event

    int scrolls = 0;
    grid.OnScroll = [&] { ++scrolls; };
    // Scrolling from code does fire OnScroll, unlike SetRow. Row 19 is then above the view.
    grid.SetTopRow(20);
    EXPECT_EQ(grid.TopRow(), 20);
    EXPECT_GE(scrolls, 1);
    EXPECT_TRUE(grid.RowIsVisible(20));
    EXPECT_FALSE(grid.RowIsVisible(19));
}

TEST(CellGrid, RedrawOffKeepsFocusCurrentCellAndScrollPosition)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* box = new QLineEdit;
    auto* grid = new CellGrid;
    layout->addWidget(box);
    layout->addWidget(grid);
    grid->SetRows(30);
    grid->SetCols(5);
    window.resize(600, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();

    // Runs once with the grid focused and once with the line edit focused, so that turning redraw
    // off and on moves focus in neither case.
    for (QWidget* focused : {static_cast<QWidget*>(grid), static_cast<QWidget*>(box)}) {
        focused->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        grid->SetRow(3);
        grid->SetCol(2);
        grid->SetTopRow(2);
        const int top = grid->TopRow();

        // Turns off the widget's updates while the cells are filled and the scroll bars are
        // switched off and back on. The current cell and the top row must come through unchanged.
        grid->SetRedraw(false);
        grid->SetScrollBars(kScrollNone);
        EXPECT_FALSE(grid->updatesEnabled());
        for (int row = 1; row < 30; ++row)
            for (int col = 1; col < 5; ++col)
                grid->SetTextMatrix(row, col, QString::number(row * col));
        grid->SetScrollBars(kScrollBoth);
        grid->SetRedraw(true);
        QApplication::processEvents();

        EXPECT_TRUE(grid->updatesEnabled());
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(grid->Row(), 3);
        EXPECT_EQ(grid->Col(), 2);
        EXPECT_EQ(grid->TopRow(), top);
    }
    // 4 is rejected with invalid_argument rather than ignored.
    EXPECT_THROW(grid->SetScrollBars(4), std::invalid_argument);
}

TEST(CellGrid, MousePressSelectsTheCellBeforeTheHandlersRun)
{
    CaseGrid fixture;
    CellGrid& grid = fixture.grid;
    grid.resize(900, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Computed before the current cell is reset to (1, 1), so the click below makes a real change
    // and the change event fires.
    const QPoint target = CellCentreInViewport(grid, 4, 3);
    grid.SetRow(1);
    grid.SetCol(1);

    std::vector<QString> events;
    // Each handler records Row and Col as they are when it runs. The expected list therefore shows
    // the cell is selected before OnMouseDown and OnClick.
    grid.OnRowColChange = [&] { events.push_back(QStringLiteral("change %1,%2").arg(grid.Row()).arg(grid.Col())); };
    grid.OnMouseDown = [&](int button, int shift, int x, int y) {
        events.push_back(
            QStringLiteral("down %1,%2 button %3 shift %4").arg(grid.Row()).arg(grid.Col()).arg(button).arg(shift));
        // Mouse coordinates reach the handler in twips relative to the grid, not the viewport,
        // hence mapTo and the factor of 15.
        EXPECT_EQ(x, grid.viewport()->mapTo(&grid, target).x() * 15);
        EXPECT_EQ(y, grid.viewport()->mapTo(&grid, target).y() * 15);
    };
    grid.OnClick = [&] { events.push_back(QStringLiteral("click")); };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, target);
    // Button 1 is the left button and shift 1 is the Shift mask.
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("change 4,3"), QStringLiteral("down 4,3 button 1 shift 1"),
                                            QStringLiteral("click")}));
}

TEST(CellGrid, KeyHandlersSeeKeyCodesAndMaySwallowTheKey)
{
    CaseGrid fixture;
    CellGrid& grid = fixture.grid;
    grid.show();
    grid.setFocus();
    grid.SetRow(2);
    grid.SetCol(2);

    std::vector<int> codes;
    bool swallow = true;
    // The key code comes by reference. Setting it to 0 stops the grid from acting on the key,
    // while the code is still recorded.
    grid.OnKeyDown = [&](int& keyCode, int) {
        codes.push_back(keyCode);
        if (swallow)
            keyCode = 0;
    };
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);  // swallowed
    swallow = false;
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 3);  // the grid's own move
    QTest::keyClick(&grid, Qt::Key_Return);
    // Return is reported like any other key, as its VB key code.
    EXPECT_EQ(codes, (std::vector<int>{vbKeyDown, vbKeyDown, vbKeyReturn}));

    int ascii = -1;
    grid.OnKeyPress = [&](int& keyAscii) { ascii = keyAscii; };
    QTest::keyClick(&grid, Qt::Key_A);
    // OnKeyPress gets the character, lower-case 'a' because no Shift is held, not the key code.
    EXPECT_EQ(ascii, 'a');
    // Both Enter keys report the VB code for Return.
    EXPECT_EQ(VbKeyCode(Qt::Key_Enter), vbKeyReturn);
    EXPECT_EQ(VbKeyCode(Qt::Key_F2), 113);
    // Qt modifiers combine into the VB shift bits, so Shift with Ctrl gives both masks.
    EXPECT_EQ(VbShiftState(Qt::ShiftModifier | Qt::ControlModifier), vbShiftMask | vbCtrlMask);
}
