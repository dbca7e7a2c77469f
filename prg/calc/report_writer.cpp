#include "prg/calc/report_writer.h"

#include "prg/calc/field_overflow.h"
#include "prg/calc/ignoring_errors.h"

#include "platform/files/file_ops.h"
#include "platform/surface/page_image_file.h"
#include "platform/text/format.h"
#include "platform/text/number_text.h"
#include "platform/text/val.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorvel {
namespace {

QString NumberText(std::int32_t n) { return platform::text::CStr(n); }

}  // namespace

bool IsEven(std::int16_t n) { return n % 2 == 0; }

float MinSingle(float a, float b) { return a < b ? a : b; }

std::int16_t ReportFontSizeFor(std::int16_t basis, float zoom, float previewScale)
{
    const float size = static_cast<float>(basis) * zoom * previewScale;
    const auto rounded = platform::text::CInt(size);
    if (!rounded)
        throw FieldOverflow(QStringLiteral("フォントサイズ"));
    return *rounded;
}

ReportWriter::ReportWriter(ProgramState& state, ReportOptions& options) : state_(state), options_(options) {}

platform::surface::ReportSurface& ReportWriter::Out() const
{
    if (!objOutput)
        throw std::logic_error("the report writer has no output surface");
    return *objOutput;
}

void ReportWriter::SetReportTabStops()
{
    ReportTab1 = 10;
    ReportTab2 = 13;
    ReportTab3 = 15;
    ReportTab4 = 20;
    ReportTab5 = 25;
    ReportTab6 = 32;
    ReportTab7 = 37;
    ReportTab8 = 45;
}

void ReportWriter::ComputeFontSizes()
{
    ReportFontSize = ReportFontSizeFor(12, options_.ReportZoom, PreviewScale);
    ReportFontSizeMid = ReportFontSizeFor(10, options_.ReportZoom, PreviewScale);
    ReportFontSizeSup = ReportFontSizeFor(8, options_.ReportZoom, PreviewScale);
}

void ReportWriter::StartNgList()
{
    if (CmbNG) {
        CmbNG->Clear();
        CmbNG->AddItem(QStringLiteral("-NG-"));
    }
    NGCount = 0;
}

void ReportWriter::RecordCaseStart()
{
    const std::int16_t firstPage = NextCount(PageCount, kPageCountField);
    if (CasePageIndex.size() <= static_cast<std::size_t>(CaseNo))
        CasePageIndex.resize(CaseNo + 1, 0);
    CasePageIndex[CaseNo] = firstPage;
}

void ReportWriter::DrawPageFrame()
{
    ForgetPlacedTexts();
    const PageModel& page = state_.Page;
    Out().Box(page.FrameLeft, page.FrameTop, page.FrameRight, page.FrameBottom, PageFrameColour);
}

void ReportWriter::MeasureLineHeight() { LineHeight = Out().TextHeight(QStringLiteral(" ")) * PreviewScale; }

void ReportWriter::PrintAt(QString& text, const QString& suffix)
{
    if (!suffix.isEmpty())
        text += suffix;
    PrintAt(static_cast<const QString&>(text));
}

float ReportWriter::PlaceOnLine(float x, float y, float width) const
{
    // Texts of one line share their top; a raised superscript stays within half a line of it.
    constexpr float kSlack = 0.001f;
    const float sameLine = 0.5f * LineHeight;
    const float space = Out().TextWidth(QStringLiteral(" "));
    float pushed = x;
    float before = state_.Page.FrameLeft;  // where the texts left of this one end, with a space
    for (const PlacedText& t : placed_) {
        if (std::abs(t.Y - y) >= sameLine || t.Left > x + kSlack)
            continue;
        if (t.Right > x + kSlack)
            pushed = std::max(pushed, t.Right + space);
        before = std::max(before, t.Right + space);
    }
    const float limit = state_.Page.FrameRight - FrameClearance;
    if (pushed + width > limit + kSlack)
        return std::min(pushed, std::max(before, limit - width));
    return pushed;
}

