// The public class: verification of the master database, the table names and the steel-class
// catalogue it hands out, the hand-over to the window, and how failures reach the caller.
#include "master_tree_fixture.h"
#include "support/fake_message_boxes.h"

#include "Dll_Utility/hand_over_file.h"
#include "Dll_Utility/master_file_manager.h"
#include "Dll_Utility/server_module.h"
#include "platform/com/com_error.h"
#include "platform/dao/dao_error.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <thread>

using namespace dravelin;
using platform::com::Bounds;
using platform::com::ComError;
using platform::com::SafeArray;
namespace rt = platform::com::rt;

namespace {

// Records each showing of the window with the hand-over file as it stood at that moment.
class FakeWindow : public MaintenanceWindowLauncher {
public:
    void ShowModal(platform::forms::MessageBoxes&, const QString& programFolder) override
    {
        QFile file(programFolder + QStringLiteral("/../dat/trans.txt"));
        Shown.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>"));
    }
    QList<QByteArray> Shown;
};

struct ClassFixture {
    ClassFixture(bool shippedDefaults = true) : Tree(shippedDefaults)
    {
        ComponentServices services;
        services.Boxes = &Boxes;
        services.Files = &Files;
        services.Window = &Window;
        services.ProgramFolder = Tree.Program;
        Masters = std::make_unique<dllマスターファイル管理>(services);
    }
    // The number of the error the call ended with, 0 when it succeeded.
    template <class Call> int ErrorOf(Call&& call)
    {
        try {
            call();
        } catch (const ComError& e) {
            return e.Number();
        }
        return 0;
    }

    dravelintest::MasterTree Tree;
    testsupport::FakeMessageBoxes Boxes;
    platform::files::DiskFileOps Files;
    FakeWindow Window;
    std::unique_ptr<dllマスターファイル管理> Masters;
};

// Records per table, kinds 1 to 9.
QList<int> recordCounts(const QString& file)
{
    QList<int> counts;
    for (int k = 1; k <= kind::Count; ++k)
        counts.append(dravelintest::RecordCount(file, MasterTableName(k)));
    return counts;
}

}  // namespace

