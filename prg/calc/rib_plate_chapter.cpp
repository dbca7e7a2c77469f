#include "prg/calc/rib_plate_chapter.h"

#include "platform/text/format.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/report_lines.h"
#include "prg/calc/verdict_lines.h"

namespace quorvel {
namespace {

using platform::text::Format;

// The columns of the section: labels, and formulas indented behind them.
struct RibColumns {
    float label = 0;
    float formula = 0;
};

// "n) title" at the sub-item column, n counted from 1 within the section.
void PrintItemHeading(ReportWriter& w, HeadingCounters& headings, const QString& title)
{
    ++headings.SubSubSectionNo;
    PrintSpacedLine(w, w.LeftMargin + w.ReportTab6,
                    HeadingNumber(headings.SubSubSectionNo, QStringLiteral("#0)")) + title);
}

void PrintShear(ReportWriter& w, const RibColumns& at, const RibPlateCheckResult& r)
{
    w.EnsureSpaceOnPage(0, 3);
    PrintSpacedLine(w, at.label, QStringLiteral("P"));
    PrintBeside(w, at.formula, QStringLiteral(" = Bpx･Bpy･σc"));
    PrintSpacedLine(w, at.formula,
                    QStringLiteral(" = ") + AsEntered(r.Bpx) + QStringLiteral("×") + AsEntered(r.Bpy) +
                        QStringLiteral("×") + FormatComputed(r.SigmaC, QStringLiteral("###,##0.0")));
    PrintSpacedLine(w, at.formula,
                    QStringLiteral(" = ") + FormatComputed(r.P, QStringLiteral("###,##0")) + QStringLiteral(" (N)"));

    w.EnsureSpaceOnPage(0, 3);
    PrintSpacedLine(w, at.label, QStringLiteral("τ"));
    PrintBeside(w, at.formula, QStringLiteral(" = P/h･t"));
    PrintSpacedLine(w, at.formula,
                    QStringLiteral(" = ") + FormatComputed(r.P, QStringLiteral("###,##0")) + QStringLiteral("/(") +
                        Format(r.h, QStringLiteral("###,##0")) + QStringLiteral("×") +
                        Format(r.t, QStringLiteral("##0")) + QStringLiteral(")"));
    PrintSpacedLine(w, at.formula,
                    QStringLiteral(" = ") + FormatComputed(r.Tau, QStringLiteral("###,##0")) +
                        QStringLiteral(" (N/mm²)"));

    w.EnsureSpaceOnPage(0, 2);
    PrintSpacedLine(w, at.label, QStringLiteral("τ/fs"));
    PrintBeside(w, at.formula,
                QStringLiteral(" = ") + FormatComputed(r.Tau, QStringLiteral("###,##0.0")) + QStringLiteral("/") +
                    Format(r.fs, QStringLiteral("##0.0")));
    PrintRatioVerdictLine(w, at.formula, QStringLiteral(" = "), r.ShearRatio, QStringLiteral("###,##0.00"),
                          QStringLiteral("1"), r.ShearPassed);
}

void PrintWidthRatio(ReportWriter& w, HeadingCounters& headings, const RibColumns& at, const RibPlateCheckResult& r)
{
    w.EnsureSpaceOnPage(0, 3);
    PrintItemHeading(w, headings, QStringLiteral(" 幅厚比の検討"));
    PrintSpacedLine(w, at.label, QStringLiteral("b/t"));
    PrintBeside(w, at.formula,
                QStringLiteral(" = ") + Format(r.b, QStringLiteral("###,##0")) + QStringLiteral(" / ") +
                    Format(r.t, QStringLiteral("##0")));
    PrintRatioVerdictLine(w, at.formula, QStringLiteral(" = "), r.WidthRatio, QStringLiteral("###,##0.0"),
                          QStringLiteral("16"), r.WidthPassed);
}

void PrintWeld(ReportWriter& w, HeadingCounters& headings, RibColumns at, const RibPlateCheckResult& r)
{
    w.EnsureSpaceOnPage(0, 2);
    PrintItemHeading(w, headings, QStringLiteral(" すみ肉溶接の検討"));
    w.EnsureSpaceOnPage(0, 1);
    PrintSpacedLine(w, at.label, QStringLiteral("サイズ  S = ") + Format(r.S, QStringLiteral("###,##0 (mm)")));
    at.formula = at.label + 12.0f;

    w.EnsureSpaceOnPage(0, 4);
    PrintSpacedLine(w, at.label, QStringLiteral("有効長さ"));
    PrintSpacedLine(w, at.label, QStringLiteral("L"));
    PrintBeside(w, at.formula, QStringLiteral("= h - 2S"));
    PrintSpacedLine(w, at.formula, QStringLiteral("= ") + AsEntered(r.h) + QStringLiteral("-2×") + AsEntered(r.S));
    PrintSpacedLine(w, at.formula, QStringLiteral("= ") + AsEnteredComputed(r.L) + QStringLiteral(" (mm)"));

    w.EnsureSpaceOnPage(0, 4);  // four lines: none may run into the footer
    PrintSpacedLine(w, at.label, QStringLiteral("有効のど断面積"));
    PrintSpacedLine(w, at.label, QStringLiteral("ΣaL"));
    PrintBeside(w, at.formula, QStringLiteral("= 0.7S･2L"));
    PrintSpacedLine(w, at.formula,
                    QStringLiteral("= 0.7×") + AsEntered(r.S) + QStringLiteral("×2×") + AsEnteredComputed(r.L));
    PrintSpacedLine(w, at.formula,
                    QStringLiteral("= ") + FormatComputed(r.ThroatArea, QStringLiteral("###,##0.0")) +
                        QStringLiteral(" (mm²)"));

    w.EnsureSpaceOnPage(0, 3);
    PrintSpacedLine(w, at.label, QStringLiteral("σs"));
    PrintBeside(w, at.formula, QStringLiteral("= P/ΣaL"));
    PrintSpacedLine(w, at.formula,
                    QStringLiteral("= ") + AsEnteredComputed(r.P) + QStringLiteral("/") +
                        AsEnteredComputed(r.ThroatArea));
    PrintSpacedLine(w, at.formula, QStringLiteral("= ") + AsEnteredComputed(r.SigmaS) + QStringLiteral(" (N/mm²)"));

    w.EnsureSpaceOnPage(0, 3);
    PrintSpacedLine(w, at.label, QStringLiteral("σs/fs"));
    PrintBeside(w, at.formula,
                QStringLiteral("= ") + AsEnteredComputed(r.SigmaS) + QStringLiteral("/") + AsEntered(r.fs));
    PrintRatioVerdictLine(w, at.formula, QStringLiteral("= "), r.WeldRatio, QStringLiteral("##0.00"),
                          QStringLiteral("1"), r.WeldPassed);
}

}  // namespace

void PrintRibPlateChapter(ReportWriter& w, HeadingCounters& headings, const RibPlateCheckResult& r)
{
    if (!r.Checked)
        return;
    headings.SubSubSectionNo = 0;
    RibColumns at;
    at.label = w.LeftMargin + w.ReportTab7;
    at.formula = at.label + 10.0f;

    // The headings stay on the page of the first lines of the shear item.
    w.EnsureSpaceOnPage(0, 6);
    w.NewLineSpaced();
    ++headings.SubSectionNo;
    PrintSpacedLine(w, w.LeftMargin + w.ReportTab5,
                    HeadingNumber(headings.SubSectionNo, QStringLiteral("(#0)")) +
                        QStringLiteral(" リブプレートの検討"));
    PrintItemHeading(w, headings, QStringLiteral(" せん断力の検討"));
    PrintShear(w, at, r);
    PrintWidthRatio(w, headings, at, r);
    PrintWeld(w, headings, at, r);
}

}  // namespace quorvel
