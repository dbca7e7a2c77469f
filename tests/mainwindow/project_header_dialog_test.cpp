// The project-header dialog on the working copy of a new project.
#include "main_window_fixture.h"

#include "prg/main/project_header_dialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace testsupport;
using platform::forms::vbOK;
using platform::forms::vbYes;

const QDate kToday(2009, 4, 5);

class ProjectHeaderDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Start();
        CreateProject();  // header: data name, "(未定)", 2008-03-17 twice, "(なし)", collapse 1
        state.DataChanged = 0;
    }

    std::unique_ptr<quorvel::form工事名入力> Open()
    {
        return std::make_unique<quorvel::form工事名入力>(
            state, quorvel::ProjectHeaderDialogServices{boxes, [] { return kToday; }});
    }

    struct Stored {
        QString name, designer, memo;
        QDate created, updated;
        int collapse = -9;
        int records = 0;
    };
    Stored StoredHeader() const
    {
        auto db = platform::dao::Database::Open(WorkingCopy());
        auto rs = db.OpenRecordset(quorvel::kHeaderTable);
        Stored s;
        s.records = rs.RecordCount();
        if (s.records > 0) {
            s.name = rs.Value(QStringLiteral("工事名")).toString();
            s.designer = rs.Value(QStringLiteral("設計者")).toString();
            s.memo = rs.Value(QStringLiteral("メモ")).toString();
            s.created = rs.Value(QStringLiteral("作成日")).toDate();
            s.updated = rs.Value(QStringLiteral("更新日")).toDate();
            s.collapse = rs.Value(QStringLiteral("崩壊時印刷")).toInt();
        }
        return s;
    }
};

TEST_F(ProjectHeaderDialogTest, LoadShowsTheHeaderWithDatesWithoutLeadingZeros)
{
    state.ProjectName = QStringLiteral("倉庫新築工事");
    state.MemoText = QStringLiteral("一行目\r\n二行目");
    state.CreatedDate = QDate(2008, 3, 7);
    state.CollapseOutput = 0;
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("工事名入力"));
    EXPECT_EQ(dialog->Text工事名->text(), QStringLiteral("倉庫新築工事"));
    EXPECT_EQ(dialog->Text設計者->text(), QStringLiteral("(未定)"));
    EXPECT_EQ(dialog->Textメモ->toPlainText(), QStringLiteral("一行目\n二行目"));
    EXPECT_EQ(dialog->Textファイル名->text(), state.DataName);
    EXPECT_EQ(dialog->Text作成日->text(), QStringLiteral("2008/3/7"));
    EXPECT_EQ(dialog->Text更新日->text(), QStringLiteral("2008/3/17"));
    EXPECT_TRUE(dialog->Text作成日->isReadOnly());
    EXPECT_TRUE(dialog->Opt出力しない->isChecked());
    EXPECT_EQ(state.CollapseOutput, 0) << "loading the option is not a click";
}

