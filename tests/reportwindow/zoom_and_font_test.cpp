// The report window's size and font menus: each re-runs the report, leaves one menu checked and page 1
// shown; the font choice lives in ftn.dat.
#include "report_window_fixture.h"

#include <QAction>

namespace quorvel::testing {
namespace {

TEST_F(ReportWindowTest, EverySizeMenuReRunsTheReportAndLeavesOnlyItselfChecked)
{
    auto& w = Open({2, 2});
    const struct {
        QAction* Form表示::*menu;
        float zoom;  // 0: fitted, checked below
    } menus[] = {
        {&Form表示::menu200p, 2.0f},         {&Form表示::menu150p, 1.5f},         {&Form表示::menu75p, 0.75f},
        {&Form表示::menu50p, 0.5f},          {&Form表示::menu高さを合せる, 0.0f}, {&Form表示::menu幅を合せる, 0.0f},
        {&Form表示::menu実サイズ表示, 1.0f}, {&Form表示::menu100p, 1.0f},
    };
    QList<QAction*> all;
    for (const auto& m : menus)
        all << w.*(m.menu);
    for (const auto& m : menus) {
        QAction* menu = w.*(m.menu);
        SCOPED_TRACE(menu->objectName().toStdString());
        w.Slider1->setValue(3);
        w.Slider1_MouseUp();
        const int runs = report.Runs;
        menu->trigger();
        EXPECT_EQ(report.Runs, runs + 1);
        for (QAction* other : all)
            EXPECT_EQ(other->isChecked(), other == menu) << other->objectName().toStdString();
        if (m.zoom > 0.0f) {
            EXPECT_NEAR(options.ReportZoom, m.zoom, 1e-4f);
        }
        EXPECT_TRUE(ShowsPage(1));
        EXPECT_EQ(w.Slider1->value(), 1);
        EXPECT_EQ(w.Slider2->value(), 1);
        EXPECT_EQ(w.Canvas().Image().size(), QImage(Work(QStringLiteral("0.pc_"))).size());
    }
    const PreviewControls& c = w.Controls();
    w.menu幅を合せる->trigger();
    EXPECT_FLOAT_EQ(c.Pict.Width, c.Picture0.Width);
    w.menu高さを合せる->trigger();
    EXPECT_FLOAT_EQ(c.Pict.Height, c.Picture0.Height);
}

TEST_F(ReportWindowTest, At50PercentThePageIsCentredWithoutScrollBarsAt200PercentBothShow)
{
    auto& w = Open({2});
    const PreviewControls& c = w.Controls();
    EXPECT_NEAR(c.Pict.Width, 10229.0f, 0.5f);
    EXPECT_NEAR(c.Pict.Height, 14398.0f, 0.5f);

    w.menu50p->trigger();
    EXPECT_FALSE(c.HScroll1.Visible);
    EXPECT_FALSE(c.VScroll1.Visible);
    EXPECT_FLOAT_EQ(c.Pict.Left, (c.Picture0.Width - c.Pict.Width) / 2.0f);
    EXPECT_FLOAT_EQ(c.Pict.Top, 0.0f);
    EXPECT_TRUE(w.HScroll1->isHidden());
    EXPECT_TRUE(w.VScroll1->isHidden());

    w.menu200p->trigger();
    EXPECT_TRUE(c.HScroll1.Visible);
    EXPECT_TRUE(c.VScroll1.Visible);
    EXPECT_EQ(c.VScroll1.Max, static_cast<int>(std::lrint(c.Pict.Height - c.Picture0.Height)));
    EXPECT_EQ(w.VScroll1->maximum(), c.VScroll1.Max);
    // Moving a bar moves the page.
    w.VScroll1->setValue(1500);
    EXPECT_FLOAT_EQ(c.Pict.Top, -1500.0f);
}

TEST_F(ReportWindowTest, TheWindowTakesTheMainWindowsSizeAndKeepsItsMinimum)
{
    auto& w = Open({1}, {}, QSize(15000, 12000));
    EXPECT_FLOAT_EQ(w.Controls().Window.Width, 15000.0f);
    EXPECT_FLOAT_EQ(w.Controls().Window.Height, 12000.0f);
    EXPECT_FLOAT_EQ(w.Controls().Picture0.Width, 15000.0f - 255.0f - 140.0f);
    // Within a pixel (15 twips) of the minimum.
    w.resize(300, 200);
    EXPECT_NEAR(w.Controls().Window.Width, 7000.0f, 15.0f);
    EXPECT_NEAR(w.Controls().Window.Height, 6000.0f, 15.0f);
    EXPECT_EQ(w.width(), 467);
    EXPECT_EQ(w.height(), 400);
}

TEST_F(ReportWindowTest, TheFontFileChoosesTheReportFont)
{
    const struct {
        const char* file;  // nullptr: no file
        QAction* Form表示::*menu;
        const char16_t* fontName;
        QByteArray rewritten;
    } cases[] = {
        {nullptr, &Form表示::menuMSPゴシック, u"ＭＳ Ｐゴシック", " 1 \r\n"},
        {" 3 \r\n", &Form表示::menuMSゴシック, u"ＭＳ ゴシック", " 3 \r\n"},
        {"4", &Form表示::menuMS明朝, u"ＭＳ 明朝", " 4 \r\n"},
        // Not a font of the menu: the first font, so one menu is always checked.
        {" 9 \r\n", &Form表示::menuMSPゴシック, u"ＭＳ Ｐゴシック", " 1 \r\n"},
        {"abc\r\n", &Form表示::menuMSPゴシック, u"ＭＳ Ｐゴシック", " 1 \r\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file ? k.file : "no file");
        QFile::remove(Data(QStringLiteral("ftn.dat")));
        if (k.file)
            WriteFile(Data(QStringLiteral("ftn.dat")), k.file);
        options.ReportFontName = QStringLiteral("none yet");
        auto& w = Open({1});
        EXPECT_EQ(options.ReportFontName, QString::fromUtf16(k.fontName));
        for (QAction* menu : {w.menuMSPゴシック, w.menuMSP明朝, w.menuMSゴシック, w.menuMS明朝})
            EXPECT_EQ(menu->isChecked(), menu == w.*(k.menu)) << menu->objectName().toStdString();
        EXPECT_EQ(ReadFile(Data(QStringLiteral("ftn.dat"))), k.rewritten);
    }
}

TEST_F(ReportWindowTest, AFontMenuWritesTheFontFileAndReRunsTheReport)
{
    auto& w = Open({1});
    const int runs = report.Runs;
    w.menuMSP明朝->trigger();
    EXPECT_EQ(ReadFile(Data(QStringLiteral("ftn.dat"))), QByteArray(" 2 \r\n"));
    EXPECT_EQ(options.ReportFontName, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_TRUE(w.menuMSP明朝->isChecked());
    EXPECT_FALSE(w.menuMSPゴシック->isChecked());
    EXPECT_EQ(report.Runs, runs + 1);
    // Chosen again: stays checked.
    w.menuMSP明朝->trigger();
    EXPECT_TRUE(w.menuMSP明朝->isChecked());
}

}  // namespace
}  // namespace quorvel::testing
