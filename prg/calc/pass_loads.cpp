#include "prg/calc/pass_loads.h"

#include <cmath>

#include "platform/text/format.h"
#include "prg/calc/numeric_rules.h"
#include "prg/calc/report_lines.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

QString Value(float v, const QString& unit) { return platform::text::Format(v, QStringLiteral("#,###,##0.0")) + unit; }

}  // namespace

QString DirectionSuffix(std::int16_t columnType, std::int16_t dir)
{
    if (!IsDiagonalBox(columnType))
        return QString();
    return dir == 0 ? QStringLiteral("x") : QStringLiteral("y");
}

PassLoads ComputePassLoads(const CaseWorkingSet& ws, std::int16_t dir)
{
    PassLoads loads;
    loads.DirSuffix = DirectionSuffix(ws.ColumnType, dir);
    loads.NL = ws.NL;
    loads.NE = ws.NE[dir];
    loads.Md = ws.Mp[dir];
    loads.Qd = ws.Qd[dir];
    loads.Nd = MinSingle(std::fabs(loads.NL + loads.NE), std::fabs(loads.NL - loads.NE));
    loads.NetTension = loads.NL - std::fabs(loads.NE) < 0.0f;
    loads.Diagonal = IsDiagonalBox(ws.ColumnType);
    return loads;
}

LoadTriple CheckedLoads(const PassLoads& loads) { return {loads.Nd, std::fabs(loads.Md), std::fabs(loads.Qd)}; }

QStringList ZeroLoadItems(const PassLoads& loads)
{
    const QString& s = loads.DirSuffix;
    QStringList items;
    if (loads.NL == 0)
        items << QStringLiteral("長期軸力 NL");
    if (loads.NE == 0)
        items << QStringLiteral("短期軸力 NE") + s;
    if (loads.Md == 0)
        items << QStringLiteral("短期モーメント Mp") + s;
    if (loads.Qd == 0)
        items << QStringLiteral("短期せん断力 Qd") + s;
    if (loads.Nd == 0)
        items << QStringLiteral("設計用短期軸力 Nd=NL±NE") + s;
    return items;
}

QString ZeroLoadQuestionText(const QStringList& items)
{
    return QStringLiteral("以下の値が 0 となっています。\r\nこのまま計算をつづけてもいいですか？\r\n") +
           items.join(QStringLiteral("\r\n"));
}

bool ConfirmZeroLoads(platform::forms::MessageBoxes& boxes, const PassLoads& loads)
{
    const QStringList items = ZeroLoadItems(loads);
    if (items.isEmpty())
        return true;
    const int answer =
        boxes.MsgBox(ZeroLoadQuestionText(items), platform::forms::vbOKCancel + platform::forms::vbQuestion, QString());
    return answer != platform::forms::vbCancel;
}

void PrintStressBlock(ReportWriter& w, const PassLoads& loads)
{
    const float label = w.LeftMargin + w.ReportTab1 + w.ReportTab3;
    const float value = w.LeftMargin + w.ReportTab1 + w.ReportTab5;
    const float rightLabel = label + 40.0f;
    const float rightValue = value + 40.0f;
    const float diagonalValue = value + 43.0f;
    const QString& s = loads.DirSuffix;
    const auto at = [&w](float x, const QString& text) {
        w.CurX = x;
        w.PrintAt(text);
    };
    // A label and its value: the value keeps its column unless the label (wider with a direction
    // suffix, "Mdx' =") would run into it.
    const auto pair = [&](float labelX, const QString& labelText, float valueX, const QString& valueText) {
        at(labelX, labelText);
        at(BesideLabel(w, labelX, labelText, valueX), valueText);
    };

    w.NewLineSpaced();
    at(w.LeftMargin + w.ReportTab1, QStringLiteral("応力 "));
    pair(label, QStringLiteral("NL ="), value, Value(loads.NL, QStringLiteral(" (kN)")));
    pair(rightLabel, QStringLiteral("NE") + s + QStringLiteral(" ="), rightValue,
         Value(loads.NE, QStringLiteral(" (kN)")));

    w.NewLineSpaced();
    pair(label, QStringLiteral("Nd") + s + QStringLiteral(" ="), value, Value(loads.Nd, QStringLiteral(" (kN)")));
    if (loads.NetTension) {
        w.LineText = NetTensionText;
        w.PrintVerdictLine(label, QString(), false);
    }

    w.NewLineSpaced();
    pair(label, QStringLiteral("Md") + s + QStringLiteral(" ="), value, Value(loads.Md, QStringLiteral(" (kN･m)")));
    if (loads.Diagonal) {
        pair(rightLabel, QStringLiteral("Md") + s + QStringLiteral("' ="), diagonalValue,
             Value(CheckedLoads(loads).M, QStringLiteral(" (kN･m)")));
    }

    w.NewLineSpaced();
    pair(label, QStringLiteral("Qd") + s + QStringLiteral(" ="), value, Value(loads.Qd, QStringLiteral(" (kN)")));
    if (loads.Diagonal) {
        pair(rightLabel, QStringLiteral("Qd") + s + QStringLiteral("' ="), diagonalValue,
             Value(CheckedLoads(loads).Q, QStringLiteral(" (kN)")));
    }
}

}  // namespace quorvel
