#include "prg/calc/stiffness_list.h"

#include <stdexcept>

#include "platform/text/format.h"
#include "platform/text/number_text.h"
#include "prg/calc/case_rules.h"
#include "prg/calc/case_table_grid.h"
#include "prg/calc/computed_value.h"
#include "prg/calc/ignoring_errors.h"
#include "prg/calc/report_lines.h"
#include "prg/calc/report_run_setup.h"
#include "prg/calc/rotational_stiffness.h"
#include "prg/state/case_grid_column.h"

namespace quorvel {
namespace {

namespace column = case_column;

QString Stiffness(float kbs) { return platform::text::Format(kbs, QStringLiteral("###,###,###,##0")); }

// One row of the case grid read by field name, for the rules a case must meet.
class GridRowFields : public CaseFieldSource {
public:
    GridRowFields(const CaseGridView& grid, int row) : grid_(grid), row_(row) {}
    QVariant Field(const QString& name) const override
    {
        const qsizetype index = CaseGridFields().indexOf(name);
        return index < 0 ? QVariant() : QVariant(grid_.TextMatrix(row_, static_cast<int>(index) + 1));
    }

private:
    const CaseGridView& grid_;
    int row_;
};

float SlotX(const ReportWriter& w, ListSlot slot)
{
    const float values = static_cast<float>(w.ReportTab5 + w.ReportTab8);
    switch (slot) {
    case ListSlot::Number: return w.ReportTab3;
    case ListSlot::Label: return w.ReportTab5;
    case ListSlot::Distances: return static_cast<float>(w.ReportTab5 + w.ReportTab4);
    case ListSlot::Value1: return values;
    case ListSlot::Value2: return values + w.ReportTab6;
    case ListSlot::Value3: return values + 2.0f * w.ReportTab6;
    case ListSlot::Value4: return values + 3.0f * w.ReportTab6;
    }
    return values;
}

void PrintListBlock(ReportWriter& w, const ListBlock& block)
{
    for (std::size_t line = 0; line < block.size(); ++line) {
        if (line > 0)
            w.CurY += w.LineHeight;
        for (const ListText& t : block[line]) {
            w.CurX = SlotX(w, t.slot);
            w.PrintAt(t.text);
        }
    }
}

}  // namespace

ListBlock ComposeStiffnessListBlock(const CaseGridView& grid, int row)
{
    const auto cell = [&](int column) { return grid.TextMatrix(row, column).trimmed(); };
    const StiffnessListInput in = StiffnessListInputFromRow(grid, row);
    const StiffnessListEntry k = ComputeStiffnessListEntry(in);
    const bool diagonal = k.Diagonal;
    // A case the report cannot check has no stiffness either; a round one keeps its bolt circle's dt and
    // nt where its bolt count has a circle, as the report's input block shows them.
    const auto fields = GridRowFields(grid, row);
    const bool checkable = !FindCaseFault(fields);
    const bool boltCircle = k.Round && HasItsBoltCircle(fields);

    ListBlock block;
    block.push_back({{ListSlot::Number, platform::text::CStr(std::int32_t{row}) + QStringLiteral(".")},
                     {ListSlot::Label, QStringLiteral("適用")},
                     {ListSlot::Value1, grid.TextMatrix(row, column::適用)}});

    if (diagonal) {
        // The diagonal column is square: its one size is Dx.
        const QString dx = AsEntered(k.DxPrime);
        block.push_back(
            {{ListSlot::Label, QStringLiteral("柱サイズ(mm)")},
             {ListSlot::Value1, QStringLiteral("Dx×Dy = ") + cell(column::Dx) + QStringLiteral("×") + cell(column::Dx)},
             {ListSlot::Value2, QStringLiteral("(Dx'×Dy'=") + dx + QStringLiteral("×") + dx + QStringLiteral(" )")}});
    } else {
        block.push_back({{ListSlot::Label, QStringLiteral("柱サイズ(mm)")},
                         {ListSlot::Value1, QStringLiteral("Dx = ") + cell(column::Dx)},
                         {ListSlot::Value2, QStringLiteral("Dy = ") + cell(column::Dy)}});
    }

    block.push_back({{ListSlot::Label, QStringLiteral("ベースプレート(mm)")},
                     {ListSlot::Value1, QStringLiteral("Bx = ") + cell(column::Bx)},
                     {ListSlot::Value2, QStringLiteral("By = ") + cell(column::By)},
                     {ListSlot::Value3, QStringLiteral("t = ") + cell(column::t)}});

    if (diagonal)
        block.push_back(
            {{ListSlot::Distances, QStringLiteral("dcx = ") + cell(column::dcx) + QStringLiteral("  dtx = ") +
                                       cell(column::dtx) + QStringLiteral("  /  dcy = ") + cell(column::dcy) +
                                       QStringLiteral("  dty = ") + cell(column::dty)}});
    else
        // The round column's dt is the bolt circle's, which the row does not hold.
        block.push_back({{ListSlot::Distances, QStringLiteral("dc = ") + cell(column::dcx) + QStringLiteral("  dt = ") +
                                                   (!k.Round    ? cell(column::dtx)
                                                    : boltCircle ? AsEntered(k.RoundDt)
                                                                : NotComputableText)}});

    // The round column's row holds all its bolts; its Kbs counts those of the tension side.
    const QString allOrX = (k.Round ? QStringLiteral("n = ") : QStringLiteral("nX = ")) + cell(column::ntx);
    const QString tensionOrY =
        !k.Round    ? QStringLiteral("nY = ") + cell(column::nty) + QStringLiteral("本")
        : boltCircle ? QStringLiteral("nt = ") + platform::text::CStr(k.RoundTensionBolts) + QStringLiteral("本")
                    : QStringLiteral("nt = ") + NotComputableText;
    block.push_back({{ListSlot::Label, QStringLiteral("アンカーボルト")},
                     {ListSlot::Value1, allOrX + QStringLiteral("本")},
                     {ListSlot::Value2, tensionOrY},
                     {ListSlot::Value3, QStringLiteral("φ = ") + cell(column::φ) + QStringLiteral("mm")},
                     {ListSlot::Value4, QStringLiteral("Lb = ") + cell(column::lb) + QStringLiteral("mm")}});

    const QString stiffness =
        !checkable ? NotComputableText
        : diagonal ? QStringLiteral("Kbsx = ") + Stiffness(k.Kbsx) + QStringLiteral("    Kbsy = ") + Stiffness(k.Kbsy)
                   : QStringLiteral("Kbs = ") + Stiffness(k.Kbs);
    block.push_back({{ListSlot::Label, QStringLiteral("回転剛性(kN･m/rad)")}, {ListSlot::Value1, stiffness}});
    return block;
}

void ReportRotationalStiffnessList(ReportWriter& w, const ProgramState& state, const ReportOptions& options)
{
    if (state.CaseCount < 1)
        return;
    if (!state.GridControl)
        throw std::logic_error("the stiffness list needs the case grid");
    const bool printing = state.Page.PrintMode != 0;
    BeginReportRun(w, printing);
    w.StartNgList();  // the list has no checks: the heading stays alone

    auto& out = *w.objOutput;
    IgnoringErrors([&] { out.Cls(); });
    out.SetFontName(options.ReportFontName);
    out.SetFontSize(w.ReportFontSize);
    w.MeasureLineHeight();

    w.CurX = w.ReportTab3;
    w.LeftMargin = w.CurX;
    w.CurY = 15.0f * w.PreviewScale;
    // Continuation pages start inside the frame.
    w.TextTop = state.Page.FrameTop;
    w.DrawPageFrame();

    w.PrintAt(QStringLiteral("柱脚部回転剛性の算定結果"));
    w.CurY += w.LineHeight;
    out.SetFontSize(w.ReportFontSizeMid);
    w.MeasureLineHeight();
    w.NewLineSpaced();
    w.CurX = w.LeftMargin;
    w.DrawDottedSeparator();

    for (std::int16_t c = 1; c <= state.CaseCount; ++c) {
        w.CaseNo = c;
        w.EnsureSpaceOnPage(0, 8);
        PrintListBlock(w, ComposeStiffnessListBlock(*state.GridControl, c));
        w.CurY += 2.0f * w.LineHeight;
        w.CurX = w.ReportTab3;
        w.DrawDottedSeparator();
    }

    if (printing) {
        w.EndPage(1);
    } else {
        w.EndPage(0);
        out.LoadPicture(w.PageImagePath(1));
    }
}

}  // namespace quorvel
