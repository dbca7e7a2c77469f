// The built-in steel-class catalogue: 20 classes with their names, designation prefixes and grades, the
// column headers of the section table per class, and how a section's designation is written.
#pragma once

#include <QString>
#include <QStringList>

namespace dravelin {

inline constexpr int kSteelClassCount = 20;
inline constexpr int kSteelHeaderColumns = 7;

struct SteelClass {
    QString 分類名;    // class name
    QString 記号;      // designation prefix, e.g. "H-", "□-"
    QString 鋼材材種;  // steel grade
};

// Class 1..20; a class outside that range gives empty texts.
SteelClass SteelClassOf(int classNo);

// Column headers 1..7 of the section table ("No", the dimension names, "鋼材呼称", then empty texts),
// and how many of them are used.
QStringList SteelColumnHeaders(int classNo);
int SteelUsedColumns(int classNo);

// How many dimensions (P1, P2, …) a section of the class has: 5, 4 (classes 4, 8-12, 16), 3 (13) or
// 2 (14, 15); 5 for any class outside 1..20.
int SteelDimensionCount(int classNo);
// Whether the class's last dimension is a fillet radius, written " r=" in the designation.
bool SteelHasRadius(int classNo);

// The designation: the prefix, then the class's dimension texts joined by "×", the last one after
// " r=" when the class has a radius. dims must hold at least SteelDimensionCount(classNo) texts.
// A class outside 1..20 joins only its non-zero dimensions: 65, 65, 6, 0, 0 gives prefix & "65×65×6".
QString SteelDesignation(int classNo, const QString& prefix, const QStringList& dims);

// A shipped section's designation from its stored single-precision dimensions (up to seven
// significant digits, no leading blank, no zero before the point: 6.5 -> "6.5", 0.5 -> ".5").
QString ShippedSteelDesignation(int classNo, const float (&p)[5]);

}  // namespace dravelin
