// The schema reader on the schema file's own grammar and on every way a schema can go wrong.
#include "prg/startup/schema_reader.h"

#include "text/qstring_printer.h"

#include <gtest/gtest.h>

#include <QFile>

namespace quorvel {
namespace {

namespace dao = platform::dao;
namespace msg = schema_messages;

// A table as "A(x:text,y:integer)".
QString Describe(const dao::TableDef& table)
{
    QStringList fields;
    for (const dao::FieldDef& f : table.Fields)
        fields << f.Name + QLatin1Char(':') + QString::number(static_cast<int>(f.Type));
    return table.Name + QLatin1Char('(') + fields.join(QLatin1Char(',')) + QLatin1Char(')');
}

QStringList Describe(const QList<dao::TableDef>& tables)
{
    QStringList out;
    for (const dao::TableDef& t : tables)
        out << Describe(t);
    return out;
}

struct SchemaCase {
    const char* name;
    const char16_t* text;
    bool ok;
    QStringList tables;
    QStringList messages;
    friend void PrintTo(const SchemaCase& c, std::ostream* out) { *out << c.name; }
};

const QString T = QString::number(static_cast<int>(dao::FieldType::Text));
const QString I = QString::number(static_cast<int>(dao::FieldType::Integer));
const QString S = QString::number(static_cast<int>(dao::FieldType::Single));
const QString M = QString::number(static_cast<int>(dao::FieldType::Memo));
const QString D = QString::number(static_cast<int>(dao::FieldType::Date));

// clang-format off
const SchemaCase kCases[] = {
    {"OneTable", u"tbl,A\r\nfld,x,text\r\nend\r\nend\r\n", true, {"A(x:" + T + ")"}, {}},
    {"EveryTypeWord", u"tbl,A\r\nfld,a,text\r\nfld,b,integer\r\nfld,c,single\r\nfld,d,memo\r\nfld,e,date\r\nend\r\nend\r\n",
     true, {"A(a:" + T + ",b:" + I + ",c:" + S + ",d:" + M + ",e:" + D + ")"}, {}},
    {"CapitalsAreKeywords", u"TBL,Abc\r\nFld,Xy,Integer\r\nEND\r\nEnd\r\n", true, {"Abc(Xy:" + I + ")"}, {}},
    {"QuotedItemsAndJapaneseNames", u"tbl,\"基本データ\"\r\nfld,\"工事名\",\"text\"\r\nend,end", true,
     {QStringLiteral("基本データ(工事名:") + T + ")"}, {}},
    {"OtherItemsAreSkipped", u"note\r\ntbl,A\r\nxx\r\nfld,x,single\r\nend\r\nend\r\ntbl,B\r\n", true, {"A(x:" + S + ")"}, {}},
    {"TwoTablesNoFinalEnd", u"tbl,A\r\nfld,x,text\r\nend\r\ntbl,B\r\nfld,y,date\r\nend\r\n", true,
     {"A(x:" + T + ")", "B(y:" + D + ")"}, {}},
    {"EndsInsideATable", u"tbl,A\r\nfld,x,text\r\nend\r\ntbl,B\r\nfld,y,date\r\n", true, {"A(x:" + T + ")"}, {}},
    {"EndsInsideAFieldDefinition", u"tbl,A\r\nfld,x,text\r\nend\r\ntbl,B\r\nfld,y", true, {"A(x:" + T + ")"}, {}},
    {"EmptyFile", u"", true, {}, {}},
    {"FieldBeforeAnyTable", u"fld,x,text\r\ntbl,A\r\nend\r\nend\r\n", false, {}, {msg::FieldOutOfPlace(""), msg::BuildFailed()}},
    {"FieldAfterATableClosed", u"tbl,A\r\nfld,x,text\r\nend\r\nfld,y,text\r\nend\r\n", false, {"A(x:" + T + ")"},
     {msg::FieldOutOfPlace("x"), msg::BuildFailed()}},
    {"TableInsideATable", u"tbl,A,tbl,B", false, {}, {msg::TableOutOfPlace("A"), msg::BuildFailed()}},
    {"TableAfterFieldsWithoutEnd", u"tbl,A\r\nfld,x,text\r\ntbl,B\r\n", false, {}, {msg::TableOutOfPlace("x"), msg::BuildFailed()}},
    {"TableWithoutFields", u"tbl,A\r\nend\r\nend\r\n", false, {}, {msg::EndOutOfPlace(), msg::BuildFailed()}},
    {"DoubleIsNotATypeWord", u"tbl,A\r\nfld,x,Double\r\nend\r\nend\r\n", false, {},
     {msg::BadFieldType("double"), msg::BuildFailed()}},
};
// clang-format on

class SchemaReaderTable : public testing::TestWithParam<SchemaCase> {};

TEST_P(SchemaReaderTable, ResultTablesAndMessages)
{
    const SchemaCase& c = GetParam();
    const SchemaReadResult r = ReadSchemaText(QString::fromUtf16(c.text));
    EXPECT_EQ(r.ok(), c.ok);
    EXPECT_EQ(Describe(r.tables), c.tables);
    EXPECT_EQ(r.messages, c.messages);
    if (!c.ok) {
        EXPECT_EQ(r.state, kSchemaFailed);
    }
}

INSTANTIATE_TEST_SUITE_P(Schemas, SchemaReaderTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SchemaCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(SchemaReader, FinalEndStopsReadingAndSetsFinished)
{
    const SchemaReadResult r = ReadSchemaText(QStringLiteral("tbl,A\r\nfld,x,text\r\nend\r\nend\r\nfld,y,text\r\n"));
    EXPECT_EQ(r.state, kSchemaFinished);
    EXPECT_TRUE(r.messages.isEmpty());
}

TEST(SchemaReader, ResetSetsEveryFlagToZero)
{
    int between = 1, open = 1, seen = 1;
    ResetSchemaFlags(between, open, seen);
    EXPECT_EQ((SchemaFlags{between, open, seen}), kSchemaFailed);
}

TEST(SchemaReader, BytesThatAreNotCodePage932Fail)
{
    const SchemaReadResult r = ReadSchemaBytes(QByteArray("tbl,\x81", 5));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.messages, QStringList{msg::BuildFailed()});
}

// The schema file the installation ships: the header table and the 51 fields of a case, in order.
TEST(SchemaReader, ShippedSchemaFile)
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/install/Quorvel/prg/bpldbtf.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("end\r\nend\r\n"));
    EXPECT_FALSE(bytes.contains("\n\n")) << "every line ends with CR LF";

