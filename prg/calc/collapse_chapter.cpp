#include "prg/calc/collapse_chapter.h"

#include <cmath>

#include "platform/text/format.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/report_lines.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

using platform::text::Format;

const QString kForce = QStringLiteral("###,##0.0");
const QString kForceKn = QStringLiteral("###,##0.0 (kN)");

QString F1(float v) { return Format(v, kForce); }

QString Kn(float v) { return Format(v, kForceKn); }

// Mp as the reduction takes it. The Mp line prints it to the whole kN·cm; a fraction is kept here, so that
// the line re-works to the Mpc printed under it.
QString MpAsTaken(float Mp)
{
    return Format(Mp, Mp == std::floor(Mp) ? QStringLiteral("###,##0") : QStringLiteral("###,##0.0#"));
}

// In place of Mu and Qu when N lies outside every range: the ultimate strengths are not defined there.
QString OutOfRangeText(const CollapseResult& r)
{
    return r.N > r.Nu ? QStringLiteral("N ＞ Nu のため計算できません")
                      : QStringLiteral("N ≦ -2Tu のため計算できません");
}

const QString kWhole = QStringLiteral("###,##0");

// The sign of 2|NE| in the column's axial force: "-" for the column the earthquake lifts.
QString SignOf(EarthquakeSide side)
{
    return side == EarthquakeSide::Tension ? QStringLiteral("-") : QStringLiteral("+");
}

// Which column a block checks, after its section title; nothing when there is one.
QString SideTitle(EarthquakeSide side)
{
    switch (side) {
    case EarthquakeSide::Only: break;
    case EarthquakeSide::Compression: return QStringLiteral("（圧縮側柱）");
    case EarthquakeSide::Tension: return QStringLiteral("（引張側柱）");
    }
    return QString();
}

void DoubleStep(ReportWriter& w) { w.CurY += 2.0f * w.LineHeight; }

// A symbol with its formula on the same line, the label's line reached by `advance`.
void Symbol(ReportWriter& w, void (*advance)(ReportWriter&), float x, const QString& label, float formulaX,
            const QString& formula)
{
    advance(w);
    BesideAt(w, x, label);
    BesideAt(w, formulaX, formula);
}

void Spaced(ReportWriter& w) { w.NewLineSpaced(); }

// The spaced lines a column's section keeps on the page of its headings: a blank line, the section and
// sub-section headings, "柱部材" and Mp's three lines.
constexpr std::int16_t kColumnSectionHead = 7;

// ND, MD and QD, each a symbol with its formula and a value line; `sign` is "-" (policy 3 and the
// tension-side column: NL − 2|NE|) or "+" (the compression-side column: NL + 2|NE|).
void DesignStressBlocks(ReportWriter& w, const CollapseResult& r, const QString& sign, std::int16_t keep, float x,
                        float formulaX)
{
    const CollapseInputs& in = r.In;
    const QString total = QStringLiteral("#,###,##0.0");
    w.EnsureSpaceOnPage(0, keep);
    Symbol(w, DoubleStep, x, QStringLiteral("ND"), formulaX, QStringLiteral("= NL") + sign + QStringLiteral("2|NE|"));
    LineAt(w, formulaX,
           QStringLiteral("= ") + Format(in.NL, total) + sign + QStringLiteral(" 2×") + F1(std::fabs(in.NE)) +
               QStringLiteral(" = ") + Format(r.ND, QStringLiteral("#,###,##0.0 (kN)")));
    // The checks take Md and Qd as magnitudes; MD and QD are twice those.
    w.EnsureSpaceOnPage(0, keep);
    Symbol(w, Spaced, x, QStringLiteral("MD"), formulaX, QStringLiteral("= 2|Md|"));
    LineAt(w, formulaX,
           QStringLiteral("= 2×") + Format(in.Md, total) + QStringLiteral(" = ") + Format(r.MD, total) +
               QStringLiteral(" (kN･m)"));
    w.EnsureSpaceOnPage(0, keep);
    Symbol(w, Spaced, x, QStringLiteral("QD"), formulaX, QStringLiteral("= 2|Qd|"));
    LineAt(w, formulaX,
           QStringLiteral("= 2×") + Format(in.Qd, total) + QStringLiteral(" = ") +
               Format(r.QD, QStringLiteral("#,###,##0.0 (kN)")));
}

