// The project-header dialog form工事名入力: the open project's name, designer, memo and collapse-mechanism
// option, written to the header record 基本データ of the working copy and to the program-wide header
// variables. The file name and both dates are shown, not edited.
#pragma once

#include "prg/startup/project_header.h"
#include "prg/state/program_state.h"

#include <QDate>
#include <QDialog>
#include <cstdint>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::forms {
class MessageBoxes;
}

namespace quorvel {

struct ProjectHeaderDialogServices {
    platform::forms::MessageBoxes& Boxes;
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
    QString ShortDateForm = kShortDateForm;
};

class ProjectHeaderDialog : public QDialog {
public:
    // Fills itself from the header variables (the dialog's load).
    ProjectHeaderDialog(ProgramState& state, ProjectHeaderDialogServices services, QWidget* parent = nullptr);

    void Opt出力する_Click();
    void Opt出力しない_Click();
    // Writes the header record and the variables, DataChanged = -1, closes. When the record cannot be
    // written, a "警告" box says why and the dialog stays open with nothing changed.
    void btn実行_Click();
    // Closes without writing anything; the option goes back to what it was when the dialog opened.
    void btnキャンセルl_Click();
    void reject() override;

    QLineEdit* Text工事名 = nullptr;
    QLineEdit* Text設計者 = nullptr;
    QPlainTextEdit* Textメモ = nullptr;
    QLineEdit* Textファイル名 = nullptr;
    QLineEdit* Text作成日 = nullptr;
    QLineEdit* Text更新日 = nullptr;
    QRadioButton* Opt出力する = nullptr;
    QRadioButton* Opt出力しない = nullptr;
    QPushButton* btn実行 = nullptr;
    QPushButton* btnキャンセルl = nullptr;

private:
    void BuildControls();
    void Form_Load();
    ProjectHeader HeaderFromBoxes();
    void WriteHeaderRecord(ProjectHeader& header);

    ProgramState& m_state;
    ProjectHeaderDialogServices m_services;
    std::int16_t m_collapseAtLoad = 1;
    bool m_loading = false;
};

using form工事名入力 = ProjectHeaderDialog;

// A date as the dialog shows it: year/month/day without leading zeros ("2008/3/17"); "" for no date.
QString YearMonthDayText(const QDate& date);

}  // namespace quorvel
