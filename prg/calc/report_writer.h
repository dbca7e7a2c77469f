// The report writer: one block of drawing state and the print primitives that every report page goes
// through, on one output surface (the preview's page canvas or the printer). The state lives as long as
// the calculation module, because a run relies on what earlier runs left (the page tables only grow).
#pragma once

#include "platform/surface/report_surface.h"
#include "prg/calc/ng_list.h"
#include "prg/calc/report_options.h"
#include "prg/state/program_state.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace quorvel {

// The texts appended to a comparison line.
inline const QString VerdictOk = QStringLiteral("　ＯＫ");
inline const QString VerdictNg = QStringLiteral("  ＮＧ ←←←←←←←←←←");

// Colours of the report pages.
constexpr platform::surface::VbColor PageFrameColour = 0xEAEAEA;
constexpr platform::surface::VbColor ReportTextColour = 16;

// n is even (negative numbers by the same rule).
bool IsEven(std::int16_t n);
// The smaller of a and b; b when they are equal.
float MinSingle(float a, float b);
// A report font size: basis × zoom × preview scale in single precision, to the nearest whole point,
// halves to the even neighbour.
std::int16_t ReportFontSizeFor(std::int16_t basis, float zoom, float previewScale);

class ReportWriter {
public:
    ReportWriter(ProgramState& state, ReportOptions& options);

    // The output surface and the NG list; set by the report window.
    platform::surface::ReportSurface* objOutput = nullptr;
    NgList* CmbNG = nullptr;

    // Drawing state, millimetres unless noted.
    float CurX = 0.0f;
    float CurY = 0.0f;         // top of the current text line
    float LineHeight = 0.0f;   // height of " " at the body size × PreviewScale
    float LineSpacing = 1.5f;  // line pitch factor
    float LeftMargin = 0.0f;
    float TextTop = 0.0f;  // y of a page's first text line
    float CenterTextWidth = 0.0f;
    QString LineText;                    // the report line being built
    std::int16_t ReportFontSize = 0;     // large, 12-point basis
    std::int16_t ReportFontSizeMid = 0;  // body, 10-point basis
    std::int16_t ReportFontSizeSup = 0;  // footer, 8-point basis
    float PreviewScale = 1.0f;           // 1 when printing, 251/281 when previewing
    std::int16_t ReportTab1 = 0, ReportTab2 = 0, ReportTab3 = 0, ReportTab4 = 0;
    std::int16_t ReportTab5 = 0, ReportTab6 = 0, ReportTab7 = 0, ReportTab8 = 0;

    // Page tables, indexed from 1 (index 0 unused); grown as pages and cases arrive, never shrunk.
    std::int16_t PageCount = 0;
    std::vector<std::int16_t> PageCaseIndex = {0};  // case shown on page p
    std::vector<std::int16_t> CasePageIndex = {0};  // first page of case c
    std::int16_t CaseNo = 0;
    std::int16_t NGCount = 0;

    static constexpr float PreviewFontScale = 251.0f / 281.0f;

    // Report set-up helpers.
    void SetReportTabStops();
    void ComputeFontSizes();   // from ReportZoom and PreviewScale
    void StartNgList();        // the heading "-NG-" alone, NGCount = 0
    void RecordCaseStart();    // CasePageIndex(CaseNo) = PageCount + 1
    void DrawPageFrame();      // the grey frame of a page
    void MeasureLineHeight();  // LineHeight = height of " " × PreviewScale

    // Print primitives.
    void PrintAt(QString& text, const QString& suffix);  // text receives the suffix
    void PrintAt(const QString& text);
    void PrintRun(const QString& text, const QString& sup, std::int16_t newLine);
    void PrintSuperscriptAfter(const QString& base, const QString& sup);
    void NewLineSpaced();
    void DrawDottedSeparator();
    void PrintPowerOfTen(const QString& lead, float value, const QString& format, std::int16_t newLine);

    // Pages.
    void EnsureSpaceOnPage(std::int16_t lines, std::int16_t spacedLines);
    void EndPage(std::int16_t last);
    // The number page `page` of the run carries in its footer: shifted by the first page number when printing.
    std::int32_t PrintedPageNumber(std::int32_t page) const;
    void SavePageImage();
    void PrintCoverPage();
    // This run prints a cover page before the report's first page (printing with the cover chosen).
    bool PrintsCover() const;
    QString WorkFolder() const;                      // "..\tmp" beside the program folder
    QString PageImagePath(std::int32_t page) const;  // "<work folder>/<page>.pct"
    void DeletePageImages();                         // every "*.pct" of the work folder, errors ignored

    // Placement on the line. Texts keep their positions unless they would overlap a text already on their
    // line that starts left of them (then they start one space width after it) or reach past the frame's
    // right side (then they are pulled back inside, never closer than a space to the texts before them).
    // PrintAt, PrintRun and PrintSuperscriptAfter place every text this way.
    static constexpr float FrameClearance = 1.0f;  // mm kept free before the frame's right side
    float PlaceOnLine(float x, float y, float width) const;
    // How far the last text drawn was moved from where it was asked for (0 when it stayed).
    float LastPlacementShift() const { return lastShift_; }
    // Width of a superscript after a text: at 0.8 × the body size, as PrintSuperscriptAfter draws it.
    float SuperscriptWidth(const QString& sup) const;
    // A new page: nothing is on it yet.
    void ForgetPlacedTexts() { placed_.clear(); }

    // Verdicts: a failed check lists the page being drawn in the NG list.
    void MarkNG();
    void AppendVerdict(const QString& relation, bool passed);  // LineText += relation & verdict
    void PrintVerdictLine(float x, const QString& relation, bool passed);

private:
    platform::surface::ReportSurface& Out() const;
    // Draws text at (x, y) where PlaceOnLine puts it, ending the surface's line or staying on it;
    // returns the x it was drawn at.
    float DrawPlaced(const QString& text, float x, float y, bool endLine);

    struct PlacedText {
        float Y, Left, Right;
    };
    std::vector<PlacedText> placed_;  // texts of the page being drawn
    float lastShift_ = 0.0f;

    ProgramState& state_;
    ReportOptions& options_;
};

}  // namespace quorvel
