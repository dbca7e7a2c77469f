#include "prg/calc/case_rules.h"

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "prg/calc/case_table_grid.h"
#include "prg/calc/rib_plate_check.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kRemarkSize = 255;  // the remark field's text size
constexpr double kHalfSqrt2 = 0.70710678118654752;

// The choices (pattern, grade, ribs, policy) are the whole-number fields; 適用 and 材種名 the texts.
bool IsChoiceField(const QString& field) { return CaseFieldType(field) == platform::dao::FieldType::Integer; }

bool IsTextField(const QString& field) { return CaseFieldType(field) == platform::dao::FieldType::Text; }

// A stored value as a number: Null reads as 0, a text as the number it spells; nothing for a text that
// spells none.
std::optional<double> NumberOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0.0;
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        const double n = text.toDouble(&ok);
        return ok ? std::optional<double>(n) : std::nullopt;
    }
    bool ok = false;
    const double n = value.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// The values of one case, read once the field checks have passed.
class CaseNumbers {
public:
    explicit CaseNumbers(const CaseFieldSource& stored) : stored_(stored) {}
    // A Single field's number as the calculation reads it: the rules judge the base it computes with.
    double operator[](const QString& field) const
    {
        const double n = NumberOf(stored_.Field(field)).value_or(0.0);
        return IsChoiceField(field) ? n : static_cast<double>(static_cast<float>(n));
    }

private:
    const CaseFieldSource& stored_;
};

std::optional<CaseFault> Fault(CaseFaultKind kind, const QString& field, const QString& other = QString())
{
    return CaseFault{kind, field, other};
}

}  // namespace

