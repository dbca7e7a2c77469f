#include "prg/calc/base_plate_chapter.h"

#include "platform/text/format.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/report_lines.h"
#include "prg/calc/verdict_lines.h"

namespace quorvel {
namespace {

using platform::text::Format;

// "σb/fb1 = σb / fb1" and the ratio with its verdict below.
void PrintRatioLines(ReportWriter& w, float labelX, float x, Computed sigmaB, Computed fb1, Computed ratio, bool passed)
{
    const QString label = QStringLiteral("σb/fb1");
    x = BesideLabel(w, labelX, label, x);
    w.EnsureSpaceOnPage(0, 2);
    PrintSpacedLine(w, labelX, label);
    PrintBeside(w, x,
                QStringLiteral(" = ") + FormatComputed(sigmaB, QStringLiteral("###,###,##0")) + QStringLiteral(" / ") +
                    FormatComputed(fb1, QStringLiteral("###,##0")));
    PrintRatioVerdictLine(w, x, QStringLiteral(" = "), ratio, QStringLiteral("###,##0.00"), QStringLiteral("1"),
                          passed);
}

void PrintCompressionSide(ReportWriter& w, HeadingCounters& headings, const PlateCompressionSide& c)
{
    const float t5 = w.LeftMargin + w.ReportTab5;
    const float t6 = w.LeftMargin + w.ReportTab6;
    const PlatePanelCoefficient& p = c.Panel;
    const bool cantilever = IsCantilever(p);

    w.EnsureSpaceOnPage(0, 5);
    ++headings.SubSectionNo;
    PrintSpacedLine(w, t5,
                    HeadingNumber(headings.SubSectionNo, QStringLiteral("(#0)")) + QStringLiteral(" 圧縮側の検討"));
    PrintSpacedLine(w, t6, SupportDescription(p.code));
    if (cantilever) {
        PrintSpacedLine(w, t6, QStringLiteral("Ly =") + Format(p.Ly, QStringLiteral("###,##0.0 (mm)")));
    } else {
        PrintSpacedLine(w, t6,
                        QStringLiteral("Lx =") + Format(p.Lx, QStringLiteral("###,##0 (mm)")) +
                            QStringLiteral("   Ly =") + Format(p.Ly, QStringLiteral("###,##0 (mm)")));
        PrintSpacedLine(w, t6, QStringLiteral("λ"));
        const bool longerX = p.Lx > p.Ly;
        const float longer = longerX ? p.Lx : p.Ly;
        const float shorter = longerX ? p.Ly : p.Lx;
        PrintBeside(w, t6 + 5,
                    QStringLiteral(" = ") + Format(longer, QStringLiteral("###,##0")) + QStringLiteral("/") +
                        Format(shorter, QStringLiteral("###,##0")));
        PrintSpacedLine(w, t6 + 5, QStringLiteral(" = ") + FormatComputed(c.Lambda, QStringLiteral("###,##0.0")));
    }

    w.EnsureSpaceOnPage(0, 2);
    PrintSpacedLine(w, t6, QStringLiteral("Mmax"));
    QString load = QStringLiteral(" = ") + FormatComputed(c.SigmaC, QStringLiteral("###,##0.0")) + QStringLiteral("×");
    if (!cantilever)
        load += (p.Defined ? Format(p.beta, QStringLiteral("###,##0.000")) : NotComputableText) + QStringLiteral("×");
    PrintBeside(w, t6 + 10, load + Format(c.L, QStringLiteral("###,##0.0")) + QStringLiteral("^2"));
    PrintSpacedLine(w, t6 + 10, QStringLiteral(" = ") + FormatComputed(c.Mmax, QStringLiteral("###,###,##0 N･mm")));

    const QString t = AsEntered(c.t);
    // Room for every line up to the next check of space, so no line runs into the footer.
    w.EnsureSpaceOnPage(0, 5);
    w.NewLineSpaced();
    PrintSpacedLine(w, t6,
                    QStringLiteral("ベースプレート t = ") + t + QStringLiteral(" (mm) → 単位幅1mm当たりの断面係数は"));
    PrintSpacedLine(w, t6, QStringLiteral("Z"));
    PrintBeside(w, t6 + 11, QStringLiteral(" = t²/6"));
    PrintSpacedLine(w, t6 + 11, QStringLiteral(" = ") + t + QStringLiteral("^2 / 6"));
    PrintSpacedLine(w, t6 + 11,
                    QStringLiteral(" = ") + FormatComputed(c.Z, QStringLiteral("###,###,##0")) +
                        QStringLiteral(" (mm³)"));

    w.EnsureSpaceOnPage(0, 3);
    PrintSpacedLine(w, t6, QStringLiteral("σb"));
    PrintBeside(w, t6 + 11, QStringLiteral(" = Mmax / Z"));
    PrintSpacedLine(w, t6 + 11,
                    QStringLiteral(" = ") + FormatComputed(c.Mmax, QStringLiteral("###,###,##0")) +
                        QStringLiteral(" / ") + FormatComputed(c.Z, QStringLiteral("###,###,##0")));
    PrintSpacedLine(w, t6 + 11,
                    QStringLiteral(" = ") + FormatComputed(c.SigmaB, QStringLiteral("###,###,##0")) +
                        QStringLiteral(" (N/mm²)"));

    w.EnsureSpaceOnPage(0, 2);
    PrintSpacedLine(w, t6, QStringLiteral("fb1"));
    PrintBeside(w, t6 + 11, QStringLiteral(" = 1.5 × ") + AsEntered(c.BPFt) + QStringLiteral(" / 1.3"));
    PrintSpacedLine(w, t6 + 11,
                    QStringLiteral(" = ") + FormatComputed(c.Fb1, QStringLiteral("###,##0")) +
                        QStringLiteral(" (N/mm²)"));

    PrintRatioLines(w, t6, t6 + 11, c.SigmaB, c.Fb1, c.Ratio, c.Passed);
}

void PrintTensionSide(ReportWriter& w, HeadingCounters& headings, const PlateTensionSide& s,
                      const PlateCompressionSide& c)
{
    const float t5 = w.LeftMargin + w.ReportTab5;
    const float t6 = w.LeftMargin + w.ReportTab6;

    // The diagonal column's lever is worked out on its own line: dt' and D are printed elsewhere.
    const QString g = s.Diagonal ? QStringLiteral("g = dt' - D/2 = ") + AsEntered(s.dtPrime) + QStringLiteral(" - ") +
                                       AsEntered(s.D) + QStringLiteral("/2 = ") + AsEntered(s.g) +
                                       QStringLiteral(" (mm)")
                                 : QStringLiteral("g = ") + AsEntered(s.g) + QStringLiteral(" (mm)");
    w.EnsureSpaceOnPage(0, s.Diagonal ? 6 : 5);
    w.NewLineSpaced();
    ++headings.SubSectionNo;
    PrintSpacedLine(w, t5,
                    HeadingNumber(headings.SubSectionNo, QStringLiteral("(#0)")) +
                        QStringLiteral(" アンカーボルトの引張力に対する検討"));
    if (s.NoLever) {
        w.LineText = g + QStringLiteral(" ≦ 0 のため計算できません");
        w.PrintVerdictLine(t6, QString(), false);
        return;
    }
    if (s.Diagonal)
        PrintSpacedLine(w, t6, g);
    PrintSpacedLine(w, t6, QStringLiteral("P"));
    PrintBeside(w, t6 + 8, QStringLiteral(" = Ab･ft"));
    PrintSpacedLine(w, t6 + 8,
                    QStringLiteral(" = ") + Format(s.Ab, QStringLiteral("###,##0.0")) + QStringLiteral(" × ") +
                        Format(s.ABSFt, QStringLiteral("###,##0")));
    PrintSpacedLine(w, t6 + 8, QStringLiteral(" = ") + Format(s.P, QStringLiteral("###,##0 N")));

    w.EnsureSpaceOnPage(0, 3);
    PrintSpacedLine(w, t6, QStringLiteral("M"));
    PrintBeside(w, t6 + 8, QStringLiteral(" = P･g"));
    PrintSpacedLine(w, t6 + 8,
                    QStringLiteral(" = ") + Format(s.P, QStringLiteral("###,##0")) + QStringLiteral(" × ") +
                        AsEntered(s.g));
    PrintSpacedLine(w, t6 + 8,
                    QStringLiteral(" = ") + Format(s.M, QStringLiteral("###,##0")) + QStringLiteral(" N･mm"));

    w.EnsureSpaceOnPage(0, 1);
    PrintSpacedLine(w, t6,
                    QStringLiteral("有効幅　B = φ+2･g = ") + AsEntered(s.BoltDia) + QStringLiteral("+2×") +
                        AsEntered(s.g) + QStringLiteral(" = ") + AsEntered(s.B) + QStringLiteral(" (mm)"));

    w.EnsureSpaceOnPage(0, 3);
    PrintSpacedLine(w, t6, QStringLiteral("Z"));
    PrintBeside(w, t6 + 8, QStringLiteral(" = B･t²/6"));
    PrintSpacedLine(w, t6 + 8,
                    QStringLiteral(" = ") + Format(s.B, QStringLiteral("###,###0")) + QStringLiteral(" × ") +
                        AsEntered(c.t) + QStringLiteral("^2 / 6"));
    PrintSpacedLine(w, t6 + 8,
                    QStringLiteral(" = ") + FormatComputed(s.Z, QStringLiteral("###,##0")) + QStringLiteral(" (mm³)"));

    w.EnsureSpaceOnPage(0, 3);
    PrintSpacedLine(w, t6, QStringLiteral("σb"));
    PrintBeside(w, t6 + 12, QStringLiteral(" = M / Z"));
    PrintSpacedLine(w, t6 + 12,
                    QStringLiteral(" = ") + Format(s.M, QStringLiteral("###,###,##0")) + QStringLiteral(" / ") +
                        FormatComputed(s.Z, QStringLiteral("###,###,##0")));
    PrintSpacedLine(w, t6 + 12,
                    QStringLiteral(" = ") + FormatComputed(s.SigmaB, QStringLiteral("###,###,##0")) +
                        QStringLiteral(" (N/mm²)"));

    w.EnsureSpaceOnPage(0, 2);
    PrintSpacedLine(w, t6, QStringLiteral("fb1"));
    PrintBeside(w, t6 + 12,
                QStringLiteral(" = 1.5 × ") + Format(c.BPFt, QStringLiteral("###,##0")) + QStringLiteral(" / 1.3"));
    PrintSpacedLine(w, t6 + 12,
                    QStringLiteral(" = ") + FormatComputed(c.Fb1, QStringLiteral("###,#0")) +
                        QStringLiteral(" (N/mm²)"));

    PrintRatioLines(w, t6, t6 + 12, s.SigmaB, c.Fb1, s.Ratio, s.Passed);
}

}  // namespace

QString SupportDescription(const QString& code)
{
    if (code == QStringLiteral("1"))
        return QStringLiteral("1辺固定（片持ちばり）");
    if (code == QStringLiteral("22"))
        return QStringLiteral("二辺固定二辺自由");
    if (code == QStringLiteral("31S"))
        return QStringLiteral("三辺固定一辺自由（短辺）");
    if (code == QStringLiteral("31L"))
        return QStringLiteral("三辺固定一辺自由（長辺）");
    return QString();
}

void PrintBasePlateChapter(ReportWriter& w, HeadingCounters& headings, const BasePlateCheckResult& r)
{
    if (!r.Checked)
        return;
    // The heading stays on the page of the panel lines that follow it.
    w.EnsureSpaceOnPage(0, 7);
    w.NewLineSpaced();
    ++headings.SectionNo;
    PrintSpacedLine(w, w.LeftMargin + w.ReportTab3,
                    HeadingNumber(headings.SectionNo, QStringLiteral("#0")) +
                        QStringLiteral(") ベースプレートの板厚の検討"));
    PrintCompressionSide(w, headings, r.Compression);
    if (r.TensionSide)
        PrintTensionSide(w, headings, r.Tension, r.Compression);
}

}  // namespace quorvel
