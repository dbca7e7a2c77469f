// Arithmetic as the report prints it, as a checking engineer reads it: numbers with thousands separators,
// + ＋ - － × * ･ /, brackets, "^" powers, √, |…| magnitudes, max(…, …), a product written without a
// sign ("2(3 + 4)", "2Md") and "(0.8×452 ≒ 362)" for a value taken rounded. Symbols ("Md", "dt'") have
// the values the report printed for them, when a table of them is given.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quorvel::test {

// A value as printed, and half a unit of its last printed digit.
struct PrintedValue {
    double value = 0;
    double halfUnit = 0;
};
using SymbolValues = QHash<QString, PrintedValue>;

// A result as printed at the start of a text ("77,344 (N)", "5.311×10^(2) (kN)", "1.87≧ 1").
std::optional<PrintedValue> LeadingResult(const QString& text);

class PrintedExpression {
public:
    // Without symbols a letter makes the text no arithmetic.
    explicit PrintedExpression(const QString& text, const SymbolValues* symbols = nullptr);

    // The value of the whole text, or nothing when any of it is not arithmetic or names a symbol the
    // table does not hold.
    std::optional<double> Evaluate();
    // The symbols it named: known ones, and those the table does not hold.
    const QStringList& Named() const { return named_; }
    const QStringList& Unknown() const { return unknown_; }

private:
    void SkipBlanks();
    bool Take(QStringView signs);
    bool StartsOperand();
    std::optional<double> Sum();
    std::optional<double> Product();
    std::optional<double> Power();
    std::optional<double> Unary();
    std::optional<double> Approximately(double exact);
    std::optional<double> Number();
    std::optional<double> Symbol();

    QString s_;
    qsizetype pos_ = 0;
    int bars_ = 0;  // |…| open around the position
    const SymbolValues* symbols_;
    QStringList named_, unknown_;
};

// The value of a text in symbols, and how far the rounding of the symbols' printed values may move it.
struct WorkedValue {
    double value = 0;
    double tolerance = 0;
};
std::optional<WorkedValue> EvaluateWithSymbols(const QString& text, const SymbolValues& symbols, QStringList* unknown);

// The numbers that a formula in symbols substitutes, read by laying the substituted text over it sign by
// sign ("B'/6+du'/3" over "582/6 + 79.1/3": B' = 582, du' = 79.1). A unit factor the substituted text
// adds at its end ("/ 1000", "× 10^(-3)") is passed over. Nothing when the two do not match, as when one
// symbol stands for two numbers.
std::optional<QHash<QString, double>> SubstitutedValues(const QString& inSymbols, const QString& substituted);

}  // namespace quorvel::test
