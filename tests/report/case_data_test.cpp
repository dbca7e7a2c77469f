// The case working set: one record per pattern, values carried from case to case, the direction step.
#include <gtest/gtest.h>

#include <cmath>

#include "prg/calc/case_data.h"
#include "report/case_record_fixture.h"

namespace quorvel {
namespace {

using test::MapCaseRecord;
using test::StateWithBoltTable;

struct PatternCase {
    std::int16_t ptn;
    const char* grade;
    float F;
    float ntx;
    float t2;  // H sections keep the record's 13; box sections take t1 = 8
    DirectionPair nt;
    std::int16_t boltCount;
    bool ribsRead;
    DirectionPair dcY_dtY;  // y members of dc and dt: read for pattern 11 only
};

// Record: Dx 400, Dy 200, t1 8, t2 13, r 16, Bx 600, By 400, nty 3, ribs 2 × 9 × 100 × 200 / 6,
// dcx = dtx = 150, dcy 120, dty 100, φ 20. Pattern 10 reads Dx as the pipe and ntx as its bolt count.
const PatternCase kPatterns[] = {
    {1, "SN400", 235, 2, 13, {2, 3}, 4, true, {0, 0}},       {2, "SN490", 325, 2, 13, {2, 3}, 4, false, {0, 0}},
    {3, "BCR295", 295, 2, 13, {2, 3}, 4, true, {0, 0}},      {4, "STKR400", 235, 2, 13, {2, 3}, 4, true, {0, 0}},
    {5, "STKR490", 325, 2, 8, {1, 1}, 4, false, {0, 0}},     {6, "BCP235", 235, 2, 8, {1, 1}, 4, true, {0, 0}},
    {7, "BCP325", 325, 2, 8, {2, 3}, 4, true, {0, 0}},       {8, "SN400", 235, 2, 8, {2, 3}, 4, true, {0, 0}},
    {9, "SN490", 325, 2, 8, {2, 3}, 8, true, {0, 0}},        {10, "STKR400", 235, 8, 0, {0, 0}, 8, false, {0, 0}},
    {11, "BCR295", 295, 2, 8, {2, 3}, 4, false, {120, 100}},
};

TEST(CaseStep, ReadsEveryPatternByItsRules)
{
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.ptn);
        ProgramState state = StateWithBoltTable();
        CaseWorkingSet ws;
        CaseStep(ws, MapCaseRecord().Set("ptn", c.ptn).Set("材種名", c.grade).Set("ntx", c.ntx), state);

        EXPECT_EQ(state.ColumnType, c.ptn);
        EXPECT_EQ(state.AcceptedColumnType, c.ptn);
        EXPECT_EQ(ws.ColumnType, c.ptn);
        EXPECT_EQ(ws.適用, "C1");
        if (c.ptn == 10) {
            // 8 bolts on Rb = 400 / 2 + 400: m = 5, dt = 600·(2 sin 45° + sin 90°) / 5 = 289.7.
            EXPECT_EQ(ws.PipeD, 400);
            EXPECT_EQ(ws.tc, 200);
            EXPECT_EQ(ws.TwoR, 600);
            EXPECT_EQ(ws.a, 400);
            EXPECT_EQ(ws.TensionBoltCount, 5);
            EXPECT_EQ(ws.dt[0], 290);
            EXPECT_EQ(ws.D, (DirectionPair{0, 0}));
            EXPECT_EQ(ws.B, (DirectionPair{0, 0}));
        } else {
            EXPECT_EQ(ws.D, (DirectionPair{400, 200}));
            EXPECT_EQ(ws.B, (DirectionPair{600, 400}));
            EXPECT_EQ(ws.dt, (DirectionPair{150, c.dcY_dtY[1]}));
        }
        EXPECT_EQ(ws.t1, c.ptn == 10 ? 0 : 8);
        EXPECT_EQ(ws.t2, c.t2);
        EXPECT_EQ(ws.r, c.ptn == 10 ? 0 : 16);
        EXPECT_EQ(ws.t, 36);
        EXPECT_EQ(ws.nt, c.nt);
        EXPECT_EQ(ws.BoltCount, c.boltCount);
        EXPECT_EQ(ws.dc, (DirectionPair{150, c.dcY_dtY[0]}));
        EXPECT_EQ(ws.Rib, c.ribsRead ? 2 : 0);
        EXPECT_EQ(ws.Ribt, c.ribsRead ? 9 : 0);
        EXPECT_EQ(ws.Ribb, c.ribsRead ? 100 : 0);
        EXPECT_EQ(ws.Ribh, c.ribsRead ? 200 : 0);
        EXPECT_EQ(ws.RibS, c.ribsRead ? 6 : 0);
        EXPECT_EQ(ws.材種名, c.grade);
        EXPECT_EQ(ws.F, c.F);
        EXPECT_EQ(ws.BoltDia, 20);
        EXPECT_EQ(ws.BoltIndex, 3);  // "M20"
        EXPECT_EQ(ws.Ab, 314);
        EXPECT_EQ(ws.lb, 400);
        EXPECT_EQ(ws.E, 205);
        EXPECT_EQ(ws.LastDirIndex, 0);
        if (c.ptn == 11) {
            EXPECT_EQ(ws.DPrime, (DirectionPair{566, 283}));         // 565.7, 282.8
            EXPECT_EQ(ws.dcPrime, (DirectionPair{212.1f, 169.7f}));  // 212.13, 169.71
        }
    }
}

