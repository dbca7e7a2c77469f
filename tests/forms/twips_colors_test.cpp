// Twips geometry and the old platform's colour values.
#include "platform/forms/twips.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform::forms;

TEST(Twips, FifteenTwipsPerPixelAt96Dpi)
{
    const TwipsScale scale(96);
    EXPECT_DOUBLE_EQ(scale.TwipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(scale.TwipsPerPixelY(), 15.0);
    struct Case {
        double twips;
        int pixels;
    };
    for (const Case& c : {Case{0, 0}, Case{15, 1}, Case{400, 27}, Case{650, 43}, Case{4030, 269}, Case{-300, -20}})
        EXPECT_EQ(scale.PixelsX(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(scale.TwipsX(43), 645);
    EXPECT_EQ(TwipsScale(120).PixelsX(1440), 120);
    // The test platform's screen is at 96 dpi, which the geometry tests below rely on.
    EXPECT_DOUBLE_EQ(TwipsScale::OfScreen().TwipsPerPixelX(), 15.0);
}

TEST(Twips, WidgetGeometryReadsBackTheTwipsSet)
{
    QWidget parent;
    QWidget child(&parent);
    MoveTwips(child, 1010, 20, 11625, 4030);  // none of them a whole number of pixels
    EXPECT_EQ(TwipsLeft(child), 1010);
    EXPECT_EQ(TwipsTop(child), 20);
    EXPECT_EQ(TwipsWidth(child), 11625);
    EXPECT_EQ(TwipsHeight(child), 4030);
    EXPECT_EQ(child.geometry(), QRect(67, 1, 775, 269));

    SetTwipsWidth(child, 660);
    EXPECT_EQ(TwipsWidth(child), 660);
    EXPECT_EQ(TwipsHeight(child), 4030);

    // Moved or resized by other means: the pixels decide.
    child.resize(100, 10);
    EXPECT_EQ(TwipsWidth(child), 1500);
    EXPECT_EQ(TwipsHeight(child), 150);
    EXPECT_EQ(TwipsLeft(child), 1010);

    // A length the widget refuses is read as it stands.
    child.setMaximumWidth(50);
    SetTwipsWidth(child, 3000);
    EXPECT_EQ(TwipsWidth(child), 750);
}

TEST(VbColors, RgbValuesKeepRedInTheLowByte)
{
    struct Case {
        std::int32_t value;
        QColor color;
    };
    for (const Case& c : {Case{RGB(240, 240, 230), QColor(240, 240, 230)}, Case{255, QColor(255, 0, 0)},
                          Case{0xFF0000, QColor(0, 0, 255)}, Case{RGB(1, 2, 3), QColor(1, 2, 3)}, Case{0, Qt::black}}) {
        EXPECT_EQ(ColorFromVb(c.value), c.color) << std::hex << c.value;
        EXPECT_EQ(VbFromColor(c.color), c.value) << std::hex << c.value;
    }
    EXPECT_EQ(RGB(240, 240, 230), 0xE6F0F0);
    EXPECT_EQ(vbRed, 255);
    EXPECT_EQ(vbBlue, 0xFF0000);
}

TEST(VbColors, SystemColoursFollowThePalette)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(7, 8, 9));
    EXPECT_EQ(vbButtonFace, static_cast<std::int32_t>(0x8000000F));
    EXPECT_TRUE(IsSystemColor(vbButtonFace));
    EXPECT_EQ(ColorFromVb(vbButtonFace, palette), QColor(1, 2, 3));
    EXPECT_EQ(ColorFromVb(vbWindowBackground, palette), QColor(4, 5, 6));
    EXPECT_EQ(ColorFromVb(vbHighlight, palette), QColor(7, 8, 9));
    // An index beyond the known ones shows the window colour rather than failing.
    EXPECT_EQ(ColorFromVb(static_cast<std::int32_t>(0x800000FFu), palette), palette.color(QPalette::Window));
}

TEST(VbColors, WidgetBackColorReadsBackTheValueSet)
{
    QLineEdit box;
    QLabel label;
    SetBackColor(box, vbButtonFace);
    EXPECT_EQ(BackColor(box), vbButtonFace);
    EXPECT_EQ(box.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    SetBackColor(box, vbWindowBackground);  // back to white, from the application's palette
    EXPECT_EQ(box.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    EXPECT_EQ(ForeColor(label), VbFromColor(label.palette().color(QPalette::WindowText)));  // nothing set yet
    SetForeColor(label, vbRed);
    EXPECT_EQ(ForeColor(label), vbRed);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
}
