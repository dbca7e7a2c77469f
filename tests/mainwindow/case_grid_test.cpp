// The case grid: its set-up, and its binding to the case table of the working copy.
#include "main_window_fixture.h"

#include "platform/forms/twips.h"
#include "platform/forms/up_down.h"
#include "text/qstring_printer.h"

#include <limits>

namespace {

using namespace testsupport;
using platform::forms::vbExclamation;
using platform::forms::vbOK;
namespace forms = platform::forms;

class CaseGridTest : public MainWindowTest {
protected:
    // Records written straight into the working copy's case table: remark, No, 順 and a few numbers.
    struct Record {
        QString remark;
        int no;
        int order;
        QVariant dx;  // invalid: Null
        QVariant bx;
    };
    void WriteRecords(const QList<Record>& records)
    {
        auto db = platform::dao::Database::Open(WorkingCopy());
        auto rs = db.OpenRecordset(quorvel::CaseTableName);
        for (const Record& record : records) {
            rs.AddNew();
            for (const QString& field : quorvel::CaseGridFields())
                rs.SetValue(field, field == QStringLiteral("適用") || field == QStringLiteral("材種名")
                                       ? QVariant(QString())
                                       : QVariant(0));
            rs.SetValue(QStringLiteral("適用"), record.remark);
            rs.SetValue(QStringLiteral("No"), record.no);
            rs.SetValue(QStringLiteral("順"), record.order);
            rs.SetValue(QStringLiteral("Dx"), record.dx);
            rs.SetValue(QStringLiteral("Bx"), record.bx);
            rs.Update();
        }
    }

    // Saves the project, quits without a question and starts a new window, which reopens it.
    void SaveAndReopen()
    {
        boxes.Plan(vbOK);  // "上書き保存をしました"
        window->menu上書き保存->trigger();
        ASSERT_EQ(state.DataChanged, 0);
        ASSERT_EQ(window->menuQuorvel終了_Click(), platform::forms::vbYes);
        Start();
        ASSERT_FALSE(state.DataName.isEmpty()) << "the last project was not reopened";
    }

    QString Cell(int row, int col) const { return window->MSFlexGrid1->TextMatrix(row, col); }
    QString Cell(int row, const char* field) const
    {
        return Cell(row, static_cast<int>(quorvel::CaseGridFields().indexOf(QString::fromUtf8(field))) + 1);
    }

    // A new project whose one case holds what another program wrote into it ("field" = SQL value each),
    // saved and opened again as the user opens it.
    void OpenCaseWrittenElsewhere(const QStringList& assignments)
    {
        Start();
        CreateProject();
        WriteRecords({{QStringLiteral("A"), 1, 1, 400, 600}});
        auto db = platform::dao::Database::Open(WorkingCopy());
        db.Execute(QStringLiteral("UPDATE \"回転剛性\" SET ") + assignments.join(QStringLiteral(", ")), {});
        db.Close();
        SaveAndReopen();
    }