float ReportWriter::SuperscriptWidth(const QString& sup) const
{
    auto& out = Out();
    const float size = out.FontSize();
    out.SetFontSize(static_cast<float>(0.8 * ReportFontSizeMid));
    const float width = out.TextWidth(sup);
    out.SetFontSize(size);
    return width;
}

float ReportWriter::DrawPlaced(const QString& text, float x, float y, bool endLine)
{
    auto& out = Out();
    const float width = out.TextWidth(text);
    const float placedX = PlaceOnLine(x, y, width);
    lastShift_ = placedX - x;
    out.SetCurrentX(placedX);
    out.SetCurrentY(y);
    if (endLine)
        out.PrintLine(text);
    else
        out.Print(text);
    if (!text.isEmpty())
        placed_.push_back({y, placedX, placedX + width});
    return placedX;
}

void ReportWriter::PrintAt(const QString& text) { DrawPlaced(text, CurX, CurY, true); }

void ReportWriter::PrintRun(const QString& text, const QString& sup, std::int16_t newLine)
{
    auto& out = Out();
    DrawPlaced(text, CurX, CurY, false);
    if (newLine != 0 && sup.isEmpty()) {
        CurX = 0.0f;
        CurY += LineSpacing * LineHeight;
        return;
    }
    CurX = out.CurrentX();
    CurY = out.CurrentY();
    if (!sup.isEmpty()) {
        const float lineTop = CurY;
        out.SetFontSize(static_cast<float>(0.8 * ReportFontSizeMid));
        DrawPlaced(sup, CurX, static_cast<float>(CurY - 0.4 * LineHeight), false);
        out.SetCurrentY(lineTop);
        out.SetFontSize(ReportFontSizeMid);
    }
    if (newLine != 0) {
        CurX = 0.0f;
        CurY += LineSpacing * LineHeight;
        out.SetCurrentY(CurY);
    } else {
        CurX = out.CurrentX();
        CurY = out.CurrentY();
    }
}

void ReportWriter::PrintSuperscriptAfter(const QString& base, const QString& sup)
{
    auto& out = Out();
    // Behind the base where it was drawn, also when it had to move.
    CurX += lastShift_ + out.TextWidth(base);
    const float lineTop = CurY;
    CurY = static_cast<float>(CurY - 0.4 * LineHeight);
    out.SetFontSize(static_cast<float>(0.8 * ReportFontSizeMid));
    PrintAt(sup);
    CurX += lastShift_ + out.TextWidth(sup);
    CurY = lineTop;
    out.SetFontSize(ReportFontSizeMid);
}

void ReportWriter::NewLineSpaced() { CurY += LineSpacing * LineHeight; }

void ReportWriter::DrawDottedSeparator()
{
    auto& out = Out();
    out.SetCurrentX(CurX);
    out.SetCurrentY(CurY);
    // Width and style stay set on the surface afterwards, as the old device kept them.
    out.SetDrawWidth(1);
    out.SetDrawStyle(platform::surface::vbDot);
    out.Line(CurX, CurY, state_.Page.FrameRight - 10.0f, CurY);
    CurY = static_cast<float>(CurY + 0.5 * LineHeight);
}

void ReportWriter::PrintPowerOfTen(const QString& lead, float value, const QString& format, std::int16_t newLine)
{
    const QString s = platform::text::Format(value, format);
    const auto k = s.indexOf(QLatin1Char('E'));
    if (k < 0)
        throw std::invalid_argument("PrintPowerOfTen needs a scientific format, got " + format.toStdString());
    const QString mantissa = s.left(k);
    const QString exponent = platform::text::CStr(platform::text::Val(s.mid(k + 1)));
    PrintRun(lead, QString(), 0);
    PrintRun(mantissa + QStringLiteral("×10"), exponent, newLine);
}

void ReportWriter::EnsureSpaceOnPage(std::int16_t lines, std::int16_t spacedLines)
{
    const float need =
        static_cast<float>(lines) * LineHeight + static_cast<float>(spacedLines) * LineHeight * LineSpacing;
    if (CurY + need > state_.Page.FrameBottom - 2.0f)
        EndPage(0);
}

