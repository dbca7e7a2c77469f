// Base-plate panel coefficients: the tables, the ratio-to-row rule and the panel chosen by pattern.
#include <gtest/gtest.h>

#include "prg/calc/plate_coefficients.h"

namespace quorvel {
namespace {

TEST(PlateCoefficients, TablesHoldTheirRowsAsListed)
{
    const PlateCoefficientTables t = BuildPlateCoefficientTables();
    EXPECT_EQ(t.PlateCoef22[0].lambda, 1.0f);
    EXPECT_EQ(t.PlateCoef22[15].lambda, 2.5f);
    EXPECT_EQ(t.PlateCoef22[30].lambda, 4.0f);
    EXPECT_EQ(t.PlateCoef31S[10].lambda, 2.0f);
    // Edges and the irregular rows stand as given.
    EXPECT_EQ(t.PlateCoef22[0].beta, 0.290f);
    EXPECT_EQ(t.PlateCoef22[8].beta, 0.476f);
    EXPECT_EQ(t.PlateCoef22[30].beta, 0.490f);
    EXPECT_EQ(t.PlateCoef31S[0].beta, 0.340f);
    EXPECT_EQ(t.PlateCoef31S[10].beta, 0.330f);
    EXPECT_EQ(t.PlateCoef31L[0].beta, 0.085f);
    EXPECT_EQ(t.PlateCoef31L[21].beta, 0.411f);
    EXPECT_EQ(t.PlateCoef31L[22].beta, 0.419f);
    EXPECT_EQ(t.PlateCoef31L[23].beta, 0.415f);
    EXPECT_EQ(t.PlateCoef31L[30].beta, 0.443f);
}

TEST(PlateCoefficients, RatioRowIndexRoundsInSinglePrecision)
{
    const std::pair<float, std::int16_t> cases[] = {
        {1.0f, 0},  {1.04f, 0},  {1.05f, 0}, {1.15f, 1},  {1.25f, 3}, {1.35f, 4},  {1.5f, 5},
        {1.55f, 5}, {1.96f, 10}, {2.0f, 10}, {2.45f, 15}, {3.0f, 20}, {3.96f, 30}, {4.0f, 30},
    };
    for (const auto& [ratio, row] : cases) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(RatioRowIndex(ratio), row);
    }
}

TEST(PlateCoefficients, SelectsThePanelByPattern)
{
    struct Panel {
        std::int16_t ptn;
        float Dx, Dy, Bx, By;
        const char* code;
        float Lx, Ly;
        std::optional<float> lambda;
        float beta;
    };
    const Panel panels[] = {
        {1, 400, 200, 0, 0, "31L", 200, 100, 2.0f, 0.278f},
        {1, 200, 500, 0, 0, "31S", 100, 250, 2.0f, 0.330f},     // 2.5 capped at 2.0
        {4, 300, 200, 500, 0, "31L", 100, 100, 1.0f, 0.085f},   // equal sides count as Lx ≥ Ly
        {7, 300, 300, 1300, 400, "22", 500, 50, 4.0f, 0.490f},  // 10 capped at 4.0
        {2, 300, 150, 500, 0, "1", 150, 100, std::nullopt, 1.0f},
        {5, 300, 150, 500, 0, "1", 150, 100, std::nullopt, 1.0f},
        {6, 300, 300, 500, 0, "31L", 300, 100, 3.0f, 0.395f},
        {3, 300, 0, 500, 200, "22", 100, 100, 1.0f, 0.290f},
        {8, 300, 300, 600, 900, "22", 150, 300, 2.0f, 0.440f},
        // Pattern 9 keeps the reading with the larger β; the second wins a tie.
        {9, 300, 300, 600, 600, "22", 150, 150, 1.0f, 0.290f},
        {9, 300, 300, 500, 500, "31L", 300, 100, 3.0f, 0.395f},
        // Both readings give 0.434 (100 × 190: λ 1.9; 370 × 100: λ 3.7): the second is kept.
        {9, 300, 370, 500, 750, "31L", 370, 100, 3.7f, 0.434f},
    };
    const PlateCoefficientTables t = BuildPlateCoefficientTables();
    for (const Panel& p : panels) {
        SCOPED_TRACE(testing::Message() << p.ptn << " " << p.Dx << "x" << p.Dy << " " << p.Bx << "x" << p.By);
        const PlatePanelCoefficient got = SelectPlatePanelCoefficient(t, p.ptn, p.Dx, p.Dy, p.Bx, p.By, 0);
        EXPECT_TRUE(got.Set);
        EXPECT_TRUE(got.Defined);
        EXPECT_EQ(got.code, p.code);
        EXPECT_EQ(got.Lx, p.Lx);
        EXPECT_EQ(got.Ly, p.Ly);
        EXPECT_EQ(got.lambda, p.lambda);
        EXPECT_EQ(got.beta, p.beta);
    }
}

TEST(PlateCoefficients, PatternElevenIsACantileverAlongTheCorner)
{
    const PlatePanelCoefficient got =
        SelectPlatePanelCoefficient(BuildPlateCoefficientTables(), 11, 400, 350, 0, 0, 265.8f);
    EXPECT_EQ(got.code, "1");
    EXPECT_EQ(got.Lx, 350);
    EXPECT_EQ(got.Ly, 265.8f);
    EXPECT_EQ(got.beta, 1.0f);
}

TEST(PlateCoefficients, PlateNotLargerThanTheColumnHasNoCoefficient)
{
    const PlateCoefficientTables t = BuildPlateCoefficientTables();
    // Pattern 7 with By = Dy: a panel side of 0 would divide by zero.
    const PlatePanelCoefficient flat = SelectPlatePanelCoefficient(t, 7, 300, 300, 500, 300, 0);
    EXPECT_TRUE(flat.Set);
    EXPECT_FALSE(flat.Defined);
    EXPECT_EQ(flat.beta, 0);
    // Pattern 1 with no column depth; pattern 9 whose first reading is empty.
    EXPECT_FALSE(SelectPlatePanelCoefficient(t, 1, 0, 200, 0, 0, 0).Defined);
    EXPECT_FALSE(SelectPlatePanelCoefficient(t, 9, 300, 300, 600, 300, 0).Defined);
    // The cantilever has no ratio, but a negative length is still no panel.
    EXPECT_FALSE(SelectPlatePanelCoefficient(t, 2, 300, 150, 200, 0, 0).Defined);
}

TEST(PlateCoefficients, RoundColumnAndUnknownPatternsSetNothing)
{
    const PlateCoefficientTables t = BuildPlateCoefficientTables();
    const std::int16_t patterns[] = {0, 10, 12};
    for (std::int16_t ptn : patterns) {
        SCOPED_TRACE(ptn);
        const PlatePanelCoefficient got = SelectPlatePanelCoefficient(t, ptn, 300, 300, 600, 600, 0);
        EXPECT_FALSE(got.Set);
        EXPECT_TRUE(got.code.isEmpty());
    }
}

}  // namespace
}  // namespace quorvel
