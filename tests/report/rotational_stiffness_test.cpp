// Rotational stiffness: the full report's value from the case working set, and the list's from grid numbers.
#include <gtest/gtest.h>

#include <QMap>
#include <cmath>
#include <utility>

#include "prg/calc/rotational_stiffness.h"
#include "report/case_record_fixture.h"

namespace quorvel {
namespace {

using test::MapCaseRecord;

RotationalStiffnessResult ReportStiffness(const MapCaseRecord& record)
{
    ProgramState state = test::StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, record, state);
    DirectionStep(ws, 0);
    return ComputeRotationalStiffness(ws);
}

TEST(RotationalStiffness, WorkedExampleOfTheFullReport)
{
    // E = 205, two tension bolts, φ 20 → Ab = 314, dt = dc = 150, lb = 400. The worked example's bolts
    // stand at the column's half depth (no stand-off), which only the formula here cares about.
    const RotationalStiffnessResult k = ReportStiffness(MapCaseRecord());
    EXPECT_FALSE(k.Diagonal);
    EXPECT_EQ(k.E, 205);
    EXPECT_EQ(k.n, 2);
    EXPECT_EQ(k.Ab, 314);
    EXPECT_EQ(k.l1, 150);
    EXPECT_EQ(k.dc, 150);
    EXPECT_EQ(k.lb, 400);
    EXPECT_EQ(k.P, 128740);
    EXPECT_DOUBLE_EQ(k.Unrounded, 14483.25);  // 128,740 × 300² / 800 / 1000
    EXPECT_EQ(k.Kbs, 14483);
    EXPECT_FALSE(k.LengthNotPositive);
}

TEST(RotationalStiffness, ReportRoundsHalfUpWhereTheListRoundsDown)
{
    // lb = 399.99 makes 14,483.6.
    const RotationalStiffnessResult report = ReportStiffness(MapCaseRecord().Set("lb", 399.99));
    EXPECT_NEAR(report.Unrounded, 14483.6, 0.05);
    EXPECT_EQ(report.Kbs, 14484);

    const StiffnessListEntry list = ComputeStiffnessListEntry({1, 400, 150, 0, 150, 0, 2, 20, 399.99f, 205});
    EXPECT_EQ(list.Ab, 314);
    EXPECT_EQ(list.Kbs, 14483);
}

TEST(RotationalStiffness, PatternElevenUsesOneBoltTheDiagonalArmAndRootTwo)
{
    // dt' = 127.3 from dtx 100 and dty 80; dc = 150: √2 × 205 × 1 × 314 × 277.3² / 800 / 1000 = 8750.004.
    const RotationalStiffnessResult report =
        ReportStiffness(MapCaseRecord().Set("ptn", 11).Set("dtx", 100).Set("dty", 80));
    EXPECT_TRUE(report.Diagonal);
    EXPECT_EQ(report.n, 1);
    EXPECT_EQ(report.l1, 127.3f);
    EXPECT_EQ(report.dc, 150);
    EXPECT_EQ(report.P, 64370);
    EXPECT_NEAR(report.Unrounded, 8750.004, 0.001);
    EXPECT_EQ(report.Kbs, 8750);

    // The list takes both grid directions with nX and no √2: 128,740 × 250² / 800,000 = 10,057.8 and
    // 128,740 × 200² / 800,000 = 6,437.
    const StiffnessListEntry list = ComputeStiffnessListEntry({11, 400, 150, 120, 100, 80, 2, 20, 400, 205});
    EXPECT_TRUE(list.Diagonal);
    EXPECT_EQ(list.DxPrime, 566);
    EXPECT_EQ(list.Kbsx, 10057);
    EXPECT_EQ(list.Kbsy, 6437);
}

TEST(RotationalStiffness, PatternTenTakesTheBoltCircleInTheReportAndInTheList)
{
    // 8 bolts on Rb = 200 give m = 5 tension bolts whose centroid stands dt = 97 from the centre; the row's
    // dtx (the panel writes 0) and its total of 8 bolts are not the lever arm and the count:
    // 205 × 5 × 314 × 247² / 800,000 = 24,544.7.
    const RotationalStiffnessResult report =
        ReportStiffness(MapCaseRecord().Set("ptn", 10).Set("Dx", 300).Set("By", 50).Set("ntx", 8).Set("dtx", 0));
    EXPECT_EQ(report.n, 5);
    EXPECT_EQ(report.l1, 97);
    EXPECT_EQ(report.Kbs, 24545);

    // The list, from the same row, computes the same stiffness and rounds it down.
    StiffnessListInput row{10, 300, 150, 0, 0, 0, 8, 20, 400, 205};
    row.By = 50;
    const StiffnessListEntry list = ComputeStiffnessListEntry(row);
    EXPECT_FALSE(list.Diagonal);
    EXPECT_TRUE(list.Round);
    EXPECT_EQ(list.RoundDt, 97);
    EXPECT_EQ(list.RoundTensionBolts, 5);
    EXPECT_EQ(list.Kbs, std::floor(report.Unrounded));
    EXPECT_EQ(list.Kbs, 24544);
}

TEST(RotationalStiffness, BoltWithoutLengthHasNoStiffness)
{
    for (float lb : {0.0f, -10.0f}) {
        SCOPED_TRACE(lb);
        const RotationalStiffnessResult report = ReportStiffness(MapCaseRecord().Set("lb", lb));
        EXPECT_TRUE(report.LengthNotPositive);
        EXPECT_EQ(report.Kbs, 0);
        EXPECT_EQ(report.P, 128740);  // the printed inputs stay

        const StiffnessListEntry plain = ComputeStiffnessListEntry({1, 400, 150, 0, 150, 0, 2, 20, lb, 205});
        EXPECT_TRUE(plain.LengthNotPositive);
        EXPECT_EQ(plain.Kbs, 0);
        const StiffnessListEntry diagonal = ComputeStiffnessListEntry({11, 400, 150, 120, 100, 80, 2, 20, lb, 205});
        EXPECT_EQ(diagonal.Kbsx, 0);
        EXPECT_EQ(diagonal.Kbsy, 0);
    }
}

// A case grid row given as its cell texts by column.
class OneRowGrid : public CaseGridView {
public:
    explicit OneRowGrid(QMap<int, QString> cells) : cells_(std::move(cells)) {}
    QString TextMatrix(int row, int column) const override { return row == 1 ? cells_.value(column) : QString(); }

private:
    QMap<int, QString> cells_;
};

TEST(RotationalStiffness, ListReadsTheGridRowByTheLeadingNumberRule)
{
    const OneRowGrid grid({{1, " C1 "},
                           {2, " 11"},
                           {3, "400 "},
                           {4, "999"},
                           {13, "150mm"},
                           {14, "1 20"},
                           {15, "100"},
                           {16, "80"},
                           {17, "20"},
                           {18, "2"},
                           {19, "9"},
                           {20, "400"},
                           {21, "205"}});
    const StiffnessListInput in = StiffnessListInputFromRow(grid, 1);
    EXPECT_EQ(in.Pattern, 11);
    EXPECT_EQ(in.Dx, 400);
    EXPECT_EQ(in.dcx, 150);
    EXPECT_EQ(in.dcy, 120);  // blanks inside a number are skipped
    EXPECT_EQ(in.dtx, 100);
    EXPECT_EQ(in.dty, 80);
    EXPECT_EQ(in.φ, 20);
    EXPECT_EQ(in.nX, 2);
    EXPECT_EQ(in.lb, 400);
    EXPECT_EQ(in.E, 205);

    // Empty and non-numeric cells read as 0; so does a pattern beyond 16 bits.
    const StiffnessListInput blank = StiffnessListInputFromRow(OneRowGrid({{2, "99999"}, {20, "abc"}}), 1);
    EXPECT_EQ(blank.Pattern, 0);
    EXPECT_EQ(blank.lb, 0);
    EXPECT_EQ(blank.E, 0);
    EXPECT_TRUE(ComputeStiffnessListEntry(blank).LengthNotPositive);
}

}  // namespace
}  // namespace quorvel
