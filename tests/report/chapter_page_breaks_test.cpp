// Page breaks inside the base-plate, rib-plate and round-base chapters: started anywhere in the lower
// part of a page, no line runs into the footer and no heading is left alone at the foot of a page.
#include <gtest/gtest.h>

#include <functional>

#include "platform/surface/recording_surface.h"
#include "prg/calc/base_plate_chapter.h"
#include "prg/calc/rib_plate_chapter.h"
#include "prg/calc/round_base_chapter.h"
#include "report/case_record_fixture.h"
#include "text/qstring_printer.h"

namespace quorvel::test {
namespace {

using platform::surface::RecordingSurface;

bool IsFooter(const QString& text)
{
    return text.startsWith(QStringLiteral("- ")) && text.endsWith(QStringLiteral(" -"));
}

bool IsHeading(const QString& text)
{
    for (const char* end : {"の検討", "の算定"})
        if (text.endsWith(QString::fromUtf8(end)))
            return true;
    return false;
}

// Prints with the chapter's first line starting at each y from 180 mm to the foot of the page.
void ExpectCleanBreaks(const std::function<void(ReportWriter&, HeadingCounters&)>& print)
{
    for (float start = 180.0f; start <= 275.0f; start += 0.5f) {
        SCOPED_TRACE(start);
        ProgramState state;
        ReportOptions options;
        ReportWriter w{state, options};
        RecordingSurface surface(RecordingSurface::Device::Canvas);
        w.objOutput = &surface;
        w.SetReportTabStops();
        w.ComputeFontSizes();
        surface.SetFontSize(w.ReportFontSizeMid);
        w.MeasureLineHeight();
        w.LeftMargin = w.ReportTab1;
        w.TextTop = state.Page.FrameTop;
        w.CurY = start;
        HeadingCounters headings;
        print(w, headings);

        QString lastOnPage;
        int page = 1;
        for (const auto& t : surface.Texts) {
            if (IsFooter(t.Text)) {
                EXPECT_FALSE(IsHeading(lastOnPage)) << lastOnPage.toStdString() << " ends page " << page;
                ++page;
                continue;
            }
            EXPECT_LE(t.Y, state.Page.FrameBottom - 2.0f) << t.Text.toStdString();
            lastOnPage = t.Text;
        }
    }
}

CaseWorkingSet RibbedPlateInTension()
{
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, MapCaseRecord().Set("ptn", 4).Set("dtx", 250).Set("dcx", 175), state);
    DirectionStep(ws, 0);
    return ws;
}

TEST(ChapterPageBreaks, BasePlateWithItsTensionSide)
{
    const PlateCoefficientTables tables = BuildPlateCoefficientTables();
    const BasePlateCheckResult r = ComputeBasePlateCheck(tables, RibbedPlateInTension(), 0, {5, 300, 100});
    ASSERT_TRUE(r.TensionSide);
    ExpectCleanBreaks([&](ReportWriter& w, HeadingCounters& h) { PrintBasePlateChapter(w, h, r); });
}

TEST(ChapterPageBreaks, RibPlates)
{
    const RibPlateCheckResult r = ComputeRibPlateCheck(RibbedPlateInTension(), 0, 5);
    ASSERT_TRUE(r.Checked);
    ExpectCleanBreaks([&](ReportWriter& w, HeadingCounters& h) { PrintRibPlateChapter(w, h, r); });
}

TEST(ChapterPageBreaks, RoundBase)
{
    ProgramState state = StateWithBoltTable();
    CaseWorkingSet ws;
    CaseStep(ws, MapCaseRecord().Set("ptn", 10).Set("Dx", 300).Set("By", 50).Set("ntx", 8), state);
    DirectionStep(ws, 0);
    const RoundBaseResult r = ComputeRoundBase(ws, {5, 200});
    ExpectCleanBreaks([&](ReportWriter& w, HeadingCounters& h) {
        PrintRoundBasePlateSection(w, h, r.Plate);
        PrintMaximumStrengthChapter(w, h, r.Strength);
    });
}

}  // namespace
}  // namespace quorvel::test
