// Values written through a recordset and read back: types, precision, Null, conversions and limits.
#include "dao_fixture.h"

#include "platform/dao/field_values.h"

#include <QDateTime>
#include <cmath>
#include <optional>

namespace dao_test {
namespace {

class FieldValuesTest : public DaoTest {
protected:
    void SetUp() override
    {
        db_ = NewDatabase();
        db_.AppendTableDef(TableDef("値")
                               .AddField("真偽", FieldType::Boolean)
                               .AddField("整数", FieldType::Integer)
                               .AddField("長整数", FieldType::Long)
                               .AddField("単精度", FieldType::Single)
                               .AddField("倍精度", FieldType::Double)
                               .AddField("日付", FieldType::Date)
                               .AddField("文字", FieldType::Text, 10)
                               .AddField("文字既定", FieldType::Text)
                               .AddField("メモ", FieldType::Memo));
    }

    // Writes one value into a new record, closes and reopens the file, and reads it back.
    QVariant RoundTrip(const QString& field, const QVariant& value)
    {
        {
            Recordset rs = db_.OpenRecordset("値");
            rs.AddNew();
            rs.SetValue(field, value);
            rs.Update();
        }
        db_.Close();
        db_ = Database::Open(PathOf("test.mdb"));
        Recordset rs = db_.OpenRecordset("値");
        rs.MoveLast();
        return rs.Value(field);
    }

    // The error number of writing the value, 0 when it is accepted.
    int WriteError(const QString& field, const QVariant& value)
    {
        Recordset rs = db_.OpenRecordset("値");
        rs.AddNew();
        return ErrorOf([&] { rs.SetValue(field, value); });
    }

