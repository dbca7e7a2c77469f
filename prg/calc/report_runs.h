// A report line printed as a series of runs (PrintRun): each run's text, optionally followed by a raised
// small superscript, or a lead text followed by a value in power-of-ten form (PrintPowerOfTen).
#pragma once

#include <QString>
#include <initializer_list>

#include "prg/calc/computed_value.h"
#include "prg/calc/report_writer.h"

namespace quorvel {

struct ReportRun {
    QString text;
    QString sup;
    bool powerOfTen = false;
    Computed value;  // the power-of-ten value; undefined prints "計算できません" after the lead
};

inline ReportRun Run(const QString& text, const QString& sup = QString()) { return {text, sup, false, std::nullopt}; }

inline ReportRun PowerRun(const QString& lead, Computed value) { return {lead, QString(), true, value}; }

// CurX = x, then the runs on one line; the last one ends the line (CurY moves one spaced step down).
// Power-of-ten values use `format`, a scientific format pattern.
void PrintRunLine(ReportWriter& w, float x, std::initializer_list<ReportRun> runs, const QString& format);

}  // namespace quorvel