void PrintPolicy3(ReportWriter& w, HeadingCounters& h, const CollapseResult& r)
{
    const CheckTabs tab(w);
    ++h.SectionNo;
    LineAt(w, tab.T3, HeadingNumber(h.SectionNo, QStringLiteral("#0")) + QStringLiteral(") 設計用応力 "));
    DesignStressBlocks(w, r, QStringLiteral("-"), 2, tab.T4, tab.T4 + w.ReportTab2);
    if (r.DoubledLoadPulls)
        VerdictLineAt(w, tab.T4, r.ND < 0.0f ? DoubledLoadPullsText : DoubledLoadZeroText, QString(), false);
}

// The lines of the branch the ratios select: the condition, Mpc's formula and its substitution (none
// where Mpc = Mp).
struct MpcLines {
    QString Condition, Formula, Substitution;
};

MpcLines MpcLinesOf(const CollapseResult& r)
{
    const CollapseInputs& in = r.In;
    switch (r.Branch) {
    case MpcBranch::Full:
        return {IsHSection(in.ColumnType) ? QStringLiteral("N/Ny ＜ Aw/2A") : QStringLiteral("N/Ny ≦ 0"),
                QStringLiteral("= Mp"), QString()};
    case MpcBranch::HReduced:
        return {QStringLiteral("N/Ny ≧ Aw/2A"), QStringLiteral("= 1.14×(1 - N/Ny)×Mp"),
                QStringLiteral("= 1.14×(1-") + FormatComputed(r.NNy, QStringLiteral("###,##0.00")) +
                    QStringLiteral(")×") + MpAsTaken(in.Mp)};
    case MpcBranch::BoxWebs:
        // N in kN to N, N·mm to kN·cm.
        return {QStringLiteral("0 ＜ N/Ny ≦ Aw/A"), QStringLiteral("= Mp - N²/(8･t･F)"),
                QStringLiteral("= ") + MpAsTaken(in.Mp) + QStringLiteral(" - (") + F1(r.N) +
                    QStringLiteral("×1000)^2/(8×") + AsEntered(in.t1) + QStringLiteral("×") + AsEntered(*in.F) +
                    QStringLiteral(")/10000")};
    case MpcBranch::BoxFlanges:
        // kN·mm to kN·cm.
        return {QStringLiteral("N/Ny ＞ Aw/A"), QStringLiteral("= (Ny - N)･(D - t)/2"),
                QStringLiteral("= (") + F1(r.Ny) + QStringLiteral(" - ") + F1(r.N) + QStringLiteral(")×(") +
                    AsEntered(in.D) + QStringLiteral(" - ") + AsEntered(in.t1) + QStringLiteral(")/2/10")};
    }
    return {};
}

// The branch the ratios select and Mpc with its substitution.
void PrintReducedPlasticMoment(ReportWriter& w, const CollapseResult& r, float x, float vx)
{
    const QString moment = QStringLiteral("###,##0 kN･cm");
    const MpcLines lines = MpcLinesOf(r);
    const bool reduced = !lines.Substitution.isEmpty();
    w.EnsureSpaceOnPage(0, !reduced ? 3 : r.MpcHeldToMp() ? 5 : 4);
    LineAt(w, x, lines.Condition);
    Symbol(w, Spaced, x, QStringLiteral("∴Mpc"), vx, lines.Formula);
    if (!reduced)
        return;
    LineAt(w, vx, lines.Substitution);
    if (r.MpcHeldToMp()) {
        LineAt(w, vx, QStringLiteral("= ") + FormatComputed(r.MpcFormula, moment) + QStringLiteral(" ＞ Mp"));
        LineAt(w, x, QStringLiteral("∴Mpc = Mp = ") + FormatComputed(r.Mpc, moment));
        return;
    }
    LineAt(w, vx, QStringLiteral("= ") + FormatComputed(r.Mpc, moment));
}

