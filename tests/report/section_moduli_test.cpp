// Plastic section moduli against published section tables, and the significant-digit rounding.
#include <gtest/gtest.h>

#include "prg/calc/section_moduli.h"

namespace quorvel {
namespace {

TEST(SectionModuli, MatchPublishedSectionTables)
{
    struct Section {
        const char* name;
        std::int16_t ptn;
        float D, B, t1, t2, r;
        float Zpx, Zpy;  // cm³ as the tables print them (three significant digits)
    };
    const Section sections[] = {
        // Rolled H, root fillet 16: tables give Zpx 1,330 and Zpy 268.
        {"H-400x200x8x13", 1, 400, 200, 8, 13, 16, 1330, 268},
        // The same section without fillets keeps only the flange and web terms (1,285.95 and 265.98).
        {"H-400x200x8x13 r=0", 3, 400, 200, 8, 13, 0, 1290, 266},
        // Press-formed square tube, corner radius 3.5t: tables give Zp 3,290.
        {"BOX-450x12 R=42", 7, 450, 450, 12, 12, 42, 3290, 3290},
        // Roll-formed square tube, corner radius 2.5t: tables give Zp 1,420.
        {"BOX-300x12 R=30", 5, 300, 300, 12, 12, 30, 1420, 1420},
    };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.name);
        const PlasticModuli z = CalcColumnPlasticModuli(s.ptn, s.D, s.B, s.t1, s.t2, s.r);
        EXPECT_TRUE(z.Defined);
        EXPECT_EQ(z.Zpx, s.Zpx);
        EXPECT_EQ(z.Zpy, s.Zpy);
    }
}

TEST(SectionModuli, RectangularBoxSwapsItsFlatsBetweenAxes)
{
    // 500 × 300 × 16, R = 40: ri = 24, hD = 420, hB = 220, c = 20.796, Ac = 3216.99.
    // Zpx = 3216.99·230.796 + 16·420²/2 + 484·16·220 = 3,857,346 → 3,860 cm³;
    // Zpy = 3216.99·130.796 + 16·220²/2 + 284·16·420 = 2,716,450 → 2,720 cm³.
    const PlasticModuli z = CalcColumnPlasticModuli(8, 500, 300, 16, 0, 40);
    EXPECT_EQ(z.Zpx, 3860);
    EXPECT_EQ(z.Zpy, 2720);
}

TEST(SectionModuli, BoxCornerRadiusAgainstTheWall)
{
    // □-300×300×12. Below r = t the inner corner is sharp: 300³/4 − 276³/4 = 1,493,856 mm³ less a
    // spandrel of (1 − π/4)·r² at each outer corner, its centroid (10 − 3π)/(12 − 3π)·r in from the faces.
    // From r = t on, a quarter ring of radii r and r − t; both ways give the same at r = t.
    struct Row {
        const char* what;
        float r;
        double Zp;   // mm³ before the rounding
        float Zpcm;  // cm³ as printed
    };
    const Row rows[] = {
        {"sharp corners", 0, 1493856, 1490},
        {"radius half the wall", 6, 1489262, 1490},
        {"radius equal to the wall", 12, 1475646, 1480},
        {"radius 2.5 times the wall", 30, 1420411, 1420},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const PlasticModuli exact = ColumnPlasticModuliMm3(5, 300, 300, 12, 12, row.r);
        EXPECT_TRUE(exact.Defined);
        EXPECT_NEAR(exact.Zpx, row.Zp, 1);
        EXPECT_NEAR(exact.Zpy, row.Zp, 1);
        const PlasticModuli printed = CalcColumnPlasticModuli(5, 300, 300, 12, 12, row.r);
        EXPECT_EQ(printed.Zpx, row.Zpcm);
        EXPECT_EQ(printed.Zpy, row.Zpcm);
    }
    // A rectangular box with sharp inner corners exchanges its sides between the axes (500 × 300 × 16,
    // r = 8): Zpx = 300·500²/4 − 54.94·(250 − 1.787) − 268·468²/4, Zpy with 500 and 300 exchanged.
    const PlasticModuli rect = ColumnPlasticModuliMm3(8, 500, 300, 16, 16, 8);
    EXPECT_NEAR(rect.Zpx, 4061756, 1);
    EXPECT_NEAR(rect.Zpy, 2838449, 1);
}

TEST(SectionModuli, PipeGivesItsSectionModulusForBothAxes)
{
    // 318.5 × 10.3: π (318.5⁴ − 297.9⁴) / 32 / 318.5 = 744,390 mm³ → 744 cm³.
    const PlasticModuli z = CalcColumnPlasticModuli(10, 318.5f, 10.3f, 0, 0, 0);
    EXPECT_EQ(z.Zpx, 744);
    EXPECT_EQ(z.Zpy, 744);
}

TEST(SectionModuli, DimensionsWithoutAValueAreFlagged)
{
    // A box wall of 0 leaves the corner ring without area.
    EXPECT_FALSE(CalcColumnPlasticModuli(7, 450, 450, 0, 0, 42).Defined);
    EXPECT_FALSE(CalcColumnPlasticModuli(10, 0, 10, 0, 0, 0).Defined);
    const PlasticModuli diagonal = CalcColumnPlasticModuli(11, 400, 400, 0, 0, 0);
    EXPECT_EQ(diagonal.Zpx, 0);
    EXPECT_EQ(diagonal.Zpy, 0);
}

TEST(SectionModuli, RoundSignificantRoundsTheMantissaTwice)
{
    const std::pair<float, float> cases[] = {
        {123.44f, 123}, {123.456f, 124},  // the format makes 1.235 first
        {999.6f, 1000}, {0.01234f, 0.0123f}, {0, 0}, {-123.44f, -123}, {1326.26f, 1330},
    };
    for (const auto& [x, rounded] : cases) {
        SCOPED_TRACE(x);
        EXPECT_FLOAT_EQ(RoundSignificant(x, 3), rounded);
    }
}

}  // namespace
}  // namespace quorvel