    // The grid written back and the project saved: the case's fields as the file holds them.
    QVariantList SavedAsStored(const QStringList& fields)
    {
        state.DataChanged = -1;
        boxes.Plan(vbOK);
        window->menu上書き保存->trigger();
        auto db = platform::dao::Database::Open(ProjectFile());
        auto rs = db.OpenRecordset(quorvel::CaseTableName);
        QVariantList values;
        for (const QString& field : fields)
            values << rs.StoredValue(field);
        return values;
    }
};

TEST_F(CaseGridTest, SetUpGivesTheColumnTableRowsAndGeometry)
{
    auto& w = Start();
    const auto& grid = *w.MSFlexGrid1;
    EXPECT_EQ(grid.Cols(), 46);
    EXPECT_EQ(grid.Rows(), 51);
    EXPECT_EQ(w.GridRows, 50);

    QStringList titles;
    QList<int> widths, aligns;
    for (int col = 0; col < grid.Cols(); ++col) {
        titles << grid.TextMatrix(0, col);
        widths << grid.ColWidth(col);
        aligns << grid.ColAlignment(col);
    }
    EXPECT_EQ(
        titles.join(QLatin1Char('|')),
        QStringLiteral("|適　用|ﾊﾟﾀｰﾝ|Dx|Dy|tw|tf|r|材種No|材種名|Bx|By|t|dcx|dcy|dtx|dty|φ|ntx|nty|lb|E|NL|NEx|NEy|"
                       "Mpx|Mpy|Qdx|Qdy|ﾘﾌﾞ?|ﾘﾌﾞt|ﾘﾌﾞb|ﾘﾌﾞh|ｻｲｽﾞS|ABFt|ABLFt|ABSFt|BPFt|BPLFt|BPSFt|BPLFs|"
                       "BPSFs|cFc|LcFc|ScFc|方針"));
    QList<int> expectedWidths{400, 2000};
    for (int col = 2; col <= 45; ++col)
        expectedWidths << (col == 9 ? 800 : col >= 29 && col <= 33 ? 600 : 650);
    EXPECT_EQ(widths, expectedWidths);
    QList<int> expectedAligns{7, 1};
    for (int col = 2; col <= 45; ++col)
        expectedAligns << 4;
    EXPECT_EQ(aligns, expectedAligns);

    EXPECT_EQ(grid.TextMatrix(7, 0), QStringLiteral("7"));
    EXPECT_EQ(grid.TextMatrix(50, 0), QStringLiteral("50"));
    for (int row = 0; row <= 50; ++row)
        ASSERT_EQ(grid.RowHeight(row), 300) << row;
    EXPECT_EQ(forms::TwipsHeight(grid), 4030);
    EXPECT_EQ(forms::TwipsWidth(grid), forms::TwipsWidth(w) - 660);
    EXPECT_EQ(forms::TwipsLeft(*w.UpDown1), forms::TwipsLeft(grid) + forms::TwipsWidth(grid) + 20);
    EXPECT_EQ(forms::TwipsTop(*w.UpDown1), forms::TwipsTop(grid));
    EXPECT_EQ(w.Panel->Labelデータ数->text(), QStringLiteral("0 / 50"));
}

TEST_F(CaseGridTest, LoadSortsBy順AndSaveRenumbersInGridOrder)
{
    Start();
    CreateProject();
    // 順 out of order; the stored No is not what decides the row.
    WriteRecords({{QStringLiteral("C"), 1, 3, 600, 800},
                  {QStringLiteral("A"), 9, 1, 12.5, 240},
                  {QStringLiteral("B"), 5, 2, QVariant(), 500}});
    SaveAndReopen();

    EXPECT_EQ(state.CaseCount, 3);
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(QStringList({Cell(1, 1), Cell(2, 1), Cell(3, 1)}), QStringList({"A", "B", "C"}));
    // Numbers come back as their plain text, a Null as an empty cell; the rest of that case still loads.
    EXPECT_EQ(Cell(1, 3), QStringLiteral("12.5"));
    EXPECT_EQ(Cell(1, 10), QStringLiteral("240"));
    EXPECT_EQ(Cell(2, 3), QString());
    EXPECT_EQ(Cell(2, 10), QStringLiteral("500"));
    EXPECT_EQ(Cell(3, 3), QStringLiteral("600"));
    EXPECT_EQ(Cell(4, 1), QString());

    state.DataChanged = -1;
    boxes.Plan(vbOK);
    window->menu上書き保存->trigger();
    EXPECT_EQ(StoredCases(ProjectFile()), QStringList({"1:1:A", "2:2:B", "3:3:C"}));
    auto db = platform::dao::Database::Open(ProjectFile());
    auto rs = db.OpenRecordset(quorvel::CaseTableName);
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("Dx")).toFloat(), 0.0f) << "an empty numeric cell is stored as 0";
}

