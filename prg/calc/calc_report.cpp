#include "prg/calc/calc_report.h"

#include <QDir>
#include <stdexcept>

#include "prg/calc/base_plate_chapter.h"
#include "prg/calc/bolt_concrete_chapters.h"
#include "prg/calc/case_head.h"
#include "prg/calc/check_lines.h"
#include "prg/calc/collapse_chapter.h"
#include "prg/calc/ignoring_errors.h"
#include "prg/calc/input_block.h"
#include "prg/calc/report_run_setup.h"
#include "prg/calc/rib_plate_chapter.h"
#include "prg/calc/rotational_stiffness.h"
#include "prg/calc/round_base_chapter.h"
#include "prg/calc/section_moduli.h"
#include "prg/calc/stiffness_chapter.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

// The current record of the run's recordset, read by field name: converted to each field's type, or as
// the file holds it (for the rules a case must meet before it is read).
class RecordsetCaseFields : public CaseFieldSource {
public:
    enum class As { Typed, Stored };
    explicit RecordsetCaseFields(const platform::dao::Recordset& rs, As as = As::Typed) : rs_(rs), as_(as) {}
    QVariant Field(const QString& name) const override
    {
        return as_ == As::Stored ? rs_.StoredValue(name) : rs_.Value(name);
    }

private:
    const platform::dao::Recordset& rs_;
    As as_;
};

}  // namespace

CalcReport::CalcReport(ProgramState& state, ReportOptions& options, ReportWriter& writer,
                       platform::forms::MessageBoxes& boxes)
    : state_(state), options_(options), w_(writer), boxes_(boxes)
{}

void CalcReport::OpenCalcDatabase()
{
    dbCalcData = platform::dao::Database::Open(QDir(w_.WorkFolder()).filePath(state_.DataFileName));
    rsCalcData = dbCalcData.OpenRecordset(CalcTableName);
}

void CalcReport::CloseCalcDatabase()
{
    rsCalcData = platform::dao::Recordset();
    dbCalcData.Close();
}

bool CalcReport::MakeCalcReport()
{
    const bool printing = state_.Page.PrintMode != 0;
    w_.LineSpacing = 1.5f;
    BeginReportRun(w_, printing);
    PlateTables = BuildPlateCoefficientTables();
    Case.StartRun();
    w_.StartNgList();
    w_.PrintCoverPage();
    IgnoringErrors([&] { w_.objOutput->SetForeColor(ReportTextColour); });
    IgnoringErrors([&] { w_.objOutput->Cls(); });

    bool completed = true;
    OpenCalcDatabase();
    try {
        const std::int16_t caseCount = state_.CaseCount;
        if (caseCount > 0)
            rsCalcData.MoveFirst();
        for (std::int16_t c = 1; c <= caseCount; ++c) {
            w_.CaseNo = c;
            if (!ReportCase()) {
                // The page being drawn is dropped: not saved as an image, not sent to the printer.
                w_.objOutput->AbortPage();
                completed = false;
                break;
            }
            if (printing && c == caseCount) {
                w_.EndPage(1);
                break;
            }
            w_.EndPage(0);  // every case starts on a new page
            rsCalcData.MoveNext();
        }
    } catch (...) {
        CloseCalcDatabase();
        throw;
    }
    EndRun();
    return completed;
}

bool CalcReport::ReportCase()
{
    const bool printing = state_.Page.PrintMode != 0;
    w_.RecordCaseStart();
    w_.LeftMargin = w_.CurX = w_.ReportTab1;
    w_.TextTop = w_.CurY = state_.Page.FrameTop;
    // The preview's page was cleared. A printed page got its frame from the page end or the cover that began
    // it, but for the first page of a print without a cover, which nothing began.
    if (!printing || (w_.PageCount == 0 && !w_.PrintsCover()))
        IgnoringErrors([&] { w_.DrawPageFrame(); });
    Headings = HeadingCounters{};

    const RecordsetCaseFields stored(rsCalcData, RecordsetCaseFields::As::Stored);
    if (const std::optional<CaseFault> fault = FindCaseFault(stored)) {
        ReportUncheckableCase(stored, *fault);
        return true;
    }
    CaseStep(Case, RecordsetCaseFields(rsCalcData), state_);
    DirectionStep(Case, 0);
    if (const std::optional<CaseFault> fault = FindDerivedFault(Case)) {
        ReportUncheckableCase(stored, *fault);
        return true;
    }
    for (DirIndex = 0; DirIndex <= Case.LastDirIndex; ++DirIndex)
        if (!DirectionPass())
            return false;
    return true;
}

bool CalcReport::DirectionPass()
{
    DirSuffix = DirectionSuffix(Case.ColumnType, DirIndex);
    PrintCaseCaption(w_, options_.ReportFontName, Case.適用);
    ComputeColumnPlasticMoment();
    DirectionStep(Case, DirIndex);

    PrintColumnLine(w_, ColumnLineText(Case, DirIndex), SteelGradeText(Case));
    if (!IsRoundColumn(Case.ColumnType))
        PrintDesignPolicy(w_, DesignPolicySentence(Case));
    PrintInputBlock(w_, ComposeInputBlock(Case));

    Loads = ComputePassLoads(Case, DirIndex);
    if (!ConfirmZeroLoads(boxes_, Loads))
        return false;
    PrintStressBlock(w_, Loads);
    const LoadTriple checked = CheckedLoads(Loads);
    Checks.Nd = checked.N;
    Checks.Md = checked.M;
    Checks.Qd = checked.Q;

    PrintCheckChapters();
    return true;
}

