#include "prg/calc/round_base_chapter.h"

#include "platform/text/format.h"
#include "platform/text/number_text.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/report_lines.h"
#include "prg/calc/report_runs.h"
#include "prg/calc/verdict_lines.h"

namespace quorvel {
namespace {

using platform::text::Format;

const QString PowerFormat = QStringLiteral("0.##0E-00");

void Line(ReportWriter& w, float x, std::initializer_list<ReportRun> runs) { PrintRunLine(w, x, runs, PowerFormat); }

QString E(float value) { return AsEntered(value); }

// "よって、  bMy ＞ bM　ＯＫ", or the NG text with the page in the NG list; a strength not above zero
// (named with its value in `unsound`) leaves nothing to compare.
void PrintPlateVerdict(ReportWriter& w, float x, bool passed, const QString& unsound = QString())
{
    w.LineText = QStringLiteral("よって、  ");
    if (!unsound.isEmpty())
        w.AppendVerdict(unsound + NotAboveZeroRelation, false);
    else
        w.AppendVerdict(passed ? QStringLiteral("bMy ＞ bM") : QStringLiteral("bMy ＜ bM"), passed);
    Line(w, x, {Run(w.LineText)});
}

}  // namespace

void PrintRoundBasePlateSection(ReportWriter& w, HeadingCounters& headings, const RoundBasePlate& p)
{
    const float t3 = w.LeftMargin + w.ReportTab3;
    const float t4 = w.LeftMargin + w.ReportTab4;
    const float t5 = w.LeftMargin + w.ReportTab5;
    const QString w1 = FormatComputed(p.w, QStringLiteral("###,##0.0"));

    // One blank line before the heading, as every other section has: the block before it ends on its
    // last line.
    w.EnsureSpaceOnPage(0, 5);
    w.NewLineSpaced();
    w.NewLineSpaced();
    ++headings.SectionNo;
    w.CurX = t3;
    w.PrintAt(HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") ベースプレートの検討"));

    w.NewLineSpaced();
    Line(w, t4,
         {Run(QStringLiteral("Sd = ") + E(p.Sd) + QStringLiteral(" (mm)  ,  w = ") + w1 + QStringLiteral(" (N/mm"),
              QStringLiteral("2")),
          Run(QStringLiteral(")(等分布とする)"))});
    Line(w, t4,
         {Run(QStringLiteral("bM = w･Sd"), QStringLiteral("2")),
          Run(QStringLiteral(" / 2 = ") + w1 + QStringLiteral(" × ") + E(p.Sd), QStringLiteral("2")),
          Run(QStringLiteral(" / 2 × 10"), QStringLiteral("-6")),
          Run(QStringLiteral(" = ") + FormatComputed(p.bM1, QStringLiteral("###,##0.000")) +
              QStringLiteral(" (kN･m)"))});

    w.EnsureSpaceOnPage(0, 5);
    w.NewLineSpaced();
    Line(w, t4, {Run(QStringLiteral("ベースプレート厚 t = ") + E(p.t) + QStringLiteral(" (mm)"))});
    Line(w, t5,
         {Run(QStringLiteral("Zy = t"), QStringLiteral("2")),
          Run(QStringLiteral(" / 6 = ") + E(p.t), QStringLiteral("2")), Run(QStringLiteral(" / 6 = ")),
          Run(Format(p.Zy1, QStringLiteral("###,###,##0")) + QStringLiteral(" (mm"), QStringLiteral("3")),
          Run(QStringLiteral(")"))});
    Line(w, t5,
         {Run(QStringLiteral("bMy = Zy･bFy = ") + Format(p.Zy1, QStringLiteral("###,###,##0")) + QStringLiteral(" × ") +
                  E(p.bFy) + QStringLiteral(" × 10"),
              QStringLiteral("-6")),
          Run(QStringLiteral(" = ") + Format(p.bMy1, QStringLiteral("###,##0.000")) + QStringLiteral(" (kN･m)"))});
    PrintPlateVerdict(w, t4, p.Passed1, p.bFy > 0.0f ? QString() : QStringLiteral("bFy = ") + E(p.bFy));

