// The shipped rows: what each loader writes, the designation rule, 順 and Null for empty texts, a table
// already filled left alone, and the errors that stop the verification part-way.
#include "master_tree_fixture.h"

#include "Dll_Utility/default_data.h"
#include "Dll_Utility/master_tables.h"
#include "Dll_Utility/steel_catalogue.h"
#include "platform/com/com_error.h"

#include <gtest/gtest.h>

using namespace dravelin;
using dravelintest::MasterTree;
using dravelintest::TableRows;

namespace {

QStringList fieldNames(const char* spaced) { return QString::fromUtf8(spaced).split(QLatin1Char(' ')); }

QStringList row(const char* spaced) { return QString::fromUtf8(spaced).split(QLatin1Char('|')); }

struct Loaders {
    explicit Loaders(const MasterTree& tree) : Tree(tree)
    {
        for (int k = 1; k <= kind::Count; ++k)
            Tables.TableNames()(k) = MasterTableName(k);
        Tables.SetLocation(tree.Master, dravelintest::kMasterName, tree.MasterFile());
        Tables.CreateMasterDatabase();
    }
    DefaultLoaders Make() { return DefaultLoaders(Tables, Files, Tree.Master + QStringLiteral("/BaseText")); }
    // The error number the loaders stop with, or 0.
    int RunAll()
    {
        try {
            Make().LoadAll();
        } catch (const platform::com::ComError& e) {
            Tables.CloseMasterTable();
            return e.Number();
        }
        return 0;
    }
    QList<QStringList> Rows(int k, const char* fields) const
    {
        return TableRows(Tree.MasterFile(), MasterTableName(k), fieldNames(fields));
    }
    int Count(int k) const { return dravelintest::RecordCount(Tree.MasterFile(), MasterTableName(k)); }

    const MasterTree& Tree;
    MasterTables Tables;
    platform::files::DiskFileOps Files;
};

}  // namespace

TEST(DefaultData, TheShippedFilesFillEveryTableThatHasDefaults)
{
    MasterTree tree;
    Loaders l(tree);
    ASSERT_EQ(l.RunAll(), 0);

    EXPECT_GT(l.Count(kind::LiveLoads), 5);
    EXPECT_EQ(l.Rows(kind::Clients, "No 取引先名 地域係数Z 地盤種別 租度区分 風速Vo 区分CD 順"),
              QList<QStringList>{row("1|データ例|1|2|4|30|1|1")});
    EXPECT_EQ(l.Count(kind::Joints), 0);
    EXPECT_EQ(l.Count(kind::PinJoints), 0);
    EXPECT_EQ(l.Count(kind::RigidJoints), 0);
    const auto classes = l.Rows(kind::SteelClasses, "No 分類名 記号 鋼材材種 区分CD 順");
    ASSERT_EQ(classes.size(), 20);
    EXPECT_EQ(classes[0], row("1|細幅H形鋼|H-|SN400/490|99|1"));
    EXPECT_EQ(classes[7], row("8|正方形断面角形鋼管|□-|STKR|99|8"));
    EXPECT_EQ(classes[13], row("14|一般構造用炭素鋼鋼管|○-|SN400/490|99|14"));
    EXPECT_EQ(l.Rows(kind::BuildingParts, "No 部分名称 区分CD 順"),
              (QList<QStringList>{row("1|屋根|99|1"), row("2|木造の母屋|99|2"), row("3|天井|99|3"), row("4|床|99|4"),
                                  row("5|壁|99|5")}));

    // Every class has sections; each shipped row is marked 99 and its designation follows the rule.
    QSet<QString> sectionClasses;
    for (const QStringList& r : l.Rows(kind::SteelSections, "分類CD 区分CD P1 P2 P3 P4 P5 鋼材呼称")) {
        sectionClasses.insert(r[0]);
        EXPECT_EQ(r[1], QStringLiteral("99"));
        const int c = r[0].toInt();
        QStringList dims;
        for (int i = 2; i < 7; ++i)
            dims.append(r[i].startsWith(QStringLiteral("0.")) ? r[i].mid(1) : r[i]);
        EXPECT_EQ(r[7], SteelDesignation(c, SteelClassOf(c).記号, dims));
    }
    EXPECT_EQ(sectionClasses.size(), 20);
    for (const QStringList& r : l.Rows(kind::DeadLoads, "分類CD 区分CD 種別")) {
        EXPECT_GE(r[0].toInt(), 1);
        EXPECT_LE(r[0].toInt(), 5);  // a building part that the shipped rows have
        EXPECT_EQ(r[1], QStringLiteral("99"));
        EXPECT_NE(r[2], QStringLiteral("<Null>"));
    }
    for (const QStringList& r : l.Rows(kind::LiveLoads, "区分CD 室の種類"))
        EXPECT_EQ(r, (QStringList{QStringLiteral("99"), r[1]}));
}

