// The report window after its first activation: which navigation controls a report's shape shows, the
// slider and label texts, page and case navigation and the NG list.
#include "report_window_fixture.h"

#include "prg/report/report_messages.h"

#include <QTest>

namespace quorvel::testing {
namespace {

TEST_F(ReportWindowTest, FirstActivationRunsTheReportAt100PercentAndShowsPage1)
{
    auto& w = Open({2, 1});
    EXPECT_EQ(report.Runs, 1);
    EXPECT_EQ(w.ReadyFlag, 1);
    EXPECT_TRUE(w.menu100p->isChecked());
    EXPECT_FLOAT_EQ(options.ReportZoom, 1.0f);
    EXPECT_TRUE(w.Controls().Pict.Visible);
    EXPECT_TRUE(ShowsPage(1));
    EXPECT_EQ(state.CurrentForm, &w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("詳細出力（崩壊メカニズム時の出力をする）"));
}

TEST_F(ReportWindowTest, OnePageShowsNoSlidersAndTheScrollBarSpansTheViewport)
{
    auto& w = Open({1});
    const PreviewControls& c = w.Controls();
    EXPECT_FALSE(c.Slider1.Visible);
    EXPECT_FALSE(c.Label1.Visible);
    EXPECT_FALSE(c.Slider2.Visible);
    EXPECT_FALSE(c.Label2.Visible);
    EXPECT_FLOAT_EQ(c.HScroll1.Width, c.Picture0.Width - 10.0f);
    EXPECT_TRUE(w.Slider1->isHidden());
}

TEST_F(ReportWindowTest, OneCaseOfSeveralPagesShowsOnlyThePageSlider)
{
    auto& w = Open({3});
    const PreviewControls& c = w.Controls();
    EXPECT_TRUE(c.Slider1.Visible);
    EXPECT_TRUE(c.Label1.Visible);
    EXPECT_FALSE(c.Slider2.Visible);
    EXPECT_FALSE(c.Label2.Visible);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：1/3"));
    EXPECT_EQ(w.Slider1->minimum(), 1);
    EXPECT_EQ(w.Slider1->maximum(), 3);
}

TEST_F(ReportWindowTest, SeveralCasesShowBothSlidersPlacedBelowTheViewport)
{
    auto& w = Open({2, 1, 2});
    const PreviewControls& c = w.Controls();
    EXPECT_TRUE(c.Slider2.Visible);
    EXPECT_TRUE(c.Label2.Visible);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：1/5"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data：1/3"));
    EXPECT_EQ(w.Slider2->maximum(), 3);
    // Twips placement of the navigation row.
    EXPECT_FLOAT_EQ(c.Slider1.Top, c.Picture0.Height + c.Picture0.Top + 105.0f);
    EXPECT_FLOAT_EQ(c.Slider1.Left, c.Picture0.Width - c.Slider1.Width - c.CmbNG.Width - 255.0f);
    EXPECT_FLOAT_EQ(c.Label1.Left, c.Slider1.Left - c.Label1.Width);
    EXPECT_FLOAT_EQ(c.Slider2.Top, c.Slider1.Top + 360.0f);
    EXPECT_FLOAT_EQ(c.Slider2.Width, c.Slider1.Width);
    EXPECT_FLOAT_EQ(c.CmbNG.Left, c.Picture0.Width + c.Picture0.Left - c.CmbNG.Width);
    // The scroll bar stops short of the page label: no control covers its right arrow.
    EXPECT_FLOAT_EQ(c.HScroll1.Left + c.HScroll1.Width, c.Label1.Left - 40.0f);
    EXPECT_LT(w.HScroll1->geometry().right(), w.Label1->geometry().left());
}

// A report of four-digit pages and cases: both labels show their texts whole, beside the sliders, and the
// scroll bar still stops short of them.
TEST_F(ReportWindowTest, TheLabelsFitFourDigitPagesAndCases)
{
    auto& w = Open({2, 1, 2});
    w.Label1->setText(QStringLiteral("Page：9999/9999"));
    w.Label2->setText(QStringLiteral("Data：9999/9999"));
    for (QLabel* label : {w.Label1, w.Label2}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width());
        const QMargins margins = label->contentsMargins();
        EXPECT_GE(label->width() - margins.left() - margins.right(),
                  label->fontMetrics().horizontalAdvance(label->text()));
    }
    EXPECT_LE(w.Label1->geometry().right(), w.Slider1->geometry().left());
    EXPECT_LE(w.Label2->geometry().right(), w.Slider2->geometry().left());
    EXPECT_LT(w.HScroll1->geometry().right(), w.Label1->geometry().left());
}

