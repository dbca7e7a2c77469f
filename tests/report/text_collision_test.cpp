// The report's texts measured with the fonts they are drawn in: no two texts of a line overlap and none
// crosses the page frame, for cases of every pattern with the widest values, in each of the four report
// fonts, on the preview's page and on paper, in the full report and in the stiffness list.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "platform/forms/font_substitutions.h"
#include "platform/surface/page_canvas.h"
#include "platform/surface/printer_surface.h"
#include "platform/surface/recording_surface.h"
#include "platform/surface/tee_surface.h"
#include "prg/calc/calc_report.h"
#include "prg/calc/case_table_grid.h"
#include "prg/calc/stiffness_list.h"
#include "report/case_record_fixture.h"
#include "report/report_run_fixture.h"
#include "report/three_case_project.h"
#include "support/fake_message_boxes.h"

namespace quorvel::test {
namespace {

namespace surface = platform::surface;
using surface::RecordingSurface;

// Fields every widest case shares: allowable stresses as the input panel derives them (F / 1.5 and
// F / (1.5 √3) give seven significant digits), the widest loads an engineer types.
QVariantMap WidestCommon()
{
    return {
        {"Abe", 205},         {"ABFt", 325},   {"ABLFt", 216.6667}, {"ABSFt", 325},      {"BPFt", 325},
        {"BPLFt", 216.6667},  {"BPSFt", 325},  {"BPLFs", 125.0926}, {"BPSFs", 187.6388}, {"cFc", 36},
        {"LcFc", 12},         {"ScFc", 24},    {"NL", 12345.6},     {"NEx", 9876.5},     {"NEy", 9876.5},
        {"Mpx", 9876.5},      {"Mpy", 9876.5}, {"Qdx", 2345.6},     {"Qdy", 2345.6},     {"Rib", 4},
        {"Ribt", 25},         {"Ribb", 250.5}, {"Ribh", 500.5},     {"RibS", 12},        {"材種No", 4},
        {"材種名", "BCP325"}, {"方針", 3},
    };
}

QVariantMap Widest(int ptn, const QVariantMap& fields)
{
    QVariantMap c = WidestCommon();
    c.insert("ptn", ptn);
    c.insert("適用", QStringLiteral("X12-Y10 通り 柱脚 C%1").arg(ptn));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

// One case of each pattern with large members, plates and bolts, dimensions with decimals.
QList<QVariantMap> WidestCases()
{
    const QVariantMap h = {{"Dx", 1000},   {"Dy", 500.5},  {"t1", 25.5},   {"t2", 40.5},
                           {"r", 26},      {"Bx", 1600.5}, {"By", 1100.5}, {"t", 100.5},
                           {"dcx", 275.5}, {"dcy", 175.5}, {"dtx", 275.5}, {"dty", 175.5},
                           {"φ", 42},      {"ntx", 12},    {"nty", 12},    {"lb", 1680.5}};
    const QVariantMap box = {{"Dx", 1000},   {"Dy", 1000},   {"t1", 40.5},   {"t2", 0},
                             {"r", 100.5},   {"Bx", 1600.5}, {"By", 1600.5}, {"t", 100.5},
                             {"dcx", 275.5}, {"dcy", 275.5}, {"dtx", 275.5}, {"dty", 275.5},
                             {"φ", 42},      {"ntx", 12},    {"nty", 12},    {"lb", 1680.5}};
    const QVariantMap round = {{"Dx", 1016.5}, {"Dy", 40.5}, {"t1", 0},      {"t2", 0},     {"r", 0},   {"Bx", 1600.5},
                               {"By", 175.5},  {"t", 100.5}, {"dcx", 508.2}, {"dcy", 0},    {"dtx", 0}, {"dty", 0},
                               {"φ", 42},      {"ntx", 24},  {"nty", 0},     {"lb", 1680.5}};
    QList<QVariantMap> cases;
    for (int ptn = 1; ptn <= 11; ++ptn)
        cases.append(Widest(ptn, ptn <= 4 ? h : ptn == 10 ? round : box));
    return cases;
}

struct DrawnText {
    int Page;
    float Left, Right, Y, Height;
    QString Text;
};

// The recorded texts with their widths and heights on the surface that drew them.
std::vector<DrawnText> Measured(const RecordingSurface& recording, surface::ReportSurface& metrics)
{
    std::vector<DrawnText> texts;
    for (const surface::RecordedText& t : recording.Texts) {
        metrics.SetFontName(t.FontName);
        metrics.SetFontSize(t.FontSize);
        texts.push_back({t.Page, t.X, t.X + metrics.TextWidth(t.Text), t.Y, metrics.TextHeight(t.Text), t.Text});
    }
    return texts;
}

QString Where(const DrawnText& t)
{
    return QStringLiteral("page %1 y %2: \"%3\" %4..%5 mm")
        .arg(t.Page)
        .arg(t.Y, 0, 'f', 2)
        .arg(t.Text)
        .arg(t.Left, 0, 'f', 2)
        .arg(t.Right, 0, 'f', 2);
}

// Texts of one line (tops closer than half a text height: a raised superscript belongs to its line) that
// overlap, and texts reaching past the frame's sides.
QStringList Collisions(const std::vector<DrawnText>& texts, const PageModel& page)
{
    constexpr float kSlack = 0.01f;  // rounding of the millimetre positions
    QStringList found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& a = texts[i];
        if (a.Right > page.FrameRight + kSlack || a.Left < page.FrameLeft - kSlack)
            found << QStringLiteral("crosses the frame: ") + Where(a);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnText& b = texts[j];
            const bool sameLine = a.Page == b.Page && std::abs(a.Y - b.Y) < 0.5f * std::max(a.Height, b.Height);
            if (sameLine && a.Left < b.Right - kSlack && b.Left < a.Right - kSlack)
                found << QStringLiteral("overlap: ") + Where(a) + QStringLiteral(" / ") + Where(b);
        }
    }
    return found;
}

struct Device {
    const char* Name;
    bool Printing;
};

class TextCollisionTest : public ReportRunTest {
protected:
    void SetUp() override
    {
        platform::forms::InstallFontSubstitutions();
        UseCases(WidestCases());
        state.CollapseOutput = 1;
        options.QchOnScreen = -1;
        options.QchOnPrint = -1;
    }