void ReportWriter::EndPage(std::int16_t last)
{
    const PageModel& page = state_.Page;
    const bool printing = page.PrintMode != 0;
    PageCount = NextCount(PageCount, kPageCountField);
    const QString footer = QStringLiteral("- ") + NumberText(PrintedPageNumber(PageCount)) + QStringLiteral(" -");

    if (PageCaseIndex.size() <= static_cast<std::size_t>(PageCount))
        PageCaseIndex.resize(PageCount + 1, 0);
    PageCaseIndex[PageCount] = CaseNo;

    auto& out = Out();
    out.SetFontSize(ReportFontSizeSup);
    LineHeight = out.TextHeight(footer) * PreviewScale;
    CenterTextWidth = out.TextWidth(footer);
    CurX = (page.FrameLeft + page.FrameRight - CenterTextWidth) / 2.0f;
    CurY = page.FrameBottom + 1.0f;
    PrintAt(footer);

    if (printing) {
        IgnoringErrors([&] { out.EndDoc(); });
        if (last == 1)
            return;
    } else {
        SavePageImage();
        out.Cls();
    }

    out.SetFontSize(ReportFontSizeMid);
    MeasureLineHeight();
    CurY = TextTop;
    DrawPageFrame();
}

std::int32_t ReportWriter::PrintedPageNumber(std::int32_t page) const
{
    return state_.Page.PrintMode != 0 ? page + options_.FirstPageNo - 1 : page;
}

QString ReportWriter::WorkFolder() const
{
    // The work folder "..\tmp" beside the program folder.
    return QDir::cleanPath(QDir(state_.AppPath).absoluteFilePath(QStringLiteral("../tmp")));
}

QString ReportWriter::PageImagePath(std::int32_t page) const
{
    return WorkFolder() + QLatin1Char('/') + NumberText(page) + QStringLiteral(".pct");
}

void ReportWriter::SavePageImage() { Out().SavePicture(PageImagePath(PageCount)); }

void ReportWriter::DeletePageImages()
{
    platform::files::DiskFileOps files;
    platform::surface::DeletePageImages(files, WorkFolder());
}

bool ReportWriter::PrintsCover() const { return state_.Page.PrintMode == -1 && options_.PrintCover == 1; }

void ReportWriter::PrintCoverPage()
{
    const PageModel& page = state_.Page;
    if (!PrintsCover())
        return;
    ForgetPlacedTexts();
    auto& out = Out();
    IgnoringErrors([&] { out.SetForeColor(ReportTextColour); });
    IgnoringErrors([&] { out.Cls(); });
    IgnoringErrors([&] {
        out.Box(page.FrameLeft - 5.0f, page.FrameTop, page.FrameRight - 5.0f, page.FrameBottom,
                platform::surface::vbBlack);
    });

    out.SetFontName(options_.ReportFontName);
    out.SetFontSize(22.0f);
    const QString title = QStringLiteral("Quorvel");
    LineHeight = out.TextHeight(title) * PreviewScale;
    CenterTextWidth = out.TextWidth(title) * PreviewScale;
    CurX = page.FrameLeft + (page.FrameRight - page.FrameLeft - CenterTextWidth) / 2.0f - 5.0f;
    CurY = 120.0f;
    PrintAt(title);

    if (options_.CoverPageNumbered == 1) {
        EndPage(0);
        return;
    }
    IgnoringErrors([&] { out.EndDoc(); });
    out.SetFontSize(ReportFontSizeMid);
    MeasureLineHeight();
    CurY = TextTop;
    DrawPageFrame();
}

void ReportWriter::MarkNG()
{
    const std::int16_t count = NextCount(NGCount, kNgCountField);
    if (CmbNG)
        CmbNG->AddItem(NumberText(PageCount + 1));
    NGCount = count;
}

void ReportWriter::AppendVerdict(const QString& relation, bool passed)
{
    LineText += relation + (passed ? VerdictOk : VerdictNg);
    if (!passed)
        MarkNG();
}

void ReportWriter::PrintVerdictLine(float x, const QString& relation, bool passed)
{
    AppendVerdict(relation, passed);
    CurY += LineSpacing * LineHeight;
    CurX = x;
    PrintAt(LineText, QString());
}

}  // namespace quorvel
