// An installation tree for the master-file component: the master folder with the shipped default text
// files (or files a test writes), a client program folder with its data folder, and helpers to read a
// master table back.
#pragma once

#include "support/installation_tree.h"

#include "Dll_Utility/default_data.h"
#include "Dll_Utility/master_table_kind.h"
#include "platform/dao/database.h"
#include "platform/text/cp932.h"
#include "platform/text/number_text.h"

#include <QDir>
#include <QVariant>

namespace dravelintest {

inline const QString kMasterName = QStringLiteral("master.mdb");

class MasterTree : public testsupport::InstallationTree {
public:
    // shippedDefaults: copy install/mas/BaseText into the tree; otherwise only the folder is made.
    explicit MasterTree(bool shippedDefaults = true)
    {
        EXPECT_TRUE(QDir().mkpath(Data));
        EXPECT_TRUE(QDir().mkpath(Master + QStringLiteral("/BaseText")));
        if (!shippedDefaults)
            return;
        const QDir source(QStringLiteral(QV_SOURCE_DIR "/install/mas/BaseText"));
        for (const QString& name : source.entryList(QDir::Files))
            Write(QStringLiteral("mas/BaseText/") + name, Shipped(QStringLiteral("mas/BaseText/") + name));
    }

    QString MasterFile() const { return Master + QLatin1Char('/') + kMasterName; }

    // A default text file of the tree, given as UTF-8 lines, written in code page 932 with CR LF.
    void WriteDefault(const QString& name, const QStringList& lines) const
    {
        QByteArray bytes;
        for (const QString& line : lines) {
            const std::optional<QByteArray> encoded = platform::text::encodeCp932(line);
            EXPECT_TRUE(encoded.has_value()) << line.toStdString();
            bytes += encoded.value_or(QByteArray()) + "\r\n";
        }
        Write(QStringLiteral("mas/BaseText/") + name, bytes);
    }

    // Twenty steel-section files of one record each, so that the steel loader can run through.
    void WriteOneSectionPerClass() const
    {
        for (int c = 1; c <= 20; ++c)
            WriteDefault(dravelin::SteelSectionFileName(c), {QStringLiteral("100,50,5,7,8")});
    }
};

// Every record of a table as rows of field texts ("<Null>" for Null), in stored order.
inline QList<QStringList> TableRows(const QString& databaseFile, const QString& table, const QStringList& fields)
{
    platform::dao::Database db = platform::dao::Database::Open(databaseFile);
    platform::dao::Recordset rs = db.OpenRecordset(table);
    QList<QStringList> rows;
    while (!rs.Eof()) {
        QStringList row;
        for (const QString& f : fields) {
            const QVariant v = rs.Value(f);
            if (!v.isValid())
                row.append(QStringLiteral("<Null>"));
            else if (v.typeId() == QMetaType::Float)
                row.append(platform::text::CStr(v.toFloat()));  // toString would widen the Single
            else
                row.append(v.toString());
        }
        rows.append(row);
        rs.MoveNext();
    }
    return rows;
}

inline int RecordCount(const QString& databaseFile, const QString& table)
{
    platform::dao::Database db = platform::dao::Database::Open(databaseFile);
    return db.OpenRecordset(table).RecordCount();
}

}  // namespace dravelintest
