// What a checking engineer does with a printed report, case by case: re-works each formula from the
// numbers printed on it to the result's last digit, reads each formula in symbols with the values the
// case printed for those symbols, checks that a symbol stands for one number and that the diagonal
// column's own lengths are printed where the formulas take them, and that no number shows float noise.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "report/printed_lines.h"

namespace quorvel::test {

// How a formula is read.
enum FormulaFlag : unsigned {
    // The formula in symbols is evaluated with the values printed for its symbols above in the case,
    // and must give the substituted expression (or, without one, the result).
    InSymbols = 1,
    // The formula in symbols lies over the substituted expression sign by sign: each symbol stands for
    // one number, a primed symbol (the diagonal's lengths) is printed with that number above, and so
    // are dt and dc where the case prints them.
    SymbolByNumber = 2,
    // The line opens with its formula in symbols, no symbol before it ("B/6+du/3 = 600/6 + 50/3 = …").
    Nameless = 4,
    // The formula follows the line's first relation ("e ≦ B/6 = …", "∴Qu ＞ 2|Qd| = …").
    AfterRelation = 8 | Nameless,
    // With one bolt nothing is substituted ("T = Z/n = 7.6").
    MayHaveNoSubstitution = 16,
    // Numbers substituted in power-of-ten form carry four digits: the result may stand off by what half a
    // unit of each one's last digit moves it.
    PowersToFourDigits = 32,
};

struct FormulaRow {
    const char16_t* anchor;  // the start of the formula's first line
    unsigned flags = 0;
    double relative = 0;  // the result's error allowed beyond its last digit: inputs printed coarser
};

// The rows every report is read with.
std::span<const FormulaRow> FormulaRows();

struct ReworkFindings {
    QStringList faults;          // what a reader would stop at, each with its case and line
    std::vector<int> rowCounts;  // formulas read per row of the table
};

ReworkFindings ReworkReport(const std::vector<PrintedLine>& lines, std::span<const FormulaRow> rows);

}  // namespace quorvel::test
