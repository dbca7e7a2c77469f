#include "prg/calc/case_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text/number_text.h"
#include "platform/text/val.h"
#include "prg/calc/bolt_circle.h"
#include "prg/calc/field_overflow.h"
#include "prg/calc/numeric_rules.h"
#include "prg/calc/steel_grades.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

const double kSqrt2 = std::sqrt(2.0);

float SingleField(const CaseFieldSource& record, const QString& name)
{
    const QVariant value = record.Field(name);
    return value.isNull() ? 0.0f : static_cast<float>(value.toDouble());
}

// Integer of a number, halves to even; a value beyond 16 bits is the overflow of the field it came from.
std::int16_t ToInteger(double value, const QString& field)
{
    const std::optional<std::int16_t> n = platform::text::CInt(value);
    if (!n)
        throw FieldOverflow(field);
    return *n;
}

std::int16_t IntegerField(const CaseFieldSource& record, const QString& name)
{
    const QVariant value = record.Field(name);
    return value.isNull() ? std::int16_t{0} : ToInteger(value.toDouble(), name);
}

QString TextField(const CaseFieldSource& record, const QString& name) { return record.Field(name).toString(); }

// Pattern 10: dt x becomes the distance from the column centre to the centroid of the tension-side
// bolts, and TensionBoltCount the number of those bolts.
void PlaceBoltCircle(CaseWorkingSet& ws)
{
    const BoltCircle circle = ResolveBoltCircle(ws.PipeD, ws.a, ws.BoltCount);
    ws.BoltPitchAngle = circle.PitchAngle;
    ws.BoltCircleRadius = circle.Radius;
    ws.TensionBoltCount = circle.TensionBolts;
    ws.dt[0] = circle.Centroid;
}

void ReadGeometry(CaseWorkingSet& ws, const CaseFieldSource& record, std::int16_t pattern)
{
    if (IsRoundColumn(pattern)) {
        ws.PipeD = SingleField(record, "Dx");
        ws.tc = SingleField(record, "Dy");
        ws.t1 = ws.t2 = ws.r = 0;
        ws.TwoR = SingleField(record, "Bx");
        ws.a = SingleField(record, "By");
        ws.t = SingleField(record, "t");
        ws.nt[1] = 0;  // nt x keeps what an earlier case left
        ws.BoltCount = IntegerField(record, "ntx");
        ws.Rib = 0;
        ws.Ribt = ws.Ribb = ws.Ribh = ws.RibS = 0;
        PlaceBoltCircle(ws);
        return;
    }
    if (!IsKnownPattern(pattern))
        return;

    ws.D = {SingleField(record, "Dx"), SingleField(record, "Dy")};
    if (IsDiagonalBox(pattern))
        for (int d = 0; d < 2; ++d)
            ws.DPrime[d] = RoundTo(static_cast<float>(ws.D[d] * kSqrt2), 0);
    ws.t1 = SingleField(record, "t1");
    // Box sections have one wall thickness; the record's t2 belongs to H sections only.
    ws.t2 = IsHSection(pattern) ? SingleField(record, "t2") : SingleField(record, "t1");
    ws.r = SingleField(record, "r");
    ws.B = {SingleField(record, "Bx"), SingleField(record, "By")};
    ws.t = SingleField(record, "t");
    ws.nt = {SingleField(record, "ntx"), SingleField(record, "nty")};
    if (HasBoltsOnFaces(pattern))
        ws.nt = {1.0f, 1.0f};
    ws.BoltCount = HasEightBolts(pattern) ? 8 : 4;
    if (HasNoRibs(pattern)) {
        ws.Rib = 0;
        ws.Ribt = ws.Ribb = ws.Ribh = ws.RibS = 0;
    } else {
        ws.Rib = IntegerField(record, "Rib");
        ws.Ribt = SingleField(record, "Ribt");
        ws.Ribb = SingleField(record, "Ribb");
        ws.Ribh = SingleField(record, "Ribh");
        ws.RibS = SingleField(record, "RibS");
    }
}

}  // namespace

void CaseWorkingSet::StartRun()
{
    CaseWorkingSet kept;
    kept.dc = dc;
    kept.dt = dt;
    kept.D = D;
    kept.DPrime = DPrime;
    kept.B = B;
    kept.BoltDia = BoltDia;
    kept.BoltIndex = BoltIndex;
    kept.BoltCount = BoltCount;
    kept.ColumnType = ColumnType;
    *this = std::move(kept);
}

std::int16_t AnchorBoltRowFor(const std::array<AnchorBoltRecord, 12>& table, float boltDia)
{
    const QString wanted = platform::text::plainText(boltDia);  // 24 -> "24"
    for (std::size_t row = 0; row < table.size(); ++row)
        if (table[row].Name.right(2) == wanted)
            return static_cast<std::int16_t>(row + 1);
    return 0;
}

