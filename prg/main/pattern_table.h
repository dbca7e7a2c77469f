// The entries of the column-base pattern chooser: pattern ptn 1..11, its caption, its key (which also names
// its icon "icons/<key>.gif") and the section picture of the image folder.
#pragma once

#include "prg/state/column_base_pattern.h"

#include <QString>
#include <array>

namespace quorvel {

struct PatternEntry {
    const char16_t* Caption;
    const char16_t* Key;
    const char16_t* Picture;
};

inline constexpr std::array<PatternEntry, pattern::Count> kPatternEntries{{
    {u"TypⅠ", u"typ1", u"Type1-2.gif"},
    {u"TypⅡ", u"typ2", u"Type2-2.gif"},
    {u"TypⅡ-1", u"typ2-1", u"Type2-3.gif"},
    {u"TypⅡ-2", u"typ2-2", u"Type2-4.gif"},
    {u"TypⅢ", u"typ3", u"Type3-1.gif"},
    {u"TypⅢ-1", u"typ3-1", u"Type3-2.gif"},
    {u"TypⅣ-1", u"typ4-1", u"Type4-1.gif"},
    {u"TypⅣ-2", u"typ4-2", u"Type4-2.gif"},
    {u"TypⅤ", u"typ5", u"Type5-1.gif"},
    {u"TypⅥ", u"typ6", u"Type6.gif"},
    {u"TypⅦ", u"typ7", u"Type7.gif"},
}};

// The entry of pattern ptn (1..11); patterns outside the range have none.
inline const PatternEntry* PatternEntryOf(int ptn)
{
    return IsKnownPattern(ptn) ? &kPatternEntries[static_cast<std::size_t>(ptn - pattern::Typ1)] : nullptr;
}

// The steel grades in the order of their list index 材種No.
inline constexpr std::array<const char16_t*, 7> kSteelGrades{u"SN400",  u"SN490",   u"BCR295", u"BCP235",
                                                             u"BCP325", u"STKR400", u"STKR490"};

}  // namespace quorvel
