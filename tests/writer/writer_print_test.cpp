// Texts at a position, runs with superscripts, powers of ten and the dotted separator.
#include "writer_fixture.h"

namespace quorvel::testing {
namespace {

using Device = RecordingSurface::Device;

class WriterPrintTest : public WriterTest {
protected:
    void SetUp() override
    {
        StartRun(Device::Canvas);
        writer.CurX = 20.0f;
        writer.CurY = 50.0f;
    }

    float WidthAt(const QString& text, float size)
    {
        const float keep = surface->FontSize();
        surface->SetFontSize(size);
        const float width = surface->TextWidth(text);
        surface->SetFontSize(keep);
        return width;
    }
};

TEST_F(WriterPrintTest, PrintAtKeepsThePositionAndHandsBackTheJoinedText)
{
    QString text = "F = 235";
    writer.PrintAt(text, " (N/mm");
    EXPECT_EQ(text, "F = 235 (N/mm");
    ASSERT_EQ(surface->Texts.size(), 1u);
    EXPECT_EQ(surface->Texts[0].Text, "F = 235 (N/mm");
    EXPECT_FLOAT_EQ(surface->Texts[0].X, 20.0f);
    EXPECT_FLOAT_EQ(surface->Texts[0].Y, 50.0f);
    EXPECT_FLOAT_EQ(writer.CurX, 20.0f);
    EXPECT_FLOAT_EQ(writer.CurY, 50.0f);
}

TEST_F(WriterPrintTest, RunWithSuperscriptStaysOnTheLineAfterTheRaisedSmallerText)
{
    writer.PrintRun("σ = 120 (N/mm", "2", 0);

    ASSERT_EQ(surface->Texts.size(), 2u);
    // Copies: the run below adds texts, and the recorded list may move.
    const auto base = surface->Texts[0];
    const auto sup = surface->Texts[1];
    EXPECT_FLOAT_EQ(base.FontSize, 9.0f);
    EXPECT_EQ(sup.Text, "2");
    EXPECT_FLOAT_EQ(sup.FontSize, 0.8f * 9.0f);
    EXPECT_FLOAT_EQ(sup.X, 20.0f + WidthAt("σ = 120 (N/mm", 9.0f));
    EXPECT_FLOAT_EQ(sup.Y, 50.0f - 0.4f * writer.LineHeight);
    EXPECT_FLOAT_EQ(writer.CurX, sup.X + WidthAt("2", 7.2f));
    EXPECT_FLOAT_EQ(writer.CurY, 50.0f);
    EXPECT_FLOAT_EQ(surface->FontSize(), 9.0f);

    // The rest of the unit continues where the superscript ended.
    writer.PrintRun(")", "", 1);
    EXPECT_FLOAT_EQ(surface->Texts[2].X, sup.X + WidthAt("2", 7.2f));
    EXPECT_FLOAT_EQ(surface->Texts[2].Y, 50.0f);
}

TEST_F(WriterPrintTest, RunEndingTheLineStartsTheNextAtTheLeftEdge)
{
    struct Case {
        QString sup;
    };
    for (const Case& c : {Case{""}, Case{"3"}}) {
        writer.CurX = 20.0f;
        writer.CurY = 50.0f;
        writer.PrintRun("Xn", c.sup, 1);
        EXPECT_FLOAT_EQ(writer.CurX, 0.0f) << c.sup.toStdString();
        EXPECT_FLOAT_EQ(writer.CurY, 50.0f + 1.5f * writer.LineHeight) << c.sup.toStdString();
    }
}

TEST_F(WriterPrintTest, SuperscriptAfterATextPrintedAtAPosition)
{
    writer.PrintAt(QStringLiteral("A = 314 (mm"));
    writer.PrintSuperscriptAfter("A = 314 (mm", "2");
    writer.PrintAt(QStringLiteral(")"));

    ASSERT_EQ(surface->Texts.size(), 3u);
    const float supX = 20.0f + WidthAt("A = 314 (mm", 9.0f);
    EXPECT_FLOAT_EQ(surface->Texts[1].X, supX);
    EXPECT_FLOAT_EQ(surface->Texts[1].Y, 50.0f - 0.4f * writer.LineHeight);
    EXPECT_FLOAT_EQ(surface->Texts[1].FontSize, 7.2f);
    EXPECT_FLOAT_EQ(surface->Texts[2].X, supX + WidthAt("2", 7.2f));
    EXPECT_FLOAT_EQ(surface->Texts[2].Y, 50.0f);
    EXPECT_FLOAT_EQ(surface->Texts[2].FontSize, 9.0f);
}

TEST_F(WriterPrintTest, PowerOfTenRaisesTheExponent)
{
    struct Case {
        float value;
        QString format, mantissa, exponent;
    };
    const Case cases[] = {
        {123456.0f, "0.##0E-00", "1.235×10", "5"},
        {0.000123f, "0.##0E-00", "1.230×10", "-4"},
        {654321.0f, "0.###E+00", "6.543×10", "5"},
        {0.000987f, "0.###E+00", "9.87×10", "-4"},
    };
    for (const Case& c : cases) {
        surface->Texts.clear();
        writer.ForgetPlacedTexts();  // each case on a page of its own
        writer.CurX = 20.0f;
        writer.CurY = 50.0f;
        writer.PrintPowerOfTen("Mu = ", c.value, c.format, 0);
        ASSERT_EQ(surface->Texts.size(), 3u) << c.format.toStdString();
        EXPECT_EQ(surface->Texts[0].Text, "Mu = ");
        EXPECT_EQ(surface->Texts[1].Text, c.mantissa) << c.value;
        EXPECT_FLOAT_EQ(surface->Texts[1].X, 20.0f + WidthAt("Mu = ", 9.0f));
        EXPECT_EQ(surface->Texts[2].Text, c.exponent) << c.value;
        EXPECT_FLOAT_EQ(surface->Texts[2].FontSize, 7.2f);
        EXPECT_LT(surface->Texts[2].Y, 50.0f);
    }
    EXPECT_THROW(writer.PrintPowerOfTen("x", 1.0f, "0.00", 0), std::invalid_argument);
}

TEST_F(WriterPrintTest, DottedSeparatorLeavesTheSurfaceDotted)
{
    writer.DrawDottedSeparator();
    ASSERT_EQ(surface->Lines.size(), 1u);
    const auto& rule = surface->Lines[0];
    EXPECT_FALSE(rule.IsBox);
    EXPECT_EQ(rule.Style, platform::surface::vbDot);
    EXPECT_FLOAT_EQ(rule.X1, 20.0f);
    EXPECT_FLOAT_EQ(rule.X2, 186.0f);
    EXPECT_FLOAT_EQ(rule.Y1, 50.0f);
    EXPECT_FLOAT_EQ(writer.CurY, 50.0f + 0.5f * writer.LineHeight);

    // Later lines on that surface, the next page's frame included, are drawn dotted too.
    writer.EndPage(0);
    EXPECT_EQ(surface->Lines.back().Style, platform::surface::vbDot);
}

}  // namespace
}  // namespace quorvel::testing
