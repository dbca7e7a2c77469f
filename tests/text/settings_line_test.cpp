// Settings-file lines: Print #, Write # and the Input # reader.
#include "platform/text/input_reader.h"
#include "platform/text/print_line.h"
#include "platform/text/write_line.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace platform::text;
using i16 = std::int16_t;

namespace {

QByteArray blanks(int n) { return QByteArray(n, ' '); }

}  // namespace

TEST(PrintLine, WritesNumbersAndZonesByteExact)
{
    const struct {
        const char* what;
        PrintLine line;
        QByteArray expected;
    } cases[] = {
        {"one number", PrintLine().add(i16(1)), QByteArray(" 1 \r\n")},
        {"two flags", PrintLine().add(i16(1)).nextZone().add(i16(0)), " 1 " + blanks(11) + " 0 \r\n"},
        {"negative single", PrintLine().add(-1.5f), QByteArray("-1.5 \r\n")},
        {"number then text", PrintLine().add(i16(7)).add(QStringLiteral("/v/mas,Master.mdb")),
         QByteArray(" 7 /v/mas,Master.mdb\r\n")},
        {"double-byte text counts two columns", PrintLine().add(QStringLiteral("あいう")).nextZone().add(i16(1)),
         QByteArray::fromHex("82a082a282a4") + blanks(8) + " 1 \r\n"},
        {"full zone moves to the next one",
         PrintLine().add(QStringLiteral("12345678901234")).nextZone().add(QStringLiteral("x")),
         "12345678901234" + blanks(14) + "x\r\n"},
        {"leading comma", PrintLine().nextZone().add(QStringLiteral("x")), blanks(14) + "x\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line.bytes(), std::optional<QByteArray>(c.expected)) << c.what;

    EXPECT_EQ(PrintLine().add(i16(1)).bytes(false), std::optional<QByteArray>(" 1 "));
    EXPECT_FALSE(PrintLine().add(QStringLiteral("한")).add(i16(1)).bytes().has_value());
}

TEST(PrintLine, CalibrationLineIsTheKnownBytes)
{
    // 20 2E 38 35 35, ten 20, 32 30 30 20 0D 0A
    const QByteArray expected = QByteArray::fromHex("202e383535"
                                                    "20202020202020202020"
                                                    "323030200d0a");
    EXPECT_EQ(PrintLine().add(0.855f).nextZone().add(i16(200)).bytes(), std::optional<QByteArray>(expected));
}

TEST(WriteLine, QuotesTextsAndSeparatesWithCommas)
{
    const struct {
        const char* what;
        WriteLine line;
        QByteArray expected;
    } cases[] = {
        {"last project", WriteLine().add(QStringLiteral("新しいデータ")).add(QStringLiteral("C:\\Vemlo\\Quorvel\\dat")),
         "\"" + QByteArray::fromHex("905682b582a28366815b835e") + "\",\"C:\\Vemlo\\Quorvel\\dat\"\r\n"},
        {"numbers plain", WriteLine().add(i16(1)).add(2.5).add(0.855f).add(-3), QByteArray("1,2.5,.855,-3\r\n")},
        {"empty text", WriteLine().add(QString()), QByteArray("\"\"\r\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line.bytes(), std::optional<QByteArray>(c.expected)) << c.what;

    EXPECT_FALSE(WriteLine().add(QStringLiteral("データ〜1")).bytes().has_value());
}

TEST(InputReader, ReadsNumbersSeparatedByBlanksCommasAndLineEnds)
{
    const struct {
        const char* what;
        const char* data;
        std::vector<std::optional<double>> numbers;  // nothing = not a number or past the end
    } cases[] = {
        {"print output", " .855          200 \r\n", {0.855, 200, std::nullopt}},
        {"comma", "1.2,150\r\n", {1.2, 150}},
        {"blanks", "1.2   150", {1.2, 150}},
        {"two lines", " 1 \r\n 0 \r\n", {1, 0, std::nullopt}},
        {"negative and exponent", "-1.5E+03, &H10", {-1500, 16}},
        {"not numbers", "abc,1.2x,\"5\", 7", {std::nullopt, std::nullopt, std::nullopt, 7}},
        {"missing second", " .855 \r\n", {0.855, std::nullopt}},
        {"empty file", "", {std::nullopt}},
        {"empty last item of a line", "1,\r\n2\r\n", {1, std::nullopt, 2}},
    };
    for (const auto& c : cases) {
        InputReader reader(QString::fromUtf8(c.data));
        for (size_t i = 0; i < c.numbers.size(); ++i)
            EXPECT_EQ(reader.readNumber(), c.numbers[i]) << c.what << " item " << i;
    }
}

TEST(InputReader, ReadsQuotedAndPlainTexts)
{
    const struct {
        const char* what;
        const char* data;
        std::vector<std::optional<QString>> texts;
    } cases[] = {
        {"last project",
         "\"新しいデータ\",\"C:\\Vemlo\\Quorvel\\dat\"\r\n",
         {QStringLiteral("新しいデータ"), QStringLiteral("C:\\Vemlo\\Quorvel\\dat"), std::nullopt}},
        {"blanks kept inside quotes",
         "\"  名前  \" , folder  \r\n",
         {QStringLiteral("  名前  "), QStringLiteral("folder")}},
        {"comma inside quotes", "\"a,b\",c", {QStringLiteral("a,b"), QStringLiteral("c")}},
        {"empty item", "a,,b", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"junk after closing quote", "\"a\"x,b", {QStringLiteral("a"), QStringLiteral("b")}},
        {"unclosed quote", "\"abc", {QStringLiteral("abc"), std::nullopt}},
        {"one item only", "\"name\"\r\n", {QStringLiteral("name"), std::nullopt}},
        {"empty last item of a line",
         "a,\r\nb,c\r\n",
         {QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("c")}},
        {"blank empty last item",
         "1,x,  \r\n2",
         {QStringLiteral("1"), QStringLiteral("x"), QString(), QStringLiteral("2")}},
    };
    for (const auto& c : cases) {
        InputReader reader(QString::fromUtf8(c.data));
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(reader.readText(), c.texts[i]) << c.what << " item " << i;
    }
}

TEST(InputReader, MixesNumbersTextsAndLines)
{
    InputReader reader(QStringLiteral(" 7 /v/mas,Master.mdb\r\nrest of line\r\n"));
    EXPECT_EQ(reader.readNumber(), std::optional<double>(7));
    EXPECT_EQ(reader.readText(), std::optional<QString>(QStringLiteral("/v/mas")));
    EXPECT_EQ(reader.readText(), std::optional<QString>(QStringLiteral("Master.mdb")));
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), std::optional<QString>(QStringLiteral("rest of line")));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), std::nullopt);
}

TEST(InputReader, ReadsWhatTheWritersWrote)
{
    const auto lad =
        WriteLine().add(QStringLiteral("新しいデータ(1)")).add(QStringLiteral("/home/u/Vemlo/Quorvel/dat")).bytes();
    ASSERT_TRUE(lad);
    auto reader = InputReader::fromCp932(*lad);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->readText(), std::optional<QString>(QStringLiteral("新しいデータ(1)")));
    EXPECT_EQ(reader->readText(), std::optional<QString>(QStringLiteral("/home/u/Vemlo/Quorvel/dat")));

    const auto cntr = PrintLine().add(1.2f).nextZone().add(i16(-150)).bytes();
    ASSERT_TRUE(cntr);
    auto numbers = InputReader::fromCp932(*cntr);
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->readNumber().value_or(0), 1.2);
    EXPECT_EQ(numbers->readNumber(), std::optional<double>(-150));

    EXPECT_FALSE(InputReader::fromCp932(QByteArray::fromHex("8120")).has_value());
}