    w.EnsureSpaceOnPage(0, 4);
    w.NewLineSpaced();
    Line(w, t4, {Run(QStringLiteral("アンカーボルト軸部が降伏するまでベースプレートが降伏しないように設計する"))});
    Line(w, t5, {Run(QStringLiteral("a = ") + E(p.a) + QStringLiteral("  ,  b = 2a = ") + E(p.b))});
    Line(w, t5,
         {Run(QStringLiteral("P = Ab･ft = ") + E(p.Ab) + QStringLiteral(" × ") + E(p.ft) + QStringLiteral(" × 10"),
              QStringLiteral("-3")),
          Run(QStringLiteral(" = ") + Format(p.P, QStringLiteral("###,##0.0")) + QStringLiteral(" (kN)"))});

    w.EnsureSpaceOnPage(0, 5);
    w.NewLineSpaced();
    Line(w, t5,
         {Run(QStringLiteral("bM = P･a = ") + Format(p.P, QStringLiteral("###,##0.0")) + QStringLiteral(" × 10"),
              QStringLiteral("3")),
          Run(QStringLiteral(" × ") + E(p.a) + QStringLiteral(" × 10"), QStringLiteral("-6")),
          Run(QStringLiteral(" = ") + Format(p.bM2, QStringLiteral("###,##0.0")) + QStringLiteral(" (kN･m)"))});
    Line(w, t5,
         {Run(QStringLiteral("Zy = b･t"), QStringLiteral("2")), Run(QStringLiteral(" / 6 ")),
          PowerRun(QStringLiteral(" = "), p.Zy2), Run(QStringLiteral(" (mm"), QStringLiteral("3")),
          Run(QStringLiteral(")"))});
    Line(w, t5,
         {PowerRun(QStringLiteral("bMy = Zy･bFy = "), p.Zy2),
          Run(QStringLiteral(" × ") + E(p.bFy) + QStringLiteral(" × 10"), QStringLiteral("-6")),
          Run(QStringLiteral(" = ") + Format(p.bMy2, QStringLiteral("###,##0.0"))), Run(QStringLiteral(" (kN･m)"))});
    PrintPlateVerdict(w, t5, p.Passed2,
                      p.bFy > 0.0f  ? (p.ft > 0.0f ? QString() : QStringLiteral("ft = ") + E(p.ft))
                                    : QStringLiteral("bFy = ") + E(p.bFy));

    w.EnsureSpaceOnPage(0, 5);
    w.NewLineSpaced();
}

