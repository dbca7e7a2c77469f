#include "Dll_Utility/steel_catalogue.h"

#include "platform/text/number_text.h"
#include "platform/text/val.h"

namespace dravelin {

namespace {

const QString kH = QStringLiteral("H-");
const QString kBox = QStringLiteral("□-");
const QString kRound = QStringLiteral("○-");
const QString kSn = QStringLiteral("SN400/490");

}  // namespace

SteelClass SteelClassOf(int classNo)
{
    static const SteelClass classes[kSteelClassCount] = {
        {QStringLiteral("細幅H形鋼"), kH, kSn},
        {QStringLiteral("中幅H形鋼"), kH, kSn},
        {QStringLiteral("広幅H形鋼"), kH, kSn},
        {QStringLiteral("溶接軽量H形鋼"), QStringLiteral("LH-"), kSn},
        {QStringLiteral("外法一定H形鋼（スーパーハイスレンドH）"), kH, kSn},
        {QStringLiteral("極厚、超極厚H形鋼（400シリーズ）"), kH, kSn},
        {QStringLiteral("極厚、超極厚H形鋼（500シリーズ）"), kH, kSn},
        {QStringLiteral("正方形断面角形鋼管"), kBox, QStringLiteral("STKR")},
        {QStringLiteral("長方形断面角形鋼管"), kBox, QStringLiteral("STKR")},
        {QStringLiteral("角形鋼管（KコラムBCR）"), kBox, QStringLiteral("BCR295")},
        {QStringLiteral("角形鋼管（KコラムR）"), kBox, kSn},
        {QStringLiteral("建築構造用冷間プレス成形角形鋼管"), kBox, QStringLiteral("BCP235/325")},
        {QStringLiteral("大型角形鋼管（リバーボックスW）"), kBox, kSn},
        {QStringLiteral("一般構造用炭素鋼鋼管"), kRound, kSn},
        {QStringLiteral("厚肉鋼管柱（リバーコラム）"), kRound, kSn},
        {QStringLiteral("リップみぞ形鋼"), QStringLiteral("C-"), kSn},
        {QStringLiteral("CT形鋼（細幅）"), QStringLiteral("CT-"), kSn},
        {QStringLiteral("CT形鋼（中幅）"), QStringLiteral("CT-"), kSn},
        {QStringLiteral("CT形鋼（広幅）"), QStringLiteral("CT-"), kSn},
        {QStringLiteral("SHCT形鋼"), QStringLiteral("CT-"), kSn},
    };
    return classNo >= 1 && classNo <= kSteelClassCount ? classes[classNo - 1] : SteelClass{};
}

QStringList SteelColumnHeaders(int classNo)
{
    const auto h = [](std::initializer_list<const char*> names) {
        QStringList list;
        for (const char* n : names)
            list.append(QString::fromUtf8(n));
        while (list.size() < kSteelHeaderColumns)
            list.append(QString());
        return list;
    };
    if ((classNo >= 1 && classNo <= 7) || (classNo >= 17 && classNo <= 20))
        return h({"No", "H", "B", "t1", "t2", "r", "鋼材呼称"});
    if (classNo >= 8 && classNo <= 12)
        return h({"No", "A", "B", "t", "R", "鋼材呼称"});
    if (classNo == 13)
        return h({"No", "A", "B", "t", "鋼材呼称"});
    if (classNo == 14 || classNo == 15)
        return h({"No", "D", "t", "鋼材呼称"});
    if (classNo == 16)
        return h({"No", "H", "A", "B", "t", "鋼材呼称"});
    return h({});
}

int SteelUsedColumns(int classNo)
{
    int used = 0;
    for (const QString& header : SteelColumnHeaders(classNo))
        if (!header.isEmpty())
            ++used;
    return used;
}

int SteelDimensionCount(int classNo)
{
    if (classNo == 4 || (classNo >= 8 && classNo <= 12) || classNo == 16)
        return 4;
    if (classNo == 13)
        return 3;
    if (classNo == 14 || classNo == 15)
        return 2;
    return 5;
}

bool SteelHasRadius(int classNo)
{
    return (classNo >= 1 && classNo <= 3) || (classNo >= 5 && classNo <= 12) || (classNo >= 17 && classNo <= 20);
}

QString SteelDesignation(int classNo, const QString& prefix, const QStringList& dims)
{
    const int n = SteelDimensionCount(classNo);
    if (classNo < 1 || classNo > kSteelClassCount) {
        // A class a user added has no known layout: the dimensions given, the unused ones (0) left out.
        QStringList given;
        for (int i = 0; i < n; ++i)
            if (platform::text::Val(dims.value(i)) != 0)
                given.append(dims.value(i));
        return prefix + given.join(QStringLiteral("×"));
    }
    QString text = prefix;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += (i == n - 1 && SteelHasRadius(classNo)) ? QStringLiteral(" r=") : QStringLiteral("×");
        text += dims.value(i);
    }
    return text;
}

QString ShippedSteelDesignation(int classNo, const float (&p)[5])
{
    QStringList dims;
    for (float v : p)
        dims.append(platform::text::plainText(v));
    return SteelDesignation(classNo, SteelClassOf(classNo).記号, dims);
}

}  // namespace dravelin
