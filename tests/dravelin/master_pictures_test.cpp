// The section pictures beside the 鋼材M grid: every dimension the class's columns name is labelled, and no
// label lies on a line or runs out of the picture.
#include "Dll_Utility/master_pictures.h"
#include "Dll_Utility/steel_catalogue.h"

#include <gtest/gtest.h>

using namespace dravelin;

TEST(MasterPictures, EveryDimensionOfEverySteelClassIsLabelledClearOfTheLines)
{
    for (int classNo = 1; classNo <= 20; ++classNo) {
        const PictureParts parts = SteelSectionParts(classNo);
        QStringList texts;
        for (const PictureLabel& label : parts.Labels) {
            texts.append(label.Text);
            const std::string where = std::to_string(classNo) + " " + label.Text.toStdString();
            EXPECT_TRUE(parts.Area.contains(label.Box)) << where;
            // A pen's width of room all round.
            const QRectF room = label.Box.adjusted(-1, -1, 1, 1);
            for (const QPainterPath& line : parts.Lines)
                EXPECT_FALSE(line.intersects(room)) << where;
        }
        const QStringList headers = SteelColumnHeaders(classNo);
        for (int p = 1; p <= SteelDimensionCount(classNo); ++p)
            EXPECT_TRUE(texts.contains(headers.value(p))) << classNo << " " << headers.value(p).toStdString();
    }
}
