// The design loads of one direction pass (load set 1): the axial forces, the short-term moment and
// shear of the direction, the design axial force Nd, and the zero-load question asked before they are
// used.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/forms/message_boxes_service.h"
#include "prg/calc/case_data.h"
#include "prg/calc/check_state.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

// "x" (or "y") after the load symbols of a diagonal column (pattern 11), "" for every other pattern.
QString DirectionSuffix(std::int16_t columnType, std::int16_t dir);

struct PassLoads {
    QString DirSuffix;
    float NL = 0;
    float NE = 0;
    float Md = 0;  // the short-term moment Mp of the direction, kN·m
    float Qd = 0;
    float Nd = 0;  // the smaller of |NL + NE| and |NL − NE|
    // NL − |NE| < 0: the short-term load pulls the column base, which these checks do not cover.
    bool NetTension = false;
    // Pattern 11: the stress block shows beside Md and Qd what its diagonal strip is checked with, the whole
    // |Md| and |Qd|.
    bool Diagonal = false;
};

PassLoads ComputePassLoads(const CaseWorkingSet& ws, std::int16_t dir);

// Load set 1 as the checks take it: Nd, |Md| and |Qd|. On a symmetric base a negative moment or shear
// is the same load acting the other way; only the stress block shows the signs as entered.
LoadTriple CheckedLoads(const PassLoads& loads);

// One line per load that is 0, in the order the question lists them.
QStringList ZeroLoadItems(const PassLoads& loads);
// The question's text for those lines (CR LF between lines).
QString ZeroLoadQuestionText(const QStringList& items);
// Asks when a load is 0 (OK/Cancel, question icon, no title of its own). True to go on: no load is 0,
// or the user answered OK.
bool ConfirmZeroLoads(platform::forms::MessageBoxes& boxes, const PassLoads& loads);

// The sentence printed under Nd when the column base is pulled; the NG verdict follows it.
inline const QString NetTensionText =
    QStringLiteral("NL－|NE| ＜ 0 のため柱脚に引張軸力が生じます（本計算の適用範囲外）");

// The stress block: NL and NE, Nd (with the net-tension line), Md and Qd (pattern 11 with the diagonal
// values beside them).
void PrintStressBlock(ReportWriter& w, const PassLoads& loads);

}  // namespace quorvel
