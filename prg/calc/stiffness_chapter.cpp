#include "prg/calc/stiffness_chapter.h"

#include "platform/text/format.h"
#include "platform/text/number_text.h"
#include "prg/calc/report_lines.h"

namespace quorvel {

void PrintAllowableStressChapterOpening(ReportWriter& w, HeadingCounters& headings)
{
    ++headings.ChapterNo;
    w.EnsureSpaceOnPage(0, 6);
    w.NewLineSpaced();
    w.LineText = platform::text::Format(std::int32_t{headings.ChapterNo}, QStringLiteral("#0")) +
                 QStringLiteral(". 柱脚の許容応力度の検討");
    w.CurX = w.LeftMargin + w.ReportTab1;
    w.NewLineSpaced();
    w.PrintAt(w.LineText);

    ++headings.SectionNo;
    w.LineText = platform::text::Format(std::int32_t{headings.SectionNo}, QStringLiteral("#0")) +
                 QStringLiteral(") 応力解析のための回転剛性を求める");
    w.CurX = w.LeftMargin + w.ReportTab3;
    w.NewLineSpaced();
    w.PrintRun(w.LineText, QString(), 1);
}

StiffnessBlockLines ComposeStiffnessBlock(const RotationalStiffnessResult& k)
{
    StiffnessBlockLines lines;
    const QString times = QStringLiteral("×");
    const QString numbers = AsEntered(k.E) + times + platform::text::CStr(k.n) + times + AsEntered(k.Ab) +
                            QStringLiteral("×(") + AsEntered(k.l1) + QStringLiteral("＋") + AsEntered(k.dc) +
                            QStringLiteral(")");
    if (k.Diagonal) {
        lines.FormulaHead = QStringLiteral("= √2･E･nt･Ab( dt' + dc )");
        lines.NumbersHead = QStringLiteral("= √2×") + numbers;
    } else {
        lines.FormulaHead = QStringLiteral("= E･nt･Ab( dt + dc )");
        lines.NumbersHead = QStringLiteral("= ") + numbers;
    }
    lines.FormulaTail = QStringLiteral(" / ( 2･lb )");
    lines.NumbersTail = QStringLiteral(" / ( 2 × ") + AsEntered(k.lb) + QStringLiteral(" ) / 1000");
    lines.Result = QStringLiteral("= ") + platform::text::Format(k.Kbs, QStringLiteral("###,###,###,##0")) +
                   QStringLiteral(" (kN･m/rad)");
    return lines;
}

void PrintRotationalStiffnessBlock(ReportWriter& w, const StiffnessBlockLines& lines)
{
    const float symbol = w.LeftMargin + w.ReportTab4;
    const float formula = symbol + w.ReportTab2;
    const QString square = QStringLiteral("2");

    w.CurX = symbol;
    w.PrintRun(QStringLiteral("Kbs "), QString(), 0);
    w.CurX = formula;
    w.PrintRun(lines.FormulaHead, square, 0);
    w.PrintRun(lines.FormulaTail, QString(), 1);

    w.CurX = formula;
    w.PrintRun(lines.NumbersHead, square, 0);
    w.PrintRun(lines.NumbersTail, QString(), 1);

    w.CurX = formula;
    w.PrintRun(lines.Result, QString(), 1);
}

}  // namespace quorvel
