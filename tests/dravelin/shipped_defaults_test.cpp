// The default text files as shipped: engineers copy these rows into designs, so every record must read
// with the loader's own reader, every section must be a shape that can exist, listed once and in the
// order of its series, and its designation must say what the row holds.
#include "Dll_Utility/default_data.h"
#include "Dll_Utility/default_text_input.h"
#include "Dll_Utility/steel_catalogue.h"
#include "platform/files/file_ops.h"
#include "platform/text/cp932.h"
#include "text/qstring_printer.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace dravelin;

namespace {

const QString kShipped = QStringLiteral(QV_SOURCE_DIR "/install/mas/BaseText/");

// The records of a shipped file, one line each; the file must be code page 932 with CR LF ends only.
QStringList shippedLines(const QString& name)
{
    QFile file(kShipped + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << name.toStdString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << name.toStdString() << ": a line end without CR";
    const std::optional<QString> text = platform::text::decodeCp932(bytes);
    if (!text) {
        ADD_FAILURE() << name.toStdString() << " is not code page 932";
        return {};
    }
    QStringList lines = text->split(QStringLiteral("\r\n"));
    lines.removeLast();  // after the last line end
    return lines;
}

// How a class's section is shaped, so what its dimensions must satisfy.
enum class Shape { H, LightH, Box, PlainBox, Round, LipChannel, CutT };

struct SteelRule {
    int first, last;
    Shape shape;
    const char* designation;  // %1.. = the dimension texts as the file writes them
    bool descending;          // the series is listed from the largest size down
};

const SteelRule kSteelRules[] = {
    {1, 3, Shape::H, "H-%1×%2×%3×%4 r=%5", false},      {4, 4, Shape::LightH, "LH-%1×%2×%3×%4", false},
    {5, 7, Shape::H, "H-%1×%2×%3×%4 r=%5", false},      {8, 12, Shape::Box, "□-%1×%2×%3 r=%4", false},
    {13, 13, Shape::PlainBox, "□-%1×%2×%3", false},     {14, 15, Shape::Round, "○-%1×%2", false},
    {16, 16, Shape::LipChannel, "C-%1×%2×%3×%4", true}, {17, 20, Shape::CutT, "CT-%1×%2×%3×%4 r=%5", false},
};

const SteelRule& ruleOf(int classNo)
{
    for (const SteelRule& r : kSteelRules)
        if (classNo >= r.first && classNo <= r.last)
            return r;
    std::abort();
}

int dimensionsOf(Shape shape)
{
    switch (shape) {
    case Shape::H:
    case Shape::CutT: return 5;
    case Shape::LightH:
    case Shape::Box:
    case Shape::LipChannel: return 4;
    case Shape::PlainBox: return 3;
    case Shape::Round: return 2;
    }
    return 5;
}

// Why the dimensions cannot belong to one section of the shape, or empty when they can.
QString shapeFault(Shape shape, const float (&p)[5])
{
    switch (shape) {
    case Shape::H:
    case Shape::LightH:  // H, B, t1, t2 (, r)
        if (2 * p[2] >= p[1])
            return QStringLiteral("web as thick as half the flange width");
        if (2 * p[3] >= p[0])
            return QStringLiteral("flanges as thick as half the depth");
        break;
    case Shape::CutT:  // stem depth H, flange width B, t1, t2, r
        if (2 * p[2] >= p[1])
            return QStringLiteral("stem as thick as half the flange width");
        if (p[3] >= p[0])
            return QStringLiteral("flange as thick as the whole depth");
        break;
    case Shape::Box:  // A, B, t, R
    case Shape::PlainBox:
        if (p[1] > p[0])
            return QStringLiteral("short side written first");
        if (2 * p[2] >= p[1])
            return QStringLiteral("wall as thick as half the side");
        if (shape == Shape::Box && (p[3] < p[2] || 2 * p[3] >= p[1]))
            return QStringLiteral("corner radius below the wall thickness or beyond half the side");
        break;
    case Shape::Round:  // D, t
        if (2 * p[1] >= p[0])
            return QStringLiteral("wall as thick as the radius");
        break;
    case Shape::LipChannel:  // H, A, C, t
        if (p[1] > p[0] || p[2] >= p[1])
            return QStringLiteral("flange deeper than the web or lip as long as the flange");
        if (2 * p[3] >= p[2])
            return QStringLiteral("thickness as large as half the lip");
        break;
    }
    return {};
}

// -1, 0 or 1 as a comes before, with or after b by its leading dimensions.
int compareSizes(const float (&a)[5], const float (&b)[5], int dims)
{
    for (int i = 0; i < dims; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

}  // namespace

TEST(ShippedDefaults, EverySteelSectionIsARealSectionOnceAndInItsSeriesOrder)
{
    const QRegularExpression plainNumber(QStringLiteral(R"(^(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$)"));
    const platform::files::DiskFileOps files;
    for (int c = 1; c <= kSteelClassCount; ++c) {
        const QString name = SteelSectionFileName(c);
        const SteelRule& rule = ruleOf(c);
        const int dims = dimensionsOf(rule.shape);
        ASSERT_EQ(dims, SteelDimensionCount(c)) << c;
        const int sizeDims = dims - (SteelHasRadius(c) ? 1 : 0);  // a radius does not make another size
        const QStringList lines = shippedLines(name);
        EXPECT_FALSE(lines.isEmpty()) << name.toStdString();

        DefaultTextInput in(files, kShipped + name);
        QSet<QStringList> sizes;
        float previous[5] = {};
        for (int n = 0; n < lines.size(); ++n) {
            const std::string where =
                name.toStdString() + " line " + std::to_string(n + 1) + ": " + lines[n].toStdString();
            const QStringList items = lines[n].split(QLatin1Char(','));
            ASSERT_EQ(items.size(), 5) << where;
            float p[5];
            for (int i = 0; i < 5; ++i) {
                EXPECT_TRUE(plainNumber.match(items[i]).hasMatch()) << where;
                p[i] = in.ReadSingle();  // the loader's reading of the same item
                EXPECT_EQ(p[i], items[i].toFloat()) << where;
                if (i < dims)
                    EXPECT_GT(p[i], 0) << where;
                else
                    EXPECT_EQ(p[i], 0) << where << ": a dimension the class does not have";
            }
            const QString fault = shapeFault(rule.shape, p);
            EXPECT_TRUE(fault.isEmpty()) << where << ": " << fault.toStdString();

            QString expected = QString::fromUtf8(rule.designation);
            for (int i = 0; i < dims; ++i)
                expected = expected.arg(items[i]);
            const QString designation = ShippedSteelDesignation(c, p);
            EXPECT_EQ(designation, expected) << where;
            const QStringList size = items.mid(0, sizeDims);
            EXPECT_FALSE(sizes.contains(size)) << where << ": listed twice";
            sizes.insert(size);

            if (n > 0) {
                const int order = compareSizes(previous, p, sizeDims);
                EXPECT_EQ(order, rule.descending ? 1 : -1) << where << ": out of the series order";
            }
            std::copy(std::begin(p), std::end(p), std::begin(previous));
        }
        EXPECT_TRUE(in.AtEnd()) << name.toStdString();
    }
}

TEST(ShippedDefaults, LiveLoadsAreTheTableOfTheOrderAndNothingElse)
{
    // Floor, frame and seismic loads in N/m² for each room of the table; the corridor row is the one for
    // rooms of items (3) to (5), which takes the assembly-room "other" values.
    struct Row {
        int no;
        const char* room;
        float floor, frame, seismic;
    };
    const Row table[] = {
        {1, "住宅の居室、住宅以外の建築物における寝室又は病室", 1800, 1300, 600},
        {2, "事務室", 2900, 1800, 800},
        {3, "教室", 2300, 2100, 1100},
        {4, "百貨店又は店舗の売場", 2900, 2400, 1300},
        {5, "劇場・集会場等の客席又は集会室（固定席）", 2900, 2600, 1600},
        {6, "劇場・集会場等の客席又は集会室（その他）", 3500, 3200, 2100},
        {7, "自動車車庫及び自動車通路", 5400, 3900, 2000},
        {8, "廊下・玄関又は階段（教室・売場・客席等に連絡するもの）", 3500, 3200, 2100},
        {9, "屋上広場又はバルコニー", 1800, 1300, 600},
        {10, "屋上広場又はバルコニー（学校又は百貨店）", 2900, 2400, 1300},
    };
    const QStringList lines = shippedLines(kLiveLoadFile);
    ASSERT_EQ(lines.size(), std::size(table));
    const platform::files::DiskFileOps files;
    DefaultTextInput in(files, kShipped + kLiveLoadFile);
    for (const Row& r : table) {
        EXPECT_EQ(in.ReadInteger(), r.no);
        EXPECT_EQ(in.ReadText(), QString::fromUtf8(r.room)) << r.no;
        EXPECT_EQ(in.ReadSingle(), r.floor) << r.no;
        EXPECT_EQ(in.ReadSingle(), r.frame) << r.no;
        EXPECT_EQ(in.ReadSingle(), r.seismic) << r.no;
    }
    EXPECT_TRUE(in.AtEnd());
}

TEST(ShippedDefaults, EachDeadLoadCarriesTheUnitItsRemarkDescribes)
{
    // A rate per cm of finish thickness is marked "/cm" and says so in its remark; a total per m² is
    // unmarked and its remark does not ask for a thickness.
    const platform::files::DiskFileOps files;
    DefaultTextInput in(files, kShipped + kDeadLoadFile);
    const qsizetype lines = shippedLines(kDeadLoadFile).size();
    QMap<int, int> lastNo;
    int records = 0;
    while (!in.AtEnd()) {
        ++records;
        const int no = in.ReadInteger();
        const int part = in.ReadInteger();
        const QString kind = in.ReadText();
        const float weight = in.ReadSingle();
        const QString unit = in.ReadText();
        const QString remark = in.ReadText();
        const std::string where = kind.toStdString();
        EXPECT_GE(part, 1) << where;
        EXPECT_LE(part, 5) << where;  // the five shipped building parts
        EXPECT_EQ(no, lastNo.value(part) + 1) << where << ": numbered in file order within its part";
        lastNo[part] = no;
        EXPECT_FALSE(kind.isEmpty());
        EXPECT_GT(weight, 0) << where;
        EXPECT_TRUE(unit.isEmpty() || unit == QStringLiteral("/cm")) << where;
        EXPECT_EQ(unit == QStringLiteral("/cm"), remark.contains(QStringLiteral("1cmごとに"))) << where;
        EXPECT_TRUE(remark.endsWith(QStringLiteral("面につき")) || remark.contains(QStringLiteral("面につき、")))
            << where;
    }
    EXPECT_EQ(records, lines);
}

TEST(ShippedDefaults, TheSourcesNoteNamesEveryShippedFile)
{
    QFile file(kShipped + QStringLiteral("sources.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<QString> text = platform::text::decodeCp932(file.readAll());
    ASSERT_TRUE(text.has_value());
    for (int c = 1; c <= kSteelClassCount; ++c)
        EXPECT_TRUE(text->contains(SteelSectionFileName(c))) << c;
    EXPECT_TRUE(text->contains(kLiveLoadFile));
    EXPECT_TRUE(text->contains(kDeadLoadFile));
}
