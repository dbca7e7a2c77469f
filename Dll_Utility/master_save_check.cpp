#include "Dll_Utility/master_save_check.h"

#include "platform/text/typed_number.h"

#include <cmath>

namespace dravelin {

using platform::text::NormalisedTypedText;
using platform::text::ParseTypedNumber;

namespace {

bool IsNumberColumn(const MasterColumn& column)
{
    return column.Save == SaveAs::Number || column.Save == SaveAs::TextToNumber;
}

CellFault CellFaultOf(const MasterColumn& column, const QString& text)
{
    if (!IsNumberColumn(column))
        return CellFault::None;
    if (IsBlankCell(text))
        return column.Save == SaveAs::TextToNumber ? CellFault::Blank : CellFault::None;
    return ParseTypedNumber(text) ? CellFault::None : CellFault::NotANumber;
}

bool IsShippedRow(const std::function<QString(int, int)>& cell, int row, int flagColumn)
{
    return ParseTypedNumber(cell(row, flagColumn)) == kShippedRow;
}

}  // namespace

bool IsBlankCell(const QString& text) { return NormalisedTypedText(text).isEmpty(); }

std::optional<double> CellNumber(const QString& text)
{
    if (IsBlankCell(text))
        return 0.0;
    return ParseTypedNumber(text);
}

std::optional<double> RowNumber(const QString& text)
{
    const std::optional<double> no = ParseTypedNumber(text);
    if (!no || *no < 1 || std::floor(*no) != *no)
        return std::nullopt;
    return no;
}

SaveCheck CheckRowsToSave(const std::function<QString(int, int)>& cell, int lastRow, int flagColumn,
                          const QList<MasterColumn>& columns)
{
    SaveCheck check;
    for (int r = 1; r <= lastRow; ++r) {
        const QString no = cell(r, 1);
        if (IsBlankCell(no)) {
            check.EndRow = r;
            break;
        }
        if (!RowNumber(no))
            return {CellFault::NotPositiveWholeNumber, r, 1};
        if (IsShippedRow(cell, r, flagColumn))
            continue;
        for (int c = 2; c <= columns.size(); ++c) {
            if (const CellFault fault = CellFaultOf(columns.at(c - 1), cell(r, c)); fault != CellFault::None)
                return {fault, r, c};
        }
    }
    for (int r = check.EndRow; r >= 1 && r <= lastRow; ++r) {
        if (IsShippedRow(cell, r, flagColumn))
            continue;
        for (int c = 1; c <= columns.size(); ++c) {
            if (!IsBlankCell(cell(r, c))) {
                ++check.LostRows;
                break;
            }
        }
    }
    return check;
}

}  // namespace dravelin
