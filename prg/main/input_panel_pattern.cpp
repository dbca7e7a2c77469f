// The pattern chooser and the layout of the panel for the chosen column-base pattern, with the rib and
// design-policy options.
#include "prg/main/input_panel.h"

#include "platform/files/paths.h"
#include "platform/forms/twips.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"
#include "prg/main/column_type_layout.h"
#include "prg/main/pattern_table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>

namespace quorvel {

using namespace Qt::Literals::StringLiterals;
namespace forms = platform::forms;

namespace {

void SetInUse(QLineEdit& box, bool inUse)
{
    box.setEnabled(inUse);
    forms::SetBackColor(box, inUse ? forms::vbWindowBackground : forms::vbButtonFace);
}

void Apply(QLabel& label, QLineEdit& box, const CaptionedBox& setting)
{
    label.setText(setting.Caption);
    label.setEnabled(setting.LabelEnabled);
    switch (setting.Use) {
    case BoxUse::Keep: break;
    case BoxUse::Zero:
        box.setText(u"0"_s);
        SetInUse(box, true);
        break;
    case BoxUse::Off:
        box.clear();
        SetInUse(box, false);
        break;
    }
}

}  // namespace

void InputPanel::ImageCombo1_Click()
{
    m_state.ColumnType = static_cast<std::int16_t>(ChosenPattern());
    m_state.AcceptedColumnType = m_state.ColumnType;
    ApplyColumnType();
    SelectRibOption(LayoutForColumnType(m_state.ColumnType).RibDefault);
    TextNo->setFocus(Qt::OtherFocusReason);
}

void InputPanel::ApplyColumnType()
{
    const int ptn = m_state.ColumnType;
    SetSectionBoxes(ptn);
    SetBasePlateLabels(ptn);
    SetBoltPitchFields(ptn);
    SetAnchorBoltCount(ptn);
    SetRibFrame(ptn);
    SetPolicyOptions(ptn);
    SetLoadTabLayout(ptn);
    Lbl_ImageComboIndex->setText(u"( "_s + QString::number(ptn) + u" / "_s + QString::number(pattern::Count) + u" )"_s);
    ShowPicture();
}

void InputPanel::SetSectionBoxes(int ptn)
{
    const ColumnTypeLayout l = LayoutForColumnType(ptn);
    Apply(*Label1, *TextDx, l.Dx);
    Apply(*Label2, *TextDy, l.Dy);
    Apply(*Label51, *TextTw, l.Tw);
    Apply(*Label52, *TextTf, l.Tf);
    Apply(*Label53, *Textr, l.R);
}

void InputPanel::SetBasePlateLabels(int ptn)
{
    const ColumnTypeLayout l = LayoutForColumnType(ptn);
    Label4->setText(l.BxCaption);
    Label54->setText(l.ByCaption);
}

void InputPanel::SetBoltPitchFields(int ptn)
{
    const ColumnTypeLayout l = LayoutForColumnType(ptn);
    Apply(*Label6, *Textdtx, l.Dtx);
    Apply(*Label25, *Textdty, l.Dty);
}

void InputPanel::SetAnchorBoltCount(int ptn)
{
    const ColumnTypeLayout l = LayoutForColumnType(ptn);
    Textntx->setReadOnly(!l.BoltCountTyped);
    Textntx->setCursor(l.BoltCountTyped ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    forms::SetBackColor(*Textntx, l.BoltCountTyped ? forms::vbWindowBackground : forms::vbButtonFace);
    Label本数注意->setText(l.BoltCountNote);
    Textntx->setText(l.BoltCount);
    Textnty->setText(l.BoltCount);
}

void InputPanel::SetRibFrame(int ptn)
{
    const bool on = LayoutForColumnType(ptn).RibsApply;
    Frame3->setEnabled(on);
    for (QRadioButton* option : OptRib)
        option->setEnabled(on);
    for (QLabel* label : RibLabels)
        label->setEnabled(on);
    for (QLineEdit* box : {TextRibt, TextRibb, TextRibh, TextRibS})
        box->setEnabled(on);
}

void InputPanel::SetPolicyOptions(int ptn)
{
    const bool on = LayoutForColumnType(ptn).PolicyApplies;
    Frame2->setEnabled(on);
    for (QRadioButton* option : OptSisin)
        option->setEnabled(on);
    Frame1->hide();
}

void InputPanel::SetLoadTabLayout(int ptn)
{
    const ColumnTypeLayout l = LayoutForColumnType(ptn);
    SSTab1->setCurrentIndex(1);
    Label24->setVisible(l.YLoadsShown);
    for (QLabel* unit : {Label35, Label37, Label38})
        forms::SetTwipsLeft(*unit, l.UnitLabelLeft);
    for (QLineEdit* box : {TextNEy, TextMpy, TextQdy}) {
        box->setEnabled(l.YLoadsShown);
        box->setVisible(l.YLoadsShown);
    }
    SSTab1->setCurrentIndex(0);
}

void InputPanel::ShowPicture()
{
    const PatternEntry* entry = PatternEntryOf(m_state.ColumnType);
    // A missing or unreadable picture leaves the box empty.
    Picture1->setPixmap(entry
                            ? QPixmap(platform::files::InProgramFolder(
                                  m_state.AppPath, platform::files::kImageFolder + QString::fromUtf16(entry->Picture)))
                            : QPixmap());
}

void InputPanel::SelectRibOption(int index)
{
    OptRib[index == 0 ? 0 : 1]->setChecked(true);
    OptRib_Click(index == 0 ? 0 : 1);
}

void InputPanel::OptRib_Click(int index)
{
    const bool ribs = index == 1;
    for (QLineEdit* box : {TextRibt, TextRibb, TextRibh, TextRibS})
        SetInUse(*box, ribs);
    (ribs ? TextRibt : TextNL)->setFocus(Qt::OtherFocusReason);
}

void InputPanel::OptSisin_Click(int)
{
    // The chosen policy is read when the case is committed.
}

}  // namespace quorvel
