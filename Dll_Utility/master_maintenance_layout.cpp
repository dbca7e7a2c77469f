// Placing the window's controls around the grid by master kind, sizing the window, and the count label.
#include "Dll_Utility/master_maintenance_form.h"

#include "Dll_Utility/master_pictures.h"
#include "Dll_Utility/overlay_text_box.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/twips.h"
#include "platform/forms/up_down.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace dravelin {

using namespace platform::forms;

namespace {

constexpr int kPictureWidth = 2175;
constexpr int kBandHeight = 1140;
constexpr int kListWidth = 3955;
constexpr int kFrameAllowance = 120;

void Place(QWidget& widget, int left, int top, int width, int height, bool visible)
{
    MoveTwips(widget, left, top, width, height);
    widget.setVisible(visible);
}

int Right(const QWidget& widget) { return TwipsLeft(widget) + TwipsWidth(widget); }

// The class list in twips: as tall as the whole rows that fit the band, so that no row shows cut at its
// foot, and wide enough for its longest name beside the scroll bar. The design size while it is empty.
QSize ClassListSize(const QListWidget& list)
{
    const int row = list.count() > 0 ? list.sizeHintForRow(0) : 0;
    if (row <= 0)
        return {kListWidth, kBandHeight};
    const TwipsScale scale = TwipsScale::Of(list);
    const int frame = 2 * list.frameWidth();
    const int rows = std::max(1, (scale.PixelsY(kBandHeight) - frame) / row);
    const int names = list.sizeHintForColumn(0) + frame + list.verticalScrollBar()->sizeHint().width();
    return {std::max(kListWidth, scale.TwipsX(names)), scale.TwipsY(rows * row + frame)};
}

}  // namespace

void MasterMaintenanceForm::LayoutControls()
{
    CellGrid& grid = *MSFlexGrid1;
    const int labelHeight = TwipsHeight(*DataSuu);
    const int labelWidth = TwipsWidth(*DataSuu);
    int band = 0;
    int bandRight = 0;  // the right edge of the pictures and list above the grid
    switch (MasterKind) {
    case kind::Joints:
        List分類リスト共通->hide();
        Picture1->show();
        Picture2->hide();
        break;
    case kind::PinJoints:
    case kind::RigidJoints:
        List分類リスト共通->hide();
        Place(*Picture1, 0, 0, kPictureWidth, kBandHeight, true);
        Place(*Picture2, Right(*Picture1), 0, kPictureWidth, kBandHeight, true);
        band = kBandHeight - labelHeight;
        bandRight = Right(*Picture2);
        break;
    case kind::SteelSections:
    case kind::DeadLoads: {
        const QSize list = ClassListSize(*List分類リスト共通);
        Place(*List分類リスト共通, 0, 0, list.width(), list.height(), true);
        Place(*Picture1, Right(*List分類リスト共通), 0, kPictureWidth, list.height(), true);
        Picture2->hide();
        band = list.height() - labelHeight;
        bandRight = Right(*Picture1);
        break;
    }
    default:
        List分類リスト共通->hide();
        Picture1->hide();
        Picture2->hide();
        break;
    }

    int width = 0;
    if (MasterKind == kind::Joints) {
        // The picture stands at the grid's right and takes its width from the grid.
        SetTwipsTop(*DataSuu, 0);
        SetTwipsTop(grid, labelHeight);
        SetTwipsLeft(grid, 0);
        SetTwipsWidth(grid, GridWidth - kPictureWidth);
        GridBottom = static_cast<std::int16_t>(TwipsTop(grid) + TwipsHeight(grid));
        GridRight = static_cast<std::int16_t>(Right(grid));
        Place(*Picture1, GridRight, TwipsTop(grid), kPictureWidth, TwipsHeight(grid), true);
        SetTwipsLeft(*DataSuu, GridRight - labelWidth);
        width = GridRight + kPictureWidth + kFrameAllowance;
    } else {
        SetTwipsTop(grid, band + labelHeight);
        // The count stands at the grid's right, beside the pictures: a grid narrower than that widens its
        // last column up to the count's right.
        if (const int shortBy = bandRight + labelWidth - GridRight; bandRight > 0 && shortBy > 0) {
            const int last = static_cast<int>(MasterColumns.size());
            grid.SetColWidth(last, grid.ColWidth(last) + shortBy);
            SetGridWidth(GridWidth + shortBy);
        }
        GridBottom = static_cast<std::int16_t>(TwipsTop(grid) + TwipsHeight(grid));
        GridRight = static_cast<std::int16_t>(Right(grid));
        SetTwipsTop(*DataSuu, band);
        SetTwipsLeft(*DataSuu, GridRight - labelWidth);
        width = GridRight + kFrameAllowance;
    }
    ShowMasterPictures();

    SetTwipsLeft(*UpDown1, TwipsLeft(grid) + 480);
    SetTwipsTop(*UpDown1, GridBottom + 60);
    SetTwipsTop(*Cmdキャンセル, GridBottom + 120);
    SetTwipsLeft(*Cmdキャンセル, GridRight - TwipsWidth(*Cmdキャンセル) - 360);
    SetTwipsTop(*Cmd_登録, TwipsTop(*Cmdキャンセル));
    SetTwipsLeft(*Cmd_登録, TwipsLeft(*Cmdキャンセル) - TwipsWidth(*Cmd_登録) - 120);
    SetFormSize(width, TwipsTop(*Cmdキャンセル) + TwipsHeight(*Cmdキャンセル) + 600 + 240);

    Text1->hide();
    for (QWidget* editor : std::initializer_list<QWidget*>{Text_dummy0, Text_dummy1, Combo_dummy0, Combo_dummy1})
        editor->hide();
}

void MasterMaintenanceForm::ShowMasterPictures()
{
    int which = 1;
    for (QLabel* picture : {Picture1, Picture2}) {
        if (!picture->isHidden())
            picture->setPixmap(MasterPicture(MasterKind, which, CurrentClass, picture->contentsRect().size()));
        ++which;
    }
}

void MasterMaintenanceForm::ShowDataCount()
{
    DataSuu->setText(QString::number(ValidRows) + QStringLiteral(" / ") + QString::number(RowCount));
}

}  // namespace dravelin
