// Values derived from other boxes: half sizes and the allowable stresses, worked out by hand.
#include "prg/main/derived_values.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(DerivedValues, HalfDimensionIsPlainSinglePrecisionText)
{
    EXPECT_EQ(HalfDimensionText(QStringLiteral("301")), QStringLiteral("150.5"));
    EXPECT_EQ(HalfDimensionText(QStringLiteral("200")), QStringLiteral("100"));
    EXPECT_EQ(HalfDimensionText(QStringLiteral(" 325")), QStringLiteral("162.5"));
    EXPECT_EQ(HalfDimensionText(QStringLiteral("abc")), QStringLiteral("0"));
    EXPECT_EQ(HalfDimensionText(QString()), QStringLiteral("0"));
    // A size is its whole text or none, as the commit reads it.
    EXPECT_EQ(HalfDimensionText(QStringLiteral("1,200")), QStringLiteral("600"));
    EXPECT_EQ(HalfDimensionText(QStringLiteral("６０１")), QStringLiteral("300.5"));
    EXPECT_EQ(HalfDimensionText(QStringLiteral("400mm")), QStringLiteral("0"));
}

struct AllowableCase {
    const char* strength;
    const char* abLong;
    const char* abShort;
    const char* bpLongBend;
    const char* bpShortBend;
    const char* bpLongShear;
    const char* bpShortShear;
};

TEST(DerivedValues, AnchorBoltAndBasePlateAllowables)
{
    // 240: 180, 120; 240/1.3 = 184.6, ×1.5 = 276.9; 240/√3 = 138.6, /1.5 = 92.4.
    // 235: 176.25, 117.5; 180.8, 271.2; 135.7, 90.5.  -1: negatives round downwards.
    const AllowableCase cases[] = {
        {" 240", "120", "180", "184", "276", "92", "138"},
        {"235", "117", "176", "180", "271", "90", "135"},
        {"325", "162", "243", "250", "375", "125", "187"},
        {"-1", "-1", "-1", "-1", "-2", "-1", "-1"},
        {"abc", "0", "0", "0", "0", "0", "0"},
        {"２３５", "117", "176", "180", "271", "90", "135"},
        {"235kN", "0", "0", "0", "0", "0", "0"},
    };
    for (const AllowableCase& c : cases) {
        SCOPED_TRACE(c.strength);
        const float f = StrengthOf(QString::fromUtf8(c.strength));
        const AnchorBoltAllowables ab = AnchorBoltAllowablesFor(f);
        EXPECT_EQ(ab.ABLFt, QString::fromUtf8(c.abLong));
        EXPECT_EQ(ab.ABSFt, QString::fromUtf8(c.abShort));
        const BasePlateAllowables bp = BasePlateAllowablesFor(f);
        EXPECT_EQ(bp.BPLFt, QString::fromUtf8(c.bpLongBend));
        EXPECT_EQ(bp.BPSFt, QString::fromUtf8(c.bpShortBend));
        EXPECT_EQ(bp.BPLFs, QString::fromUtf8(c.bpLongShear));
        EXPECT_EQ(bp.BPSFs, QString::fromUtf8(c.bpShortShear));
    }
}

TEST(DerivedValues, ConcreteAllowables)
{
    const struct {
        const char* fc;
        const char* longTerm;
        const char* shortTerm;
    } cases[] = {{" 21", "7", "14"}, {"24", "8", "16"}, {"18.5", "6", "12"}, {"", "0", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fc);
        const ConcreteAllowables cc = ConcreteAllowablesFor(StrengthOf(QString::fromUtf8(c.fc)));
        EXPECT_EQ(cc.LcFc, QString::fromUtf8(c.longTerm));
        EXPECT_EQ(cc.ScFc, QString::fromUtf8(c.shortTerm));
    }
}

}  // namespace
}  // namespace quorvel
