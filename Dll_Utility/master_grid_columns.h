// The maintenance grid's columns for each master table: what each column shows, how wide and how aligned,
// and how the save turns its cell back into a field. Column 1 is always `No`; the columns after the
// visible ones hold the record's 区分CD and 順, zero wide.
#pragma once

#include "Dll_Utility/master_table_kind.h"

#include <QList>
#include <QString>

namespace dravelin {

// How the save writes a cell into its field.
enum class SaveAs {
    Text,          // the cell's text, unchanged
    Number,        // the leading number of the text, as a double
    TextToNumber,  // the cell's text handed to a number field as it stands (取引先M's last three)
    TrimOrBlank,   // trimmed, one blank when empty (固定荷重M's 補助 and 備考)
    Designation,   // 鋼材M's 鋼材呼称: the text, or built from the dimensions when empty
};

struct MasterColumn {
    QString Name;   // the field's name, also the column's heading
    int Align = 0;  // grid alignment code: 0 left, 4 centre
    int Width = 0;  // twips
    SaveAs Save = SaveAs::Text;
    bool Editable = true;  // false: shown (grey) but never opened in the editor
};

// True for the two masters shown one class at a time (鋼材M by steel class, 固定荷重M by building part).
constexpr bool IsClassified(int kind) { return kind == kind::SteelSections || kind == kind::DeadLoads; }

// The visible columns of a master, column 1 (`No`) first; for 鋼材M those of the given class.
// An unknown kind has none.
QList<MasterColumn> MasterDataColumns(int kind, int classNo);

// The row-header column's width, and the fields that follow the visible columns or are never shown.
inline constexpr int kRowHeaderWidth = 480;
inline const QString kFlagColumnName = QStringLiteral("区分CD");
inline const QString kOrderColumnName = QStringLiteral("順");
inline const QString kClassFieldName = QStringLiteral("分類CD");

}  // namespace dravelin
