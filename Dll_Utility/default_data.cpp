#include "Dll_Utility/default_data.h"

#include "Dll_Utility/default_text_input.h"
#include "Dll_Utility/master_table_kind.h"
#include "Dll_Utility/steel_catalogue.h"
#include "platform/com/com_error.h"

#include <QVariant>
#include <array>
#include <limits>

namespace dravelin {

namespace rt = platform::com::rt;

namespace {

const QString kSource = QStringLiteral("Dravelin");

// A record counter held in a 16-bit integer: the 32768th record overflows.
std::int16_t nextCount(std::int16_t n)
{
    if (n == std::numeric_limits<std::int16_t>::max())
        platform::com::Raise(rt::Overflow, kSource);
    return static_cast<std::int16_t>(n + 1);
}

// An empty text is stored as Null: a zero-length text is never written to these tables.
QVariant textOrNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

}  // namespace

QString SteelSectionFileName(int classNo)
{
    return QStringLiteral("鋼材材種%1.txt").arg(classNo, 2, 10, QLatin1Char('0'));
}

DefaultLoaders::DefaultLoaders(MasterTables& tables, const platform::files::FileOps& files, QString textFolder)
    : m_tables(tables), m_files(files), m_textFolder(std::move(textFolder))
{}

QString DefaultLoaders::textFile(const QString& name) const { return m_textFolder + QLatin1Char('/') + name; }

bool DefaultLoaders::openEmpty(int kind)
{
    m_tables.SetCurrentKind(kind);
    m_tables.OpenMasterTable(m_tables.TableName(kind));
    return m_tables.NeedsDefaultData();
}

template <class Writes> void DefaultLoaders::batched(Writes&& writes)
{
    // One commit per loader instead of one per row; committed on failure too, so that the rows
    // written before the error stay, as they do without a transaction.
    platform::dao::Database& db = m_tables.OpenDatabase();
    db.BeginTrans();
    try {
        writes();
    } catch (...) {
        try {
            db.CommitTrans();
        } catch (...) {
        }
        throw;
    }
    db.CommitTrans();
}

void DefaultLoaders::LoadAll()
{
    LoadDefaultLiveLoads();
    LoadDefaultClients();
    LoadDefaultSteelClasses();
    LoadDefaultSteelSections();
    LoadDefaultBuildingParts();
    LoadDefaultDeadLoads();
}

void DefaultLoaders::LoadDefaultLiveLoads()
{
    if (!openEmpty(kind::LiveLoads))
        return;
    batched([&] {
        DefaultTextInput in(m_files, textFile(kLiveLoadFile));
        platform::dao::Recordset& rs = m_tables.Records();
        std::int16_t n = 0;
        while (!in.AtEnd()) {
            n = nextCount(n);
            rs.AddNew();
            rs.SetValue(QStringLiteral("No"), in.ReadInteger());
            // An empty or unreadable room type leaves the field Null; the record goes on.
            try {
                const QString room = in.ReadText();
                if (!room.isEmpty())
                    rs.SetValue(QStringLiteral("室の種類"), room);
            } catch (const std::exception&) {
            }
            rs.SetValue(QStringLiteral("床スラブ用"), in.ReadSingle());
            rs.SetValue(QStringLiteral("ラーメン用"), in.ReadSingle());
            rs.SetValue(QStringLiteral("地震用"), in.ReadSingle());
            rs.SetValue(QStringLiteral("区分CD"), kShippedRow);
            rs.SetValue(QStringLiteral("順"), n);
            rs.Update();
        }
    });
    m_tables.CloseMasterTable();
}

void DefaultLoaders::LoadDefaultClients()
{
    if (!openEmpty(kind::Clients))
        return;
    batched([&] {
        platform::dao::Recordset& rs = m_tables.Records();
        rs.AddNew();
        rs.SetValue(QStringLiteral("No"), 1);
        rs.SetValue(QStringLiteral("取引先名"), QStringLiteral("データ例"));
        rs.SetValue(QStringLiteral("地域係数Z"), 1);
        rs.SetValue(QStringLiteral("地盤種別"), 2);
        rs.SetValue(QStringLiteral("租度区分"), 4);
        rs.SetValue(QStringLiteral("風速Vo"), 30);
        rs.SetValue(QStringLiteral("区分CD"), kUserRow);  // the sample is the user's to change
        rs.SetValue(QStringLiteral("順"), 1);
        rs.Update();
    });
    m_tables.CloseMasterTable();
}

void DefaultLoaders::LoadDefaultSteelClasses()
{
    if (!openEmpty(kind::SteelClasses))
        return;
    batched([&] {
        platform::dao::Recordset& rs = m_tables.Records();
        for (int c = 1; c <= kSteelClassCount; ++c) {
            const SteelClass steel = SteelClassOf(c);
            rs.AddNew();
            rs.SetValue(QStringLiteral("No"), c);
            rs.SetValue(QStringLiteral("分類名"), steel.分類名);
            rs.SetValue(QStringLiteral("記号"), steel.記号);
            rs.SetValue(QStringLiteral("鋼材材種"), steel.鋼材材種);
            rs.SetValue(QStringLiteral("区分CD"), kShippedRow);
            rs.SetValue(QStringLiteral("順"), c);
            rs.Update();
        }
    });
    m_tables.CloseMasterTable();
}

void DefaultLoaders::LoadDefaultSteelSections()
{
    if (!openEmpty(kind::SteelSections))
        return;
    batched([&] {
        platform::dao::Recordset& rs = m_tables.Records();
        for (int c = 1; c <= kSteelClassCount; ++c) {
            DefaultTextInput in(m_files, textFile(SteelSectionFileName(c)));
            std::int16_t n = 0;
            while (!in.AtEnd()) {
                n = nextCount(n);
                rs.AddNew();
                rs.SetValue(QStringLiteral("No"), n);
                rs.SetValue(QStringLiteral("分類CD"), c);
                float p[5];
                for (int i = 0; i < 5; ++i) {
                    p[i] = in.ReadSingle();
                    rs.SetValue(QStringLiteral("P%1").arg(i + 1), p[i]);
                }
                // Built from the values as stored, so the text matches what the table holds.
                for (int i = 0; i < 5; ++i)
                    p[i] = rs.Value(QStringLiteral("P%1").arg(i + 1)).toFloat();
                rs.SetValue(QStringLiteral("鋼材呼称"), ShippedSteelDesignation(c, p));
                rs.SetValue(QStringLiteral("区分CD"), kShippedRow);
                rs.SetValue(QStringLiteral("順"), n);
                rs.Update();
            }
        }
    });
    m_tables.CloseMasterTable();
}

void DefaultLoaders::LoadDefaultBuildingParts()
{
    if (!openEmpty(kind::BuildingParts))
        return;
    batched([&] {
        static const char* const parts[] = {"屋根", "木造の母屋", "天井", "床", "壁"};
        platform::dao::Recordset& rs = m_tables.Records();
        for (int i = 1; i <= 5; ++i) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("No"), i);
            rs.SetValue(QStringLiteral("部分名称"), QString::fromUtf8(parts[i - 1]));
            rs.SetValue(QStringLiteral("区分CD"), kShippedRow);
            rs.SetValue(QStringLiteral("順"), i);
            rs.Update();
        }
    });
    m_tables.CloseMasterTable();
}

