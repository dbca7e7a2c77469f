#include "prg/calc/circular_concrete_check.h"

#include "prg/calc/numeric_rules.h"

namespace quorvel {

CircularConcreteResult CheckCircularConcreteAndShear(const CircularConcreteInputs& in)
{
    CircularConcreteResult r;
    r.In = in;
    const float Xn = in.XnCircular;
    const float num = 1000.0f * in.Nd * Xn * (in.e - in.r + in.dCircular);
    const float den = (in.dCircular - Xn) * in.Snc + in.Inc;
    r.σc = Rounded(Quotient(Known(num), Known(den)), 1);
    r.BearingPassed = r.σc && in.fc > 0.0f && in.fc >= *r.σc;
    r.Qy = Known(0.4 * (in.Nd + in.TCircular));
    r.ShearPassed = r.Qy && *r.Qy >= in.Qd;
    return r;
}

CircularConcreteInputs CircularConcreteInputsFor(const CircularBoltResult& bolt, const CheckState& s, float fc)
{
    CircularConcreteInputs in;
    in.Nd = s.Nd;
    in.Qd = s.Qd;
    in.e = s.e;
    in.r = bolt.r;
    in.fc = fc;
    in.XnCircular = s.XnCircular;
    in.Snc = s.Snc;
    in.Inc = s.Inc;
    in.dCircular = s.dCircular;
    in.TCircular = s.TCircular;
    return in;
}

void StoreCircularConcreteResult(const CircularConcreteResult& r, CheckState& s)
{
    s.ConcreteBearingStress = r.σc.value_or(UndefinedValue);
}

}  // namespace quorvel