void CalcReport::ReportUncheckableCase(const CaseFieldSource& stored, const CaseFault& fault)
{
    PrintCaseCaption(w_, options_.ReportFontName, stored.Field(QStringLiteral("適用")).toString());
    // What is stored as numbers its fields can hold is shown as the input block shows it; anything else
    // would print a number the file does not hold.
    // The boxes are named as the panel names them for the case's own pattern, also where another field
    // holds no number.
    int ptn = KnownPatternOf(stored).value_or(0);
    if (!FindFieldFault(stored)) {
        try {
            CaseStep(Case, RecordsetCaseFields(rsCalcData), state_);
            DirectionStep(Case, 0);
            ptn = Case.ColumnType;
            PrintColumnLine(w_, ColumnLineText(Case, 0), SteelGradeText(Case));
            if (!IsRoundColumn(Case.ColumnType))
                PrintDesignPolicy(w_, DesignPolicySentence(Case));
            if (InputBlockPrintable(Case))
                PrintInputBlock(w_, ComposeInputBlock(Case, HasItsBoltCircle(stored)));
        } catch (const std::exception&) {
            // A count beyond its field: the head printed so far stands.
        }
    }
    w_.NewLineSpaced();
    VerdictLineAt(w_, w_.LeftMargin + w_.ReportTab1, CaseFaultLine(fault, ptn), QString(), false);
}

void CalcReport::ComputeColumnPlasticMoment()
{
    const int d = DirIndex;
    const int o = 1 - DirIndex;
    PlasticModuli moduli;
    if (IsSetSquare(Case.ColumnType))
        moduli = CalcColumnPlasticModuli(Case.ColumnType, Case.D[d], Case.D[o], Case.t1, Case.t2, Case.r);
    else if (IsRoundColumn(Case.ColumnType))
        moduli = CalcColumnPlasticModuli(Case.ColumnType, Case.PipeD, Case.tc, 0, 0, 0);
    // A diagonal column (pattern 11) has no collapse check, so it needs no modulus.
    Zp = moduli.Defined ? Computed(moduli.Zpx) : std::nullopt;
    // Without the column's strength or modulus there is no plastic moment; the collapse chapter says so.
    Mp = Case.F && Zp ? static_cast<float>(static_cast<double>(*Zp) * *Case.F / 1000.0 * 100.0) : 0.0f;
}

void CalcReport::PrintCheckChapters()
{
    PrintRotationalStiffnessChapter();
    PassCheckContext pass{w_, Headings, Case, Checks, options_, DirSuffix};
    PrintAnchorBoltAndConcreteChapters(pass);

    if (IsRoundColumn(Case.ColumnType))
        PrintRoundBaseChapters();
    else
        PrintBasePlateAndRibChapters();

    PrintCollapseMechanismChapter();
}

void CalcReport::PrintCollapseMechanismChapter()
{
    if (!CollapseChapterApplies(Case.ColumnType, state_.CollapseOutput))
        return;
    const std::vector<CollapseResult> columns =
        ComputeCollapseChapter(CollapseInputsFor(Case, DirIndex, Zp, Mp, Checks));
    const CollapseResult& collapse = columns.front();
    StoreCollapseResult(collapse, Checks);
    PrintCollapseMechanism(w_, Headings, columns);
    if (collapse.In.Policy == 3 && !collapse.DoubledLoadPulls) {
        PassCheckContext pass{w_, Headings, Case, Checks, options_, DirSuffix};
        RunRectangularBoltAndConcreteChecks(pass, DoubledLoadSet, false);
    }
}

void CalcReport::PrintRotationalStiffnessChapter()
{
    PrintAllowableStressChapterOpening(w_, Headings);
    PrintRotationalStiffnessBlock(w_, ComposeStiffnessBlock(ComputeRotationalStiffness(Case)));
}

void CalcReport::PrintBasePlateAndRibChapters()
{
    const BasePlateLoads loads{Checks.ConcreteBearingStress, Checks.e, Checks.NoTensionLimit};
    PrintBasePlateChapter(w_, Headings, ComputeBasePlateCheck(PlateTables, Case, DirIndex, loads));
    PrintRibPlateChapter(w_, Headings, ComputeRibPlateCheck(Case, DirIndex, Checks.ConcreteBearingStress));
}

void CalcReport::PrintRoundBaseChapters()
{
    const RoundBaseResult round = ComputeRoundBase(Case, {Checks.ConcreteBearingStress, Checks.Nd});
    PrintRoundBasePlateSection(w_, Headings, round.Plate);
    PrintMaximumStrengthChapter(w_, Headings, round.Strength);
}

void CalcReport::EndRun()
{
    CloseCalcDatabase();
    if (w_.NGCount > 0 && w_.CmbNG)
        w_.CmbNG->SetVisible(true);
    // Last, as it may fail (page 1 cannot be written): the run is done with whatever it shows.
    if (state_.Page.PrintMode == 0)
        w_.objOutput->LoadPicture(w_.PageImagePath(1));  // a missing first page shows a blank page
}

}  // namespace quorvel