void DefaultLoaders::LoadDefaultDeadLoads()
{
    if (!openEmpty(kind::DeadLoads))
        return;
    batched([&] {
        DefaultTextInput in(m_files, textFile(kDeadLoadFile));
        platform::dao::Recordset& rs = m_tables.Records();
        std::array<std::int16_t, kMaxDeadLoadClass + 1> perClass{};  // records read so far, by 分類CD
        while (!in.AtEnd()) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("No"), in.ReadInteger());
            const std::int16_t classNo = in.ReadInteger();
            rs.SetValue(QStringLiteral("分類CD"), classNo);
            rs.SetValue(QStringLiteral("種別"), textOrNull(in.ReadText()));
            rs.SetValue(QStringLiteral("重量"), in.ReadSingle());
            rs.SetValue(QStringLiteral("補助"), textOrNull(in.ReadText()));
            rs.SetValue(QStringLiteral("備考"), textOrNull(in.ReadText()));
            rs.SetValue(QStringLiteral("区分CD"), kShippedRow);
            if (classNo < 0 || classNo > kMaxDeadLoadClass)
                platform::com::Raise(rt::SubscriptOutOfRange, kSource);
            perClass[classNo] = nextCount(perClass[classNo]);
            rs.SetValue(QStringLiteral("順"), perClass[classNo]);
            rs.Update();
        }
    });
    m_tables.CloseMasterTable();
}

}  // namespace dravelin