    Database db_;
};

TEST_F(FieldValuesTest, ValuesComeBackAsTheFieldsTypeHoldsThem)
{
    const QString japanese = QStringLiteral("回転剛性　φ「テスト」①髙");
    const QString longMemo = QString(QStringLiteral("柱脚")).repeated(2000);
    struct Case {
        const char* field;
        QVariant written;
        QVariant expected;
        int metaType;
    };
    const std::vector<Case> cases{
        {"単精度", 12.3, 12.3f, QMetaType::Float},
        {"単精度", "2.5", 2.5f, QMetaType::Float},
        {"単精度", 0.1f, 0.1f, QMetaType::Float},
        {"整数", 7, 7, QMetaType::Short},
        {"整数", 2.5, 2, QMetaType::Short},  // half to even
        {"整数", 3.5, 4, QMetaType::Short},
        {"整数", " 12 ", 12, QMetaType::Short},
        {"整数", -32768, -32768, QMetaType::Short},
        {"長整数", 100000, 100000, QMetaType::Int},
        {"倍精度", 12.3, 12.3, QMetaType::Double},
        {"真偽", true, true, QMetaType::Bool},
        {"真偽", 0, false, QMetaType::Bool},
        {"日付", QDate(2024, 2, 29), QDate(2024, 2, 29), QMetaType::QDate},
        {"日付", QDateTime(QDate(1998, 5, 1), QTime(13, 45, 10)), QDateTime(QDate(1998, 5, 1), QTime(13, 45, 10)),
         QMetaType::QDateTime},
        {"日付", QDateTime(QDate(1998, 5, 1), QTime(0, 0)), QDate(1998, 5, 1), QMetaType::QDate},
        {"日付", "2005/01/31", QDate(2005, 1, 31), QMetaType::QDate},
        {"文字", "O'Neil \"x\"", "O'Neil \"x\"", QMetaType::QString},
        {"文字", "", "", QMetaType::QString},
        {"文字", 12.3f, "12.3", QMetaType::QString},
        {"文字既定", japanese, japanese, QMetaType::QString},
        {"メモ", longMemo, longMemo, QMetaType::QString},
    };
    for (const Case& c : cases) {
        const QVariant read = RoundTrip(c.field, c.written);
        EXPECT_EQ(read.metaType().id(), c.metaType) << c.field << " " << c.written.toString().left(20).toStdString();
        EXPECT_EQ(read, c.expected) << c.field << " " << c.written.toString().left(20).toStdString();
    }
}

TEST_F(FieldValuesTest, SingleFieldsHoldSinglePrecisionOnly)
{
    const QVariant read = RoundTrip("単精度", 12.3);
    EXPECT_EQ(read.toFloat(), 12.3f);
    EXPECT_EQ(read.toDouble(), double(12.3f)) << "12.3 is stored as the float nearest to it";
    EXPECT_NE(read.toDouble(), 12.3);
    EXPECT_EQ(RoundTrip("倍精度", 12.3).toDouble(), 12.3);
}

TEST_F(FieldValuesTest, NullIsStoredAndReadForEveryType)
{
    for (const char* field : {"真偽", "整数", "長整数", "単精度", "倍精度", "日付", "文字", "メモ"}) {
        EXPECT_TRUE(RoundTrip(field, QVariant()).isNull()) << field;
    }
    EXPECT_TRUE(RoundTrip("日付", QDate()).isNull()) << "an invalid date is no date";
    EXPECT_TRUE(RoundTrip("文字", "x").isValid());
}

TEST_F(FieldValuesTest, ValuesTheFieldCannotHoldAreRefused)
{
    struct Case {
        const char* field;
        QVariant value;
        int number;
    };
    const std::vector<Case> cases{
        {"整数", 32767, 0},
        {"整数", 32768, err::NumericOverflow},
        {"整数", -32769, err::NumericOverflow},
        {"整数", 32767.5, err::NumericOverflow},  // rounds to 32768
        {"長整数", 2147483648.0, err::NumericOverflow},
        {"単精度", 1e39, err::NumericOverflow},
        {"倍精度", std::nan(""), err::ConversionError},
        {"整数", "12.5kN", err::ConversionError},
        {"単精度", "", err::ConversionError},
        {"倍精度", "abc", err::ConversionError},
        {"日付", "2024/02/30", err::ConversionError},
        {"日付", 5, err::ConversionError},
        {"文字", "1234567890", 0},
        {"文字", "12345678901", err::FieldTooSmall},
        {"文字既定", QString(255, u'字'), 0},
        {"文字既定", QString(256, u'字'), err::FieldTooSmall},
        {"メモ", QString(100000, u'x'), 0},
        {"真偽", "True", 0},
        {"真偽", "maybe", err::ConversionError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteError(c.field, c.value), c.number)
            << c.field << " " << c.value.toString().left(20).toStdString();
}

// A file written elsewhere or damaged can hold any number in a whole-number column: reading one that the
// field cannot hold fails as writing it would, instead of a value cut to 16 or 32 bits.
TEST_F(FieldValuesTest, StoredNumbersTheFieldCannotHoldAreRefusedWhenRead)
{
    struct Case {
        const char* field;
        QVariant stored;
        int number;  // 0: read as `read`
        QVariant read;
    };
    const std::vector<Case> cases{
        {"整数", 32767, 0, 32767},
        {"整数", "-32768", 0, -32768},
        {"整数", 40000, err::NumericOverflow, {}},
        {"整数", "1e30", err::NumericOverflow, {}},
        {"整数", "inf", err::NumericOverflow, {}},
        {"整数", "nan", err::ConversionError, {}},
        {"長整数", 2147483648.0, err::NumericOverflow, {}},
        {"長整数", "-inf", err::NumericOverflow, {}},
    };
    {
        Recordset rs = db_.OpenRecordset("値");
        rs.AddNew();
        rs.Update();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.stored.toString().toStdString());
        db_.Execute(QStringLiteral("UPDATE \"値\" SET \"%1\" = ?1").arg(QString::fromUtf8(c.field)), {c.stored});
        Recordset rs = db_.OpenRecordset("値");
        QVariant read;
        EXPECT_EQ(ErrorOf([&] { read = rs.Value(c.field); }), c.number);
        if (c.number == 0) {
            EXPECT_EQ(read.toInt(), c.read.toInt());
        }
    }
}

// What a number field keeps of a number: what a check of a value about to be stored measures, and what
// tells a value read from a file written elsewhere that its field cannot hold.
TEST(KeptNumber, IsTheNumberTheFieldStoresOrNothing)
{
    struct Case {
        double value;
        FieldType type;
        std::optional<double> kept;
    };
    const Case cases[] = {
        {3.4e38, FieldType::Single, double(3.4e38f)},
        {-3.4e38, FieldType::Single, double(-3.4e38f)},
        {1e-30, FieldType::Single, double(1e-30f)},
        {0.1, FieldType::Single, double(0.1f)},
        {400.00001, FieldType::Single, 400.0},
        {0.0, FieldType::Single, 0.0},
        {1e39, FieldType::Single, std::nullopt},
        {-1e39, FieldType::Single, std::nullopt},
        {1e-50, FieldType::Single, std::nullopt},  // a Single would keep 0 of it
        {-1e-50, FieldType::Single, std::nullopt},
        {INFINITY, FieldType::Single, std::nullopt},
        {1e300, FieldType::Double, 1e300},
        {-32768, FieldType::Integer, -32768.0},
        {32767, FieldType::Integer, 32767.0},
        {32768, FieldType::Integer, std::nullopt},
        {2.5, FieldType::Integer, std::nullopt},
        {70000, FieldType::Long, 70000.0},
        {2147483648.0, FieldType::Long, std::nullopt},
        {NAN, FieldType::Double, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptNumber(c.value, c.type), c.kept) << c.value << " as type " << static_cast<int>(c.type);
}

}  // namespace
}  // namespace dao_test