TEST(CaseStep, TakesLoadsAllowablesAndPolicyAsStored)
{
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, MapCaseRecord().Set("方針", 2.5), state);  // halves go to the even neighbour
    EXPECT_EQ(ws.NL, 100);
    EXPECT_EQ(ws.NE, (DirectionPair{50, 40}));
    EXPECT_EQ(ws.Mp, (DirectionPair{30, 20}));
    EXPECT_EQ(ws.Qd, (DirectionPair{10, 5}));
    EXPECT_EQ(ws.ABFt, 235);
    EXPECT_EQ(ws.ABLFt, 157);
    EXPECT_EQ(ws.ABSFt, 235);
    EXPECT_EQ(ws.BPFt, 235);
    EXPECT_EQ(ws.BPLFt, 156);
    EXPECT_EQ(ws.BPSFt, 235);
    EXPECT_EQ(ws.BPSFs, 135);
    EXPECT_EQ(ws.cFc, 21);
    EXPECT_EQ(ws.LcFc, 7);
    EXPECT_EQ(ws.ScFc, 14);
    EXPECT_EQ(ws.方針, 2);
}

TEST(CaseStep, ResolvesTheRoundColumnsBoltCircle)
{
    struct Circle {
        float pipeD, a;
        int bolts;
        std::int16_t m;
        float dt;
    };
    // dt is the centroid of the m bolts the checks count. An even count takes the n/2 + 1 bolts from the
    // neutral line round to the opposite bolt on it, each once: 8 bolts on Rb = 200 stand 0, 141.4, 200,
    // 141.4 and 0 from that line, dt = 482.8 / 5 = 96.6 → 97. An odd count the (n − 1) / 2 bolts of the
    // tension half: 9 bolts on Rb = 150, θ = 40°, φ0 = 10°, S = 300·(sin 30° + sin 70°) = 431.9, dt = 108.
    const Circle circles[] = {
        {300, 50, 4, 3, 67},   // 200 / 3 = 66.7
        {300, 50, 5, 2, 162},  // 2 bolts at 200·sin 54° = 161.8
        {300, 50, 6, 4, 87},   // 2 × 173.2 / 4 = 86.6
        {300, 50, 8, 5, 97},   {200, 50, 9, 4, 108},
        {300, 50, 12, 7, 107},  // 200 × (2 sin 30° + 2 sin 60° + 1) / 7 = 106.6
    };
    for (const Circle& c : circles) {
        SCOPED_TRACE(c.bolts);
        ProgramState state = StateWithBoltTable();
        CaseWorkingSet ws;
        CaseStep(ws,
                 MapCaseRecord()
                     .Set("ptn", 10)
                     .Set("Dx", c.pipeD)
                     .Set("Dy", 12)
                     .Set("Bx", 700)
                     .Set("By", c.a)
                     .Set("ntx", c.bolts),
                 state);
        EXPECT_EQ(ws.PipeD, c.pipeD);
        EXPECT_EQ(ws.tc, 12);
        EXPECT_EQ(ws.TwoR, 700);
        EXPECT_EQ(ws.a, c.a);
        EXPECT_EQ(ws.t1 + ws.t2 + ws.r, 0);
        EXPECT_EQ(ws.Rib + ws.Ribt + ws.Ribb + ws.Ribh + ws.RibS, 0);
        EXPECT_EQ(ws.BoltCount, c.bolts);
        EXPECT_FLOAT_EQ(ws.BoltPitchAngle, static_cast<float>(2 * 3.1415926535 / c.bolts));
        EXPECT_EQ(ws.BoltCircleRadius, c.pipeD / 2 + c.a);
        EXPECT_EQ(ws.TensionBoltCount, c.m);
        EXPECT_EQ(ws.dt[0], c.dt);
        EXPECT_EQ(ws.dc[0], 150);                // the record's dcx
        EXPECT_EQ(ws.D, (DirectionPair{0, 0}));  // the pipe does not touch the rectangular sizes

        DirectionStep(ws, 0);
        EXPECT_EQ(ws.CurrentDt, c.dt);
        EXPECT_EQ(ws.dtl, (700 - c.pipeD) / 2 - c.a);
        EXPECT_EQ(ws.TensionBoltCount, c.m);
    }
}