void PrintMaximumStrengthChapter(ReportWriter& w, HeadingCounters& headings, const RoundBaseStrength& s)
{
    const float t1 = w.LeftMargin + w.ReportTab1;
    const float t3 = w.LeftMargin + w.ReportTab3;
    const float t4 = w.LeftMargin + w.ReportTab4;
    const float t5 = w.LeftMargin + w.ReportTab5;

    ++headings.ChapterNo;
    headings.SectionNo = 0;
    Line(w, t1, {Run(HeadingNumber(headings.ChapterNo, QStringLiteral("#0")) + QStringLiteral(". 最大耐力の検討"))});
    Line(w, t4, {Run(QStringLiteral("柱脚の最大耐力を求める。"))});
    Line(w, t4,
         {Run(QStringLiteral("ただし、最大耐力時の柱の軸力は N = ") + Format(s.N, QStringLiteral("#,###,##0.0")) +
              QStringLiteral(" kN とし、"))});
    Line(w, t4, {Run(QStringLiteral("アンカーボルト軸部の耐力は保証されているものとする。"))});

    w.EnsureSpaceOnPage(0, 4);
    w.NewLineSpaced();
    ++headings.SectionNo;
    Line(w, t3,
         {Run(HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") 最大曲げ耐力 Mu の算定"))});
    Line(w, t4, {Run(QStringLiteral("最大曲げ耐力時の応力状態から、基礎コンクリート部の圧縮合力 Nc は、"))});
    Line(w, t5,
         {Run(QStringLiteral("Nc = 2( 0.85Fc･r"), QStringLiteral("2")),
          Run(QStringLiteral(" )(θn / 2 - 0.25sin2θn )"))});
    Line(w, t5,
         {PowerRun(QStringLiteral("Tu = n･Ab･Fby = ") + platform::text::CStr(s.m) + QStringLiteral(" × ") + E(s.Abe) +
                       QStringLiteral(" × ") + E(s.Fby) + QStringLiteral(" / 1000") + QStringLiteral(" = "),
                   s.Tu),
          Run(QStringLiteral(" (kN)"))});

    w.EnsureSpaceOnPage(0, 5);
    w.NewLineSpaced();
    Line(w, t4, {Run(QStringLiteral("鉛直方向の力の釣り合いから、"))});
    Line(w, t5,
         {PowerRun(QStringLiteral("Nc = Tu + N = "), s.Tu), Run(QStringLiteral(" + ") + AsEnteredSum(s.N)),
          PowerRun(QStringLiteral(" = "), s.Nc), Run(QStringLiteral(" (kN)"))});
    Line(w, t4, {Run(QStringLiteral("これを解いて"))});
    Line(w, t5,
         {Run(QStringLiteral("θn = ") + (s.ThetaDegrees
                                             ? Format(*s.ThetaDegrees, QStringLiteral("###0.0")) + QStringLiteral("°")
                                             : NotComputableText))});

    w.EnsureSpaceOnPage(0, 4);
    w.NewLineSpaced();
    Line(w, t4, {Run(QStringLiteral("最大曲げ耐力を Mu とすると、Mu は最大曲げ耐力時の応力状態で、"))});
    Line(w, t4, {Run(QStringLiteral("柱断面図心軸まわりのモーメントとして求める"))});
    w.EnsureSpaceOnPage(0, 4);
    Line(w, t5,
         {Run(QStringLiteral("Mu = 2∫0.85Fc･x√( r"), QStringLiteral("2")),
          Run(QStringLiteral(" - x"), QStringLiteral("2")), Run(QStringLiteral(" )dx + Tu･dt"))});
    Line(w, t5,
         {Run(QStringLiteral("   = 1.7Fc･r"), QStringLiteral("3")),
          Run(QStringLiteral("( sinθn - sin(3θn) / 3 ) / 4 + Tu･dt"))});
    Line(w, t5,
         {Run(QStringLiteral("   = 1.7 × ") + E(s.Fc) + QStringLiteral(" × ") + E(s.r), QStringLiteral("3")),
          // C to the seven decimals a Single holds and Tu as taken: Mu is printed to four digits, and C is
          // multiplied by up to thousands, Tu by dt; either to four digits would move Mu at its last.
          Run(QStringLiteral(" × ") + FormatComputed(s.C, QStringLiteral("0.0000000")) + QStringLiteral(" × 10"),
              QStringLiteral("-6")),
          Run(QStringLiteral(" / 4 + ") + E(s.Tu) + QStringLiteral(" × ") + E(s.dt) + QStringLiteral(" × 10"),
              QStringLiteral("-3"))});
    Line(w, t5, {PowerRun(QStringLiteral("   = "), s.Mu), Run(QStringLiteral(" (kN･m)"))});

    // The heading stays with the friction lines, and the six lines after it stay off the footer.
    w.EnsureSpaceOnPage(0, 8);
    w.NewLineSpaced();
    ++headings.SectionNo;
    Line(w, t3,
         {Run(HeadingNumber(headings.SectionNo, QStringLiteral("#0")) + QStringLiteral(") 最大せん断耐力 Qu の算定"))});
    w.EnsureSpaceOnPage(0, 6);
    Line(w, t4, {Run(QStringLiteral("摩擦力によるせん断耐力は、"))});
    Line(w, t5,
         {PowerRun(QStringLiteral("Qfu = 0.5( N + Tu ) = 0.5 × ( ") + AsEnteredSum(s.N) + QStringLiteral(" + "), s.Tu),
          PowerRun(QStringLiteral(" ) = "), s.Qfu), Run(QStringLiteral(" (kN)"))});
    w.NewLineSpaced();
    Line(w, t4,
         {Run(QStringLiteral("アンカーボルトの最大せん断耐力は、曲げ圧縮側のアンカーボルトの最大せん断耐力とする"))});
    Line(w, t5,
         {Run(QStringLiteral("Qbu = n･Ab･Ft / √3 = ")),
          Run(platform::text::CStr(s.nc) + QStringLiteral(" × ") + Format(s.Ab, QStringLiteral("###,##0")) +
                  QStringLiteral(" × ") + E(s.ft) + QStringLiteral(" / √3 × 10"),
              QStringLiteral("-3"))});
    Line(w, t5, {PowerRun(QStringLiteral("   = "), s.Qbu), Run(QStringLiteral(" (kN)"))});

    w.EnsureSpaceOnPage(0, 3);
    w.NewLineSpaced();
    Line(w, t4, {Run(QStringLiteral("したがって、"))});
    Line(w, t5, {PowerRun(QStringLiteral("Qu = max{ Qfu , Qbu } = "), s.Qu), Run(QStringLiteral(" (kN)"))});
}

}  // namespace quorvel
