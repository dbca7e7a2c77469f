// How the input panel is laid out for each column-base pattern: captions of the section, base-plate and
// bolt-position boxes, which boxes are in use, the default bolt counts, and whether ribs, the design
// policy and the y-direction loads apply. The window applies this to its controls.
#pragma once

#include "prg/state/column_base_pattern.h"

#include <QString>

namespace quorvel {

// What the layout does to a box's text and state.
enum class BoxUse {
    Keep,  // text and state stay as they are
    Zero,  // text "0", enabled, white
    Off,   // emptied, disabled, grey
};

struct CaptionedBox {
    QString Caption;  // the label beside the box
    bool LabelEnabled = true;
    BoxUse Use = BoxUse::Keep;
};

// Left edge of the load page's unit labels, in twips: beside the y column when it is shown, else beside x.
inline constexpr int kUnitLeftWithY = 3240;
inline constexpr int kUnitLeftWithoutY = 2520;

struct ColumnTypeLayout {
    // Column section.
    CaptionedBox Dx;  // Label1, TextDx
    CaptionedBox Dy;  // Label2, TextDy
    CaptionedBox Tw;  // Label51, TextTw
    CaptionedBox Tf;  // Label52, TextTf
    CaptionedBox R;   // Label53, Textr
    // Base plate (the boxes keep their text).
    QString BxCaption;  // Label4
    QString ByCaption;  // Label54
    // Bolt positions.
    CaptionedBox Dtx;  // Label6, Textdtx
    CaptionedBox Dty;  // Label25, Textdty
    // Bolt counts: Textntx is typed only on the bolt circle; both counts start at BoltCount.
    bool BoltCountTyped = false;
    QString BoltCountNote;  // Label本数注意
    QString BoltCount;
    // Option groups and the load page.
    bool RibsApply = true;
    int RibDefault = 1;  // OptRib index the chooser selects: 0 "なし", 1 "あり"
    bool PolicyApplies = true;
    bool YLoadsShown = false;
    int UnitLabelLeft = kUnitLeftWithoutY;
};

// The layout of pattern ptn; a pattern outside 1..11 gets what the patterns without a rule of their own get.
ColumnTypeLayout LayoutForColumnType(int ptn);

}  // namespace quorvel