TEST_F(ReportWindowTest, ThePageSliderGrowsWithThePageCount)
{
    const struct {
        int pages;
        float width;
    } cases[] = {
        {2, 960.0f},   {3, 960.0f},   {4, 960.0f + 3620.0f / 36.0f}, {38, 960.0f + 35.0f * 3620.0f / 36.0f},
        {39, 4580.0f}, {40, 4580.0f},
    };
    for (const auto& c : cases) {
        Open({c.pages});
        EXPECT_NEAR(window->Controls().Slider1.Width, c.width, 0.01f) << c.pages << " pages";
    }
}

TEST_F(ReportWindowTest, ThePageSliderShowsThePageAndItsCase)
{
    auto& w = Open({2, 3, 1});
    w.Slider1->setValue(4);
    w.Slider1_MouseUp();
    EXPECT_TRUE(ShowsPage(4));
    EXPECT_EQ(w.Slider2->value(), 2);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：4/6"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data：2/3"));
    EXPECT_FLOAT_EQ(w.Controls().Pict.Top, 0.0f);
    EXPECT_EQ(w.Controls().VScroll1.Value, 0);
}

TEST_F(ReportWindowTest, TheCaseSliderShowsTheCasesFirstPage)
{
    auto& w = Open({2, 3, 1});
    w.Slider2->setValue(3);
    w.Slider2_MouseUp();
    EXPECT_EQ(w.Slider1->value(), 6);
    EXPECT_TRUE(ShowsPage(6));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：6/6"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data：3/3"));
}

TEST_F(ReportWindowTest, KeysMoveTheSlidersLikeTheMouse)
{
    // The page shown and the labels follow the handle; a key that cannot move it changes nothing.
    auto& w = Open({2, 3, 1});
    QTest::keyClick(w.Slider1, Qt::Key_Right);
    QTest::keyClick(w.Slider1, Qt::Key_Right);
    EXPECT_EQ(w.Slider1->value(), 3);
    EXPECT_TRUE(ShowsPage(3));
    EXPECT_EQ(w.Slider2->value(), 2);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：3/6"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data：2/3"));

    QTest::keyClick(w.Slider2, Qt::Key_End);
    EXPECT_EQ(w.Slider1->value(), 6);
    EXPECT_TRUE(ShowsPage(6));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data：3/3"));

    QTest::keyClick(w.Slider2, Qt::Key_Right);
    EXPECT_TRUE(ShowsPage(6));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：6/6"));
}

TEST_F(ReportWindowTest, ASliderValueSetByCodeLoadsNoPage)
{
    auto& w = Open({3});
    w.Slider1->setValue(2);
    EXPECT_TRUE(ShowsPage(1));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：1/3"));
}

TEST_F(ReportWindowTest, ChoosingAnNgPageShowsThatPageAndItsCase)
{
    std::vector<int> pages(14, 1);
    auto& w = Open(pages, {3, 12});
    ASSERT_EQ(w.NgList().Items(), (QStringList{"-NG-", "3", "12"}));
    EXPECT_TRUE(w.Controls().CmbNG.Visible);
    EXPECT_TRUE(w.CmbNG->isEnabled());

    w.CmbNG_Click(2);
    EXPECT_TRUE(ShowsPage(12));
    EXPECT_EQ(w.Slider1->value(), 12);
    EXPECT_EQ(w.Slider2->value(), 12);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：12/14"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data：12/14"));

    // The heading changes nothing.
    w.CmbNG_Click(0);
    EXPECT_TRUE(ShowsPage(12));
    EXPECT_EQ(w.Slider1->value(), 12);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：12/14"));
}

TEST_F(ReportWindowTest, AnNgListWithOnlyItsHeadingStaysHiddenAndDisabled)
{
    auto& w = Open({2, 2});
    EXPECT_EQ(w.NgList().Items(), QStringList{"-NG-"});
    EXPECT_FALSE(w.CmbNG->isEnabled());
    EXPECT_FALSE(w.Controls().CmbNG.Visible);
}

TEST_F(ReportWindowTest, TheStiffnessListHasNoCaseSliderAndNoNgList)
{
    state.OutputKind = 1;
    auto& w = Open({2, 2});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("簡易出力"));
    EXPECT_TRUE(w.Controls().Slider1.Visible);
    EXPECT_FALSE(w.Controls().Slider2.Visible);
    EXPECT_FALSE(w.Controls().CmbNG.Visible);
    // The page's case lies outside the hidden case slider's range: the page is shown all the same.
    w.Slider1->setValue(4);
    w.Slider1_MouseUp();
    EXPECT_TRUE(ShowsPage(4));
}