TEST_F(CaseGridTest, SaveKeepsWhatIsNoNumberAsItStandsAndTextAsTyped)
{
    Start();
    CreateProject();
    CommitCases({QStringLiteral(" 柱脚 A "), QString()});
    auto& grid = *window->MSFlexGrid1;
    grid.SetTextMatrix(1, 3, QStringLiteral("12.5kN"));
    grid.SetTextMatrix(1, 4, QStringLiteral("abc"));
    grid.SetTextMatrix(1, 5, QString());
    grid.SetTextMatrix(1, 9, QStringLiteral("  "));
    grid.SetTextMatrix(3, 1, QStringLiteral("beyond the cases"));
    ASSERT_TRUE(window->FlushPendingEdits());
    EXPECT_EQ(state.DataChanged, -1) << "writing the grid does not make the project saved";

    auto db = platform::dao::Database::Open(WorkingCopy());
    auto rs = db.OpenRecordset(quorvel::CaseTableName);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Value(QStringLiteral("適用")).toString(), QStringLiteral(" 柱脚 A "));
    // Never a part of a text taken for the number: kept as it stands, for the report to name.
    EXPECT_EQ(rs.StoredValue(QStringLiteral("Dx")), QVariant(QStringLiteral("12.5kN")));
    EXPECT_EQ(rs.StoredValue(QStringLiteral("Dy")), QVariant(QStringLiteral("abc")));
    EXPECT_EQ(rs.Value(QStringLiteral("t1")).toFloat(), 0.0f);
    EXPECT_EQ(rs.Value(QStringLiteral("材種名")).toString(), QStringLiteral("  "));
    rs.MoveNext();
    EXPECT_EQ(rs.Value(QStringLiteral("適用")).toString(), QString());
}

