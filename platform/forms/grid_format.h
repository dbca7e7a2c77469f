// The grid's cell alignment codes and its format string, the compact way the windows give column titles,
// column alignments and row labels in one text: "<title|^title|>title;|1|2|3".
#pragma once

#include <QString>
#include <Qt>

#include <vector>

namespace platform::forms {

// Alignment codes of grid columns (horizontal part, then vertical part).
inline constexpr int kAlignLeftTop = 0;
inline constexpr int kAlignLeftCenter = 1;
inline constexpr int kAlignLeftBottom = 2;
inline constexpr int kAlignCenterTop = 3;
inline constexpr int kAlignCenterCenter = 4;
inline constexpr int kAlignCenterBottom = 5;
inline constexpr int kAlignRightTop = 6;
inline constexpr int kAlignRightCenter = 7;
inline constexpr int kAlignRightBottom = 8;
inline constexpr int kAlignGeneral = 9;  // text left, numbers right, both centred vertically

// The Qt alignment of a cell in a column with the given code; `text` decides for the general code.
Qt::Alignment GridCellAlignment(int code, const QString& text);

struct GridFormatColumn {
    QString title;
    int alignment = -1;  // -1 when the entry carries no alignment character
};

// A parsed format string. The part before ';' gives the columns: entries split at '|', entry k the title of
// column k (entry 0 is the corner), a leading '<', '^' or '>' aligning the column left, centre or right.
// The part after ';' gives the rows the same way: entry k the label of row k. An empty part changes nothing.
struct GridFormat {
    bool hasColumns = false;
    std::vector<GridFormatColumn> columns;
    bool hasRows = false;
    std::vector<QString> rows;
};

GridFormat ParseGridFormat(const QString& formatString);

}  // namespace platform::forms