TEST(CaseStep, RoundColumnWithoutBoltsLeavesNoInfiniteValues)
{
    for (int bolts : {0, 1}) {
        SCOPED_TRACE(bolts);
        ProgramState state = StateWithBoltTable();
        CaseWorkingSet ws;
        CaseStep(ws, MapCaseRecord().Set("ptn", 10).Set("ntx", bolts), state);
        EXPECT_TRUE(std::isfinite(ws.BoltPitchAngle));
        EXPECT_TRUE(std::isfinite(ws.dt[0]));
    }
}

TEST(CaseStep, KeepsWhatACaseDoesNotAssign)
{
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    // A grade outside the table has no strength, before any known one and after one: never 0, never
    // the previous case's.
    CaseStep(ws, MapCaseRecord().Set("材種名", "SS400"), state);
    EXPECT_FALSE(ws.F.has_value());

    CaseStep(ws, MapCaseRecord().Set("材種名", "SN490").Set("ntx", 3), state);
    EXPECT_EQ(ws.F, 325.0f);
    // Grade names compare exactly; the round column leaves nt x and the rectangular sizes alone.
    CaseStep(ws, MapCaseRecord().Set("ptn", 10).Set("材種名", "sn490 ").Set("ntx", 8).Set("Dx", 300), state);
    EXPECT_FALSE(ws.F.has_value());
    EXPECT_EQ(ws.nt, (DirectionPair{3, 0}));
    EXPECT_EQ(ws.D, (DirectionPair{400, 200}));
    EXPECT_EQ(ws.BoltCount, 8);

    // A pattern outside 1..11 reads no geometry at all.
    CaseStep(ws, MapCaseRecord().Set("ptn", 12).Set("Dx", 999).Set("t1", 99), state);
    EXPECT_EQ(ws.D, (DirectionPair{400, 200}));
    EXPECT_EQ(ws.t1, 0);  // left by the round column
    EXPECT_EQ(state.ColumnType, 12);
}

TEST(CaseStep, LooksTheBoltDiameterUpByTheNamesLastTwoCharacters)
{
    struct Lookup {
        float diameter;
        std::int16_t row;  // 0: no row matches and the previous one stays selected
    };
    // Row 5 is "M24" and row 12 "X24": the first match wins. One digit or a fraction matches nothing.
    const Lookup lookups[] = {{24, 5}, {12, 1}, {42, 11}, {9, 0}, {20.5f, 0}, {48, 0}};
    const ProgramState state = StateWithBoltTable();
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(l.diameter);
        EXPECT_EQ(AnchorBoltRowFor(state.AnchorBoltTable, l.diameter), l.row);
    }

    ProgramState run = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, MapCaseRecord().Set("φ", 22), run);
    EXPECT_EQ(ws.BoltIndex, 4);
    EXPECT_EQ(ws.Ab, 380);  // 22² × π / 4 = 380.13
    CaseStep(ws, MapCaseRecord().Set("φ", 9), run);
    EXPECT_EQ(ws.BoltIndex, 4);
    EXPECT_FALSE(ws.BoltRowMatched);
    EXPECT_EQ(ws.Ab, 64);  // 63.6
}

TEST(CaseStep, NextRunKeepsOnlyTheModuleLevelValues)
{
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, MapCaseRecord().Set("ptn", 11), state);
    DirectionStep(ws, 0);
    ws.StartRun();
    EXPECT_EQ(ws.D, (DirectionPair{400, 200}));
    EXPECT_EQ(ws.DPrime, (DirectionPair{566, 283}));
    EXPECT_EQ(ws.B, (DirectionPair{600, 400}));
    EXPECT_EQ(ws.dc, (DirectionPair{150, 120}));
    EXPECT_EQ(ws.dt, (DirectionPair{150, 100}));
    EXPECT_EQ(ws.BoltDia, 20);
    EXPECT_EQ(ws.BoltIndex, 3);
    EXPECT_EQ(ws.BoltCount, 4);
    EXPECT_EQ(ws.ColumnType, 11);
    EXPECT_FALSE(ws.F.has_value());
    EXPECT_EQ(ws.nt, (DirectionPair{0, 0}));
    EXPECT_EQ(ws.Ab, 0);
    EXPECT_EQ(ws.dcPrime, (DirectionPair{0, 0}));
    EXPECT_EQ(ws.dtPrime, 0);
    EXPECT_TRUE(ws.適用.isEmpty());
}

