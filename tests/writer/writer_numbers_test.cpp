// The small numeric routines the checks share, and the report font sizes.
#include "prg/calc/numeric_rules.h"
#include "prg/calc/report_writer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(WriterNumbers, RoundToGoesHalfUp)
{
    struct Case {
        float x;
        std::int16_t digits;
        float expected;
    };
    const Case cases[] = {
        {0.05f, 1, 0.1f},
        {2.5f, 0, 3.0f},
        {-2.5f, 0, -2.0f},
        {2.25f, 1, 2.3f},
        {-2.25f, 1, -2.2f},
        {14483.25f, 0, 14483.0f},
        {1.005f, 2, 1.01f},  // 1.00499999 × 100 is 100.5 once the
                             // product is held as a Single
        {3.14159f, 4, 3.1416f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RoundTo(c.x, c.digits), c.expected) << c.x << " at " << c.digits;
    EXPECT_THROW(RoundTo(1.0f, 5), std::out_of_range);
}

TEST(WriterNumbers, MinSingleReturnsTheSecondWhenEqual)
{
    EXPECT_EQ(MinSingle(2.0f, 3.0f), 2.0f);
    EXPECT_EQ(MinSingle(3.0f, 2.0f), 2.0f);
    EXPECT_EQ(MinSingle(3.0f, 3.0f), 3.0f);
    // +0 and -0 compare equal: the sign shows which argument came back.
    EXPECT_TRUE(std::signbit(MinSingle(0.0f, -0.0f)));
    EXPECT_FALSE(std::signbit(MinSingle(-0.0f, 0.0f)));
}

TEST(WriterNumbers, IsEvenFollowsParityForNegativesToo)
{
    const std::pair<std::int16_t, bool> cases[] = {{0, true},  {1, false},     {2, true},     {-1, false},
                                                   {-2, true}, {32767, false}, {-32768, true}};
    for (auto [n, even] : cases)
        EXPECT_EQ(IsEven(n), even) << n;
}

TEST(WriterNumbers, FontSizesRoundHalvesToEven)
{
    struct Case {
        float zoom, previewScale;
        std::int16_t large, body, small;
    };
    const float preview = 251.0f / 281.0f;
    const Case cases[] = {
        {1.0f, preview, 11, 9, 7},                               // 100 % preview
        {1.0f, 1.0f, 12, 10, 8},                                 // printing
        {1.01f, 1.0f, 12, 10, 8},                                // printing tolerates a zoom within 0.99 .. 1.01
        {0.99f, 1.0f, 12, 10, 8},    {1.25f, 1.0f, 15, 12, 10},  // 12.5 -> 12
        {1.125f, 1.0f, 14, 11, 9},                               // 13.5 -> 14
        {2.0f, preview, 21, 18, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportFontSizeFor(12, c.zoom, c.previewScale), c.large) << c.zoom;
        EXPECT_EQ(ReportFontSizeFor(10, c.zoom, c.previewScale), c.body) << c.zoom;
        EXPECT_EQ(ReportFontSizeFor(8, c.zoom, c.previewScale), c.small) << c.zoom;
    }
}

}  // namespace
}  // namespace quorvel
