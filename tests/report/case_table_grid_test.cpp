// The case table read into grid cells as the main window loads it, and the committed fixture project.
#include <gtest/gtest.h>

#include "prg/calc/case_table_grid.h"
#include "report/report_run_fixture.h"

namespace quorvel::test {
namespace {

CaseTableGrid LoadGrid(const QString& path)
{
    platform::dao::Database db = platform::dao::Database::Open(path, true);
    return CaseTableGrid::Load(db);
}

TEST(CaseTableGrid, RowsFollowJunAndCellsShowPlainNumbers)
{
    QTemporaryDir dir;
    QList<QVariantMap> cases = ThreeCases();
    cases[0].insert("順", 3);
    cases[1].insert("順", 1);
    cases[2].insert("順", 2);
    cases[1].insert("t", 0.5);
    cases[2].remove("Ribt");  // never written: Null
    WriteCaseProject(dir.filePath("p.mdb"), ShippedSchema(), cases);
    const CaseTableGrid grid = LoadGrid(dir.filePath("p.mdb"));

    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("X2-Y1 通り 柱脚 C2"));
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("X3-Y2 通り 柱脚 C3"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("X1-Y1 通り 柱脚 C1"));
    EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("2"));

    // Column k is field k of the case record: 2 ptn, 9 材種名, 12 t, 30 Ribt, 35 ABLFt, 45 方針.
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("7"));
    EXPECT_EQ(grid.TextMatrix(1, 9), QStringLiteral("BCR295"));
    EXPECT_EQ(grid.TextMatrix(1, 12), QStringLiteral("0.5"));
    EXPECT_EQ(grid.TextMatrix(3, 12), QStringLiteral("36"));
    EXPECT_EQ(grid.TextMatrix(1, 35), QStringLiteral("156.6"));
    EXPECT_EQ(grid.TextMatrix(2, 30), QString());
    EXPECT_EQ(grid.TextMatrix(2, 45), QStringLiteral("3"));

    EXPECT_EQ(grid.TextMatrix(4, 1), QString());
    EXPECT_EQ(grid.TextMatrix(1, 46), QString());
}

TEST(CaseTableGrid, EmptyTableGivesNoRows)
{
    QTemporaryDir dir;
    WriteCaseProject(dir.filePath("p.mdb"), ShippedSchema(), {});
    EXPECT_EQ(LoadGrid(dir.filePath("p.mdb")).RowCount(), 0);
}

TEST(FixtureProjects, CommittedProjectsAreWhatTheGeneratorWrites)
{
    const std::pair<QList<QVariantMap>, QString> projects[] = {
        {ThreeCases(), ThreeCaseProjectFile},
        {MorePatternCases(), MorePatternsProjectFile},
    };
    for (const auto& [cases, file] : projects) {
        SCOPED_TRACE(file.toStdString());
        QTemporaryDir dir;
        WriteCaseProject(dir.filePath("fresh.mdb"), ShippedSchema(), cases);
        const CaseTableGrid fresh = LoadGrid(dir.filePath("fresh.mdb"));
        const CaseTableGrid committed = LoadGrid(file);
        ASSERT_EQ(committed.RowCount(), cases.size());
        ASSERT_EQ(fresh.RowCount(), committed.RowCount());
        for (int row = 1; row <= committed.RowCount(); ++row)
            for (int column = 0; column <= 45; ++column)
                EXPECT_EQ(committed.TextMatrix(row, column), fresh.TextMatrix(row, column)) << row << ", " << column;
    }
}

}  // namespace
}  // namespace quorvel::test
