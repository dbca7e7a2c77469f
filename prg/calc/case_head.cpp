#include "prg/calc/case_head.h"

#include "prg/calc/report_lines.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {

QString ColumnLineText(const CaseWorkingSet& ws, std::int16_t dir)
{
    const int d = dir;
    const int o = 1 - dir;
    const QString times = QStringLiteral("×");
    QString text;
    if (IsHSection(ws.ColumnType))
        text = QStringLiteral("柱 Ｈ-") + AsEntered(ws.D[d]) + times + AsEntered(ws.D[o]) + times + AsEntered(ws.t1) +
               times + AsEntered(ws.t2);
    else if (IsRoundColumn(ws.ColumnType))
        text = QStringLiteral("柱 ○-") + AsEntered(ws.PipeD) + times + AsEntered(ws.tc);
    else if (IsBoxSection(ws.ColumnType) || IsDiagonalBox(ws.ColumnType))
        text = QStringLiteral("柱 □-") + AsEntered(ws.D[d]) + times + AsEntered(ws.D[o]) + times + AsEntered(ws.t1);
    if (ws.r > 0)
        text += QStringLiteral(" r = ") + AsEntered(ws.r);
    return text;
}

QString SteelGradeText(const CaseWorkingSet& ws)
{
    QString text = QStringLiteral(" (") + ws.材種名 + QStringLiteral(")");
    if (IsDiagonalBox(ws.ColumnType))
        text += QStringLiteral("（但し、◇方向に配置）");
    return text;
}

QString DesignPolicySentence(const CaseWorkingSet& ws)
{
    switch (ws.方針) {
    case 0:
    case 1: return QStringLiteral("アンカーボルトに伸び能力がある場合で、柱脚が先に塑性化する");
    case 2: return QStringLiteral("アンカーボルトに伸び能力がある場合で、柱部材が先に塑性化する");
    case 3: return QStringLiteral("アンカーボルトに伸び能力がない場合");
    default: return QString();
    }
}

void PrintCaseCaption(ReportWriter& w, const QString& fontName, const QString& caption)
{
    w.objOutput->SetFontName(fontName);
    w.objOutput->SetFontSize(w.ReportFontSize);
    w.MeasureLineHeight();
    w.PrintAt(caption);
}

void PrintColumnLine(ReportWriter& w, const QString& columnText, const QString& gradeText)
{
    w.NewLineSpaced();
    w.LineText = columnText;
    w.PrintAt(w.LineText);
    w.CurX += w.objOutput->TextWidth(w.LineText);

    // The grade is smaller; both texts stand on the column line's bottom.
    const float lineTop = w.CurY;
    const float largeHeight = w.LineHeight;
    w.LineText = gradeText;
    w.objOutput->SetFontSize(w.ReportFontSizeMid);
    w.MeasureLineHeight();
    w.CurY = lineTop + (largeHeight - w.LineHeight);
    w.PrintAt(w.LineText);
    w.CurY = lineTop;
}

void PrintDesignPolicy(ReportWriter& w, const QString& sentence)
{
    w.CurX = w.LeftMargin + w.ReportTab1;
    w.CurY = static_cast<float>(w.CurY + w.LineSpacing * w.LineHeight * 1.3);
    w.objOutput->SetFontSize(w.ReportFontSizeMid);
    w.LineText = sentence;
    w.PrintAt(w.LineText);
}

}  // namespace quorvel
