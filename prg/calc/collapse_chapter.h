// The printed chapter of the collapse-mechanism check.
#pragma once

#include <QString>
#include <span>

#include "prg/calc/collapse_mechanism.h"
#include "prg/calc/report_headings.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// Printed under policy 3's design stresses when ND < 0 (ND = 0); the NG verdict follows it.
inline const QString DoubledLoadPullsText =
    QStringLiteral("ND ＜ 0 のため柱脚に引張軸力が生じます（本計算の適用範囲外）");
inline const QString DoubledLoadZeroText = QStringLiteral("ND = 0 のため計算できません");

// Printed with the NG verdict in place of Mpc, α·Mpc and the full-strength sentence when N/Ny ≧ 1.
inline const QString SquashedColumnText = QStringLiteral("N/Ny ≧ 1 のため計算できません");

// Printed with the NG verdict in place of what needs the column's strength F when the case's grade name
// is not in the grade table.
inline QString UnknownStrengthText(const QString& gradeName)
{
    return QStringLiteral("材種 ") + gradeName + QStringLiteral(" の F が定まらないため計算できません");
}

// Printed with the NG verdict in place of Mp, the ratios, Mpc and the full-strength sentence when the
// column's area or plastic modulus is not above zero, or the modulus has no value for its sizes.
QString UnsoundSectionText(const CollapseResult& r);

// "n. 崩壊メカニズム時の安全性の検討" with its sections: under policies 1 and 2 one section a column, each
// headed by its side when there are two. Policy 3 prints the design stresses only: the anchor-bolt and
// concrete checks with load set 2 follow (unless the doubled stresses pull the base). Resets SectionNo and
// the levels below at the chapter start.
void PrintCollapseMechanism(ReportWriter& w, HeadingCounters& headings, std::span<const CollapseResult> columns);

}  // namespace quorvel
