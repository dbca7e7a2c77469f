// Code page 932: what is written and what is refused.
#include "platform/text/cp932.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace platform::text;

TEST(Cp932, EncodesAndDecodesBothWays)
{
    const struct {
        const char* text;  // UTF-8
        QByteArray bytes;
    } cases[] = {
        {"ABC 1.5", QByteArray("ABC 1.5")},
        {"新しいデータ", QByteArray::fromHex("905682b582a28366815b835e")},
        {"kN･cm", QByteArray::fromHex("6b4ea5636d")},  // half-width middle dot is one byte
        {"～", QByteArray::fromHex("8160")},
        {"＼", QByteArray::fromHex("815f")},
        {"①", QByteArray::fromHex("8740")},
        {"C:\\Vemlo", QByteArray("C:\\Vemlo")},
        {"", QByteArray()},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(encodeCp932(text), std::optional<QByteArray>(c.bytes)) << c.text;
        EXPECT_EQ(decodeCp932(c.bytes), std::optional<QString>(text)) << c.text;
        EXPECT_EQ(cp932Width(text), std::optional<int>(static_cast<int>(c.bytes.size()))) << c.text;
    }
}

TEST(Cp932, RefusesWhatItCannotWriteFaithfully)
{
    // No code at all, or a code that reads back as another character.
    for (const char* text : {"한", "é", "€", "😀", "〜", "¥", "名前〜2"})
        EXPECT_FALSE(encodeCp932(QString::fromUtf8(text)).has_value()) << text;
    EXPECT_FALSE(encodeCp932(QString(QChar(0xD800))).has_value()) << "lone surrogate";
    EXPECT_FALSE(cp932Width(QString::fromUtf8("한")).has_value());
}

TEST(Cp932, RefusesBrokenBytes)
{
    for (const QByteArray& bytes :
         {QByteArray::fromHex("81"), QByteArray::fromHex("8120"), QByteArray::fromHex("41a0")})
        EXPECT_FALSE(decodeCp932(bytes).has_value()) << bytes.toHex().constData();
}