    // The report of the given kind drawn on the real device, recorded beside it.
    QStringList RunAndCheck(int kind, const QString& font, bool printing)
    {
        options.ReportFontName = font;
        RecordingSurface recording(printing ? RecordingSurface::Device::Printer : RecordingSurface::Device::Canvas);
        std::unique_ptr<surface::ReportSurface> device;
        if (printing) {
            device = surface::PrinterSurface::ToPdf(root.filePath(QStringLiteral("report.pdf")));
        } else {
            const float twipsPerMm = state.Page.TwipsPerMm * state.ScreenScale;
            device = std::make_unique<surface::PageCanvas>(QSize(qRound(state.Page.PageWidthMm * twipsPerMm / 15.0f),
                                                                 qRound(state.Page.PageHeightMm * twipsPerMm / 15.0f)),
                                                           96.0);
        }
        surface::TeeSurface tee(*device, recording);
        state.Page.PrintMode = printing ? -1 : 0;
        options.ViewMode = printing ? 2 : 1;
        writer.objOutput = &tee;
        CaseTableGrid grid;
        if (kind == 1) {
            platform::dao::Database db = platform::dao::Database::Open(WorkingCopy(), true);
            grid = CaseTableGrid::Load(db);
            state.GridControl = &grid;
            ReportRotationalStiffnessList(writer, state, options);
        } else {
            report.MakeCalcReport();
        }
        writer.objOutput = nullptr;
        state.GridControl = nullptr;
        if (printing)
            static_cast<surface::PrinterSurface&>(*device).Finish();
        EXPECT_GT(recording.Texts.size(), 100u);
        return Collisions(Measured(recording, *device), state.Page);
    }
};

TEST_F(TextCollisionTest, WidestCasesOfEveryPatternInEveryFontOnScreenAndPaper)
{
    const QString fonts[] = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック"),
                             QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝")};
    const Device devices[] = {{"preview", false}, {"paper", true}};
    for (int kind : {1, 2}) {
        for (const QString& font : fonts) {
            for (const Device& device : devices) {
                const QStringList found = RunAndCheck(kind, font, device.Printing);
                EXPECT_TRUE(found.isEmpty())
                    << "kind " << kind << ", " << font.toStdString() << ", " << device.Name << ":\n"
                    << found.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace quorvel::test
