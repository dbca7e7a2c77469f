// The Enter / Shift+Enter rule over a group of fields, and the field table it walks.
#include "prg/main/input_field_table.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvel {
namespace {

TEST(FieldTable, GroupsCountsAndPlaces)
{
    EXPECT_EQ(InputFieldCount(0, 0), 15);
    EXPECT_EQ(InputFieldCount(0, 1), 0);
    EXPECT_EQ(InputFieldCount(1, 0), 7);
    EXPECT_EQ(InputFieldCount(1, 1), 4);
    EXPECT_EQ(InputFieldCount(1, 2), 0);
    EXPECT_EQ(InputFieldCount(2, 0), 4);
    EXPECT_EQ(InputFieldCount(2, 1), 0);
    EXPECT_EQ(InputFieldCount(5, 0), 0);

    std::set<QString> names;
    for (const InputFieldGroup& g : InputFieldGroups())
        for (const QString& box : g.Boxes)
            names.insert(box);
    EXPECT_EQ(names.size(), 34u) << "every box of the table, the switched-off group's four included";

    const auto abye0 = PlaceOfBox(QStringLiteral("TextABYe0"));
    ASSERT_TRUE(abye0);
    EXPECT_EQ(abye0->Page, 0);
    EXPECT_EQ(abye0->Field, 15);
    const auto apll = PlaceOfBox(QStringLiteral("TextAPLL"));
    ASSERT_TRUE(apll);
    EXPECT_EQ(apll->Page, 1);
    EXPECT_EQ(apll->Group, 2);
    EXPECT_EQ(apll->Field, 3);
    EXPECT_FALSE(PlaceOfBox(QStringLiteral("Textdcx")));
}

TEST(EnterRule, MovesToTheNextEnabledFieldAndWraps)
{
    // Fields 1..6; 3 and 4 disabled.
    auto enabled = [](int k) { return k != 3 && k != 4; };
    const struct {
        int from;
        bool back;
        int to;
    } cases[] = {
        {1, false, 2}, {2, false, 5}, {6, false, 1}, {1, true, 6}, {5, true, 2}, {9, false, 1}, {9, true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.back ? " back" : " forward"));
        EXPECT_EQ(EnterTarget(c.from, 6, c.back, enabled), c.to);
    }
}

TEST(EnterRule, OnlyEnabledFieldStaysAndNoneEnabledStops)
{
    EXPECT_EQ(EnterTarget(2, 4, false, [](int k) { return k == 2; }), 2);
    EXPECT_EQ(EnterTarget(2, 4, true, [](int k) { return k == 2; }), 2);
    int asked = 0;
    EXPECT_FALSE(EnterTarget(2, 4, false, [&asked](int) { return ++asked, false; }));
    EXPECT_EQ(asked, 4) << "one round, then it gives up";
    EXPECT_FALSE(EnterTarget(1, 0, false, [](int) { return true; }));
}

}  // namespace
}  // namespace quorvel