TEST_F(CaseGridTest, DeletingEveryCaseAndSavingEmptiesTheTableForGood)
{
    Start();
    CreateProject();
    CommitCases({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    boxes.Plan(vbOK);
    window->menu上書き保存->trigger();
    ASSERT_EQ(StoredCases(ProjectFile()).size(), 3);

    // What removing every case leaves: empty rows, no cases, a modified project.
    quorvel::FlexGridControlModule::ClearGridRows(*window->MSFlexGrid1, 1, 3);
    state.CaseCount = 0;
    state.DataChanged = -1;
    SaveAndReopen();
    EXPECT_EQ(StoredCases(ProjectFile()), QStringList());
    EXPECT_EQ(state.CaseCount, 0);
    EXPECT_EQ(Cell(1, 1), QString());
}

TEST_F(CaseGridTest, AProjectHoldingWhatItsFieldsCannotOpensAndKeepsIt)
{
    // A file written elsewhere: a pattern beyond its 16-bit field, a text and an infinity in number columns.
    Start();
    CreateProject();
    WriteRecords({{QStringLiteral("A"), 1, 1, 400, 600}, {QStringLiteral("B"), 2, 2, 300, 500}});
    {
        auto db = platform::dao::Database::Open(WorkingCopy());
        db.Execute(QStringLiteral("UPDATE \"回転剛性\" SET ptn = 99999, By = 'abc', t = 'inf' WHERE \"No\" = 1"), {});
        db.Close();
    }
    SaveAndReopen();

    // Every case opens, each value as the file holds it; the report names the first case's as 不正.
    EXPECT_EQ(state.CaseCount, 2);
    EXPECT_EQ(Cell(1, 2), QStringLiteral("99999"));
    EXPECT_EQ(Cell(1, 11), QStringLiteral("abc"));
    EXPECT_EQ(Cell(1, 12), QStringLiteral("inf"));
    EXPECT_EQ(Cell(2, 1), QStringLiteral("B"));

    // Saving again keeps them as they were.
    state.DataChanged = -1;
    boxes.Plan(vbOK);
    window->menu上書き保存->trigger();
    auto db = platform::dao::Database::Open(ProjectFile());
    auto rs = db.OpenRecordset(quorvel::CaseTableName);
    EXPECT_EQ(rs.StoredValue(QStringLiteral("ptn")).toLongLong(), 99999);
    EXPECT_EQ(rs.StoredValue(QStringLiteral("By")), QVariant(QStringLiteral("abc")));
    EXPECT_EQ(rs.StoredValue(QStringLiteral("t")), QVariant(QStringLiteral("inf")));
}

TEST_F(CaseGridTest, AValueItsFieldCannotHoldShowsExactlyAndIsSavedBackAsItWasRead)
{
    struct Damaged {
        const char* field;
        const char* written;  // by another program, as SQL
        QVariant stored;      // what the file holds
        const char* shown;
    };
    const Damaged damaged[] = {
        {"Dx", "1e39", 1e39, "1e+39"},  // beyond a Single
        {"Dy", "-3.5e38", -3.5e38, "-3.5e+38"},
        {"Bx", "1.2345678901234567e39", 1.2345678901234567e39, "1.2345678901234567e+39"},
        {"t1", "1e-50", 1e-50, "1e-50"},                // a Single keeps 0 of it
        {"方針", "2.5", 2.5, "2.5"},                    // a fraction in a whole-number field
        {"Rib", "70000", qlonglong{70000}, "70000"},    // beyond 16 bits
        {"By", "'abc'", QStringLiteral("abc"), "abc"},  // a text in a number column
        {"r", "12.5", 12.5, "12.5"},                    // a number its field holds
        {"t", "9e999", std::numeric_limits<double>::infinity(), "inf"},  // an infinity, which no text reads as
        {"lb", "-9e999", -std::numeric_limits<double>::infinity(), "-inf"},
        {"dcx", "'inf'", QStringLiteral("inf"), "inf"},  // the same text, stored as text, in another column
        {"材種No", "9007199254740993", qlonglong{9007199254740993}, "9007199254740993"},  // past a Double's digits
    };
    QStringList sets, fields;
    for (const Damaged& d : damaged) {
        fields << QString::fromUtf8(d.field);
        sets << QStringLiteral("\"%1\" = %2").arg(fields.last(), QString::fromUtf8(d.written));
    }
    OpenCaseWrittenElsewhere(sets);
    for (const Damaged& d : damaged)
        EXPECT_EQ(Cell(1, d.field), QString::fromUtf8(d.shown)) << d.field;

    // Each value as the file held it, of the same kind.
    const QVariantList saved = SavedAsStored(fields);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(saved[i].typeId(), damaged[i].stored.typeId()) << damaged[i].field;
        EXPECT_EQ(saved[i], damaged[i].stored) << damaged[i].field;
    }
}

// A Single shows with the digits it needs to be written back as itself: opening and saving a project changes
// none of its values, and ordinary ones look as they always have.
TEST_F(CaseGridTest, EveryStoredSingleIsShownAsItReadsBackAndSavedUnchanged)
{
    struct Single {
        const char* field;
        float stored;
        const char* shown;
    };
    const Single singles[] = {
        {"Dy", 175.0f, "175"},
        {"By", 175.00002f, "175.00002"},  // seven digits would make it 175, a plate no wider than the column
        {"t", 10.3f, "10.3"},
        {"t1", 0.5f, "0.5"},
        {"NEx", -2.5f, "-2.5"},
        {"Mpx", 1234.5677f, "1234.5677"},
        {"Bx", 650.00006f, "650.00006"},
        {"NL", 16777216.0f, "16777216"},
        {"NEy", 1e7f, "1E+07"},
        {"Mpy", 123456789.0f, "1.2345679E+08"},
        {"Qdx", 0.0001234f, "0.0001234"},
        {"Qdy", 7.0385307e-26f, "7.0385307E-26"},  // its shortest digits, read as a Double, give another Single
    };
    QStringList sets, fields;
    for (const Single& s : singles) {
        fields << QString::fromUtf8(s.field);
        // The Single's exact value, as a program writing it in double precision stores it.
        sets << QStringLiteral("\"%1\" = %2").arg(fields.last(), QString::number(double{s.stored}, 'g', 17));
    }
    OpenCaseWrittenElsewhere(sets);
    for (const Single& s : singles)
        EXPECT_EQ(Cell(1, s.field), QString::fromUtf8(s.shown)) << s.field;

    const QVariantList saved = SavedAsStored(fields);
    for (qsizetype i = 0; i < fields.size(); ++i)
        EXPECT_EQ(saved[i].toFloat(), singles[i].stored) << singles[i].field;
}

// The panel rounds what it commits to the types the schema file gives the case table's fields.
TEST_F(CaseGridTest, TheCaseFieldTypesAreThoseOfANewProjectsTable)
{
    Start();
    CreateProject();
    auto db = platform::dao::Database::Open(WorkingCopy());
    auto rs = db.OpenRecordset(quorvel::CaseTableName);
    for (const QString& field : quorvel::CaseGridFields())
        EXPECT_EQ(quorvel::TableFieldType(rs, field), quorvel::CaseFieldType(field)) << field.toStdString();
}

TEST_F(CaseGridTest, AFailedWriteLeavesTheTableAsItWasAndStopsTheSave)
{
    Start();
    CreateProject();
    CommitCases({QStringLiteral("A"), QStringLiteral("B")});
    boxes.Plan(vbOK);
    window->menu上書き保存->trigger();

    window->MSFlexGrid1->SetTextMatrix(1, 1, QStringLiteral("A changed"));
    window->MSFlexGrid1->SetTextMatrix(2, 1, QString(300, QLatin1Char('B')));  // beyond the remark field's size
    state.DataChanged = -1;
    boxes.Plan(vbOK);
    window->menu上書き保存->trigger();

    ASSERT_EQ(boxes.Shown.size(), 4);
    EXPECT_EQ(boxes.Shown.last().Title, QStringLiteral("警告"));
    EXPECT_TRUE(
        boxes.Shown.last().Text.startsWith(QStringLiteral("入力データをデータファイルに書き込めませんでした。")));
    EXPECT_EQ(boxes.Shown.last().Buttons, platform::forms::vbOKOnly | vbExclamation);
    EXPECT_EQ(StoredCases(WorkingCopy()), QStringList({"1:1:A", "2:2:B"}));
    EXPECT_EQ(StoredCases(ProjectFile()), QStringList({"1:1:A", "2:2:B"}));
    EXPECT_EQ(state.DataChanged, -1);
}

TEST_F(CaseGridTest, AProjectWithMoreCasesThanGridRowsGrowsTheGrid)
{
    Start();
    CreateProject();
    QList<Record> records;
    for (int i = 1; i <= 52; ++i)
        records.append({QStringLiteral("case %1").arg(i), i, i, i, i});
    WriteRecords(records);
    SaveAndReopen();

    EXPECT_EQ(state.CaseCount, 52);
    EXPECT_EQ(window->GridRows, 52);
    EXPECT_EQ(window->MSFlexGrid1->Rows(), 53);
    EXPECT_EQ(Cell(52, 0), QStringLiteral("52"));
    EXPECT_EQ(Cell(52, 1), QStringLiteral("case 52"));
    EXPECT_EQ(window->MSFlexGrid1->RowHeight(52), 300);
    EXPECT_EQ(window->MSFlexGrid1->ColWidth(0), 400);
    EXPECT_EQ(state.DataChanged, 0);
}

TEST_F(CaseGridTest, OpeningAProjectWithFewerCasesLeavesNoOldCells)
{
    Start();
    CreateProject();
    const QString small = state.DataName;
    CommitCases({QStringLiteral("only")});
    boxes.Plan(vbOK);
    window->menu上書き保存->trigger();
    const QString smallPath = ProjectFile();

    boxes.Plan(vbOK).Plan(vbOK);
    window->menu新規データの作成->trigger();
    ASSERT_NE(state.DataName, small);
    CommitCases({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});

    // Open asks to keep the modified project first.
    boxes.Plan(platform::forms::vbNo);
    dialogs.PlanOpen(smallPath);
    window->menu開く->trigger();
    EXPECT_EQ(state.DataName, small);
    EXPECT_EQ(state.CaseCount, 1);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("only"));
    for (int row = 2; row <= 3; ++row)
        for (int col = 1; col <= 45; ++col)
            ASSERT_EQ(Cell(row, col), QString()) << row << "," << col;
}

}  // namespace
