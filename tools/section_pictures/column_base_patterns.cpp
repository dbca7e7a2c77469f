#include "tools/section_pictures/column_base_patterns.h"

namespace quorvel::section_pictures {

const std::vector<ColumnBasePattern>& columnBasePatterns()
{
    using S = ColumnShape;
    using B = BoltLayout;
    using R = RibLayout;
    static const std::vector<ColumnBasePattern> patterns{
        {1, QStringLiteral("TypⅠ"), QStringLiteral("typ1"), QStringLiteral("Type1-2.gif"), S::HSection, B::FourCorners,
         R::HMidDepth},
        {2, QStringLiteral("TypⅡ"), QStringLiteral("typ2"), QStringLiteral("Type2-2.gif"), S::HSection, B::FourCorners,
         R::None},
        {3, QStringLiteral("TypⅡ-1"), QStringLiteral("typ2-1"), QStringLiteral("Type2-3.gif"), S::HSection,
         B::FourCorners, R::HWebLine},
        {4, QStringLiteral("TypⅡ-2"), QStringLiteral("typ2-2"), QStringLiteral("Type2-4.gif"), S::HSection,
         B::FourCorners, R::HWebLineAndTips},
        {5, QStringLiteral("TypⅢ"), QStringLiteral("typ3"), QStringLiteral("Type3-1.gif"), S::Box, B::FourOnAxes,
         R::None},
        {6, QStringLiteral("TypⅢ-1"), QStringLiteral("typ3-1"), QStringLiteral("Type3-2.gif"), S::Box, B::FourOnAxes,
         R::BoxCorners},
        {7, QStringLiteral("TypⅣ-1"), QStringLiteral("typ4-1"), QStringLiteral("Type4-1.gif"), S::Box, B::FourCorners,
         R::BoxCorners},
        {8, QStringLiteral("TypⅣ-2"), QStringLiteral("typ4-2"), QStringLiteral("Type4-2.gif"), S::Box, B::FourCorners,
         R::BoxCornersAndFaces},
        {9, QStringLiteral("TypⅤ"), QStringLiteral("typ5"), QStringLiteral("Type5-1.gif"), S::Box, B::EightAround,
         R::BoxCorners},
        {10, QStringLiteral("TypⅥ"), QStringLiteral("typ6"), QStringLiteral("Type6.gif"), S::RoundPipe, B::Circle,
         R::None},
        {11, QStringLiteral("TypⅦ"), QStringLiteral("typ7"), QStringLiteral("Type7.gif"), S::DiagonalBox,
         B::FourCorners, R::None},
    };
    return patterns;
}

QString iconFileName(const ColumnBasePattern& pattern)
{
    return QStringLiteral("icons/") + pattern.key + QStringLiteral(".gif");
}

}  // namespace quorvel::section_pictures