std::optional<int> KnownPatternOf(const CaseFieldSource& stored)
{
    const std::optional<double> n = NumberOf(stored.Field(u"ptn"_s));
    if (!n || StorageFault(u"ptn"_s, *n))
        return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<CaseFault> FindFieldFault(const CaseFieldSource& stored)
{
    // A round column has no design policy: whatever its field holds is never read.
    const bool round = IsRoundColumn(KnownPatternOf(stored).value_or(0));
    for (const QString& field : CaseGridFields()) {
        if (IsTextField(field) || (round && field == u"方針"))
            continue;
        const std::optional<double> n = NumberOf(stored.Field(field));
        if (!n)
            return Fault(CaseFaultKind::NotANumber, field);
        if (const auto kind = StorageFault(field, *n))
            return Fault(*kind, field);
    }
    return std::nullopt;
}

namespace {

std::optional<CaseFault> FindChoiceFault(const CaseNumbers& v, int ptn)
{
    // A round column has no policy; elsewhere 0 (or nothing stored) is the first one.
    const double policy = v[u"方針"_s];
    if (!IsRoundColumn(ptn) && (policy < 0 || policy > 3))
        return Fault(CaseFaultKind::OutOfChoices, u"方針"_s);
    // The panel stores 1 for ribs chosen; a file written elsewhere may count them.
    if (!HasNoRibs(ptn) && v[u"Rib"_s] < 0)
        return Fault(CaseFaultKind::OutOfChoices, u"Rib"_s);
    return std::nullopt;
}

// A bolt count the layout stands on: whole, at least the layout's fewest, within its 16-bit field.
std::optional<CaseFault> FindBoltCountFault(const CaseNumbers& v, int ptn)
{
    const double n = v[u"ntx"_s];
    if (n != std::floor(n))
        return Fault(CaseFaultKind::NotWhole, u"ntx"_s);
    if (n < FewestBolts(ptn))
        return Fault(CaseFaultKind::TooFewBolts, u"ntx"_s);
    if (n > INT16_MAX)
        return Fault(CaseFaultKind::OutOfField, u"ntx"_s);
    return std::nullopt;
}

// The sizes, strengths and counts the input panel asks above zero, in the panel's order.
std::optional<CaseFault> FindSizeFault(const CaseNumbers& v, int ptn)
{
    const bool round = IsRoundColumn(ptn);
    auto aboveZero = [&v](std::initializer_list<QString> fields) -> std::optional<CaseFault> {
        for (const QString& field : fields)
            if (!(v[field] > 0))
                return Fault(CaseFaultKind::NotAboveZero, field);
        return std::nullopt;
    };
    if (auto f = aboveZero({u"Dx"_s, u"Dy"_s}))
        return f;
    if (!round) {
        if (auto f = aboveZero({u"t1"_s}))
            return f;
        if (IsHSection(ptn))
            if (auto f = aboveZero({u"t2"_s}))
                return f;
        if (v[u"r"_s] < 0)
            return Fault(CaseFaultKind::Negative, u"r"_s);
    }
    if (auto f = aboveZero({u"Bx"_s, u"By"_s, u"t"_s}))
        return f;
    if (!round) {
        if (auto f = aboveZero({u"dcx"_s, u"dtx"_s}))
            return f;
        if (IsDiagonalBox(ptn))
            if (auto f = aboveZero({u"dcy"_s, u"dty"_s}))
                return f;
    }
    if (auto f = aboveZero({u"φ"_s, u"lb"_s}))
        return f;
    // The face layouts take one bolt a side whatever the count fields hold.
    if (!HasBoltsOnFaces(ptn))
        if (auto f = FindBoltCountFault(v, ptn))
            return f;
    if (auto f = aboveZero({u"Abe"_s}))
        return f;
    if (!HasNoRibs(ptn) && v[u"Rib"_s] != 0)
        if (auto f = aboveZero({u"Ribt"_s, u"Ribb"_s, u"Ribh"_s, u"RibS"_s}))
            return f;
    return aboveZero({u"ABFt"_s, u"BPFt"_s, u"cFc"_s});
}

// h − 2S, in Singles and to 0.1 mm as the rib check takes it, is not above zero. A length too long to
// round is no fault of the weld.
bool WeldLeavesNoLength(double ribHeight, double weldSize)
{
    const float h = static_cast<float>(ribHeight), S = static_cast<float>(weldSize);
    const Computed L = EffectiveWeldLength(h, S);
    return L ? !(*L > 0) : !(h - 2.0f * S > 0);
}

std::optional<CaseFault> FindRoundGeometryFault(const CaseNumbers& v)
{
    const double pipe = v[u"Dx"_s], wall = v[u"Dy"_s], plate = v[u"Bx"_s], a = v[u"By"_s], hole = v[u"φ"_s] / 2;
    if (2 * wall >= pipe)
        return Fault(CaseFaultKind::WallTooThick, u"Dy"_s, u"Dx"_s);
    if (plate <= pipe)
        return Fault(CaseFaultKind::PlateNotLarger, u"Bx"_s, u"Dx"_s);
    if (a <= hole)
        return Fault(CaseFaultKind::BoltWithinColumn, u"By"_s, u"φ"_s);
    if ((plate - pipe) / 2 - a <= hole)
        return Fault(CaseFaultKind::BoltPastPlateEdge, u"By"_s, u"Bx"_s);
    return std::nullopt;
}

}  // namespace

std::optional<CaseFault> FindDerivedFault(const CaseWorkingSet& ws)
{
    for (const float v : {ws.dtl, ws.CurrentDcPrime, ws.dtPrime, ws.CornerLength, ws.CornerArm,
                          ws.DiagonalPlateLength, ws.DiagonalPlateWidth, ws.PlateLength, ws.PlateWidth})
        if (!std::isfinite(v))  // named after the larger of the plate's sizes, which took it there
            return Fault(CaseFaultKind::OutOfField, std::fabs(ws.B[1]) > std::fabs(ws.B[0]) ? u"By"_s : u"Bx"_s);
    return std::nullopt;
}

int FewestBolts(int ptn) { return IsRoundColumn(ptn) ? 3 : 1; }

bool HasItsBoltCircle(const CaseFieldSource& stored)
{
    // A field that holds no number leaves the report without an input block, and the circle without a size.
    return !FindFieldFault(stored) && !FindBoltCountFault(CaseNumbers(stored), pattern::Typ6);
}

std::optional<CaseFaultKind> StorageFault(const QString& field, double value)
{
    if (!std::isfinite(value))
        return CaseFaultKind::OutOfField;
    if (IsChoiceField(field)) {
        if (value != std::floor(value))
            return CaseFaultKind::NotWhole;
        if (value < INT16_MIN || value > INT16_MAX)
            return CaseFaultKind::OutOfField;
        if (field == u"ptn" && !IsKnownPattern(static_cast<int>(value)))
            return CaseFaultKind::OutOfChoices;
        return std::nullopt;
    }
    // Beyond a Single's range, or so small that a Single holds 0 in its place.
    if (std::fabs(value) > FLT_MAX || (value != 0 && static_cast<float>(value) == 0.0f))
        return CaseFaultKind::OutOfField;
    return std::nullopt;
}

bool RemarkFits(const QString& remark) { return remark.size() <= kRemarkSize; }

std::optional<CaseFault> FindGeometryFault(const CaseFieldSource& stored, int ptn)
{
    const CaseNumbers v(stored);
    if (IsRoundColumn(ptn))
        return FindRoundGeometryFault(v);
    const double dx = v[u"Dx"_s], dy = v[u"Dy"_s], bx = v[u"Bx"_s], by = v[u"By"_s];
    const double hole = v[u"φ"_s] / 2, dtx = v[u"dtx"_s];
    if (IsHSection(ptn)) {
        if (2 * v[u"t2"_s] >= dx)
            return Fault(CaseFaultKind::WallTooThick, u"t2"_s, u"Dx"_s);
        if (v[u"t1"_s] >= dy)
            return Fault(CaseFaultKind::WallTooThick, u"t1"_s, u"Dy"_s);
    } else if (2 * v[u"t1"_s] >= std::min(dx, dy)) {
        return Fault(CaseFaultKind::WallTooThick, u"t1"_s, dx <= dy ? u"Dx"_s : u"Dy"_s);
    } else if (2 * v[u"r"_s] > std::min(dx, dy)) {
        // Past half the narrower side the rounded corners overlap: area and plastic modulus turn negative.
        return Fault(CaseFaultKind::CornerTooLarge, u"r"_s, dx <= dy ? u"Dx"_s : u"Dy"_s);
    }
    if (IsDiagonalBox(ptn)) {
        // Set diagonally, the column reaches D·√2/2 along each of the plate's axes, and a bolt at
        // (dtx, dty) stands dt' = (dtx + dty)/√2 from the centre across the column's faces.
        const double dty = v[u"dty"_s];
        if (bx <= dx / kHalfSqrt2)
            return Fault(CaseFaultKind::PlateNotLarger, u"Bx"_s, u"Dx"_s);
        if (by <= dy / kHalfSqrt2)
            return Fault(CaseFaultKind::PlateNotLarger, u"By"_s, u"Dy"_s);
        if ((dtx + dty) * kHalfSqrt2 - hole <= dx / 2)
            return Fault(CaseFaultKind::BoltWithinColumn, u"dtx"_s, u"Dx"_s);
        if (dtx + hole >= bx / 2)
            return Fault(CaseFaultKind::BoltPastPlateEdge, u"dtx"_s, u"Bx"_s);
        if (dty + hole >= by / 2)
            return Fault(CaseFaultKind::BoltPastPlateEdge, u"dty"_s, u"By"_s);
        return std::nullopt;
    }
    if (bx <= dx)
        return Fault(CaseFaultKind::PlateNotLarger, u"Bx"_s, u"Dx"_s);
    if (by <= dy)
        return Fault(CaseFaultKind::PlateNotLarger, u"By"_s, u"Dy"_s);
    if (dtx + hole >= bx / 2)
        return Fault(CaseFaultKind::BoltPastPlateEdge, u"dtx"_s, u"Bx"_s);
    if (IsBoxSection(ptn)) {
        // Round a box the bolts stand in front of both pairs of faces, or at its corners, where one
        // coordinate past the nearer face is enough to stand clear of it.
        if (dtx + hole >= by / 2)
            return Fault(CaseFaultKind::BoltPastPlateEdge, u"dtx"_s, u"By"_s);
        const bool corners = !HasBoltsOnFaces(ptn) && !HasEightBolts(ptn);
        const double face = corners ? std::min(dx, dy) : std::max(dx, dy);
        if (dtx - hole <= face / 2)
            return Fault(CaseFaultKind::BoltWithinColumn, u"dtx"_s, face == dx ? u"Dx"_s : u"Dy"_s);
    }
    // Where the report checks the ribs, their welds must leave them a length to carry the force on.
    if (!HasNoRibs(ptn) && v[u"Ribh"_s] > 0 && v[u"Ribt"_s] > 0 && WeldLeavesNoLength(v[u"Ribh"_s], v[u"RibS"_s]))
        return Fault(CaseFaultKind::WeldWithoutLength, u"RibS"_s, u"Ribh"_s);
    return std::nullopt;
}

std::optional<CaseFault> FindCaseFault(const CaseFieldSource& stored)
{
    if (!RemarkFits(stored.Field(u"適用"_s).toString()))
        return Fault(CaseFaultKind::TooLong, u"適用"_s);
    if (auto f = FindFieldFault(stored))
        return f;
    const CaseNumbers v(stored);
    const int ptn = static_cast<int>(v[u"ptn"_s]);
    if (auto f = FindChoiceFault(v, ptn))
        return f;
    if (auto f = FindSizeFault(v, ptn))
        return f;
    return FindGeometryFault(stored, ptn);
}

QString CaseFieldCaption(const QString& field, int ptn)
{
    const bool h = IsHSection(ptn);
    const bool round = IsRoundColumn(ptn);
    struct Caption {
        const char16_t* field;
        const char16_t* text;
    };
    // The fields whose caption does not depend on the pattern.
    static const Caption kFixed[] = {
        {u"No", u"[データNo]"},
        {u"適用", u"[適用]"},
        {u"ptn", u"[柱脚形式]"},
        {u"材種No", u"[材種]"},
        {u"材種名", u"[材種]"},
        {u"t2", u"フランジ厚[tf]"},
        {u"r", u"[r]"},
        {u"dcx", u"[dcx]"},
        {u"dcy", u"[dcy]"},
        {u"dty", u"アンカーボルト位置[dty]"},
        {u"φ", u"アンカーボルト径[φ]"},
        {u"ntx", u"アンカーボルト本数[n]"},
        {u"nty", u"アンカーボルト本数[nty]"},
        {u"lb", u"アンカーボルト長さ[lb]"},
        {u"Abe", u"アンカーボルトのヤング係数[E]"},
        {u"NL", u"長期軸力[NL]"},
        {u"NEx", u"短期軸力[NE]"},
        {u"NEy", u"短期軸力[NEy]"},
        {u"Mpx", u"短期モーメント[Mp]"},
        {u"Mpy", u"短期モーメント[Mpy]"},
        {u"Qdx", u"短期せん断力[Qd]"},
        {u"Qdy", u"短期せん断力[Qdy]"},
        {u"Rib", u"リブプレート[あり・なし]"},
        {u"Ribt", u"リブプレート厚[t]"},
        {u"Ribb", u"リブプレート幅[b]"},
        {u"Ribh", u"リブプレート高さ[h]"},
        {u"RibS", u"すみ肉サイズ[S]"},
        {u"ABFt", u"アンカーボルトの[Ft]"},
        {u"ABLFt", u"アンカーボルトの長期[ft]"},
        {u"ABSFt", u"アンカーボルトの短期[ft]"},
        {u"BPFt", u"ベースプレートの[Ft]"},
        {u"BPLFt", u"ベースプレートの長期[ft]"},
        {u"BPSFt", u"ベースプレートの短期[ft]"},
        {u"BPLFs", u"ベースプレートの長期[fs]"},
        {u"BPSFs", u"ベースプレートの短期[fs]"},
        {u"cFc", u"基礎のコンクリート[cF]"},
        {u"LcFc", u"コンクリートの長期[fc]"},
        {u"ScFc", u"コンクリートの短期[fc]"},
        {u"方針", u"[設計方針]"},
    };
    if (field == u"Dx")
        return h ? u"柱サイズ[H(=Dx)]"_s : round ? u"柱直径[φ]"_s : u"柱サイズ[Dx]"_s;
    if (field == u"Dy")
        return h ? u"柱サイズ[B(=Dy)]"_s : round ? u"厚[t]"_s : u"柱サイズ[Dy]"_s;
    if (field == u"t1")
        return h ? u"ウエブ厚[tw]"_s : u"厚[t]"_s;
    if (field == u"Bx")
        return round ? u"ベースプレート直径[BPLφ]"_s : u"ベースプレートサイズ[Bx]"_s;
    if (field == u"By")
        return round ? u"柱面からアンカーボルトの中心までの距離[BPLa]"_s : u"ベースプレートサイズ[By]"_s;
    if (field == u"t")
        return round ? u"ベースプレート厚[BPLt]"_s : u"ベースプレート厚[t]"_s;
    if (field == u"dtx")
        return IsDiagonalBox(ptn) ? u"アンカーボルト位置[dtx]"_s : u"アンカーボルト位置[dt]"_s;
    for (const Caption& c : kFixed)
        if (field == QStringView(c.field))
            return QString::fromUtf16(c.text);
    return field;
}

QString CaseFaultLine(const CaseFault& fault, int ptn)
{
    return CaseFieldCaption(fault.Field, ptn) + u" が不正なため計算できません"_s;
}

}  // namespace quorvel
