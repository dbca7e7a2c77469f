#include "prg/calc/section_moduli.h"

#include <QString>
#include <cmath>

#include "platform/text/format.h"
#include "platform/text/val.h"
#include "prg/calc/numeric_rules.h"
#include "prg/state/column_base_pattern.h"

namespace quorvel {
namespace {

PlasticModuli HSection(float D, float B, float t1, float t2, float r)
{
    const float hw = D - 2.0f * t2;  // clear web height
    // Last terms: the four root fillets (0.4292·r² half their area, 0.4467·r twice a fillet centroid's
    // distance from the faces it joins).
    const double fillet = 0.4292 * r * static_cast<double>(r);
    PlasticModuli z;
    z.Zpx = static_cast<float>(static_cast<double>(B) * t2 * (D - t2) + static_cast<double>(t1) * hw * hw / 4.0 +
                               fillet * (hw - 0.4467 * r));
    z.Zpy = static_cast<float>(static_cast<double>(t2) * B * B / 2.0 + static_cast<double>(hw) * t1 * t1 / 4.0 +
                               fillet * (t1 + 0.4467 * r));
    return z;
}

// A corner radius below the wall leaves the inner corner sharp: the rounded outline less the inner
// rectangle. Each outer corner loses a spandrel of (1 − π/4)·R², its centroid k·R in from both faces.
PlasticModuli BoxWithSharpInnerCorners(float D, float B, float t, float R)
{
    const double k = (10.0 - 3.0 * kPi) / (12.0 - 3.0 * kPi);
    const double spandrels = 4.0 * (1.0 - kPi / 4.0) * R * static_cast<double>(R);
    const auto about = [&](double depth, double width) {
        const double hollow = width - 2.0 * t;
        const double clear = depth - 2.0 * t;
        return static_cast<float>(width * depth * depth / 4.0 - spandrels * (depth / 2.0 - k * R) -
                                  hollow * clear * clear / 4.0);
    };
    PlasticModuli z;
    z.Zpx = about(D, B);
    z.Zpy = about(B, D);
    return z;
}

PlasticModuli BoxSection(float D, float B, float t, float R)
{
    if (R < t)
        return BoxWithSharpInnerCorners(D, B, t, R);
    const float ri = R - t;
    const float hD = D - 2.0f * R;
    const float hB = B - 2.0f * R;
    const double outer = 2.0 * R;
    const double inner = 2.0 * ri;
    const double ringSquares = outer * outer - inner * inner;
    if (ringSquares == 0)
        return {0, 0, false};  // the corner ring has no area: no centroid to place it at
    // Corner centre to the centroid of a quarter ring, along each axis.
    const float c = static_cast<float>((std::pow(outer, 3) - std::pow(inner, 3)) * 2.0 / 3.0 / kPi / ringSquares);
    const double Ac = (static_cast<double>(R) * R - static_cast<double>(ri) * ri) * kPi;  // four corners
    PlasticModuli z;
    z.Zpx = static_cast<float>(Ac * (hD / 2.0 + c) + static_cast<double>(t) * hD * hD / 2.0 +
                               static_cast<double>(D - t) * t * hB);
    z.Zpy = static_cast<float>(Ac * (hB / 2.0 + c) + static_cast<double>(t) * hB * hB / 2.0 +
                               static_cast<double>(B - t) * t * hD);
    return z;
}

PlasticModuli Pipe(float D, float tc)
{
    if (D == 0)
        return {0, 0, false};
    const double inner = static_cast<double>(D) - 2.0 * tc;
    const float z = static_cast<float>(kPi * (std::pow(D, 4) - std::pow(inner, 4)) / 64.0 * 2.0 / D);
    return {z, z, true};
}

}  // namespace

PlasticModuli ColumnPlasticModuliMm3(std::int16_t columnType, float D, float B, float t1, float t2, float r)
{
    if (IsHSection(columnType))
        return HSection(D, B, t1, t2, r);
    if (IsBoxSection(columnType))
        return BoxSection(D, B, t1, r);
    if (IsRoundColumn(columnType))
        return Pipe(D, B);
    return {};  // the diagonal box has no collapse check and needs no modulus
}

PlasticModuli CalcColumnPlasticModuli(std::int16_t columnType, float D, float B, float t1, float t2, float r)
{
    PlasticModuli z = ColumnPlasticModuliMm3(columnType, D, B, t1, t2, r);
    if (!z.Defined)
        return z;
    z.Zpx = RoundSignificant(z.Zpx / 1000.0f, 3);  // mm³ to cm³
    z.Zpy = RoundSignificant(z.Zpy / 1000.0f, 3);
    return z;
}

float RoundSignificant(float x, std::int16_t n)
{
    const double scale = std::pow(10.0, n - 1);
    QString pattern = QStringLiteral("0.");
    pattern += QString(n, u'0') + QStringLiteral("E+00");
    const QString s = platform::text::Format(x, pattern);
    // Leading digit, point and n digits; a minus sign takes the place of the last digit.
    double m = platform::text::Val(s.left(n + 2));
    m = std::floor(m * scale + 0.5) / scale;
    const double e = platform::text::Val(s.mid(s.indexOf(u'E') + 1));
    return static_cast<float>(static_cast<float>(std::pow(10.0, e)) * m);
}

}  // namespace quorvel
