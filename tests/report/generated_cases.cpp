#include "report/generated_cases.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "prg/calc/anchor_bolt_check.h"
#include "prg/calc/case_data.h"
#include "prg/calc/collapse_mechanism.h"
#include "prg/calc/pass_loads.h"
#include "prg/state/column_base_pattern.h"
#include "report/case_record_fixture.h"

namespace quorvel::test {
namespace {

// A deterministic die: std::mt19937's sequence is the same everywhere, unlike the standard distributions.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : g_(seed) {}
    int Int(int lo, int hi) { return lo + static_cast<int>(g_() % static_cast<std::uint32_t>(hi - lo + 1)); }
    double Real(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(g_()) / 4294967296.0); }
    template <typename T, std::size_t N> T Pick(const T (&items)[N])
    {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937 g_;
};

double Tenth(double v) { return std::round(v * 10.0) / 10.0; }

struct Plan {
    EccentricityBand eccentricity;
    AxialBand axial;
    bool negative;
};

std::vector<Plan> PlansFor(int ptn, int policy)
{
    using E = EccentricityBand;
    using A = AxialBand;
    std::vector<Plan> plans = {
        {E::Small, A::Ordinary, false}, {E::Moderate, A::Ordinary, true}, {E::Large, A::Ordinary, false},
        {E::Large, A::Ordinary, true},  {E::Large, A::NetTension, false}, {E::Moderate, A::NetTension, true},
    };
    if (IsSetSquare(ptn) && policy != 3) {
        plans.push_back({E::Large, A::RangeR1, false});
        plans.push_back({E::Small, A::RangeR1, true});
        plans.push_back({E::Large, A::RangeR3, true});
        plans.push_back({E::Moderate, A::RangeR3, false});
    }
    return plans;
}

void Put(QVariantMap& f, const char* name, double v) { f.insert(QString::fromUtf8(name), v); }

// The column, plate, bolts and materials of a pattern; loads come later.
QVariantMap Geometry(Dice& dice, int ptn, bool ribs)
{
    QVariantMap f;
    const int boltDias[] = {16, 20, 22, 24, 27, 30};
    const double bolt = dice.Pick(boltDias);
    Put(f, "φ", bolt);
    Put(f, "lb", 10.0 * std::round(bolt * dice.Int(20, 40) / 10.0));
    Put(f, "Abe", 205);
    Put(f, "ABFt", 235);
    Put(f, "ABLFt", 156.6);
    Put(f, "ABSFt", 235);
    const bool strong = dice.Int(0, 1) == 1;
    Put(f, "BPFt", strong ? 325 : 235);
    Put(f, "BPLFt", strong ? 216.6 : 156.6);
    Put(f, "BPSFt", strong ? 325 : 235);
    Put(f, "BPLFs", strong ? 125 : 90.4);
    Put(f, "BPSFs", strong ? 187.6 : 135.6);
    const int concretes[] = {21, 24, 27, 30};
    const int fc = dice.Pick(concretes);
    Put(f, "cFc", fc);
    Put(f, "LcFc", fc / 3);
    Put(f, "ScFc", 2 * fc / 3);
    const int thicknesses[] = {22, 25, 28, 32, 36, 40, 45, 50};
    Put(f, "t", dice.Pick(thicknesses));
    for (const char* name : {"Rib", "Ribt", "Ribb", "Ribh", "RibS"})
        Put(f, name, 0);
    f.insert(QStringLiteral("材種No"), 0);

    if (IsRoundColumn(ptn)) {
        const double pipes[] = {165.2, 216.3, 267.4, 318.5, 355.6, 406.4};
        const double walls[] = {6.0, 6.6, 7.9, 9.0, 10.3, 12.7};
        const int boltCounts[] = {4, 6, 8, 9, 10, 12};
        const double D = dice.Pick(pipes);
        const double a = 5.0 * dice.Int(8, 14);
        Put(f, "Dx", D);
        Put(f, "Dy", dice.Pick(walls));
        Put(f, "By", a);
        Put(f, "Bx", std::round(D + 2.0 * a + 2.0 * (bolt * 2.5 + dice.Int(10, 70))));
        Put(f, "ntx", dice.Pick(boltCounts));
        Put(f, "nty", 0);
        Put(f, "dcx", D / 2.0);
        Put(f, "dcy", 0);
        Put(f, "dtx", 0);
        Put(f, "dty", 0);
        for (const char* name : {"t1", "t2", "r"})
            Put(f, name, 0);
        f.insert(QStringLiteral("材種名"), dice.Int(0, 1) ? QStringLiteral("STKR400") : QStringLiteral("STKR490"));
        return f;
    }

    double D = 0, W = 0;
    if (IsHSection(ptn)) {
        const int depths[] = {250, 300, 350, 400, 450, 500, 600};
        const int webs[] = {6, 7, 8, 9, 10, 11, 12};
        const int flanges[] = {9, 11, 12, 13, 14, 16, 19};
        const int radii[] = {13, 14, 16, 18};
        D = dice.Pick(depths);
        W = 25.0 * std::round(D / 2.0 / 25.0);
        Put(f, "t1", dice.Pick(webs));
        Put(f, "t2", dice.Pick(flanges));
        Put(f, "r", dice.Pick(radii));
        f.insert(QStringLiteral("材種名"), dice.Int(0, 1) ? QStringLiteral("SN400") : QStringLiteral("SN490"));
    } else {
        const int sizes[] = {200, 250, 300, 350, 400, 450, 500};
        const int walls[] = {9, 12, 16, 19, 22};
        const char* grades[] = {"BCR295", "BCP235", "BCP325", "STKR400", "STKR490"};
        D = IsDiagonalBox(ptn) ? 50.0 * dice.Int(4, 6) : dice.Pick(sizes);
        W = D;
        const double wall = dice.Pick(walls);
        Put(f, "t1", wall);
        Put(f, "t2", 0);
        Put(f, "r", dice.Int(0, 1) ? 2.5 * wall : 0.0);
        f.insert(QStringLiteral("材種名"), QString::fromLatin1(dice.Pick(grades)));
    }
    Put(f, "Dx", D);
    Put(f, "Dy", W);
    Put(f, "ntx", dice.Int(2, 3));
    Put(f, "nty", dice.Int(2, 3));
    Put(f, "dcx", D / 2.0);
    Put(f, "dcy", W / 2.0);
    if (IsDiagonalBox(ptn)) {
        // The plate twice the column, the bolts a little outside the column's half depth.
        const double dt = D / 2.0 + dice.Int(15, 35);
        Put(f, "Bx", 2.0 * D);
        Put(f, "By", 2.0 * D);
        Put(f, "dtx", dt);
        Put(f, "dty", dt - dice.Int(0, 10));
        return f;
    }
    const double du = 5.0 * dice.Int(8, 16);
    const double Bx = D + 2.0 * (du + 10.0 * dice.Int(4, 15));
    // Round a box the bolts stand at dtx in y as well (dtx = dty): the plate reaches past them both ways.
    const double By =
        IsBoxSection(ptn) ? std::max(Bx, W + 2.0 * 10.0 * dice.Int(10, 20)) : W + 2.0 * 10.0 * dice.Int(10, 20);
    Put(f, "Bx", Bx);
    Put(f, "By", By);
    Put(f, "dtx", Bx / 2.0 - du);
    Put(f, "dty", By / 2.0 - du);
    if (ribs) {
        const int counts[] = {2, 4};
        const int ribThickness[] = {9, 12, 16};
        const int welds[] = {6, 7, 9};
        Put(f, "Rib", dice.Pick(counts));
        Put(f, "Ribt", dice.Pick(ribThickness));
        Put(f, "Ribb", 10.0 * dice.Int(6, 12));
        Put(f, "Ribh", 25.0 * dice.Int(6, 12));
        Put(f, "RibS", dice.Pick(welds));
    }
    return f;
}

// The case as the report run reads it: the working set of the x pass and its load set 1.
struct Reading {
    CaseWorkingSet ws;
    LoadTriple loads;
};

Reading Read(const QVariantMap& fields)
{
    MapCaseRecord record;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.Set(it.key(), it.value());
    ProgramState state = StateWithBoltTable();
    Reading r;
    CaseStep(r.ws, record, state);
    DirectionStep(r.ws, 0);
    r.loads = CheckedLoads(ComputePassLoads(r.ws, 0));
    return r;
}

// Nu, Tu and the range of N as the full-strength check of policies 1 and 2 takes them: the
// compression-side column first, then the tension-side one (one column where NE = 0).
std::vector<CollapseResult> Collapse(const Reading& r)
{
    CheckState s;
    s.Md = r.loads.M;
    s.Qd = r.loads.Q;
    CollapseInputs in = CollapseInputsFor(r.ws, 0, 0.0f, 0.0f, s);
    in.Policy = 1;
    return ComputeCollapseChapter(in);
}

AnchorBoltResult Bolts(const Reading& r)
{
    return CheckAnchorBoltTension(
        AnchorBoltInputsFor(r.ws, DirectionSuffix(r.ws.ColumnType, 0), DesignLoadSet, r.loads));
}

// NL and NE for the band; the collapse check's Nu and Tu where the band is one of its ranges.
bool AxialForces(Dice& dice, const Plan& plan, QVariantMap& f)
{
    const Reading plain = Read(f);
    const CollapseResult c = Collapse(plain).front();
    double NL = 0, NE = 0;
    switch (plan.axial) {
    case AxialBand::Ordinary:
        NL = Tenth(dice.Real(0.04, 0.12) * (IsSetSquare(plain.ws.ColumnType) ? c.Nu : 4000.0));
        NE = Tenth(NL * dice.Real(0.1, 0.6));
        break;
    case AxialBand::NetTension:
        NL = Tenth(dice.Real(0.02, 0.06) * (IsSetSquare(plain.ws.ColumnType) ? c.Nu : 4000.0));
        NE = Tenth(NL * dice.Real(1.2, 1.8));
        break;
    case AxialBand::RangeR1: {
        const double N = Tenth(c.Nu - c.Tu * dice.Real(0.2, 0.8));
        NE = Tenth(N * 0.25);
        NL = Tenth(N - 2.0 * NE);
        break;
    }
    case AxialBand::RangeR3: {
        const double N = Tenth(-c.Tu * dice.Real(1.2, 1.8));
        NL = Tenth(-N * dice.Real(0.3, 0.8));
        NE = Tenth((N - NL) / 2.0);
        NL = Tenth(N - 2.0 * NE);
        break;
    }
    }
    if (NL <= 0 || NE == 0 || std::fabs(NL) == std::fabs(NE))
        return false;
    Put(f, "NL", NL);
    Put(f, "NEx", NE);
    Put(f, "NEy", NE);
    return true;
}

// Md and Qd that put e in the band.
void MomentAndShear(Dice& dice, const Plan& plan, QVariantMap& f)
{
    Put(f, "Mpx", 10.0);  // a first moment, for the limits of e
    const Reading r = Read(f);
    const double Nd = r.loads.N;
    double e = 0;
    if (IsRoundColumn(r.ws.ColumnType)) {
        const double radius = r.ws.TwoR / 2.0;
        const double factor[] = {dice.Real(0.05, 0.2), dice.Real(0.3, 0.8), dice.Real(1.0, 3.0)};
        e = radius * factor[static_cast<int>(plan.eccentricity)];
    } else {
        const AnchorBoltResult b = Bolts(r);
        switch (plan.eccentricity) {
        case EccentricityBand::Small: e = b.KernLimit * dice.Real(0.3, 0.9); break;
        case EccentricityBand::Moderate:
            e = b.KernLimit + (b.NoTensionLimit - b.KernLimit) * dice.Real(0.25, 0.75);
            break;
        case EccentricityBand::Large: e = b.NoTensionLimit * dice.Real(1.3, 4.0); break;
        }
    }
    const double sign = plan.negative ? -1.0 : 1.0;
    const double M = std::max(0.1, Tenth(e * Nd / 1000.0));
    const double Q = Tenth(dice.Real(0.05, 0.3) * Nd + 5.0);
    Put(f, "Mpx", sign * M);
    Put(f, "Mpy", sign * M);
    Put(f, "Qdx", sign * Q);
    Put(f, "Qdy", sign * Q);
}

bool LandsInBand(const Plan& plan, const QVariantMap& f)
{
    const Reading r = Read(f);
    if (r.loads.N == 0 || r.loads.M == 0 || r.loads.Q == 0)
        return false;
    if (!IsRoundColumn(r.ws.ColumnType)) {
        const AnchorBoltResult b = Bolts(r);
        const EccentricityBranch wanted[] = {EccentricityBranch::WithinKern, EccentricityBranch::NoBoltTension,
                                             EccentricityBranch::BoltTension};
        if (b.Branch != wanted[static_cast<int>(plan.eccentricity)] || (b.InTension() && !b.Ratio))
            return false;
    }
    // A doubled axial force near zero makes e metres long, a case no one reads a report for.
    if (IsSetSquare(r.ws.ColumnType) && r.ws.方針 == 3 && std::fabs(r.ws.NL - 2.0f * r.ws.NE[0]) < 0.1f * r.ws.NL)
        return false;
    if (IsSetSquare(r.ws.ColumnType) && r.ws.方針 != 3) {
        // Both columns within a range; the band's own range on the column it aims at: R1 the pressed one,
        // R3 the lifted one.
        const std::vector<CollapseResult> columns = Collapse(r);
        if (std::any_of(columns.begin(), columns.end(),
                        [](const CollapseResult& c) { return c.Range == AxialRange::None; }))
            return false;
        if ((plan.axial == AxialBand::RangeR1 && columns.front().Range != AxialRange::R1) ||
            (plan.axial == AxialBand::RangeR3 && columns.back().Range != AxialRange::R3))
            return false;
    }
    return true;
}

}  // namespace

