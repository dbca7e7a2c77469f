// The stress block at the head of each case: values stand in their columns, and a label widened by the
// direction suffix of the diagonal column never runs into its value.
#include "chapter_fixture.h"

#include "prg/calc/pass_loads.h"

namespace quorvel::test {
namespace {

class StressBlockTest : public ChapterTest {
protected:
    // The right edge (mm) of the first text equal to `text`.
    float RightOf(const QString& text) const { return XOf(text) + surface.TextWidth(text); }
};

TEST_F(StressBlockTest, ValuesStandInTheirColumns)
{
    PassLoads loads;
    loads.NL = 500;
    loads.NE = 200;
    loads.Md = 150;
    loads.Qd = 100;
    loads.Nd = 300;
    PrintStressBlock(writer, loads);
    const float label = writer.LeftMargin + writer.ReportTab1 + writer.ReportTab3;
    const float value = writer.LeftMargin + writer.ReportTab1 + writer.ReportTab5;
    EXPECT_FLOAT_EQ(XOf(QStringLiteral("NL =")), label);
    EXPECT_FLOAT_EQ(XOf(QStringLiteral("500.0 (kN)")), value);
    EXPECT_FLOAT_EQ(XOf(QStringLiteral("NE =")), label + 40.0f);
    EXPECT_FLOAT_EQ(XOf(QStringLiteral("200.0 (kN)")), value + 40.0f);
    EXPECT_FLOAT_EQ(XOf(QStringLiteral("150.0 (kN･m)")), value);
}

TEST_F(StressBlockTest, ADiagonalColumnsLabelsKeepClearOfTheirValues)
{
    PassLoads loads;
    loads.DirSuffix = QStringLiteral("x");
    loads.Diagonal = true;
    loads.NL = 600;
    loads.NE = 800;
    loads.Md = -180;  // beside it the magnitude the diagonal strip is checked with
    loads.Qd = -90;
    loads.Nd = 200;
    PrintStressBlock(writer, loads);
    const float blank = surface.TextWidth(QStringLiteral(" "));
    const struct {
        const char* label;
        const char* value;
    } pairs[] = {
        {"NEx =", "800.0 (kN)"},    {"Ndx =", "200.0 (kN)"}, {"Mdx =", "-180.0 (kN･m)"},
        {"Mdx' =", "180.0 (kN･m)"}, {"Qdx =", "-90.0 (kN)"}, {"Qdx' =", "90.0 (kN)"},
    };
    for (const auto& p : pairs) {
        const QString label = QString::fromUtf8(p.label);
        const QString value = QString::fromUtf8(p.value);
        ASSERT_GE(XOf(label), 0.0f) << p.label;
        EXPECT_GE(XOf(value), RightOf(label) + blank - 0.001f) << p.label;
    }
}

}  // namespace
}  // namespace quorvel::test