void CaseStep(CaseWorkingSet& ws, const CaseFieldSource& record, ProgramState& state)
{
    ws.適用 = TextField(record, "適用");
    const std::int16_t pattern = IntegerField(record, "ptn");
    ws.ColumnType = pattern;
    state.ColumnType = pattern;
    state.AcceptedColumnType = pattern;

    ws.dc[0] = SingleField(record, "dcx");
    ws.dt[0] = SingleField(record, "dtx");
    if (IsDiagonalBox(pattern)) {
        ws.dc[1] = SingleField(record, "dcy");
        ws.dt[1] = SingleField(record, "dty");
        for (int d = 0; d < 2; ++d)
            ws.dcPrime[d] = RoundTo(static_cast<float>(ws.dc[d] * kSqrt2), 1);
    } else {
        ws.dc[1] = 0;
        ws.dt[1] = 0;
    }

    ws.BoltDia = SingleField(record, "φ");
    const std::int16_t row = AnchorBoltRowFor(state.AnchorBoltTable, ws.BoltDia);
    ws.BoltRowMatched = row != 0;
    if (ws.BoltRowMatched)
        ws.BoltIndex = row;

    ws.lb = SingleField(record, "lb");
    ws.Ab = RoundTo(static_cast<float>(std::pow(static_cast<double>(ws.BoltDia), 2) * kPi / 4.0), 0);

    ReadGeometry(ws, record, pattern);

    ws.材種名 = TextField(record, "材種名");
    ws.F = DesignStrengthOf(ws.材種名);

    ws.NL = SingleField(record, "NL");
    ws.NE[0] = SingleField(record, "NEx");
    ws.Mp[0] = SingleField(record, "Mpx");
    ws.Qd[0] = SingleField(record, "Qdx");
    ws.NE[1] = SingleField(record, "NEy");
    ws.Mp[1] = SingleField(record, "Mpy");
    ws.Qd[1] = SingleField(record, "Qdy");
    ws.E = SingleField(record, "Abe");
    ws.ABFt = SingleField(record, "ABFt");
    ws.ABLFt = SingleField(record, "ABLFt");
    ws.ABSFt = SingleField(record, "ABSFt");
    ws.BPFt = SingleField(record, "BPFt");
    ws.BPLFt = SingleField(record, "BPLFt");
    ws.BPSFt = SingleField(record, "BPSFt");
    ws.BPSFs = SingleField(record, "BPSFs");
    ws.cFc = SingleField(record, "cFc");
    ws.LcFc = SingleField(record, "LcFc");
    ws.ScFc = SingleField(record, "ScFc");
    // A round column has no design policy; elsewhere 0 (or nothing stored) is the first one.
    ws.方針 = 0;
    if (!IsRoundColumn(pattern)) {
        const std::int16_t policy = IntegerField(record, "方針");
        ws.方針 = policy == 0 ? std::int16_t{1} : policy;
    }

    ws.LastDirIndex = 0;  // one pass, x, for every pattern
}

void DirectionStep(CaseWorkingSet& ws, std::int16_t dir)
{
    const int d = dir;
    const int o = 1 - dir;  // the other direction
    ws.CurrentDt = ws.dt[d];
    ws.CurrentDc = ws.dc[d];

    if (IsRoundColumn(ws.ColumnType)) {
        ws.dtl = (ws.TwoR - ws.PipeD) / 2.0f - ws.a;
        return;  // TensionBoltCount stays the bolt circle's count
    }
    if (!IsKnownPattern(ws.ColumnType))
        return;

    ws.PlateLength = ws.B[d];
    ws.PlateWidth = ws.B[o];
    if (IsDiagonalBox(ws.ColumnType)) {
        ws.CurrentDcPrime = ws.dcPrime[d];
        const float a1 = (ws.B[d] - ws.DPrime[d]) / 2.0f;
        const float a2 = (ws.B[o] - ws.DPrime[o]) / 2.0f;
        // The plate area outside the column, shared by the four corners.
        const float area = static_cast<float>(
            (ws.B[d] * ws.B[o] - 2.0 * std::pow(a1, 2) - 2.0 * std::pow(a2, 2) - ws.D[0] * ws.D[1]) / 4.0);
        ws.CornerLength = RoundTo(area / ws.D[d], 1);
        const float hi = std::max(ws.dt[0], ws.dt[1]);
        const float lo = std::min(ws.dt[0], ws.dt[1]);
        ws.dtPrime = RoundTo(static_cast<float>(hi * kSqrt2 - ((hi - lo) / 2.0f) * kSqrt2), 1);
        ws.CornerArm = RoundTo(ws.CornerLength - (ws.dtPrime - ws.D[d] / 2.0f), 1);
        ws.DiagonalPlateLength = RoundTo(2.0f * ws.CornerLength + ws.D[d], 0);
        ws.DiagonalPlateWidth = RoundTo(ws.D[o], 0);
    } else {
        ws.dtl = ws.PlateLength / 2.0f - ws.CurrentDt;
    }
    ws.TensionBoltCount = ToInteger(ws.nt[d], d == 0 ? QStringLiteral("ntx") : QStringLiteral("nty"));
    ws.EffectiveTensionBolts = IsDiagonalBox(ws.ColumnType) ? 1 : ws.TensionBoltCount;
}

}  // namespace quorvel
