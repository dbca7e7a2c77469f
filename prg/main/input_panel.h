// The case input panel of the main window: the header labels, the three-page tab SSTab1 on which one case
// is typed, checked and committed into the case grid, and the mode and case-count labels.
//
// The boxes that Enter navigation, resets and commits address form the field table InputCtl (page, group,
// field). Leaving certain boxes recomputes the boxes derived from them; the pattern chooser lays the
// panel out for the chosen column-base pattern; the execute buttons check the case and write it into its
// grid row; a click on a grid row loads that case (modify mode) or prepares the next one (add mode).
#pragma once

#include "prg/main/case_row.h"
#include "prg/main/case_validation.h"
#include "prg/main/input_field_table.h"
#include "prg/main/panel_texts.h"
#include "prg/state/program_state.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace platform::forms {
class CellGrid;
class MessageBoxes;
}  // namespace platform::forms

namespace quorvel {

// What the panel uses of the main window around it.
struct InputPanelHost {
    platform::forms::CellGrid* Grid = nullptr;       // the case grid a commit writes and a row click reads
    platform::forms::MessageBoxes* Boxes = nullptr;  // warnings of the checks, cautions of the modes
    std::function<void()> GrowGrid;                  // adds data rows when a commit needs one beyond the last
    // Runs a handler so that an exception it throws is reported, never passed to the event loop.
    std::function<void(const std::function<void()>&)> Guard;
};

class InputPanel : public QWidget {
public:
    // gridRows is the main window's count of grid data rows, shown beside the case count; panelReady its
    // flag that is 0 while an activation or a page change is in progress.
    InputPanel(ProgramState& state, const std::int16_t& gridRows, std::int16_t& panelReady, QWidget* parent = nullptr);

    void Attach(const InputPanelHost& host);

    // Filled once by the main window's first activation.
    void FillPatternChooser();
    void FillSteelGrades();
    void FillFieldTable();

    // Every box back to its default, a new case, DataChanged = 0, page 0 shown, focus in TextNo.
    void ResetInputFields();
    // After a project was opened: the boxes of the group that has the focus go back to their defaults.
    void ResetFocusedGroup();
    // TextNo = CaseCount + 1 and the mode display; the other boxes keep their text.
    void NewCase();
    void RefreshHeader();
    void ShowCaseCount();
    void ShowInputMode(const QString& noText);
    void ShowCollapseOutputState(int n);

    // Pattern chooser and layout.
    void ImageCombo1_Click();
    void ApplyColumnType();
    void OptRib_Click(int index);
    void OptSisin_Click(int index);

    // Execute buttons: page 0 (also behind page 2's button) and pages 1 and 2.
    void Btn実行1_Click();
    void Btn実行2_Click();
    void Btn実行3_Click();
    void StoreCaseRow(int no);

    // A click on a grid row: loads that case, or prepares a new one when the row holds no case.
    void MSFlexGrid1_RowSelect();
    void LoadCaseRow(int row);

    // Derived values, also called by the input reset with the default strengths.
    void SetAnchorBoltAllowable(float f);
    void SetBasePlateAllowable(float f);
    void SetConcreteAllowable(float fc);

    // Enter navigation within the current group (see EnterTarget).
    void MoveFocusOnEnter(int k, int keyCode, int shift);
    void SelectFieldText(int k);

    // The pattern the chooser shows (1..11), and the steel grade list's selection by its index 材種No
    // (an index outside the list leaves the selection as it is).
    int ChosenPattern() const;
    void SelectSteelGrade(int index);
    void FocusCaseNumber();

    // Box texts by box name, for the checks and the row layout.
    PanelTexts& Texts() { return m_texts; }

    // Current field: the page, group and field number of the box that last gained the focus.
    std::int16_t CurTab = 0;
    std::int16_t CurGroup = 0;
    std::int16_t CurField = 1;

    // Field table, filled by FillFieldTable.
    std::array<std::array<std::array<QLineEdit*, kInputFieldsMax + 1>, kInputGroups>, kInputPages> InputCtl{};
    std::array<std::array<std::int16_t, kInputGroups>, kInputPages> InputCtlCount{};

    // Header labels.
    QLabel* Lbl工事名 = nullptr;
    QLabel* Lblデータ名 = nullptr;
    QLabel* LblDataDir = nullptr;
    QLabel* Lbl崩壊メカ時 = nullptr;

    QTabWidget* SSTab1 = nullptr;

    // Page 0: the case, the pattern, the section, the base plate and the bolts.
    QLineEdit* TextNo = nullptr;
    QLineEdit* Text適用 = nullptr;
    QComboBox* ImageCombo1 = nullptr;
    QLabel* Lbl_ImageComboIndex = nullptr;
    QLabel* Picture1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QComboBox* Cmb材種指定 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label51 = nullptr;
    QLabel* Label52 = nullptr;
    QLabel* Label53 = nullptr;
    QLineEdit* TextDx = nullptr;
    QLineEdit* TextDy = nullptr;
    QLineEdit* TextTw = nullptr;
    QLineEdit* TextTf = nullptr;
    QLineEdit* Textr = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label54 = nullptr;
    QLineEdit* TextBx = nullptr;
    QLineEdit* TextBy = nullptr;
    QLineEdit* Textt = nullptr;
    QLineEdit* Textdcx = nullptr;
    QLineEdit* Textdcy = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* Textdtx = nullptr;
    QLineEdit* Textdty = nullptr;
    QLineEdit* Textφ = nullptr;
    QComboBox* ComboABR = nullptr;
    QLineEdit* TextABLb = nullptr;
    QLineEdit* Textntx = nullptr;
    QLineEdit* Textnty = nullptr;
    QLabel* Label本数注意 = nullptr;
    QLineEdit* TextABYe0 = nullptr;
    QPushButton* Btn実行1 = nullptr;

