// The painted surfaces keep their font between texts: a change of name or size must still take effect at once.
#include "platform/surface/page_canvas.h"

#include <gtest/gtest.h>

namespace {

using platform::surface::PageCanvas;

TEST(PaintedSurfaceFonts, ANewNameOrSizeMeasuresAtOnceAndBackAgain)
{
    PageCanvas canvas(QSize(682, 960), 96.0);
    const QString text = QStringLiteral("iiii");
    const auto width = [&](const char* face, float points) {
        canvas.SetFontName(QString::fromLatin1(face));
        canvas.SetFontSize(points);
        return canvas.TextWidth(text);
    };

    const float fixed10 = width("IPAGothic", 10.0f);
    const float proportional10 = width("IPAPGothic", 10.0f);
    const float fixed20 = width("IPAGothic", 20.0f);
    EXPECT_GT(fixed10, proportional10 * 1.2f) << "a half-width i of the fixed face is wider than a proportional one";
    EXPECT_NEAR(fixed20, 2.0f * fixed10, 0.1f * fixed10);
    EXPECT_FLOAT_EQ(width("IPAGothic", 10.0f), fixed10);

    const float height10 = canvas.TextHeight(text);
    canvas.SetFontSize(20.0f);
    EXPECT_NEAR(canvas.TextHeight(text), 2.0f * height10, 0.1f * height10);
}

}  // namespace
