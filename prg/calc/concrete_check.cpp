#include "prg/calc/concrete_check.h"

#include "prg/calc/numeric_rules.h"

namespace quorvel {
namespace {

// A stress with a divisor that must be positive: a zero or negative divisor comes only from input that
// makes the formula meaningless, and must not print a stress that passes.
Computed StressOver(float numerator, float divisor)
{
    if (!(divisor > 0.0f))
        return std::nullopt;
    return Rounded(Known(numerator / divisor), 1);
}

}  // namespace

bool ShearCheckShown(const ReportOptions& options)
{
    return (options.ViewMode == 1 && options.QchOnScreen == -1) || (options.ViewMode == 2 && options.QchOnPrint == -1);
}

ConcreteResult CheckConcreteBearingAndShear(const ConcreteInputs& in)
{
    ConcreteResult r;
    r.In = in;
    r.N = in.Loads.N;
    r.Q = in.Loads.Q;  // friction resists the whole shear, the diagonal column's too
    const float e = in.e;
    const float B = in.Bd;
    const float b = in.Bw;
    if (e <= in.KernLimit)
        r.Branch = EccentricityBranch::WithinKern;
    else if (e <= in.NoTensionLimit)
        r.Branch = EccentricityBranch::NoBoltTension;
    else
        r.Branch = EccentricityBranch::BoltTension;

    switch (r.Branch) {
    case EccentricityBranch::WithinKern:
        if (b > 0.0f && B > 0.0f)
            r.σc = Rounded(Known(r.N * 1000.0f / b / B * (1.0f + 6.0f * e / B)), 1);
        r.Qa = RoundTo(static_cast<float>(0.4 * r.N), 1);
        break;
    case EccentricityBranch::NoBoltTension:
        r.σc = StressOver(2.0f * r.N * 1000.0f, 3.0f * b * (B / 2.0f - e));
        r.Qa = RoundTo(static_cast<float>(0.4 * r.N), 1);
        break;
    case EccentricityBranch::BoltTension:
        if (b > 0.0f)
            r.σc = StressOver(2.0f * r.N * 1000.0f * (e + B / 2.0f - in.du), b * in.Xn * (B - in.du - in.Xn / 3.0f));
        r.Qa = Rounded(Known(0.4 * (in.Z + r.N)), 1);
        break;
    }
    r.BearingPassed = r.σc && in.fc > 0.0f && *r.σc < in.fc;
    r.ShearPassed = r.Qa && *r.Qa > r.Q;
    return r;
}

ConcreteInputs ConcreteInputsFor(const AnchorBoltInputs& bolt, const CheckState& s, float fc, bool shearShown)
{
    ConcreteInputs in;
    in.LoadSet = bolt.LoadSet;
    in.Loads = bolt.Loads;
    in.Bd = bolt.Bd;
    in.Bw = bolt.Bw;
    in.du = bolt.du;
    in.fc = fc;
    in.e = s.e;
    in.KernLimit = s.KernLimit;
    in.NoTensionLimit = s.NoTensionLimit;
    in.Xn = s.Xn;
    in.Z = s.Z;
    in.PrimeMark = s.PrimeMark;
    in.DirPrimeSuffix = s.DirPrimeSuffix;
    in.ShearShown = shearShown;
    return in;
}

void StoreConcreteResult(const ConcreteResult& r, CheckState& s)
{
    s.ConcreteBearingStress = r.σc.value_or(UndefinedValue);
}

}  // namespace quorvel
