// Where texts land on their line: at their own positions unless they would run into the text before them
// or past the page frame. Fixed metrics: a half-width character is half an em, 9 pt on the preview.
#include "prg/calc/report_lines.h"
#include "writer_fixture.h"

namespace quorvel::testing {
namespace {

using Device = RecordingSurface::Device;

class WriterPlacementTest : public WriterTest {
protected:
    void SetUp() override { StartRun(Device::Canvas); }

    float Width(const QString& text) const { return surface->TextWidth(text); }
    float Space() const { return surface->TextWidth(QStringLiteral(" ")); }

    void At(float x, float y, const QString& text)
    {
        writer.CurX = x;
        writer.CurY = y;
        writer.PrintAt(text);
    }
};

TEST_F(WriterPlacementTest, ATextRunningIntoTheOneBeforeStartsOneSpaceAfterIt)
{
    const QString first = QStringLiteral("Dx×Dy = 250×250");  // 8.5 em
    struct Case {
        const char* name;
        float x;   // asked for the second text
        float dy;  // its line's distance from the first text's line, in line heights
        bool pushed;
    };
    const float firstEnd = 70.0f + Width(first);
    const Case cases[] = {
        {"clear of it", firstEnd + 5.0f, 0.0f, false},    {"touching it", firstEnd, 0.0f, false},
        {"running into it", firstEnd - 2.0f, 0.0f, true}, {"starting inside it", 75.0f, 0.0f, true},
        {"at the same place", 70.0f, 0.0f, true},         {"on the next tight line", 75.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        surface->Texts.clear();
        writer.ForgetPlacedTexts();
        At(70.0f, 50.0f, first);
        At(c.x, 50.0f + c.dy * writer.LineHeight, QStringLiteral("(Dx'×Dy'=354×354 )"));
        ASSERT_EQ(surface->Texts.size(), 2u);
        EXPECT_FLOAT_EQ(surface->Texts[0].X, 70.0f) << c.name;
        EXPECT_FLOAT_EQ(surface->Texts[1].X, c.pushed ? firstEnd + Space() : c.x) << c.name;
        EXPECT_FLOAT_EQ(writer.CurX, c.x) << c.name << ": the cursor stays where the caller put it";
    }
}

TEST_F(WriterPlacementTest, ATextWithSuperscriptsMovesAsOne)
{
    At(20.0f, 50.0f, QStringLiteral("Lb = 1680.5 (mm)   "));
    writer.CurX = 40.0f;
    PrintWithSquares(writer, QStringLiteral("σ = 12 (N/mm²)  A = 3 (mm²)"));
    const auto& texts = surface->Texts;
    ASSERT_EQ(texts.size(), 6u);
    const float start = 20.0f + Width(QStringLiteral("Lb = 1680.5 (mm)   ")) + Space();
    EXPECT_FLOAT_EQ(texts[1].X, start);
    // Each part right behind the superscript before it, as if nothing had moved.
    EXPECT_FLOAT_EQ(texts[2].X, start + Width(QStringLiteral("σ = 12 (N/mm")));
    EXPECT_EQ(texts[2].Text, QStringLiteral("2"));
    EXPECT_LT(texts[2].Y, 50.0f);
    EXPECT_FLOAT_EQ(texts[3].X, texts[2].X + writer.SuperscriptWidth(QStringLiteral("2")));
    EXPECT_EQ(texts[3].Text, QStringLiteral(")  A = 3 (mm"));
    EXPECT_FLOAT_EQ(texts[4].X, texts[3].X + Width(texts[3].Text));
    EXPECT_FLOAT_EQ(texts[5].X, texts[4].X + writer.SuperscriptWidth(QStringLiteral("2")));
}

TEST_F(WriterPlacementTest, ALineReachingPastTheFrameIsPulledBackUnlessTheTextBeforeItIsInTheWay)
{
    const float limit = state.Page.FrameRight - ReportWriter::FrameClearance;
    const QString tail = QStringLiteral("Sft = 235 (N/mm)");
    const float width = Width(tail);

    // Alone on its line: it ends at the limit.
    At(limit - width + 3.0f, 50.0f, tail);
    EXPECT_FLOAT_EQ(surface->Texts.back().X, limit - width);
    // Ending just inside: where it was asked for.
    At(limit - width - 0.5f, 60.0f, tail);
    EXPECT_FLOAT_EQ(surface->Texts.back().X, limit - width - 0.5f);
    // Behind a text that leaves no room: a space after that text, past the frame.
    At(100.0f, 70.0f, QString(28, QLatin1Char('x')));  // 14 em, to 140 mm
    const float firstEnd = 100.0f + Width(QString(28, QLatin1Char('x')));
    At(firstEnd + 2.0f * Space(), 70.0f, QString(44, QLatin1Char('y')));
    EXPECT_FLOAT_EQ(surface->Texts.back().X, firstEnd + Space());
    // A run continuing right behind the text before it cannot move back at all.
    writer.CurX = limit - 10.0f;
    writer.CurY = 80.0f;
    writer.PrintRun(QStringLiteral("Qa = 1234"), QString(), 0);
    const float runEnd = writer.CurX;
    writer.PrintRun(QStringLiteral("56.78 (kN)"), QString(), 0);
    EXPECT_FLOAT_EQ(surface->Texts.back().X, runEnd);
}

TEST_F(WriterPlacementTest, ANewPageStartsEmpty)
{
    At(20.0f, 50.0f, QStringLiteral("Dx×Dy = 250×250"));
    writer.EndPage(0);
    At(20.0f, 50.0f, QStringLiteral("Dx×Dy = 300×300"));
    EXPECT_FLOAT_EQ(surface->Texts.back().X, 20.0f);
}

}  // namespace
}  // namespace quorvel::testing
