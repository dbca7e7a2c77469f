#include "prg/main/case_grid_columns.h"

#include "platform/forms/grid_format.h"

namespace quorvel {

namespace {

struct ColumnDef {
    const char16_t* title;
    std::int16_t width;
    const char16_t* align;
};

// Column 0 is the row number; its title is left to the caller.
constexpr std::array<ColumnDef, case_column::Last + 1> kColumns{{
    {u"", 400, u"R"},       {u"適　用", 2000, u"L"}, {u"ﾊﾟﾀｰﾝ", 650, u"C"}, {u"Dx", 650, u"C"},
    {u"Dy", 650, u"C"},     {u"tw", 650, u"C"},      {u"tf", 650, u"C"},    {u"r", 650, u"C"},
    {u"材種No", 650, u"C"}, {u"材種名", 800, u"C"},  {u"Bx", 650, u"C"},    {u"By", 650, u"C"},
    {u"t", 650, u"C"},      {u"dcx", 650, u"C"},     {u"dcy", 650, u"C"},   {u"dtx", 650, u"C"},
    {u"dty", 650, u"C"},    {u"φ", 650, u"C"},       {u"ntx", 650, u"C"},   {u"nty", 650, u"C"},
    {u"lb", 650, u"C"},     {u"E", 650, u"C"},       {u"NL", 650, u"C"},    {u"NEx", 650, u"C"},
    {u"NEy", 650, u"C"},    {u"Mpx", 650, u"C"},     {u"Mpy", 650, u"C"},   {u"Qdx", 650, u"C"},
    {u"Qdy", 650, u"C"},    {u"ﾘﾌﾞ?", 600, u"C"},    {u"ﾘﾌﾞt", 600, u"C"},  {u"ﾘﾌﾞb", 600, u"C"},
    {u"ﾘﾌﾞh", 600, u"C"},   {u"ｻｲｽﾞS", 600, u"C"},   {u"ABFt", 650, u"C"},  {u"ABLFt", 650, u"C"},
    {u"ABSFt", 650, u"C"},  {u"BPFt", 650, u"C"},    {u"BPLFt", 650, u"C"}, {u"BPSFt", 650, u"C"},
    {u"BPLFs", 650, u"C"},  {u"BPSFs", 650, u"C"},   {u"cFc", 650, u"C"},   {u"LcFc", 650, u"C"},
    {u"ScFc", 650, u"C"},   {u"方針", 650, u"C"},
}};

}  // namespace

void DefineGridColumns(std::int16_t& count, GridTitles& titles, GridWidths& widths, GridAligns& aligns)
{
    for (int col = case_column::RowNumber; col <= case_column::Last; ++col) {
        const ColumnDef& def = kColumns[static_cast<std::size_t>(col)];
        if (col != case_column::RowNumber)
            titles[static_cast<std::size_t>(col)] = QString::fromUtf16(def.title);
        widths[static_cast<std::size_t>(col)] = def.width;
        aligns[static_cast<std::size_t>(col)] = QString::fromUtf16(def.align);
    }
    count = case_column::Last;
}

std::optional<int> GridAlignmentOf(const QString& code)
{
    if (code == QLatin1String("L"))
        return platform::forms::kAlignLeftCenter;
    if (code == QLatin1String("C"))
        return platform::forms::kAlignCenterCenter;
    if (code == QLatin1String("R"))
        return platform::forms::kAlignRightCenter;
    return std::nullopt;
}

}  // namespace quorvel