TEST(MasterFileClass, TheWindowAndBoxesGetTheToolkitsJapaneseTexts)
{
    // What every window and box of the component asks for first.
    EnsureGuiApplication();
    EnsureGuiApplication();
    EXPECT_EQ(qApp->findChildren<QTranslator*>(QStringLiteral("qtbase_ja"), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Name"), QStringLiteral("名前"));
}

TEST(MasterFileClass, AMissingFileIsCreatedAndFilledOnceFromARelativeFolder)
{
    ClassFixture f;
    QString folder = QStringLiteral("../../mas"), name = dravelintest::kMasterName;
    f.Masters->マスターファイル確認(folder, name);
    ASSERT_TRUE(QFileInfo(f.Tree.MasterFile()).isFile());
    const QList<int> filled = recordCounts(f.Tree.MasterFile());
    EXPECT_GT(filled[0], 0);                                    // live loads
    EXPECT_EQ(filled.mid(1, 5), (QList<int>{1, 0, 0, 0, 20}));  // the sample client, three empty, the classes
    EXPECT_GT(filled[6], 20);                                   // sections
    EXPECT_EQ(filled[7], 5);                                    // building parts
    EXPECT_GT(filled[8], 0);                                    // dead loads

    // Again: nothing is created or filled.
    f.Masters->マスターファイル確認(folder, name);
    EXPECT_EQ(recordCounts(f.Tree.MasterFile()), filled);
    EXPECT_TRUE(f.Boxes.Shown.isEmpty());
}

TEST(MasterFileClass, AMissingFolderOnlyWarns)
{
    ClassFixture f;
    const QStringList before = f.Tree.Snapshot();
    f.Boxes.Plan(platform::forms::vbOK);
    QString folder = f.Tree.Maker + QStringLiteral("/nomas"), name = dravelintest::kMasterName;
    EXPECT_EQ(f.ErrorOf([&] { f.Masters->マスターファイル確認(folder, name); }), 0);
    ASSERT_EQ(f.Boxes.Shown.size(), 1);
    EXPECT_EQ(f.Boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_EQ(f.Boxes.Shown[0].Text, QStringLiteral("マスターデータファイルを置いているホルダが存在しません。\r\n"
                                                    "インストールされている環境に問題があるようです。\r\n"
                                                    "プログラムの実行を終了します。"));
    EXPECT_EQ(f.Boxes.Shown[0].Buttons, platform::forms::vbOKOnly + platform::forms::vbExclamation);
    EXPECT_EQ(f.Tree.Snapshot(), before);
}

TEST(MasterFileClass, FailuresReachTheCallerWithTheirNumbers)
{
    {
        ClassFixture f(false);  // no default text files
        QString folder = f.Tree.Master, name = dravelintest::kMasterName;
        EXPECT_EQ(f.ErrorOf([&] { f.Masters->マスターファイル確認(folder, name); }), rt::FileNotFound);
        EXPECT_TRUE(QFileInfo(f.Tree.MasterFile()).isFile());  // what was done before stays done
    }
    {
        ClassFixture f;
        f.Tree.Write(QStringLiteral("mas/") + dravelintest::kMasterName, "not a database");
        QString folder = f.Tree.Master, name = dravelintest::kMasterName;
        EXPECT_EQ(f.ErrorOf([&] { f.Masters->マスターファイル確認(folder, name); }),
                  platform::dao::err::UnrecognizedFormat);
    }
    {
        // An instance answers only on the thread that made it.
        ClassFixture f;
        int error = 0;
        std::thread other([&] {
            SafeArray<QString> names{{1, 9}};
            error = f.ErrorOf([&] { f.Masters->SetMasterFileName(names); });
        });
        other.join();
        EXPECT_EQ(error, rt::WrongThread);
    }
}

TEST(MasterFileClass, TableNamesFillOneToNineOfAnyOneDimensionalArray)
{
    ClassFixture f;
    SafeArray<QString> names{{0, 9}};
    names(0) = QStringLiteral("keep");
    f.Masters->SetMasterFileName(names);
    EXPECT_EQ(names(0), QStringLiteral("keep"));
    EXPECT_EQ(names(1), QStringLiteral("積載荷重M"));
    EXPECT_EQ(names(7), QStringLiteral("鋼材M"));
    EXPECT_EQ(names(9), QStringLiteral("固定荷重M"));

    SafeArray<QString> twoDims{{1, 9}, {1, 2}};
    EXPECT_EQ(f.ErrorOf([&] { f.Masters->SetMasterFileName(twoDims); }), rt::SubscriptOutOfRange);
    SafeArray<QString> short_{{1, 5}};
    EXPECT_EQ(f.ErrorOf([&] { f.Masters->SetMasterFileName(short_); }), rt::SubscriptOutOfRange);
    EXPECT_EQ(short_(5), QStringLiteral("剛仕口M"));  // filled up to where it failed
}

TEST(MasterFileClass, TheCatalogueFillsHeadersColumnCountsAndClassTexts)
{
    ClassFixture f;
    SafeArray<QString> headers{{0, 25}, {0, 10}};
    SafeArray<std::int16_t> used{{0, 25}};
    SafeArray<QString> classes{{1, 20}, {1, 3}};
    headers(1, 8) = QStringLiteral("keep");
    f.Masters->SetMasterValue(headers, used, classes);

    const auto headerRow = [&](int c) {
        QStringList row;
        for (int col = 1; col <= 7; ++col)
            row.append(headers(c, col));
        return row.join(QLatin1Char('|'));
    };
    struct Case {
        int classNo;
        const char* headers;
        int used;
    };
    for (const Case& c :
         {Case{1, "No|H|B|t1|t2|r|鋼材呼称", 7}, Case{4, "No|H|B|t1|t2|r|鋼材呼称", 7},
          Case{20, "No|H|B|t1|t2|r|鋼材呼称", 7}, Case{8, "No|A|B|t|R|鋼材呼称|", 6},
          Case{13, "No|A|B|t|鋼材呼称||", 5}, Case{15, "No|D|t|鋼材呼称|||", 4}, Case{16, "No|H|A|B|t|鋼材呼称|", 6}}) {
        EXPECT_EQ(headerRow(c.classNo), QString::fromUtf8(c.headers)) << c.classNo;
        EXPECT_EQ(used(c.classNo), c.used) << c.classNo;
    }
    EXPECT_EQ(headers(1, 8), QStringLiteral("keep"));
    EXPECT_EQ(classes(12, 1), QStringLiteral("建築構造用冷間プレス成形角形鋼管"));
    EXPECT_EQ(classes(12, 2), QStringLiteral("□-"));
    EXPECT_EQ(classes(12, 3), QStringLiteral("BCP235/325"));
    EXPECT_EQ(classes(5, 1), QStringLiteral("外法一定H形鋼（スーパーハイスレンドH）"));

    // Too small or of too few dimensions: a subscript error, nothing filled beyond it.
    SafeArray<QString> small{{1, 20}, {1, 6}};
    SafeArray<std::int16_t> counts{{1, 20}};
    EXPECT_EQ(f.ErrorOf([&] { f.Masters->SetMasterValue(small, counts, classes); }), rt::SubscriptOutOfRange);
    EXPECT_EQ(small(1, 6), QStringLiteral("r"));
    EXPECT_EQ(counts(1), 0);
    SafeArray<QString> flat{{1, 20}};
    EXPECT_EQ(f.ErrorOf([&] { f.Masters->SetMasterValue(headers, used, flat); }), rt::SubscriptOutOfRange);
}

TEST(MasterFileClass, EveryTableMethodHandsItsKindToTheWindow)
{
    ClassFixture f;
    QString folder = QStringLiteral("/x/マスター"), name = QStringLiteral("master.mdb");
    using Method = void (dllマスターファイル管理::*)(std::int16_t&, QString&, QString&);
    const Method methods[] = {
        &dllマスターファイル管理::積載荷重マスター, &dllマスターファイル管理::取引先マスター,
        &dllマスターファイル管理::継手マスター,     &dllマスターファイル管理::ピン仕口マスター,
        &dllマスターファイル管理::剛仕口マスター,   &dllマスターファイル管理::鋼材分類マスター,
        &dllマスターファイル管理::鋼材マスター,     &dllマスターファイル管理::建築物の部分マスター,
        &dllマスターファイル管理::固定荷重マスター, &dllマスターファイル管理::TTTrance};
    // The kind, not the method, chooses the table: every method here is given 7.
    for (Method m : methods) {
        std::int16_t kind = 7;
        ((*f.Masters).*m)(kind, folder, name);
    }
    ASSERT_EQ(f.Window.Shown.size(), 10);
    const QByteArray expected = *platform::text::encodeCp932(QStringLiteral(" 7 /x/マスター,master.mdb\r\n"));
    for (const QByteArray& shown : f.Window.Shown)
        EXPECT_EQ(shown, expected);
}

TEST(MasterFileClass, TheHandOverLineReadsBackAsWritten)
{
    struct Case {
        std::int16_t kind;
        const char* dir;
        const char* name;
        const char* line;
    };
    for (const Case& c :
         {Case{7, "/v/mas", "m.mdb", " 7 /v/mas,m.mdb\r\n"}, Case{12, "d", "f", " 12 d,f\r\n"},
          Case{-3, "d", "f", "-3 d,f\r\n"}, Case{1, "/v/My Data", " a, b.mdb", " 1 /v/My Data, a, b.mdb\r\n"},
          // Folders the reader could not give back unquoted.
          Case{2, "/a,b/mas", "m.mdb", " 2 \"/a,b/mas\",m.mdb\r\n"}, Case{3, " /x ", "m", " 3 \" /x \",m\r\n"},
          Case{4, "", "f", " 4 \"\",f\r\n"}}) {
        const HandOver h{c.kind, QString::fromUtf8(c.dir), QString::fromUtf8(c.name)};
        EXPECT_EQ(HandOverBytes(h), QByteArray(c.line));
        const std::optional<HandOver> back = ParseHandOver(QByteArray(c.line));
        ASSERT_TRUE(back.has_value()) << c.line;
        EXPECT_EQ(back->Kind, c.kind);
        EXPECT_EQ(back->MasDir, h.MasDir);
        EXPECT_EQ(back->MasName, h.MasName);
    }
    EXPECT_EQ(HandOverBytes(HandOver{1, QStringLiteral("〜"), QStringLiteral("x")}), std::nullopt);
    EXPECT_EQ(HandOverBytes(HandOver{1, QStringLiteral("/a,\"b"), QStringLiteral("x")}), std::nullopt);
    EXPECT_EQ(ParseHandOver("x d,f\r\n"), std::nullopt);
}

TEST(MasterFileClass, NoWindowWhenTheHandOverFileCannotBeWritten)
{
    ClassFixture f;
    ASSERT_TRUE(QDir(f.Tree.Data).removeRecursively());
    std::int16_t kind = 1;
    QString folder = f.Tree.Master, name = dravelintest::kMasterName;
    EXPECT_EQ(f.ErrorOf([&] { f.Masters->積載荷重マスター(kind, folder, name); }), rt::PathNotFound);
    EXPECT_TRUE(f.Window.Shown.isEmpty());
}

TEST(MasterFileClass, AKindWithoutATableIsRefusedBeforeTheHandOverFile)
{
    ClassFixture f;
    QString folder = f.Tree.Master, name = dravelintest::kMasterName;
    const QString handOver = f.Tree.Data + QStringLiteral("/trans.txt");
    for (std::int16_t kind : {std::int16_t{0}, std::int16_t{10}, std::int16_t{-1}, std::int16_t{32767}}) {
        try {
            f.Masters->TTTrance(kind, folder, name);
            ADD_FAILURE() << "kind " << kind << " was accepted";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Number(), rt::InvalidCall);
            EXPECT_EQ(e.Description(), QStringLiteral("プロシージャの呼び出し、または引数が不正です。"));
        }
        // Through a per-table method as well: the kind is what is checked, not the method.
        EXPECT_EQ(f.ErrorOf([&] { f.Masters->固定荷重マスター(kind, folder, name); }), rt::InvalidCall);
        EXPECT_FALSE(QFile::exists(handOver)) << kind;
    }
    EXPECT_TRUE(f.Window.Shown.isEmpty());
    EXPECT_TRUE(f.Boxes.Shown.isEmpty());

    // Both ends of the range still open their tables.
    for (std::int16_t kind : {std::int16_t{1}, std::int16_t{9}})
        f.Masters->TTTrance(kind, folder, name);
    EXPECT_EQ(f.Window.Shown.size(), 2);
}

TEST(MasterFileClass, MethodsAreCalledByDispatchIdentifierToo)
{
    using platform::com::Argument;
    ClassFixture f;
    auto* dispatch = platform::com::Query<platform::com::Dispatch>(f.Masters.get());
    ASSERT_NE(dispatch, nullptr);
    EXPECT_EQ(dispatch->GetIDOfName(QStringLiteral("setmasterfilename")), 0x60030001);
    EXPECT_EQ(dispatch->GetIDOfName(QStringLiteral("Nothing")), platform::com::DISPID_UNKNOWN);

    QList<Argument> names{SafeArray<QString>{{1, 9}}};
    dispatch->Invoke(0x60030001, names);
    EXPECT_EQ(std::get<SafeArray<QString>>(names[0])(8), QStringLiteral("建築物の部分M"));

    // A 32-bit kind is taken as the Integer it fits in, and handed back as one.
    QList<Argument> table{std::int32_t{9}, QStringLiteral("/m"), QStringLiteral("m.mdb")};
    dispatch->Invoke(dispatch->GetIDOfName(QStringLiteral("固定荷重マスター")), table);
    ASSERT_EQ(f.Window.Shown.size(), 1);
    EXPECT_EQ(f.Window.Shown[0], QByteArray(" 9 /m,m.mdb\r\n"));
    EXPECT_EQ(std::get<std::int16_t>(table[0]), 9);

    struct Case {
        int dispId;
        QList<Argument> args;
        int error;
    };
    const Case cases[] = {
        {0x6003000D, {}, rt::NoSuchMethod},
        {0x60030001, {}, rt::WrongArgumentCount},
        {0x60030001, {QStringLiteral("not an array")}, rt::TypeMismatch},
        {0x6003000C, {std::int32_t{40000}, QString(), QString()}, rt::Overflow},
        {0x60030002,
         {SafeArray<QString>{{1, 20}, {1, 7}}, SafeArray<QString>{{1, 20}}, SafeArray<QString>{{1, 20}, {1, 3}}},
         rt::TypeMismatch},
    };
    for (Case c : cases)
        EXPECT_EQ(f.ErrorOf([&] { dispatch->Invoke(c.dispId, c.args); }), c.error) << std::hex << c.dispId;
}