    const SchemaReadResult r = ReadSchemaBytes(bytes);
    ASSERT_EQ(r.state, kSchemaFinished);
    ASSERT_EQ(r.tables.size(), 2);
    EXPECT_EQ(
        Describe(r.tables[0]),
        QStringLiteral("基本データ(工事名:%1,設計者:%1,作成日:%2,更新日:%2,メモ:%3,崩壊時印刷:%4)").arg(T, D, M, I));
    const QStringList caseFields = QStringLiteral("No 適用 ptn Dx Dy t1 t2 r 材種No 材種名 Bx By t dcx dcy dtx dty φ "
                                                  "ntx nty lb Abe NL NEx NEy Mpx Mpy Qdx Qdy "
                                                  "Rib Ribt Ribb Ribh RibS ABFt ABLFt ABSFt BPFt BPLFt BPSFt BPLFs "
                                                  "BPSFs cFc LcFc ScFc 方針 FDx FDy APLL APLB 順")
                                       .split(QLatin1Char(' '));
    const QStringList textFields = QStringLiteral("適用 材種名 FDx FDy APLL APLB").split(QLatin1Char(' '));
    const QStringList integerFields = QStringLiteral("No ptn 材種No Rib 方針 順").split(QLatin1Char(' '));
    const dao::TableDef& cases = r.tables[1];
    EXPECT_EQ(cases.Name, QStringLiteral("回転剛性"));
    ASSERT_EQ(cases.Fields.size(), caseFields.size());
    for (int i = 0; i < caseFields.size(); ++i) {
        const QString& name = caseFields[i];
        const dao::FieldType expected = textFields.contains(name)      ? dao::FieldType::Text
                                        : integerFields.contains(name) ? dao::FieldType::Integer
                                                                       : dao::FieldType::Single;
        EXPECT_EQ(cases.Fields[i].Name, name);
        EXPECT_EQ(cases.Fields[i].Type, expected) << name.toStdString();
    }
}

}  // namespace
}  // namespace quorvel
