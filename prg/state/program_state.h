// The program-wide variables of Quorvel, kept together and passed by reference.
// Main creates one ProgramState and hands it to every module and window it starts.
#pragma once

#include "prg/state/column_base_pattern.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

class QObject;

namespace quorvel {

// One row of the anchor-bolt master: a three-character name and nine numbers the program does not use.
struct AnchorBoltRecord {
    QString Name;
    std::array<std::int32_t, 9> Values{};
};

// What the report run reads of the main window's case grid (column 0 is the row header).
class CaseGridView {
public:
    virtual ~CaseGridView() = default;
    virtual QString TextMatrix(int row, int column) const = 0;
};

// Page geometry of the report, in single-precision millimetres unless the name says twips.
struct PageModel {
    float ScreenTwipsPerMm = 0.855f * 56.7f;
    float TwipsPerMm = 56.7f;
    float PageWidthMm = 211.0f;
    float PageHeightMm = 297.0f;
    float MarginLeft = 10.0f, MarginRight = 15.0f, MarginTop = 10.0f, MarginBottom = 20.0f;
    float FrameLeft = 10.0f, FrameRight = 196.0f, FrameTop = 10.0f, FrameBottom = 277.0f;
    float PageWidthTwips = 0.0f;
    float PageHeightTwips = 0.0f;
    std::int16_t PrintMode = 0;  // 0 = preview, -1 = printing
};

// The current project as the project-file routines keep it (data name, folder and file name).
struct CurrentProjectFiles {
    QString CurDataName;  // without ".mdb"
    QString CurFolder;    // folder of the project file, no trailing separator
    QString CurFileName;  // with ".mdb"
};

struct ProgramState {
    // Start-up
    std::array<AnchorBoltRecord, 12> AnchorBoltTable{};
    QString AppPath;             // the program folder (current folder from start-up on)
    QString DatFolder;           // data folder
    QString LastDataRecordPath;  // DatFolder + "/lad.dat"
    float ScreenScale = 0.855f;  // preview calibration factor
    std::int16_t CalibAux = 200;
    PageModel Page;

    // Current project
    QString DataName;       // project file name with ".mdb"
    QString DataNameNoExt;  // project data name
    QString DataFileName;   // working copy name: "TR_" + DataName
    QString DataFolder;     // folder of the project file
    QString DataMdbName;    // last project's file name, from the last-project file
    CurrentProjectFiles Files;
    std::int16_t DataChanged = 0;  // -1 while the working copy or grid holds unsaved changes

    // Project header (table 基本データ)
    QString ProjectName;
    QString DesignerName;
    QDate CreatedDate;
    QDate UpdatedDate;
    QString MemoText;
    std::int16_t CollapseOutput = 1;

    // Main window and case input
    std::int16_t CaseCount = 0;
    std::int16_t ColumnType = pattern::Default;
    std::int16_t AcceptedColumnType = pattern::Default;
    std::int16_t OutputKind = 0;            // 1 = rotational-stiffness list, 2 = full design report
    std::int16_t ShearOutputConfirmed = 0;  // -1 when the shear-check options were confirmed
    QObject* CurrentForm = nullptr;
    const CaseGridView* GridControl = nullptr;
};

}  // namespace quorvel