// Every caption stands as far from its box as the first column's captions do from theirs, 更新日 beside
// the creation date included.
TEST_F(ProjectHeaderDialogTest, EveryCaptionStandsApartFromItsBox)
{
    const auto dialog = Open();
    dialog->show();
    const QList<QLabel*> captions = dialog->findChildren<QLabel*>();
    int checked = 0;
    for (QLineEdit* box : {dialog->Text工事名, dialog->Text作成日, dialog->Text更新日}) {
        for (const QLabel* caption : captions) {
            if (caption->buddy() != box)
                continue;
            SCOPED_TRACE(caption->text().toStdString());
            const int textRight = caption->x() + caption->contentsRect().left() +
                                  caption->fontMetrics().horizontalAdvance(caption->text());
            EXPECT_GE(box->x() - textRight, 10);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3);
}

TEST_F(ProjectHeaderDialogTest, ConfirmWithEmptyBoxesStoresTheDefaultsAndToday)
{
    const auto dialog = Open();
    dialog->Text工事名->setText(QStringLiteral(" 　 "));
    dialog->Text設計者->clear();
    dialog->Textメモ->setPlainText(QStringLiteral("　"));
    dialog->btn実行->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const Stored s = StoredHeader();
    EXPECT_EQ(s.name, state.DataNameNoExt);
    EXPECT_EQ(s.designer, QStringLiteral("(未定)"));
    EXPECT_EQ(s.memo, QStringLiteral("(なし)"));
    EXPECT_EQ(s.created, QDate(2008, 3, 17));
    EXPECT_EQ(s.updated, kToday);
    EXPECT_EQ(s.collapse, 1);
    EXPECT_EQ(state.ProjectName, state.DataNameNoExt);
    EXPECT_EQ(state.DesignerName, QStringLiteral("(未定)"));
    EXPECT_EQ(state.MemoText, QStringLiteral("(なし)"));
    EXPECT_EQ(state.UpdatedDate, kToday);
    EXPECT_EQ(state.DataChanged, -1);
    EXPECT_EQ(dialog->Text更新日->text(), QStringLiteral("2009/04/05")) << "today in the short date form";
}

TEST_F(ProjectHeaderDialogTest, ConfirmStoresTrimmedTextsTheMemoLinesAndTheOption)
{
    const auto dialog = Open();
    dialog->Text工事名->setText(QStringLiteral("　倉庫新築工事 "));
    dialog->Text設計者->setText(QStringLiteral(" 山田"));
    dialog->Textメモ->setPlainText(QStringLiteral("一行目\n二行目 "));
    dialog->Opt出力しない->click();
    EXPECT_EQ(state.CollapseOutput, 0) << "the option takes effect at once";
    dialog->btn実行->click();

    const Stored s = StoredHeader();
    EXPECT_EQ(s.name, QStringLiteral("倉庫新築工事"));
    EXPECT_EQ(s.designer, QStringLiteral("山田"));
    EXPECT_EQ(s.memo, QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(s.collapse, 0);
    EXPECT_EQ(s.records, 1);
    EXPECT_EQ(state.ProjectName, QStringLiteral("倉庫新築工事"));
    EXPECT_EQ(state.CollapseOutput, 0);
}

TEST_F(ProjectHeaderDialogTest, AnEmptyHeaderTableGetsOneRecordThatPrintsTheCollapseResults)
{
    {
        auto db = platform::dao::Database::Open(WorkingCopy());
        auto rs = db.OpenRecordset(quorvel::kHeaderTable);
        rs.MoveFirst();
        rs.Delete();
    }
    const auto dialog = Open();
    dialog->Opt出力しない->click();
    dialog->btn実行->click();
    const Stored s = StoredHeader();
    EXPECT_EQ(s.records, 1);
    EXPECT_EQ(s.collapse, 1);
    EXPECT_EQ(state.CollapseOutput, 1);
}

TEST_F(ProjectHeaderDialogTest, CancelWritesNothingAndLeavesTheOptionAsItWas)
{
    const auto dialog = Open();
    dialog->Text工事名->setText(QStringLiteral("別の工事"));
    dialog->Opt出力しない->click();
    dialog->btnキャンセルl->click();

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(state.CollapseOutput, 1) << "an option the record never got must not be in force";
    EXPECT_EQ(state.ProjectName, state.DataNameNoExt);
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(StoredHeader().collapse, 1);
    EXPECT_EQ(StoredHeader().name, state.DataNameNoExt);
}

TEST_F(ProjectHeaderDialogTest, AWorkingCopyThatCannotBeWrittenIsReportedAndNothingChanges)
{
    ASSERT_TRUE(QFile::remove(WorkingCopy()));
    const auto dialog = Open();
    dialog->Text工事名->setText(QStringLiteral("別の工事"));
    dialog->Opt出力しない->click();
    dialog->show();
    boxes.Plan(vbOK);
    dialog->btn実行->click();

    ASSERT_EQ(boxes.Shown.size(), 3);  // after the two of the new project
    EXPECT_EQ(boxes.Shown[2].Title, QStringLiteral("警告"));
    EXPECT_TRUE(
        boxes.Shown[2].Text.startsWith(QStringLiteral("工事名等をデータファイルに書き込めませんでした。\r\n\r\n")))
        << boxes.Shown[2].Text.toStdString();
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open for a cancel";
    EXPECT_EQ(state.ProjectName, state.DataNameNoExt);
    EXPECT_EQ(state.DataChanged, 0);
    dialog->btnキャンセルl->click();
    EXPECT_EQ(state.CollapseOutput, 1);
}

TEST_F(ProjectHeaderDialogTest, TheMainWindowShowsTheNewHeaderAndItIsKeptBySaving)
{
    windows.DuringProjectHeader = [this](QWidget*, quorvel::ProgramState& s) {
        quorvel::form工事名入力 dialog(s, {boxes, [] { return kToday; }});
        dialog.Text工事名->setText(QStringLiteral("倉庫新築工事"));
        dialog.Textメモ->setPlainText(QStringLiteral("一行目\n二行目"));
        dialog.Opt出力しない->click();
        dialog.btn実行->click();
    };
    window->menu工事名->trigger();
    EXPECT_EQ(window->Panel->Lbl工事名->text(), QStringLiteral("倉庫新築工事"));
    EXPECT_TRUE(window->SyuturyokuSinai->isChecked());
    EXPECT_EQ(window->Panel->Lbl崩壊メカ時->text(), QStringLiteral("崩壊メカニズム時の結果を出力しない"));

    boxes.Plan(vbOK);  // "上書き保存をしました"
    window->menu上書き保存->trigger();
    ASSERT_EQ(window->menuQuorvel終了_Click(), vbYes);
    state.ProjectName.clear();
    state.CollapseOutput = 1;
    Start();
    EXPECT_EQ(state.ProjectName, QStringLiteral("倉庫新築工事"));
    EXPECT_EQ(state.MemoText, QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(state.UpdatedDate, kToday);
    EXPECT_EQ(state.CollapseOutput, 0);
}

}  // namespace