// The column member: Mp, N, the two ratios, Mpc and α·Mpc.
void PrintColumnMember(ReportWriter& w, const CollapseResult& r, float x, float vx)
{
    const CollapseInputs& in = r.In;
    const QString alpha = AsEntered(r.α);
    LineAt(w, x, QStringLiteral("柱部材"));

    if (r.SectionUnsound) {
        // In place of Mp, the ratios, Mpc and α·Mpc; N needs no section.
        w.EnsureSpaceOnPage(0, 1);
        VerdictLineAt(w, x, UnsoundSectionText(r), QString(), false);
    } else if (!in.F) {
        // In place of Mp, N/Ny, Mpc and α·Mpc; N and the web ratio need no strength.
        w.EnsureSpaceOnPage(0, 1);
        VerdictLineAt(w, x, UnknownStrengthText(in.GradeName), QString(), false);
    } else {
        w.EnsureSpaceOnPage(0, 3);
        Symbol(w, Spaced, x, QStringLiteral("Mp"), vx, QStringLiteral("= Zpx･Ft"));
        LineAt(w, vx,
               QStringLiteral("= ") + Format(*in.Zp, kWhole) + QStringLiteral("(cm3)×") +
                   Format(*in.F, QStringLiteral("###,##0(N/mm2)")));
        LineAt(w, vx, QStringLiteral("= ") + Format(in.Mp, QStringLiteral("###,##0 kN･cm")));
    }

    w.EnsureSpaceOnPage(0, 3);
    const QString sign = SignOf(r.Side);
    Symbol(w, Spaced, x, QStringLiteral("N"), vx, QStringLiteral("= NL ") + sign + QStringLiteral(" 2|NE|"));
    LineAt(w, vx,
           QStringLiteral("= ") + AsEntered(in.NL) + QLatin1Char(' ') + sign + QStringLiteral(" 2×") +
               AsEntered(std::fabs(in.NE)));
    LineAt(w, vx, QStringLiteral("= ") + F1(r.N) + QStringLiteral(" (kN)"));
    if (r.SectionUnsound)
        return;

    const QString ratio = QStringLiteral("###,##0.00");
    if (in.F) {
        w.EnsureSpaceOnPage(0, 2);
        Symbol(w, Spaced, x, QStringLiteral("N/Ny"), vx,
               QStringLiteral("= ") + F1(r.N) + QStringLiteral("/") + F1(r.Ny));
        LineAt(w, vx, QStringLiteral("= ") + FormatComputed(r.NNy, ratio));
    }
    w.EnsureSpaceOnPage(0, 2);
    if (IsHSection(in.ColumnType)) {
        // Both sides doubled, so that the numerator is the whole web.
        Symbol(w, Spaced, x, QStringLiteral("Aw/2A"), vx,
               QStringLiteral("= ") + Format(2.0f * r.Aw, kWhole) + QStringLiteral("/(2×") + Format(r.A, kWhole) +
                   QStringLiteral(")"));
    } else {
        Symbol(w, Spaced, x, QStringLiteral("Aw/A"), vx,
               QStringLiteral("= ") + Format(r.Aw, kWhole) + QStringLiteral("/") + Format(r.A, kWhole));
    }
    LineAt(w, vx, QStringLiteral("= ") + FormatComputed(r.WebRatio, ratio));
    if (!in.F)
        return;
    if (r.Squashed) {
        w.EnsureSpaceOnPage(0, 1);
        VerdictLineAt(w, x, SquashedColumnText, QString(), false);
        return;
    }
    if (!r.Mpc) {
        // A squash load that rounds to nothing leaves N/Ny without a value.
        w.EnsureSpaceOnPage(0, 1);
        VerdictLineAt(w, x, QStringLiteral("∴Mpc = ") + NotComputableText, QString(), false);
        return;
    }
    PrintReducedPlasticMoment(w, r, x, vx);

    w.EnsureSpaceOnPage(0, 3);
    Symbol(w, Spaced, x, alpha + QStringLiteral("Mpc"), vx,
           QStringLiteral("= ") + alpha + QStringLiteral("×") + FormatComputed(r.Mpc, QStringLiteral("###,##0")));
    LineAt(w, vx, QStringLiteral("= ") + FormatComputed(r.αMpc, QStringLiteral("###,##0 (kN･cm)")));
}

