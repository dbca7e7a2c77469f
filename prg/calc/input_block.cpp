#include "prg/calc/input_block.h"

#include <cmath>

#include "platform/text/format.h"
#include "platform/text/number_text.h"
#include "prg/calc/computed_value.h"
#include "prg/calc/modular_ratio.h"
#include "prg/calc/report_lines.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

using Step = BlockLine::Step;
using Column = BlockLine::Column;

const QString kMm = QStringLiteral(" (mm)");
const QString kNmm2 = QStringLiteral(" (N/mm²)");

QString PlateLine(const CaseWorkingSet& ws)
{
    // dtl = (2R − D) / 2 − a without its float noise.
    if (IsRoundColumn(ws.ColumnType))
        return QStringLiteral("2R = ") + AsEntered(ws.TwoR) + QStringLiteral(" (mm)  板厚 = ") + AsEntered(ws.t) + kMm +
               QStringLiteral("  a = ") + AsEntered(ws.a) + kMm + QStringLiteral("  dtl = ") + AsEnteredSum(ws.dtl) +
               kMm;
    const QString times = QStringLiteral(" × ");
    // The diagonal column's formulas take the lever arm dt' along the diagonal.
    const QString tension = IsDiagonalBox(ws.ColumnType) ? QStringLiteral("  dt' = ") + AsEntered(ws.dtPrime)
                                                         : QStringLiteral("  dt = ") + AsEntered(ws.CurrentDt);
    return AsEntered(ws.PlateLength) + times + AsEntered(ws.PlateWidth) + times + AsEntered(ws.t) +
           QStringLiteral("  dc = ") + AsEntered(ws.CurrentDc) + kMm + tension + kMm;
}

}  // namespace

std::vector<BlockLine> ComposeInputBlock(const CaseWorkingSet& ws, bool boltCircle)
{
    std::vector<BlockLine> lines;
    lines.push_back({Step::TallSpaced, Column::Heading, QStringLiteral("ベースプレート(mm)")});
    lines.push_back({Step::SameLine, Column::Data, PlateLine(ws)});
    if (IsDiagonalBox(ws.ColumnType))
        lines.push_back({Step::Spaced, Column::Data,
                         QStringLiteral("B' = ") + AsEntered(ws.DiagonalPlateLength) + QStringLiteral(" (mm)  du' = ") +
                             AsEntered(ws.CornerArm) + QStringLiteral(" (mm)(対角方向)")});
    if (IsRoundColumn(ws.ColumnType))
        lines.push_back({Step::Spaced, Column::Data,
                         QStringLiteral("dt = ") +
                             (boltCircle ? AsEntered(ws.CurrentDt) + QStringLiteral(" (mm)") : NotComputableText + u' ') +
                             QStringLiteral("(柱断面図心から引張側アンカーボルト群重心までの距離)")});
    lines.push_back({Step::Spaced, Column::Data,
                     QStringLiteral("F = ") + AsEntered(ws.BPFt) + kNmm2 + QStringLiteral("   Lft = ") +
                         AsEntered(ws.BPLFt) + kNmm2 + QStringLiteral("   Sft = ") + AsEntered(ws.BPSFt) + kNmm2});

    lines.push_back({Step::Spaced, Column::Heading, QStringLiteral("アンカーボルト(mm)")});
    lines.push_back({Step::SameLine, Column::Data,
                     platform::text::CStr(ws.BoltCount) + QStringLiteral("-M") + AsEntered(ws.BoltDia) +
                         QStringLiteral("　Lb = ") + AsEntered(ws.lb) + kMm});
    lines.push_back({Step::Spaced, Column::Data,
                     QStringLiteral("E = ") + AsEntered(ws.E) + QStringLiteral(" (kN/mm²)   F = ") +
                         AsEntered(ws.ABFt) + kNmm2 + QStringLiteral("   Lft = ") + AsEntered(ws.ABLFt) + kNmm2 +
                         QStringLiteral("   Sft = ") + AsEntered(ws.ABSFt) + kNmm2});

    // The modulus ratio n that the case's neutral-axis solver takes.
    const QString allowable = QStringLiteral("###,##0");
    lines.push_back({Step::Spaced, Column::Heading, QStringLiteral("コンクリート")});
    lines.push_back({Step::SameLine, Column::Data,
                     QStringLiteral("Fc = ") + AsEntered(ws.cFc) + kNmm2 + QStringLiteral("   Lfc = ") +
                         platform::text::Format(ws.LcFc, allowable) + kNmm2 + QStringLiteral("   Sfc = ") +
                         platform::text::Format(ws.ScFc, allowable) + kNmm2 + QStringLiteral("   n = ") +
                         platform::text::Format(ModularRatioOf(ws.ColumnType), QStringLiteral("##0")) +
                         QStringLiteral("(ﾔﾝｸﾞ係数比)")});
    return lines;
}

bool InputBlockPrintable(const CaseWorkingSet& ws)
{
    for (const float v : {ws.dtl, ws.CurrentDcPrime, ws.CurrentDt, ws.dtPrime, ws.DiagonalPlateLength, ws.CornerArm})
        if (!std::isfinite(v))
            return false;
    return true;
}

void PrintInputBlock(ReportWriter& w, const std::vector<BlockLine>& lines)
{
    for (const BlockLine& line : lines) {
        if (line.step == Step::Spaced)
            w.NewLineSpaced();
        else if (line.step == Step::TallSpaced)
            w.CurY = static_cast<float>(w.CurY + w.LineSpacing * w.LineHeight * 1.3);
        w.CurX = w.LeftMargin + w.ReportTab1 + (line.column == Column::Data ? w.ReportTab7 : 0);
        PrintWithSquares(w, line.text);
    }
}

}  // namespace quorvel
