// The case input panel of the main window: the header labels, the three-page tab SSTab1 with the boxes the
// window's load, activation and commands use, and the mode and case-count labels. The panel's own
// procedures (reset, new case, header refresh, mode display, pattern layout) work on ProgramState.
#pragma once

#include "prg/state/program_state.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace quorvel {

class InputPanel : public QWidget {
public:
    // gridRows is the main window's count of grid data rows, shown beside the case count.
    InputPanel(ProgramState& state, const std::int16_t& gridRows, QWidget* parent = nullptr);

    // Filled once by the main window's first activation.
    void FillPatternChooser();
    void FillSteelGrades();

    // Every box back to its default, a new case, DataChanged = 0, page 0 shown, focus in TextNo.
    void ResetInputFields();
    // After a project was opened: the focused group's boxes are emptied for the next case.
    void ResetFocusedGroup();
    // TextNo = CaseCount + 1 and the mode display; the other boxes keep their text.
    void NewCase();
    void RefreshHeader();
    void ShowCaseCount();
    void ShowInputMode(const QString& noText);
    void ShowCollapseOutputState(int n);
    // Lays the panel out for ColumnType.
    void ApplyColumnType();

    // The pattern the chooser shows (1..11), and the steel grade list's selection by its index 材種No
    // (an index outside the list leaves the selection as it is).
    int ChosenPattern() const;
    void SelectSteelGrade(int index);
    void FocusCaseNumber();

    // Header labels.
    QLabel* Lbl工事名 = nullptr;
    QLabel* Lblデータ名 = nullptr;
    QLabel* LblDataDir = nullptr;
    QLabel* Lbl崩壊メカ時 = nullptr;

    QTabWidget* SSTab1 = nullptr;

    // Page 0: the case, the pattern, the section and the bolts.
    QLineEdit* TextNo = nullptr;
    QLineEdit* Text適用 = nullptr;
    QComboBox* ImageCombo1 = nullptr;
    QLabel* Lbl_ImageComboIndex = nullptr;
    QLabel* Picture1 = nullptr;
    QComboBox* Cmb材種指定 = nullptr;
    QLineEdit* TextBx = nullptr;
    QLineEdit* Textdcx = nullptr;
    QLineEdit* Textdcy = nullptr;
    QLineEdit* Textntx = nullptr;
    QLineEdit* Textnty = nullptr;
    QLineEdit* TextABYe0 = nullptr;
    QPushButton* Btn実行1 = nullptr;

    // Page 1: loads, rib plates, design policy.
    QLineEdit* TextNo2 = nullptr;
    QLineEdit* Text適用2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 2> OptRib{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 3> OptSisin{};
    QGroupBox* Frame1 = nullptr;
    QPushButton* Btn実行2 = nullptr;

    // Page 2: material strengths.
    QLineEdit* TextABYe = nullptr;
    QPushButton* Btn実行3 = nullptr;

    // Mode sentence and case count.
    QLabel* Labelモード = nullptr;
    QLabel* Labelデータ数 = nullptr;

private:
    QWidget* BuildHeader();
    QWidget* BuildPage0();
    QWidget* BuildPage1();
    QWidget* BuildPage2();
    void ShowPicture();
    void PatternChosen();

    ProgramState& m_state;
    const std::int16_t& m_gridRows;
};

}  // namespace quorvel
