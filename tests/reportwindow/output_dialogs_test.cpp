// The output dialogs: print conditions, shear-check options (with QchRep.dat), the preview calibration
// (with cntr.dat) and the collapse-output choice (with the working copy's header record).
#include "platform/dao/database.h"
#include "platform/files/file_ops.h"
#include "prg/calc/report_options.h"
#include "prg/report/calibration_dialog.h"
#include "prg/report/collapse_output_dialog.h"
#include "prg/report/print_condition_dialog.h"
#include "prg/report/shear_check_dialog.h"
#include "prg/startup/calibration_file.h"
#include "prg/startup/page_model.h"
#include "support/failing_file_ops.h"
#include "support/fake_message_boxes.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

using platform::forms::vbOK;

// Returns the whole file, or the marker "<missing>" when it cannot be opened, so a missing file
// never compares equal to expected contents, not even empty ones.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Two options as QchRep.dat holds them: print zones of 14 columns.
QByteArray ShearLine(int screen, int print)
{
    // For ShearLine(1, 1) the bytes are " 1", twelve spaces, " 1 " and CR LF, 19 in all; the first
    // number and its padding fill one 14-column zone only while the number has a single digit.
    return " " + QByteArray::number(screen) + QByteArray(12, ' ') + " " + QByteArray::number(print) + " \r\n";
}

// Builds Quorvel/prg and Quorvel/tmp in a temporary folder and points AppPath at prg, so every
// file a dialog reads or writes (QchRep.dat, cntr.dat, the working copy) lands there and goes when
// the folder does.
class DialogTest : public ::testing::Test {
protected:
    DialogTest()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Quorvel/prg"));
        QDir(dir.path()).mkpath(QStringLiteral("Quorvel/tmp"));
        state.AppPath = dir.filePath(QStringLiteral("Quorvel/prg"));
        // Sets the page sizes for the factor 0.855 before any dialog reads state.Page.
        SetPageModel(state.Page, 0.855f);
    }
    // A planned answer left over means a test expected a box that never appeared; checking in the
    // destructor covers every test without a line of its own.
    ~DialogTest() override { EXPECT_EQ(boxes.Unused(), 0); }

    QString Program(const QString& name) const { return state.AppPath + QLatin1Char('/') + name; }

    QTemporaryDir dir;
    ProgramState state;
    ReportOptions options;
    // Records each box shown and answers it with the next planned button, so a box must be planned
    // before the click that raises it.
    testsupport::FakeMessageBoxes boxes;
    // Can be told to fail one operation on a named file (FailOn), which lets a write fail after an
    // earlier one has succeeded.
    testsupport::FailingFileOps files;
};

// ---- Form印刷条件指定