// The column base in bending: Nu, Tu, the range's Mu and the full-strength sentence.
void PrintBaseBending(ReportWriter& w, const CollapseResult& r, float x, float vx)
{
    const CollapseInputs& in = r.In;
    const QString alpha = AsEntered(r.α);
    const QString ultimate = QStringLiteral("###,###,##0.0 (kN)");
    w.EnsureSpaceOnPage(0, 3);
    LineAt(w, x, QStringLiteral("柱脚"));
    Symbol(w, Spaced, x, QStringLiteral("Nu"), vx,
           QStringLiteral("= 0.85×") + AsEntered(in.Bd) + QStringLiteral("×") + AsEntered(in.Bw) + QStringLiteral("×") +
               Format(in.cFc, QStringLiteral("###,##0")) + QStringLiteral("/1000"));
    LineAt(w, vx, QStringLiteral("= ") + Format(r.Nu, ultimate));
    w.EnsureSpaceOnPage(0, 3);
    Symbol(w, Spaced, x, QStringLiteral("Tu"), vx, QStringLiteral("= n･A･Ft"));
    LineAt(w, vx,
           QStringLiteral("= ") + AsEntered(in.n) + QStringLiteral("×") + Format(in.Ab, kForce) + QStringLiteral("×") +
               Format(in.ABFt, QStringLiteral("###,##0")) + QStringLiteral("/1000"));
    LineAt(w, vx, QStringLiteral("= ") + Format(r.Tu, ultimate));
    if (r.Range == AxialRange::None) {
        w.EnsureSpaceOnPage(0, 1);
        VerdictLineAt(w, x, OutOfRangeText(r), QString(), false);
        return;
    }

    const QString N = F1(r.N), Nu = F1(r.Nu), Tu = F1(r.Tu), dt = AsEntered(in.dt);
    QString condition, formula, values;
    switch (r.Range) {
    case AxialRange::R1:
        condition = QStringLiteral("Nu-Tu ＜ N ≦ Nu だから");
        formula = QStringLiteral("= N･dt･(Nu/N-1)/1000");
        values = QStringLiteral("= ") + N + QStringLiteral("×") + dt + QStringLiteral("×(") + Nu + QStringLiteral("/") +
                 AfterOperator(N, r.N) + QStringLiteral("-1)/1000");
        break;
    case AxialRange::R2:
        condition = QStringLiteral("-Tu ＜ N ≦ Nu - Tu だから");
        formula = QStringLiteral("= (Tu･dt + (N+Tu)･D･(1-(N+Tu)/Nu)/2)/1000");
        values = QStringLiteral("= (") + AsEntered(r.Tu) + QStringLiteral("×") + dt + QStringLiteral("＋(") + N +
                 QStringLiteral("＋") + Tu + QStringLiteral(")×") + AsEntered(in.Bd) + QStringLiteral("×(1-(") + N +
                 QStringLiteral("＋") + Tu + QStringLiteral(")/") + Nu + QStringLiteral(")/2)/1000");
        break;
    case AxialRange::R3:
        condition = QStringLiteral("-2Tu ＜ N ≦ -Tu だから");
        formula = QStringLiteral("= (N + 2Tu)dt/1000");
        values = QStringLiteral("= (") + N + QStringLiteral("＋2×") + Tu + QStringLiteral(")") + QStringLiteral("×") +
                 dt + QStringLiteral("/1000");
        break;
    case AxialRange::None: break;
    }
    w.EnsureSpaceOnPage(1, 5);
    w.CurY += w.LineHeight;  // a blank line, tight
    LineAt(w, x, condition);
    Symbol(w, Spaced, x, QStringLiteral("Mu"), vx, formula);
    LineAt(w, vx, values);
    LineAt(w, vx, QStringLiteral("= ") + F1(r.Mu) + QStringLiteral(" (kN･m)"));
    if (r.SectionUnsound) {
        LineAt(w, x, UnsoundSectionText(r) + VerdictNg);  // already in the NG list
        return;
    }
    if (!in.F) {
        // The column's side of the comparison is unknown; the case is already in the NG list.
        LineAt(w, x, UnknownStrengthText(in.GradeName) + VerdictNg);
        return;
    }
    if (r.Squashed) {
        LineAt(w, x, SquashedColumnText + VerdictNg);  // already in the NG list
        return;
    }
    LineAt(w, x,
           r.BendingFullStrength
               ? QStringLiteral("柱脚の Mu ≧ ") + alpha + QStringLiteral("×柱の Mpc 　（保有耐力接合となっている）")
               : QStringLiteral("柱脚の Mu ＜ ") + alpha +
                     QStringLiteral("×柱の Mpc 　（保有耐力接合となっていない）"));
}