TEST(DefaultData, DesignationsFollowTheClassRule)
{
    struct Case {
        int classNo;
        float p[5];
        const char* expected;
    };
    const Case cases[] = {
        {1, {300, 150, 6.5f, 9, 13}, "H-300×150×6.5×9 r=13"},
        {4, {200, 100, 3.2f, 4.5f, 8}, "LH-200×100×3.2×4.5"},  // headers list r, the name does not
        {8, {100, 50, 3.2f, 6.4f, 0}, "□-100×50×3.2 r=6.4"},
        {13, {500, 500, 28, 9, 9}, "□-500×500×28"},
        {14, {48.6f, 2.3f, 7, 7, 7}, "○-48.6×2.3"},
        {15, {318.5f, 16, 7, 7, 7}, "○-318.5×16"},
        {16, {100, 50, 20, 2.3f, 0}, "C-100×50×20×2.3"},
        {19, {62.5f, 125, 6.5f, 9, 8}, "CT-62.5×125×6.5×9 r=8"},
        {3, {0.5f, -1.5f, 1234567, 0.25f, 0}, "H-.5×-1.5×1234567×.25 r=0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShippedSteelDesignation(c.classNo, c.p), QString::fromUtf8(c.expected)) << c.classNo;
}

TEST(DefaultData, SectionsAreNumberedWithinTheirClass)
{
    MasterTree tree(false);
    tree.WriteOneSectionPerClass();
    tree.WriteDefault(SteelSectionFileName(2), {QStringLiteral("194,150,6,9,8"), QStringLiteral("244, 175, 7, 11, 13"),
                                                QStringLiteral("294,200,8,12,13")});
    Loaders l(tree);
    l.Tables.SetCurrentKind(0);
    l.Make().LoadDefaultSteelSections();
    const auto rows = l.Rows(kind::SteelSections, "No 分類CD 順 鋼材呼称");
    ASSERT_EQ(rows.size(), 22);
    EXPECT_EQ(rows[0], row("1|1|1|H-100×50×5×7 r=8"));
    EXPECT_EQ(rows[1], row("1|2|1|H-194×150×6×9 r=8"));
    EXPECT_EQ(rows[2], row("2|2|2|H-244×175×7×11 r=13"));
    EXPECT_EQ(rows[3], row("3|2|3|H-294×200×8×12 r=13"));
    EXPECT_EQ(rows[4], row("1|3|1|H-100×50×5×7 r=8"));
}

TEST(DefaultData, DeadLoadOrderRestartsPerClassAndEmptyTextsAreNull)
{
    MasterTree tree(false);
    tree.WriteDefault(kDeadLoadFile, {
                                         QStringLiteral(R"(1,1,"瓦ぶき",640,"","屋根面につき")"),
                                         QStringLiteral(R"(2,1,"",50,"/cm","")"),
                                         QStringLiteral(R"(1,2,"さお縁",100,"a","b")"),
                                         QStringLiteral(R"(2,2,"格縁",290,"","")"),
                                         QStringLiteral(R"(3,2,"  blanks kept  ",.5,"","")"),
                                     });
    Loaders l(tree);
    l.Make().LoadDefaultDeadLoads();
    EXPECT_EQ(l.Rows(kind::DeadLoads, "No 分類CD 種別 重量 補助 備考 区分CD 順"),
              (QList<QStringList>{
                  row("1|1|瓦ぶき|640|<Null>|屋根面につき|99|1"),
                  row("2|1|<Null>|50|/cm|<Null>|99|2"),
                  row("1|2|さお縁|100|a|b|99|1"),
                  row("2|2|格縁|290|<Null>|<Null>|99|2"),
                  row("3|2|  blanks kept  |0.5|<Null>|<Null>|99|3"),
              }));
}

TEST(DefaultData, AnEmptyRoomTypeLeavesTheLiveLoadNull)
{
    MasterTree tree(false);
    tree.WriteDefault(kLiveLoadFile, {QStringLiteral(R"(1,"事務室",2900,1800,800)"), QStringLiteral("2,,1800,1300,600"),
                                      QStringLiteral(R"(5,"教室",2300,2100,1100.5)")});
    Loaders l(tree);
    l.Make().LoadDefaultLiveLoads();
    EXPECT_EQ(l.Rows(kind::LiveLoads, "No 室の種類 床スラブ用 ラーメン用 地震用 区分CD 順"),
              (QList<QStringList>{row("1|事務室|2900|1800|800|99|1"), row("2|<Null>|1800|1300|600|99|2"),
                                  row("5|教室|2300|2100|1100.5|99|3")}));
}

TEST(DefaultData, AFilledTableIsLeftAloneAndTheNextOnesAreStillFilled)
{
    MasterTree tree;
    Loaders l(tree);
    {
        auto db = platform::dao::Database::Open(tree.MasterFile());
        auto rs = db.OpenRecordset(QStringLiteral("鋼材分類M"));
        rs.AddNew();
        rs.SetValue(QStringLiteral("No"), 1);
        rs.SetValue(QStringLiteral("分類名"), QStringLiteral("利用者の分類"));
        rs.SetValue(QStringLiteral("区分CD"), 1);
        rs.Update();
    }
    ASSERT_EQ(l.RunAll(), 0);
    EXPECT_EQ(l.Rows(kind::SteelClasses, "No 分類名 区分CD"), QList<QStringList>{row("1|利用者の分類|1")});
    EXPECT_EQ(l.Count(kind::BuildingParts), 5);
    EXPECT_GT(l.Count(kind::DeadLoads), 0);
}

TEST(DefaultData, AFaultyFileStopsTheLoadersAndKeepsWhatWasWritten)
{
    struct Case {
        const char* name;
        const char* liveLoads;  // nullptr: no file
        int error;
        int rowsKept;
    };
    const Case cases[] = {
        {"missing file", nullptr, platform::com::rt::FileNotFound, 0},
        {"record cut short", "1,\"事務室\",2900,1800,800\r\n2,\"教室\",2300", platform::com::rt::InputPastEnd, 1},
        {"text for a number", "1,\"事務室\",2900,1800,800\r\n2,\"教室\",abc,1,1", platform::com::rt::TypeMismatch, 1},
        {"No beyond an Integer", "1,\"事務室\",2900,1800,800\r\n40000,\"教室\",1,1,1", platform::com::rt::Overflow, 1},
    };
    for (const Case& c : cases) {
        MasterTree tree(false);
        if (c.liveLoads)
            tree.WriteDefault(kLiveLoadFile, QString::fromUtf8(c.liveLoads).split(QStringLiteral("\r\n")));
        Loaders l(tree);
        EXPECT_EQ(l.RunAll(), c.error) << c.name;
        EXPECT_EQ(l.Count(kind::LiveLoads), c.rowsKept) << c.name;
        // The loaders after the failing one did not run.
        EXPECT_EQ(l.Count(kind::Clients), 0) << c.name;
    }
}

TEST(DefaultData, ADeadLoadClassBeyond25StopsTheLoad)
{
    MasterTree tree(false);
    tree.WriteDefault(kDeadLoadFile, {QStringLiteral(R"(1,25,"a",1,"","")"), QStringLiteral(R"(1,26,"b",1,"","")"),
                                      QStringLiteral(R"(2,25,"c",1,"","")")});
    Loaders l(tree);
    try {
        l.Make().LoadDefaultDeadLoads();
        FAIL() << "class 26 was accepted";
    } catch (const platform::com::ComError& e) {
        EXPECT_EQ(e.Number(), platform::com::rt::SubscriptOutOfRange);
    }
    l.Tables.CloseMasterTable();
    EXPECT_EQ(l.Rows(kind::DeadLoads, "分類CD 種別 順"), QList<QStringList>{row("25|a|1")});
}

TEST(DefaultData, APartlyFilledTableIsNotCompletedLater)
{
    MasterTree tree(false);
    tree.WriteDefault(kLiveLoadFile, {QStringLiteral(R"(1,"事務室",2900,1800,800)"), QStringLiteral("2,\"教室\"")});
    Loaders l(tree);
    EXPECT_EQ(l.RunAll(), platform::com::rt::InputPastEnd);
    tree.WriteDefault(kLiveLoadFile,
                      {QStringLiteral(R"(1,"事務室",2900,1800,800)"), QStringLiteral(R"(2,"教室",2300,2100,1100)")});
    tree.WriteOneSectionPerClass();
    tree.WriteDefault(kDeadLoadFile, {QStringLiteral(R"(1,1,"瓦ぶき",640,"","")")});
    EXPECT_EQ(l.RunAll(), 0);
    EXPECT_EQ(l.Count(kind::LiveLoads), 1);
    EXPECT_EQ(l.Count(kind::Clients), 1);
    EXPECT_EQ(l.Count(kind::DeadLoads), 1);
}