TEST_F(DialogTest, ThePrintConditionsAlwaysOpenWithACoverPage1AndTheCollapseOutputOn)
{
    // Each value is set to the opposite of what the dialog puts in place, so the checks below
    // prove the dialog overwrote them on opening, before any button is pressed.
    state.CollapseOutput = 0;
    options.PrintCover = 0;
    options.CoverPageNumbered = 1;
    options.FirstPageNo = 7;
    Form印刷条件指定 dialog(state, options, boxes);
    dialog.show();
    EXPECT_TRUE(dialog.Opt表紙[1]->isChecked());
    EXPECT_TRUE(dialog.Opt表紙ページ番号[0]->isChecked());
    EXPECT_TRUE(dialog.Frame2->isEnabled());
    EXPECT_EQ(dialog.Text開始ページ->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.Check1->isChecked());
    EXPECT_EQ(options.PrintCover, 1);
    EXPECT_EQ(options.CoverPageNumbered, 0);
    EXPECT_EQ(options.FirstPageNo, 1);
    EXPECT_EQ(state.CollapseOutput, 1);

    // Cancelled: the opening values stay, the collapse output included.
    dialog.cmd中止->click();
    // Cancelling only clears the confirmation; the values written on opening are not put back.
    EXPECT_EQ(options.PrintConfirmed, 0);
    EXPECT_EQ(state.CollapseOutput, 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogTest, NoCoverGreysTheNumberChoiceAndConfirmsWithoutANumberedCover)
{
    Form印刷条件指定 dialog(state, options, boxes);
    dialog.show();
    // The number choice is written to the options at once, yet choosing no cover afterwards makes
    // the confirmed value 0.
    dialog.Opt表紙ページ番号[1]->click();
    EXPECT_EQ(options.CoverPageNumbered, 1);
    dialog.Opt表紙[0]->click();
    EXPECT_FALSE(dialog.Frame2->isEnabled());
    EXPECT_FALSE(dialog.Opt表紙ページ番号[1]->isEnabled());
    // Check1 opens checked, so this click turns the collapse output off, stored as 0 on
    // confirming.
    dialog.Check1->click();
    dialog.Cmd印刷->click();
    EXPECT_EQ(options.PrintConfirmed, 1);
    EXPECT_EQ(options.PrintCover, 0);
    EXPECT_EQ(options.CoverPageNumbered, 0);
    EXPECT_EQ(state.CollapseOutput, 0);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogTest, ANumberedCoverIsConfirmed)
{
    Form印刷条件指定 dialog(state, options, boxes);
    dialog.show();
    dialog.Opt表紙ページ番号[1]->click();
    dialog.Cmd印刷->click();
    EXPECT_EQ(options.PrintCover, 1);
    EXPECT_EQ(options.CoverPageNumbered, 1);
    EXPECT_EQ(state.CollapseOutput, 1);
}

// Each pair is a choice of its own: a click on the chosen button of either pair keeps it chosen, and the other
// pair's choice with it.
TEST_F(DialogTest, AClickOnAChosenCoverOrNumberChoiceKeepsIt)
{
    // The number is clicked before the cover so that clicking the cover twice is shown to leave
    // the number choice alone; with no cover the number pair is disabled and is not clicked again.
    const struct {
        int cover;   // chosen first, then clicked again
        int number;  // likewise (while a cover is chosen)
    } cases[] = {{1, 0}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cover " << c.cover << ", number " << c.number);
        Form印刷条件指定 dialog(state, options, boxes);
        dialog.show();
        dialog.Opt表紙ページ番号[c.number]->click();
        dialog.Opt表紙[c.cover]->click();
        dialog.Opt表紙[c.cover]->click();
        if (c.cover == 1)
            dialog.Opt表紙ページ番号[c.number]->click();
        EXPECT_TRUE(dialog.Opt表紙[c.cover]->isChecked());
        EXPECT_FALSE(dialog.Opt表紙[1 - c.cover]->isChecked());
        EXPECT_TRUE(dialog.Opt表紙ページ番号[c.number]->isChecked());
        EXPECT_FALSE(dialog.Opt表紙ページ番号[1 - c.number]->isChecked());
        EXPECT_EQ(dialog.Frame2->isEnabled(), c.cover == 1);
        dialog.Cmd印刷->click();
        EXPECT_EQ(options.PrintConfirmed, 1);
        EXPECT_EQ(options.PrintCover, c.cover);
        // Without a cover the numbered flag is always confirmed as 0, whatever button the number
        // pair shows.
        EXPECT_EQ(options.CoverPageNumbered, c.cover == 1 ? c.number : 0);
    }
}

TEST_F(DialogTest, TheFirstPageNumberIsTheTextsLeadingNumberRoundedHalfToEven)
{
    const struct {
        const char* text;
        int firstPage;
    } cases[] = {{"12abc", 12}, {"2.5", 2}, {"3.5", 4}, {"", 0}, {" 1 2", 12}, {"-32768", -32768}, {"32767", 32767}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        Form印刷条件指定 dialog(state, options, boxes);
        dialog.show();
        dialog.Text開始ページ->setText(QString::fromUtf8(k.text));
        dialog.Cmd印刷->click();
        EXPECT_EQ(options.FirstPageNo, k.firstPage);
        EXPECT_EQ(options.PrintConfirmed, 1);
    }
}

TEST_F(DialogTest, AFirstPageNumberBeyondSixteenBitsIsRefused)
{
    // One past each 16-bit bound, and a number too large even for a double; each must raise the
    // range warning.
    for (const char* text : {"32768", "-32769", "1e400"}) {
        SCOPED_TRACE(text);
        options.PrintConfirmed = 0;
        Form印刷条件指定 dialog(state, options, boxes);
        dialog.show();
        dialog.Opt表紙[0]->click();
        dialog.Text開始ページ->setText(QString::fromUtf8(text));
        boxes.Plan(vbOK);
        dialog.Cmd印刷->click();
        ASSERT_FALSE(boxes.Shown.isEmpty());
        EXPECT_EQ(boxes.Shown.last().Title, QStringLiteral("警告"));
        EXPECT_EQ(boxes.Shown.last().Text,
                  QStringLiteral("開始ページ番号には -32768 ～ 32767 の範囲の数値を入力してください。"));
        // Nothing taken: the dialog stays open with the opening values.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(options.PrintConfirmed, 0);
        // 1 is the first page number the dialog put in place on opening, not one read back from
        // the text.
        EXPECT_EQ(options.FirstPageNo, 1);
    }
}

TEST_F(DialogTest, TheCloseBoxCancelsThePrint)
{
    // Set beforehand so the check shows the close box itself clears the confirmation.
    options.PrintConfirmed = 1;  // left from an earlier print
    Form印刷条件指定 dialog(state, options, boxes);
    dialog.show();
    dialog.close();
    EXPECT_EQ(options.PrintConfirmed, 0);
}

// ---- formせん断検討

TEST_F(DialogTest, WithoutItsFileTheShearDialogChecksBothAndWritesThem)
{
    // The dialog is never shown: the defaults are written to QchRep.dat while it is being built.
    formせん断検討 dialog(state, files, boxes);
    EXPECT_EQ(dialog.Label1->text(),
              QStringLiteral("露出柱脚におけるせん断力の検討の結果の出力について、以下の条件で指定してください。"));
    EXPECT_TRUE(dialog.chk画面->isChecked());
    EXPECT_TRUE(dialog.chk印刷->isChecked());
    EXPECT_EQ(ReadBytes(Program(QStringLiteral("QchRep.dat"))), ShearLine(1, 1));
}

TEST_F(DialogTest, ConfirmingTheShearDialogWritesTheOptions)
{
    QFile file(Program(QStringLiteral("QchRep.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Screen off, print on; the dialog loads this, the two clicks flip both, and confirming writes
    // the flipped pair.
    file.write(ShearLine(0, 1));
    file.close();

    formせん断検討 dialog(state, files, boxes);
    dialog.show();
    EXPECT_FALSE(dialog.chk画面->isChecked());
    EXPECT_TRUE(dialog.chk印刷->isChecked());
    dialog.chk画面->click();
    dialog.chk印刷->click();
    dialog.cmd実行->click();
    // A confirmed run is stored as -1, a cancelled one as 0.
    EXPECT_EQ(state.ShearOutputConfirmed, -1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ReadBytes(Program(QStringLiteral("QchRep.dat"))), ShearLine(1, 0));
}

TEST_F(DialogTest, CancellingTheShearDialogKeepsTheFileButNotTheBoxes)
{
    formせん断検討 dialog(state, files, boxes);
    // Read after construction, so "before" is the default file the dialog itself has just written.
    const QByteArray before = ReadBytes(Program(QStringLiteral("QchRep.dat")));
    dialog.show();
    dialog.chk印刷->click();
    dialog.cmd中止->click();
    EXPECT_EQ(state.ShearOutputConfirmed, 0);
    EXPECT_EQ(ReadBytes(Program(QStringLiteral("QchRep.dat"))), before);
    // Shown again: the box as it was left.
    dialog.show();
    EXPECT_FALSE(dialog.chk印刷->isChecked());
    EXPECT_TRUE(dialog.chk画面->isChecked());
}

TEST_F(DialogTest, ShearOptionsOtherThanZeroOrOneCountAsOn)
{
    QFile file(Program(QStringLiteral("QchRep.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A comma-separated line: 2 and a field that is no number both count as on.
    file.write("2,abc\r\n");
    file.close();
    formせん断検討 dialog(state, files, boxes);
    EXPECT_TRUE(dialog.chk画面->isChecked());
    EXPECT_TRUE(dialog.chk印刷->isChecked());
}

TEST_F(DialogTest, AShearFileThatCannotBeWrittenIsReportedAndNotConfirmed)
{
    formせん断検討 dialog(state, files, boxes);
    dialog.show();
    // Set after construction so the dialog's first write succeeds and only the write on confirming
    // fails.
    files.FailOn(testsupport::FailingFileOps::Op::Write, QStringLiteral("QchRep.dat"));
    boxes.Plan(vbOK);
    dialog.cmd実行->click();
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_EQ(state.ShearOutputConfirmed, 0);
    EXPECT_TRUE(dialog.isVisible());
}

// ---- spMDI実寸アジャスト

class CalibrationTest : public DialogTest {
protected:
    std::unique_ptr<spMDI実寸アジャスト> Open(float factor)
    {
        // Set before building the dialog, which takes its opening and reset factor from it; the
        // callback collects each zoom percentage the dialog asks the canvas for.
        state.ScreenScale = factor;
        zooms.clear();
        return std::make_unique<spMDI実寸アジャスト>(state, files, boxes, [this](float pct) { zooms << pct; });
    }
    QList<float> zooms;
};

TEST_F(CalibrationTest, StepButtonsKeepTheFactorWithinItsRange)
{
    const struct {
        float start;
        QPushButton* spMDI実寸アジャスト::*button;
        // nullptr means the step would leave the range 0.75 to 1.3 and the click changes nothing:
        // 1.3 + 0.001 and 0.75 - 0.01 are both refused.
        const char* expected;  // nullptr: nothing happens
    } cases[] = {
        {0.855f, &spMDI実寸アジャスト::Cmd_P1, "0.955"}, {0.855f, &spMDI実寸アジャスト::Cmd_P001, "0.856"},
        {1.2f, &spMDI実寸アジャスト::Cmd_P1, "1.3"},     {1.3f, &spMDI実寸アジャスト::Cmd_P001, nullptr},
        {0.85f, &spMDI実寸アジャスト::Cmd_M1, "0.75"},   {0.75f, &spMDI実寸アジャスト::Cmd_M01, nullptr},
        {1.0f, &spMDI実寸アジャスト::Cmd_M001, "0.999"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.start << " " << (k.expected ? k.expected : "nothing"));
        auto dialog = Open(k.start);
        const QString before = dialog->Text1->text();
        const float widthBefore = state.Page.PageWidthTwips;
        ((*dialog).*(k.button))->click();
        if (!k.expected) {
            EXPECT_EQ(dialog->Text1->text(), before);
            EXPECT_TRUE(zooms.isEmpty());
            EXPECT_EQ(state.Page.PageWidthTwips, widthBefore);
            continue;
        }
        EXPECT_EQ(dialog->Text1->text(), QString::fromUtf8(k.expected));
        // The canvas takes the new 100 % size at once; the stored factor changes only on closing.
        EXPECT_EQ(zooms, QList<float>{100.0f});
        // The page is 211 by 297 mm at 56.7 twips per mm times the factor; for 0.955 the width is
        // 211 × 56.7 × 0.955 ≈ 11425.33.
        EXPECT_NEAR(state.Page.PageWidthTwips, 211.0 * 56.7 * std::stod(k.expected), 0.01);
        EXPECT_NEAR(state.Page.PageHeightTwips, 297.0 * 56.7 * std::stod(k.expected), 0.01);
        EXPECT_EQ(state.ScreenScale, k.start);
    }
}

TEST_F(CalibrationTest, TheResetButtonShowsAndRestoresTheOpeningFactor)
{
    auto dialog = Open(0.855f);
    EXPECT_EQ(dialog->Cmd_SetStartVal->text(), QStringLiteral("初期値に戻す (初期値=0.855)"));
    EXPECT_EQ(dialog->Text1->text(), QStringLiteral("0.855"));
    dialog->Cmd_P01->click();
    dialog->Cmd_SetStartVal->click();
    EXPECT_EQ(dialog->Text1->text(), QStringLiteral("0.855"));
    // One zoom for the step, one for the reset.
    EXPECT_EQ(zooms.size(), 2);

    // A factor of exactly 1 is shown as "1." in the button text.
    EXPECT_EQ(Open(1.0f)->Cmd_SetStartVal->text(), QStringLiteral("初期値に戻す (初期値=1.)"));
}

TEST_F(CalibrationTest, ClosingStoresTheTypedFactorEvenOutsideTheStepRange)
{
    auto dialog = Open(0.855f);
    dialog->show();
    dialog->Text1->setText(QStringLiteral("2"));
    dialog->Cmd閉じる->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.ScreenScale, 2.0f);
    // 56.7 twips per mm times the typed factor 2.
    EXPECT_FLOAT_EQ(state.Page.ScreenTwipsPerMm, 113.4f);
    // The factor is also written to cntr.dat and read back through the same parser the program
    // uses.
    EXPECT_EQ(ParseCalibration(ReadBytes(Program(QStringLiteral("cntr.dat")))).ScreenScale, 2.0f);
}

TEST_F(CalibrationTest, AFactorOfNoSizeIsRefused)
{
    // Zero, a negative value, text and an empty field are all refused: no file is created and
    // ScreenScale keeps its opening value.
    for (const char* text : {"0", "-1", "abc", ""}) {
        SCOPED_TRACE(text);
        auto dialog = Open(0.9f);
        dialog->show();
        dialog->Text1->setText(QString::fromUtf8(text));
        boxes.Plan(vbOK);
        dialog->Cmd閉じる->click();
        ASSERT_FALSE(boxes.Shown.isEmpty());
        EXPECT_EQ(boxes.Shown.last().Title, QStringLiteral("警告"));
        EXPECT_EQ(boxes.Shown.last().Text, QStringLiteral("調整値には 0 より大きい数値を入力してください。"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(state.ScreenScale, 0.9f);
        EXPECT_FALSE(QFile::exists(Program(QStringLiteral("cntr.dat"))));
    }
}

// ---- form崩壊メカ時出力指定

class CollapseOutputTest : public DialogTest {
protected:
    CollapseOutputTest()
    {
        // The working copy lives under Quorvel/tmp with this name; WorkingCopy builds the same
        // path.
        state.DataFileName = QStringLiteral("TR_a.mdb");
        // Creates the working copy with one 基本データ record whose 崩壊時印刷 is 1, the value the tests
        // expect to be kept unless execute writes a change.
        auto db = platform::dao::Database::Create(WorkingCopy());
        db.AppendTableDef(platform::dao::TableDef(QStringLiteral("基本データ"))
                              .AddField(QStringLiteral("工事名"), platform::dao::FieldType::Text)
                              .AddField(QStringLiteral("崩壊時印刷"), platform::dao::FieldType::Integer));
        auto rs = db.OpenRecordset(QStringLiteral("基本データ"));
        rs.AddNew();
        rs.SetValue(QStringLiteral("工事名"), QStringLiteral("a"));
        rs.SetValue(QStringLiteral("崩壊時印刷"), 1);
        rs.Update();
    }
    QString WorkingCopy() const { return dir.filePath(QStringLiteral("Quorvel/tmp/TR_a.mdb")); }
    // Reopens the database on each call and reads the first record, so it sees only what the
    // dialog has actually written.
    int Stored() const
    {
        auto db = platform::dao::Database::Open(WorkingCopy());
        auto rs = db.OpenRecordset(QStringLiteral("基本データ"));
        return rs.Value(QStringLiteral("崩壊時印刷")).toInt();
    }
};

TEST_F(CollapseOutputTest, ExecuteStoresAChangedChoiceAndMarksTheProjectChanged)
{
    state.CollapseOutput = 1;
    form崩壊メカ時出力指定 dialog(state, boxes);
    EXPECT_TRUE(dialog.Opt出力する->isChecked());
    EXPECT_EQ(state.DataChanged, 0);
    // The click changes the program state at once; only execute writes it to the working copy.
    dialog.Opt出力しない->click();
    EXPECT_EQ(state.CollapseOutput, 0);
    dialog.cmd実行->click();
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(state.DataChanged, -1);
}

TEST_F(CollapseOutputTest, ExecuteWithTheChoiceUnchangedWritesNothing)
{
    state.CollapseOutput = 1;
    form崩壊メカ時出力指定 dialog(state, boxes);
    dialog.cmd実行->click();
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(state.DataChanged, 0);
}

TEST_F(CollapseOutputTest, CancelKeepsTheClickedChoiceButWritesNothing)
{
    state.CollapseOutput = 1;
    form崩壊メカ時出力指定 dialog(state, boxes);
    dialog.Opt出力しない->click();
    dialog.Cmdキャンセル->click();
    EXPECT_EQ(state.CollapseOutput, 0);
    EXPECT_EQ(Stored(), 1);
}

TEST_F(CollapseOutputTest, WithoutAWorkingCopyTheErrorIsReported)
{
    // A file never created, so the dialog fails to open the working copy on execute and must
    // report it while staying open.
    state.DataFileName = QStringLiteral("TR_missing.mdb");
    form崩壊メカ時出力指定 dialog(state, boxes);
    dialog.show();
    boxes.Plan(vbOK);
    dialog.cmd実行->click();
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace quorvel::testing