// Qsu of range R2, Su(1＋√(1-(T/Tu)²)), or of range R3, Su√(1-(T/Tu)²): the formula, its numbers and the
// result.
void PrintBoltShear(ReportWriter& w, const CollapseResult& r, float x, float vx)
{
    const bool r2 = r.Range == AxialRange::R2;
    const QString open = r2 ? QStringLiteral("(1＋") : QString();
    const QString close = r2 ? QStringLiteral(")") : QString();
    w.EnsureSpaceOnPage(0, 3);
    LineAt(w, x, QStringLiteral("Qsu"));
    w.CurX = vx;
    PrintWithSuperscripts(w, {{QStringLiteral("= Su") + open + QStringLiteral("√(1-(T/Tu)"), QStringLiteral("2")},
                              {QStringLiteral(")") + close, QString()}});
    LineAt(w, vx,
           QStringLiteral("= ") + F1(r.Su) + QStringLiteral("×") + open + QStringLiteral("√(1-(") + F1(r.T) +
               QStringLiteral("/") + F1(r.Tu) + QStringLiteral(")^2)") + close);
    LineAt(w, vx, QStringLiteral("= ") + Kn(r.Qsu));
}

// The column base in shear: Su, by range the friction and bolt shares, Qu and the full-strength sentence.
void PrintBaseShear(ReportWriter& w, HeadingCounters& h, const CollapseResult& r, float x, float vx)
{
    const CollapseInputs& in = r.In;
    const CheckTabs tab(w);
    w.EnsureSpaceOnPage(1, 1);
    w.NewLineSpaced();  // a blank line
    ++h.SubSectionNo;
    LineAt(w, tab.T4, HeadingNumber(h.SubSectionNo, QStringLiteral("(#0)")) + QStringLiteral(" せん断の検討　Qu"));

    w.EnsureSpaceOnPage(0, 3);
    Symbol(w, Spaced, x, QStringLiteral("Su"), vx, QStringLiteral("= n･Ab･F/√(3)/1000"));
    LineAt(w, vx,
           QStringLiteral("= ") + Format(std::int32_t{in.n}, QStringLiteral("##0")) + QStringLiteral("×") + F1(in.Ab) +
               QStringLiteral("×") + Format(in.ABFt, QStringLiteral("###,##0")) + QStringLiteral("/√(3)/1000"));
    LineAt(w, vx, QStringLiteral("= ") + Kn(r.Su));
    if (r.Range == AxialRange::None) {
        w.EnsureSpaceOnPage(0, 1);
        VerdictLineAt(w, x, OutOfRangeText(r), QString(), false);
        return;
    }

    const QString N = F1(r.N), Nu = F1(r.Nu), Tu = F1(r.Tu);
    if (r.Range == AxialRange::R1) {
        w.EnsureSpaceOnPage(0, 1);
        Symbol(w, Spaced, x, QStringLiteral("Qfu"), vx,
               QStringLiteral("= 0.5N = 0.5×") + AfterOperator(N, r.N) + QStringLiteral(" = ") + Kn(r.Qfu));
        w.EnsureSpaceOnPage(0, 1);
        Symbol(w, Spaced, x, QStringLiteral("Qsu"), vx,
               QStringLiteral("= 2Su = 2×") + F1(r.Su) + QStringLiteral(" = ") + Kn(r.Qsu));
    } else if (r.Range == AxialRange::R2) {
        w.EnsureSpaceOnPage(0, 1);
        Symbol(w, Spaced, x, QStringLiteral("Qfu1"), vx,
               QStringLiteral("= 0.5(N+Tu) = 0.5×(") + N + QStringLiteral("＋") + Tu + QStringLiteral(") = ") +
                   Kn(r.Qfu1));
        w.EnsureSpaceOnPage(0, 1);
        Symbol(w, Spaced, x, QStringLiteral("Qfu2"), vx,
               QStringLiteral("= 0.5(Nu-Tu) = 0.5×(") + Nu + QStringLiteral("－") + Tu + QStringLiteral(") = ") +
                   Kn(r.Qfu2));
        w.EnsureSpaceOnPage(0, 1);
        LineAt(w, x, (r.TookQfu1 ? QStringLiteral("∴ Qfu = Qfu1 = ") : QStringLiteral("∴ Qfu = Qfu2 = ")) + Kn(r.Qfu));

        w.EnsureSpaceOnPage(0, 3);
        Symbol(w, Spaced, x, QStringLiteral("T1"), vx, QStringLiteral("= Nu - Tu - N"));
        LineAt(w, vx,
               QStringLiteral("= ") + Nu + QStringLiteral(" - ") + Tu + QStringLiteral(" - ") + AfterOperator(N, r.N));
        LineAt(w, vx, QStringLiteral("= ") + Kn(r.T1));
        w.EnsureSpaceOnPage(0, 2);
        if (r.TookT1) {
            LineAt(w, x, QStringLiteral("T1 ≦ Tu(=") + Tu + QStringLiteral(")"));
            LineAt(w, x, QStringLiteral("∴ T = T1 = ") + Kn(r.T1));
        } else {
            LineAt(w, x, QStringLiteral("T1 ＞ Tu(=") + Tu + QStringLiteral(")"));
            LineAt(w, x, QStringLiteral("∴ T = Tu = ") + Kn(r.Tu));
        }

        PrintBoltShear(w, r, x, vx);
    } else if (r.Range == AxialRange::R3) {
        // The base is pulled: nothing by friction, and the bolts shear with what the pull leaves them.
        w.EnsureSpaceOnPage(0, 1);
        Symbol(w, Spaced, x, QStringLiteral("Qfu"), vx, QStringLiteral("= ") + Kn(r.Qfu));
        w.EnsureSpaceOnPage(0, 3);
        Symbol(w, Spaced, x, QStringLiteral("T"), vx, QStringLiteral("= -Tu - N"));
        LineAt(w, vx, QStringLiteral("= -") + Tu + QStringLiteral(" - ") + AfterOperator(N, r.N));
        LineAt(w, vx, QStringLiteral("= ") + Kn(r.T));
        PrintBoltShear(w, r, x, vx);
    }

    w.EnsureSpaceOnPage(0, 3);
    LineAt(w, x, QStringLiteral("Qu = max(Qsu,Qfu) = ") + F1(r.Qu));
    LineAt(w, x,
           QStringLiteral("∴Qu") +
               (r.ShearFullStrength ? QStringLiteral(" ＞ 2|Qd| = 2×") : QStringLiteral(" ≦ 2|Qd| = 2×")) +
               Format(in.Qd, QStringLiteral("###,##0.0 = ")) + F1(2.0f * in.Qd) +
               (r.ShearFullStrength ? QStringLiteral("　　（保有耐力接合となっている）")
                                    : QStringLiteral("　　（保有耐力接合となっていない）")));
}