TEST(CaseStep, RefusesAnIntegerFieldBeyondSixteenBits)
{
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    EXPECT_THROW(CaseStep(ws, MapCaseRecord().Set("ptn", 40000), state), std::out_of_range);
}

// The error names the field in the words the database's own overflow uses (the report itself names such a
// case as one it cannot check before it reads it).
TEST(CaseStep, AWholeNumberBeyondItsFieldGivesTheOverflowMessage)
{
    const struct {
        const char* field;
        int ptn;
        double stored;
        bool inPass;  // read by the direction step, not the case step
    } cases[] = {
        {"ptn", 1, 40000, false},
        {"Rib", 1, 1e6, false},
        {"方針", 1, -40000, false},
        {"ntx", 10, 1e9, false},  // the round column's bolt count
        {"ntx", 7, 40000, true},  // a box column's tension-side bolts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ProgramState state = StateWithBoltTable();
        CaseWorkingSet ws;
        auto record = MapCaseRecord().Set("ptn", c.ptn);
        record.Set(c.field, c.stored);
        try {
            CaseStep(ws, record, state);
            if (c.inPass)
                DirectionStep(ws, 0);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      QStringLiteral("3349 フィールド '%1' の数値がオーバーフローしました。")
                          .arg(QString::fromUtf8(c.field))
                          .toStdString());
        }
    }
}

TEST(DirectionStep, ResolvesTheRectangularPlateForThePass)
{
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, MapCaseRecord().Set("ptn", 7).Set("ntx", 2.5).Set("nty", 3.5), state);
    DirectionStep(ws, 0);
    EXPECT_EQ(ws.PlateLength, 600);
    EXPECT_EQ(ws.PlateWidth, 400);
    EXPECT_EQ(ws.CurrentDt, 150);
    EXPECT_EQ(ws.CurrentDc, 150);
    EXPECT_EQ(ws.dtl, 150);             // 600 / 2 − 150
    EXPECT_EQ(ws.TensionBoltCount, 2);  // 2.5 to the even neighbour
    EXPECT_EQ(ws.EffectiveTensionBolts, 2);

    DirectionStep(ws, 1);
    EXPECT_EQ(ws.PlateLength, 400);
    EXPECT_EQ(ws.PlateWidth, 600);
    EXPECT_EQ(ws.CurrentDt, 0);
    EXPECT_EQ(ws.TensionBoltCount, 4);  // 3.5 to the even neighbour
}

TEST(DirectionStep, ResolvesTheDiagonalLayoutOfPatternEleven)
{
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws,
             MapCaseRecord()
                 .Set("ptn", 11)
                 .Set("Dx", 400)
                 .Set("Dy", 400)
                 .Set("Bx", 800)
                 .Set("By", 800)
                 .Set("dtx", 100)
                 .Set("dty", 80),
             state);
    ws.dtl = -1;  // pattern 11 derives no dtl
    DirectionStep(ws, 0);
    // D' = 566, a1 = a2 = 117, A = (640000 − 4·117² − 160000) / 4 = 106311.
    EXPECT_EQ(ws.CornerLength, 265.8f);      // 106311 / 400 = 265.78
    EXPECT_EQ(ws.dtPrime, 127.3f);           // 141.42 − 14.14
    EXPECT_EQ(ws.CornerArm, 338.5f);         // 265.8 − (127.3 − 200)
    EXPECT_EQ(ws.DiagonalPlateLength, 932);  // 2 × 265.8 + 400
    EXPECT_EQ(ws.DiagonalPlateWidth, 400);
    EXPECT_EQ(ws.CurrentDcPrime, 212.1f);
    EXPECT_EQ(ws.CurrentDc, 150);
    EXPECT_EQ(ws.TensionBoltCount, 2);
    EXPECT_EQ(ws.EffectiveTensionBolts, 1);
    EXPECT_EQ(ws.dtl, -1);
}

}  // namespace
}  // namespace quorvel
