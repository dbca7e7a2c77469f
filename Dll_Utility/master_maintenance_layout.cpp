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
    case kind::DeadLoads:
        Place(*List分類リスト共通, 0, 0, kListWidth, kBandHeight, true);
        Place(*Picture1, Right(*List分類リスト共通), 0, kPictureWidth, kBandHeight, true);
        Picture2->hide();
        band = kBandHeight - labelHeight;
        bandRight = Right(*Picture1);
        break;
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
        GridBottom = static_cast<std::int16_t>(TwipsTop(grid) + TwipsHeight(grid));
        GridRight = static_cast<std::int16_t>(Right(grid));
        SetTwipsTop(*DataSuu, band);
        SetTwipsLeft(*DataSuu, GridRight - labelWidth);
        // A grid narrower than the list and pictures above it must not cut them off.
        width = std::max<int>(GridRight, bandRight) + kFrameAllowance;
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