// The ultimate strengths against twice the horizontal-load stresses, with verdicts.
void PrintSecondPass(ReportWriter& w, HeadingCounters& h, const CollapseResult& r)
{
    const CheckTabs tab(w);
    ++h.SubSectionNo;
    h.SubSubSectionNo = 0;
    w.EnsureSpaceOnPage(1, 1);
    w.NewLineSpaced();  // a blank line
    LineAt(w, tab.T4,
           HeadingNumber(h.SubSectionNo, QStringLiteral("(#0)")) +
               QStringLiteral(" 水平荷重時応力の2倍の応力に対して柱脚の終局耐力を確認する。"));
    ++h.SubSubSectionNo;
    LineAt(w, tab.T5, HeadingNumber(h.SubSubSectionNo, QStringLiteral("#0")) + QStringLiteral(") 設計用応力 "));
    DesignStressBlocks(w, r, SignOf(r.Side), 3, tab.T6, tab.T6 + 7.0f);

    w.EnsureSpaceOnPage(0, 2);
    ++h.SubSubSectionNo;
    LineAt(w, tab.T5,
           HeadingNumber(h.SubSubSectionNo, QStringLiteral("#0")) + QStringLiteral(") 柱脚の終局曲げ耐力 Mu"));
    if (r.Range == AxialRange::None)
        VerdictLineAt(w, tab.T6, OutOfRangeText(r), QString(), false);
    else
        VerdictLineAt(w, tab.T6, QStringLiteral("Mu = ") + F1(r.Mu),
                      (r.MuPassed ? QStringLiteral(" ＞ ") : QStringLiteral(" ≦ ")) + F1(r.MD), r.MuPassed);
    w.EnsureSpaceOnPage(0, 2);
    ++h.SubSubSectionNo;
    LineAt(w, tab.T5,
           HeadingNumber(h.SubSubSectionNo, QStringLiteral("#0")) + QStringLiteral(") 柱脚の終局せん断耐力　Qu"));
    if (r.Range == AxialRange::None)
        VerdictLineAt(w, tab.T6, OutOfRangeText(r), QString(), false);
    else
        VerdictLineAt(w, tab.T6, QStringLiteral("Qu = ") + F1(r.Qu),
                      (r.QuPassed ? QStringLiteral(" ＞ ") : QStringLiteral(" ≦ ")) + F1(r.QD), r.QuPassed);
}

}  // namespace