std::vector<GeneratedCase> GeneratedCases(std::uint32_t seed, int rounds)
{
    Dice dice(seed);
    std::vector<GeneratedCase> cases;
    for (int round = 0; round < rounds; ++round) {
        for (int ptn = pattern::Typ1; ptn <= pattern::Typ7; ++ptn) {
            for (int policy = 1; policy <= 3; ++policy) {
                for (const Plan& plan : PlansFor(ptn, policy)) {
                    GeneratedCase c;
                    c.pattern = ptn;
                    c.policy = policy;
                    c.eccentricity = plan.eccentricity;
                    c.axial = plan.axial;
                    c.negative = plan.negative;
                    c.ribs = !HasNoRibs(ptn) && (round + policy) % 2 == 0;
                    c.caption = QStringLiteral("G%1 通り 柱脚").arg(cases.size() + 1, 3, 10, QLatin1Char('0'));
                    bool landed = false;
                    for (int attempt = 0; attempt < 200 && !landed; ++attempt) {
                        c.fields = Geometry(dice, ptn, c.ribs);
                        c.fields.insert(QStringLiteral("適用"), c.caption);
                        c.fields.insert(QStringLiteral("ptn"), ptn);
                        c.fields.insert(QStringLiteral("方針"), policy);
                        if (!AxialForces(dice, plan, c.fields))
                            continue;
                        MomentAndShear(dice, plan, c.fields);
                        landed = LandsInBand(plan, c.fields);
                    }
                    if (!landed)
                        throw std::logic_error("no case lands in its band: " + c.caption.toStdString());
                    cases.push_back(c);
                }
            }
        }
    }
    return cases;
}

QList<QVariantMap> FieldsOf(const std::vector<GeneratedCase>& cases)
{
    QList<QVariantMap> fields;
    for (const GeneratedCase& c : cases)
        fields << c.fields;
    return fields;
}

}  // namespace quorvel::test
