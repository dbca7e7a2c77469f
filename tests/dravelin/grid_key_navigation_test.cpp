// Where Enter and the arrow keys take the maintenance grid's editor, for each navigation setting.
#include "Dll_Utility/grid_key_navigation.h"

#include <gtest/gtest.h>

using namespace dravelin;

namespace {

// Rows 3 (first editable) .. 9 (the bottom row of a 10-row grid), columns 1 .. 4.
const EditArea kArea{10, 3, 1, 4};

constexpr int Enter = 13, Left = 37, Up = 38, Right = 39, Down = 40;

struct Case {
    const char* name;
    int key;
    int col, row;
    GridKeySettings settings;  // left mode, enter mode, wrap top, wrap bottom, reset column
    int nextCol, nextRow;
    bool recount;
};

const Case kCases[] = {
    {"enter moves right", Enter, 2, 5, {}, 3, 5, false},
    {"right moves right", Right, 1, 5, {}, 2, 5, false},
    {"enter at last column, mode 1: next row", Enter, 4, 5, {0, 1, 0, 0, 0}, 1, 6, true},
    {"enter at last column of bottom row, wrap", Enter, 4, 9, {0, 1, 0, 1, 0}, 1, 3, true},
    {"enter at last column of bottom row, no wrap", Enter, 4, 9, {0, 1, 0, 0, 0}, 1, 9, true},
    {"enter at last column, mode 2: same row", Enter, 4, 5, {0, 2, 0, 0, 0}, 1, 5, false},
    {"enter at last column, other mode stays", Right, 4, 5, {0, 0, 0, 0, 0}, 4, 5, false},
    {"left moves left", Left, 3, 5, {}, 2, 5, false},
    {"left at first column, mode 1: row above", Left, 1, 5, {1, 0, 0, 0, 0}, 4, 4, true},
    {"left at first column of top row, mode 1, wrap", Left, 1, 3, {1, 0, 1, 0, 0}, 4, 9, true},
    {"left at first column of top row, mode 1, no wrap", Left, 1, 3, {1, 0, 0, 0, 0}, 4, 3, true},
    {"left at first column, mode 2: up, first column", Left, 1, 5, {2, 0, 0, 0, 0}, 1, 4, true},
    {"left at first column of top row, mode 2, wrap", Left, 1, 3, {2, 0, 1, 0, 0}, 1, 9, true},
    {"left at first column of top row, mode 2, no wrap", Left, 1, 3, {2, 0, 0, 0, 0}, 1, 3, true},
    {"left at first column, mode 3: last column", Left, 1, 5, {3, 0, 0, 0, 0}, 4, 5, false},
    {"left at first column, other mode stays", Left, 1, 5, {0, 0, 0, 0, 0}, 1, 5, false},
    {"up moves up", Up, 2, 5, {}, 2, 4, true},
    {"up at top, wrap keeps the column", Up, 2, 3, {0, 0, 1, 0, 0}, 2, 9, true},
    {"up at top, wrap resets the column", Up, 2, 3, {0, 0, 1, 0, 1}, 1, 9, true},
    {"up at top, no wrap stays", Up, 2, 3, {0, 0, 0, 0, 1}, 2, 3, true},
    {"down moves onto blank rows too", Down, 2, 8, {}, 2, 9, true},
    {"down at bottom, wrap", Down, 3, 9, {0, 0, 0, 1, 0}, 3, 3, true},
    {"down at bottom, wrap resets the column", Down, 3, 9, {0, 0, 0, 1, 1}, 1, 3, true},
    {"down at bottom, no wrap stays", Down, 3, 9, {0, 0, 0, 0, 1}, 3, 9, true},
};

}  // namespace

TEST(GridKeyNavigation, FollowsTheTableOfRules)
{
    for (const Case& c : kCases) {
        const KeyMove move = NextCellForKey(c.key, static_cast<std::int16_t>(c.col), static_cast<std::int16_t>(c.row),
                                            kArea, c.settings);
        EXPECT_TRUE(move.KeyMoved) << c.name;
        EXPECT_EQ(move.NextCol, c.nextCol) << c.name;
        EXPECT_EQ(move.NextRow, c.nextRow) << c.name;
        EXPECT_EQ(move.Recount, c.recount) << c.name;
    }
}

TEST(GridKeyNavigation, OtherKeysDoNotMoveAndAnUnopenedEditorGoesToTheFirstCell)
{
    const KeyMove letter = NextCellForKey('A', 2, 5, kArea, {1, 1, 1, 1, 1});
    EXPECT_FALSE(letter.KeyMoved);
    EXPECT_EQ(letter.NextCol, 2);
    EXPECT_EQ(letter.NextRow, 5);

    for (int key : {Enter, Left, Up, Right, Down}) {
        const KeyMove first = NextCellForKey(key, -1, -1, kArea, {});
        EXPECT_TRUE(first.KeyMoved);
        EXPECT_EQ(first.NextCol, 1);
        EXPECT_EQ(first.NextRow, 3);
    }
}