TEST_F(ReportWindowTest, AMissingPageImageShowsABlankPageSayingItCannotBeShown)
{
    auto& w = Open({3});
    w.WaitForPageImages();
    ASSERT_TRUE(QFile::remove(writer.PageImagePath(2)));
    w.Slider1->setValue(2);
    w.Slider1_MouseUp();
    EXPECT_TRUE(ShowsBlankPage());
    EXPECT_EQ(w.Pict->Notice(), report_messages::kPageNotShown);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：2/3"));

    w.Slider1->setValue(3);
    w.Slider1_MouseUp();
    EXPECT_TRUE(ShowsPage(3));
    EXPECT_TRUE(w.Pict->Notice().isEmpty());
}

// Page 1's image cannot be written (a folder has its name): the box says so in Japanese, naming the file by its
// place in the installation and the system's reason; the page area shows every other page, and page 1 says it
// cannot be shown.
TEST_F(ReportWindowTest, WhenPage1CannotBeWrittenTheOtherPagesShowAndPage1SaysItCannotBe)
{
    const QString told = QStringLiteral("処理中にエラーが発生しました。\r\nページの画像「tmp の 1.pct」を書き込めません"
                                        "でした。同じ名前のフォルダーがあります。（エラー番号 75）");
    ASSERT_TRUE(QDir(Work(QString())).mkdir(QStringLiteral("1.pct")));
    boxes.Plan(platform::forms::vbOK);
    auto& w = Open({2, 2});
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_EQ(boxes.Shown[0].Text.toStdString(), told.toStdString());
    EXPECT_TRUE(w.Controls().Pict.Visible);
    EXPECT_TRUE(w.Pict->isVisible());
    EXPECT_TRUE(ShowsBlankPage());
    EXPECT_EQ(w.Pict->Notice(), report_messages::kPageNotShown);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：1/4"));

    for (int page : {2, 4, 3}) {
        w.Slider1->setValue(page);
        w.Slider1_MouseUp();
        EXPECT_TRUE(ShowsPage(page)) << page;
        EXPECT_TRUE(w.Pict->Notice().isEmpty()) << page;
    }
    w.Slider2->setValue(1);
    boxes.Plan(platform::forms::vbOK);  // the page's own error, told again when it is asked for
    w.Slider2_MouseUp();
    ASSERT_EQ(boxes.Shown.size(), 2);
    EXPECT_EQ(boxes.Shown[1].Text.toStdString(), told.toStdString());
    EXPECT_TRUE(ShowsBlankPage());
    EXPECT_EQ(w.Pict->Notice(), report_messages::kPageNotShown);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：1/4"));
    EXPECT_EQ(w.Slider1->value(), 1);
}

// The NG list is shown as the run fills it: a page 1 that then fails leaves it shown and enabled, also after a
// run whose list held its heading alone (and so was disabled).
TEST_F(ReportWindowTest, AnNgListShownBeforePage1FailsCanBeUsed)
{
    auto& w = Open({2, 2});
    ASSERT_FALSE(w.CmbNG->isEnabled());
    report.NgPages = {3};
    w.WaitForPageImages();
    ASSERT_TRUE(QFile::remove(writer.PageImagePath(1)));
    ASSERT_TRUE(QDir(Work(QString())).mkdir(QStringLiteral("1.pct")));
    boxes.Plan(platform::forms::vbOK);
    w.menu75p->trigger();
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(w.NgList().Items(), (QStringList{"-NG-", "3"}));
    EXPECT_TRUE(w.Controls().CmbNG.Visible);
    EXPECT_TRUE(w.CmbNG->isEnabled());
    w.CmbNG_Click(1);
    EXPECT_TRUE(ShowsPage(3));
}

TEST_F(ReportWindowTest, AnErrorDuringARunIsReportedAndTheWindowStaysUsable)
{
    auto& w = Open({2, 2});
    report.FailDuring = [] { throw std::runtime_error("disk full"); };
    boxes.Plan(platform::forms::vbOK);
    w.menu75p->trigger();
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_TRUE(boxes.Shown[0].Text.contains(QStringLiteral("disk full")));
    // The three pages finished before the error can still be browsed.
    EXPECT_EQ(writer.PageCount, 3);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：1/3"));
    EXPECT_TRUE(ShowsPage(1));

    // Memory that runs out is told in Japanese too.
    report.FailDuring = [] { throw std::bad_alloc(); };
    boxes.Plan(platform::forms::vbOK);
    w.menu150p->trigger();
    ASSERT_EQ(boxes.Shown.size(), 2);
    EXPECT_EQ(boxes.Shown[1].Text.toStdString(),
              QStringLiteral("処理中にエラーが発生しました。\r\nメモリが不足しています。（エラー番号 7）").toStdString());

    report.FailDuring = nullptr;
    w.menu100p->trigger();
    EXPECT_EQ(writer.PageCount, 4);
    w.Slider1->setValue(4);
    w.Slider1_MouseUp();
    EXPECT_TRUE(ShowsPage(4));
}

}  // namespace
}  // namespace quorvel::testing