QString UnsoundSectionText(const CollapseResult& r)
{
    const QString cannot = QStringLiteral(" のため計算できません");
    if (!(r.A > 0))
        return QStringLiteral("A = ") + Format(r.A, kWhole) + QStringLiteral(" ≦ 0") + cannot;
    if (!r.In.Zp)
        return QStringLiteral("Zpx が定まらないため計算できません");
    return QStringLiteral("Zpx = ") + Format(*r.In.Zp, kWhole) + QStringLiteral(" ≦ 0") + cannot;
}

void PrintCollapseMechanism(ReportWriter& w, HeadingCounters& headings, std::span<const CollapseResult> columns)
{
    if (columns.empty())
        return;
    const CheckTabs tab(w);
    headings.SectionNo = headings.SubSectionNo = headings.SubSubSectionNo = 0;
    // The headings stay on the page of the first block under them, so that none of them runs into the
    // page footer: policies 1 and 2 the section, sub-section, "柱部材" and Mp; policy 3 its section
    // and ND.
    const CollapseResult& first = columns.front();
    const std::int16_t policy = first.In.Policy;
    const bool fullStrength = policy == 1 || policy == 2;
    w.EnsureSpaceOnPage(fullStrength ? 2 : 1, fullStrength ? kColumnSectionHead : 5);
    w.NewLineSpaced();  // a blank line
    ++headings.ChapterNo;
    DoubleStep(w);
    BesideAt(w, tab.T1,
             HeadingNumber(headings.ChapterNo, QStringLiteral("#0")) +
                 QStringLiteral(". 崩壊メカニズム時の安全性の検討"));

    if (policy == 3) {
        PrintPolicy3(w, headings, first);
        return;
    }
    if (!fullStrength)
        return;

    const float vx = tab.T5 + 13.0f;
    for (const CollapseResult& r : columns) {
        if (&r != &first) {
            w.EnsureSpaceOnPage(0, kColumnSectionHead);
            w.NewLineSpaced();  // a blank line
        }
        ++headings.SectionNo;
        headings.SubSectionNo = headings.SubSubSectionNo = 0;
        LineAt(w, tab.T3,
               HeadingNumber(headings.SectionNo, QStringLiteral("#0)")) + QStringLiteral(" 柱脚の保有耐力接合の検討") +
                   SideTitle(r.Side));
        ++headings.SubSectionNo;
        LineAt(w, tab.T4,
               HeadingNumber(headings.SubSectionNo, QStringLiteral("(#0)")) + QStringLiteral(" 曲げの検討　Mu"));
        PrintColumnMember(w, r, tab.T5, vx);
        PrintBaseBending(w, r, tab.T5, vx);
        PrintBaseShear(w, headings, r, tab.T5, vx);
        PrintSecondPass(w, headings, r);
    }
}

}  // namespace quorvel