    // Page 1: loads, rib plates, design policy.
    QLineEdit* TextNo2 = nullptr;
    QLineEdit* Text適用2 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Label24 = nullptr;  // the y column's title
    QLineEdit* TextNL = nullptr;
    QLineEdit* TextNEx = nullptr;
    QLineEdit* TextNEy = nullptr;
    QLineEdit* TextMpx = nullptr;
    QLineEdit* TextMpy = nullptr;
    QLineEdit* TextQdx = nullptr;
    QLineEdit* TextQdy = nullptr;
    QLabel* Label35 = nullptr;  // units of NE, Mp and Qd
    QLabel* Label37 = nullptr;
    QLabel* Label38 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 2> OptRib{};
    std::array<QLabel*, 8> RibLabels{};  // "t =", "b =", "h =", "すみ肉ｻｲｽﾞ=" and their four "mm"
    QLineEdit* TextRibt = nullptr;
    QLineEdit* TextRibb = nullptr;
    QLineEdit* TextRibh = nullptr;
    QLineEdit* TextRibS = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 3> OptSisin{};
    QGroupBox* Frame1 = nullptr;  // foundation column and anchor plate: switched off, never shown
    QLineEdit* TextFDx = nullptr;
    QLineEdit* TextFDy = nullptr;
    QLineEdit* TextAPLL = nullptr;
    QLineEdit* TextAPLB = nullptr;
    QPushButton* Btn実行2 = nullptr;

    // Page 2: material strengths and the allowable stresses derived from them.
    QGroupBox* Frame6 = nullptr;
    QLineEdit* TextABF = nullptr;
    QLineEdit* TextABLFt = nullptr;
    QLineEdit* TextABSFt = nullptr;
    QLineEdit* TextABYe = nullptr;
    QLineEdit* TextBPF = nullptr;
    QLineEdit* TextBPLFt = nullptr;
    QLineEdit* TextBPSFt = nullptr;
    QLineEdit* TextBPLFs = nullptr;
    QLineEdit* TextBPSFs = nullptr;
    QLineEdit* TextcF = nullptr;
    QLineEdit* TextLcFc = nullptr;
    QLineEdit* TextScFc = nullptr;
    QPushButton* Btn実行3 = nullptr;

    // Mode sentence and case count.
    QLabel* Labelモード = nullptr;
    QLabel* Labelデータ数 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Box texts of this panel by box name.
    class BoxTexts final : public PanelTexts {
    public:
        QString Text(const QString& box) const override;
        void SetText(const QString& box, const QString& text) override;
        QHash<QString, QLineEdit*> Boxes;

    private:
        QLineEdit& Box(const QString& box) const;
    };

    // Layout (input_panel_pages.cpp).
    QWidget* BuildHeader();
    QWidget* BuildPage0();
    QHBoxLayout* BuildCaseRow0();
    QGridLayout* BuildSectionRows();
    QGridLayout* BuildPlateRows();
    QGridLayout* BuildBoltRows();
    QVBoxLayout* BuildPatternChooser();
    QWidget* BuildPage1();
    QHBoxLayout* BuildCaseRow1();
    QGroupBox* BuildLoadFrame();
    QGroupBox* BuildRibFrame();
    QGroupBox* BuildPolicyFrame();
    QWidget* BuildPage2();
    QLineEdit* Box(const QString& name, int widthTwips);
    void ConnectHandlers();

    // Field handlers (input_panel_fields.cpp).
    void FieldGotFocus(QLineEdit& box, Qt::FocusReason reason);
    void BoxLostFocus(QLineEdit& box);
    void SSTab1_Click(int page);
    void FocusField(int page, int group, int field);
    void ResetGroup(int page, int group);

    // Pattern layout steps (input_panel_pattern.cpp).
    void SetSectionBoxes(int ptn);
    void SetBasePlateLabels(int ptn);
    void SetBoltPitchFields(int ptn);
    void SetAnchorBoltCount(int ptn);
    void SetRibFrame(int ptn);
    void SetPolicyOptions(int ptn);
    void SetLoadTabLayout(int ptn);
    void ShowPicture();
    void SelectRibOption(int index);

    // Commit (input_panel_commit.cpp).
    bool ShowFailure(const std::optional<ValidationFailure>& failure);
    // The check of what the commit would store; a refusal is shown and the focus put in the box at fault.
    bool RefusedToStore(bool fromPage0);
    int PageOfBox(const QWidget& box) const;
    bool IsOnPageInView(const QString& box) const;
    void FocusFailedBox(const QString& box);
    void CommitCase(bool fromPage0);
    int ChosenPolicy() const;
    PanelChoices Choices() const;

    QWidget* m_caseRow2 = nullptr;                          // TextNo2 and Text適用2 with their captions
    std::array<QBoxLayout*, kInputPages> m_caseRowSlots{};  // where that row stands on pages 1 and 2

    ProgramState& m_state;
    const std::int16_t& m_gridRows;
    std::int16_t& m_panelReady;
    InputPanelHost m_host;
    BoxTexts m_texts;
};

}  // namespace quorvel
