// The eleven column-base patterns by the number a case stores (field ptn, the case grid's pattern column),
// named after their entries in the pattern chooser, and the families and layouts that the checks, the report
// and the input panel tell them apart by. A pattern number is compared only through these names.
#pragma once

namespace quorvel {

namespace pattern {
inline constexpr int Typ1 = 1;    // H section, four corner bolts, ribs between the flanges
inline constexpr int Typ2 = 2;    // H section, four corner bolts, no ribs
inline constexpr int Typ2_1 = 3;  // H section, ribs in line with the web
inline constexpr int Typ2_2 = 4;  // H section, ribs in line with the web and the flange tips
inline constexpr int Typ3 = 5;    // box, one bolt in front of each face, no ribs
inline constexpr int Typ3_1 = 6;  // box, one bolt in front of each face, corner ribs
inline constexpr int Typ4_1 = 7;  // box, four corner bolts, corner ribs
inline constexpr int Typ4_2 = 8;  // box, four corner bolts, corner and face ribs
inline constexpr int Typ5 = 9;    // box, eight bolts round it, corner ribs
inline constexpr int Typ6 = 10;   // round pipe on a circular plate, bolts on a circle
inline constexpr int Typ7 = 11;   // square box set diagonally, four bolts, no ribs
inline constexpr int Count = 11;
inline constexpr int Default = Typ4_1;  // the pattern the panel shows before any case is loaded
}  // namespace pattern

// The pattern chooser lists the patterns in their order, Typ1 first.
inline constexpr int ChooserIndexOf(int ptn) { return ptn - pattern::Typ1; }
inline constexpr int PatternAtChooserIndex(int index) { return index + pattern::Typ1; }

// A pattern the program knows; a stored number outside 1..11 is none of them.
inline constexpr bool IsKnownPattern(int ptn) { return ptn >= pattern::Typ1 && ptn <= pattern::Typ7; }

// Families of the column section.
inline constexpr bool IsHSection(int ptn) { return ptn >= pattern::Typ1 && ptn <= pattern::Typ2_2; }
inline constexpr bool IsBoxSection(int ptn) { return ptn >= pattern::Typ3 && ptn <= pattern::Typ5; }
inline constexpr bool IsRoundColumn(int ptn) { return ptn == pattern::Typ6; }
inline constexpr bool IsDiagonalBox(int ptn) { return ptn == pattern::Typ7; }
// An H or box column set square to the plate: the patterns with a collapse check.
inline constexpr bool IsSetSquare(int ptn) { return IsHSection(ptn) || IsBoxSection(ptn); }

// Bolt layouts: one bolt in front of each face of the box, or eight bolts round it.
inline constexpr bool HasBoltsOnFaces(int ptn) { return ptn == pattern::Typ3 || ptn == pattern::Typ3_1; }
inline constexpr bool HasEightBolts(int ptn) { return ptn == pattern::Typ5; }

// The patterns that have no rib plates.
inline constexpr bool HasNoRibs(int ptn)
{
    return ptn == pattern::Typ2 || ptn == pattern::Typ3 || IsRoundColumn(ptn) || IsDiagonalBox(ptn);
}

}  // namespace quorvel
