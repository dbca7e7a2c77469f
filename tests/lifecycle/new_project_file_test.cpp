// A new project's working copy as another program sees it: the sqlite3 command-line shell lists its
// tables' columns and its header record.
#include "main_window_sim.h"

#include <QProcess>
#include <QStandardPaths>

namespace lifecycle_test {
namespace {

QString Sqlite3(const QString& database, const QString& sql)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {database, sql});
    if (!shell.waitForFinished(10000) || shell.exitCode() != 0)
        return QStringLiteral("<sqlite3 failed: %1>").arg(QString::fromUtf8(shell.readAllStandardError()));
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

TEST_F(MainWindowSim, NewProjectSeenBySqlite3)
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        GTEST_SKIP() << "sqlite3 shell not installed";
    ASSERT_TRUE(New());
    const QString copy = tree.Tmp() + QStringLiteral("/TR_新しいデータ.mdb");

    EXPECT_EQ(Sqlite3(copy, QStringLiteral("select group_concat(name, ' ') from pragma_table_info('基本データ');")),
              QStringLiteral("工事名 設計者 作成日 更新日 メモ 崩壊時印刷"));
    EXPECT_EQ(
        Sqlite3(copy, QStringLiteral("select group_concat(name, ' ') from pragma_table_info('回転剛性');")),
        QStringLiteral("No 適用 ptn Dx Dy t1 t2 r 材種No 材種名 Bx By t dcx dcy dtx dty φ ntx nty lb Abe NL NEx NEy "
                       "Mpx Mpy Qdx Qdy Rib Ribt Ribb Ribh RibS ABFt ABLFt ABSFt BPFt BPLFt BPSFt BPLFs BPSFs cFc "
                       "LcFc ScFc 方針 FDx FDy APLL APLB 順"));
    EXPECT_EQ(Sqlite3(copy, QStringLiteral("select * from 基本データ;")),
              QStringLiteral("新しいデータ|(未定)|2024-05-17|2024-05-17|(なし)|1"));
}

}  // namespace
}  // namespace lifecycle_test
