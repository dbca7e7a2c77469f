// Page images written in the background: the first page is shown before the others are written, a page
// asked for early is written first, a zoom or a close stops the work in hand, a failed write is reported,
// and the images, page tables and NG list are those of the report drawn on the page canvas at once.
#include "report_window_fixture.h"

#include "platform/files/replacing_file.h"
#include "platform/surface/page_canvas.h"
#include "prg/calc/calc_report.h"
#include "prg/report/calc_report_procedures.h"

#include <QAction>
#include <QDir>
#include <QThread>
#include <QThreadPool>

namespace quorvel::testing {
namespace {

using platform::forms::vbOK;

// Partial files of page images, none of which may be left.
const QString kPartialFiles = platform::files::ReplacingFile::PartialPathFor(QStringLiteral("*"));

// Threads of this process once those let go have gone: the pool's threads are told to end, and an ended
// thread leaves the process a moment after it has said so. Waits up to two seconds for the count expected,
// or (expected < 0) for a count that holds.
int SettledThreadCount(int expected = -1)
{
    QThreadPool::globalInstance()->waitForDone();
    const auto count = [] {
        return static_cast<int>(
            QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    };
    int last = count();
    for (int wait = 0; wait < 200; ++wait) {
        QThread::msleep(10);
        const int now = count();
        if (expected < 0 ? now == last : now == expected)
            return now;
        last = now;
    }
    return count();
}

class BackgroundPagesTest : public ReportWindowTest {
protected:
    // Enough pages that one thread is still writing them long after the first is shown.
    static std::vector<int> ManyPages() { return std::vector<int>(60, 5); }

    QStringList WorkFiles(const QString& pattern) const
    {
        return QDir(Work(QString()))
            .entryList({pattern}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    int PagesWritten() const { return static_cast<int>(WorkFiles(QStringLiteral("*.pct")).size()); }
};

TEST_F(BackgroundPagesTest, PageOneIsShownBeforeTheOtherPagesAreWrittenAndALaterPageIsWrittenFirst)
{
    pageImageThreads = 1;
    auto& w = Open(ManyPages());
    ASSERT_EQ(writer.PageCount, 300);
    EXPECT_TRUE(ShowsPage(1));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：1/300"));
    EXPECT_LT(PagesWritten(), 300);
    EXPECT_GT(w.PageImagesOutstanding(), 0u);

    // The last page, far behind in the queue, is written on the spot and shown.
    ASSERT_FALSE(QFile::exists(writer.PageImagePath(300)));
    w.Slider1->setValue(300);
    w.Slider1_MouseUp();
    EXPECT_TRUE(ShowsPage(300));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Page：300/300"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Data：60/60"));

    w.WaitForPageImages();
    EXPECT_EQ(PagesWritten(), 300);
    EXPECT_EQ(w.PageImagesOutstanding(), 0u);
    EXPECT_TRUE(WorkFiles(kPartialFiles).isEmpty());
}

TEST_F(BackgroundPagesTest, AZoomChangeDuringTheBackgroundWorkLeavesNoImageOfTheOldSize)
{
    pageImageThreads = 1;
    auto& w = Open(ManyPages());
    ASSERT_GT(w.PageImagesOutstanding(), 0u);
    w.menu75p->trigger();
    EXPECT_TRUE(ShowsPage(1));
    w.WaitForPageImages();

    const QSize size = w.Canvas().Image().size();
    const QStringList written = WorkFiles(QStringLiteral("*.pct"));
    EXPECT_EQ(written.size(), 300);
    for (const QString& name : written)
        EXPECT_EQ(QImage(Work(name)).size(), size) << name.toStdString();
    EXPECT_TRUE(WorkFiles(kPartialFiles).isEmpty());
}

TEST_F(BackgroundPagesTest, ClosingDuringTheBackgroundWorkLeavesNoThreadAndNoStrayFile)
{
    // Whatever Qt starts on a window's first showing is there before the count is taken.
    Open({1});
    window.reset();
    const int threads = SettledThreadCount();

    pageImageThreads = 2;
    auto& w = Open(ManyPages());
    ASSERT_GT(w.PageImagesOutstanding(), 0u);
    w.close();
    EXPECT_TRUE(WorkFiles(kPartialFiles).isEmpty());

    // The main window deletes the page images once the window has closed, while it still exists: none comes back.
    for (const QString& name : WorkFiles(QStringLiteral("*.pct")))
        QFile::remove(Work(name));
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(PagesWritten(), 0);
    EXPECT_EQ(w.PageImagesOutstanding(), 0u);

    window.reset();
    EXPECT_EQ(SettledThreadCount(threads), threads);
}

TEST_F(BackgroundPagesTest, AFailedWriteIsReportedOnceAndTheOtherPagesAreWrittenWhenAskedFor)
{
    // A folder where pages 150 and 151 belong: their files cannot be put in place.
    pageImageThreads = 1;
    ASSERT_TRUE(QDir(Work(QString())).mkdir(QStringLiteral("150.pct")));
    ASSERT_TRUE(QDir(Work(QString())).mkdir(QStringLiteral("151.pct")));
    auto& w = Open(ManyPages());
    boxes.Plan(vbOK);
    w.WaitForPageImages();
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown[0].Title, QStringLiteral("警告"));
    EXPECT_TRUE(boxes.Shown[0].Text.contains(QStringLiteral("150.pct")));
    // The work stopped at the failure: later pages wait until they are wanted.
    EXPECT_FALSE(QFile::exists(writer.PageImagePath(200)));
    w.Slider1->setValue(200);
    w.Slider1_MouseUp();
    EXPECT_TRUE(ShowsPage(200));

    // The failed page itself reports its error when asked for.
    boxes.Plan(vbOK);
    w.Slider1->setValue(150);
    w.Slider1_MouseUp();
    ASSERT_EQ(boxes.Shown.size(), 2);
    EXPECT_TRUE(boxes.Shown[1].Text.contains(QStringLiteral("150.pct")));
}

// The three-case project through the window, compared with the same report drawn on a page canvas at once.
class BackgroundPagesThreeCaseTest : public ReportWindowTest {
protected:
    BackgroundPagesThreeCaseTest() { LoadThreeCaseProject(grid); }

    struct Pages {
        std::vector<QByteArray> Images;
        std::vector<std::int16_t> PageCaseIndex;
        std::vector<std::int16_t> CasePageIndex;
        QStringList NgItems;
    };

    Pages Written(const QStringList& ngItems) const
    {
        Pages pages{{}, writer.PageCaseIndex, writer.CasePageIndex, ngItems};
        for (int p = 1; p <= writer.PageCount; ++p)
            pages.Images.push_back(ReadFile(writer.PageImagePath(p)));
        pages.PageCaseIndex.resize(writer.PageCount + 1);
        pages.CasePageIndex.resize(state.CaseCount + 1);
        return pages;
    }

    // The report run again as the window ran it, drawn straight onto a canvas of the same size whose
    // drawing state (which runs leave behind, as the dotted line style) is the window's surface's.
    Pages DrawnAtOnce()
    {
        platform::surface::PageCanvas canvas(window->Canvas().Image().size(), 96.0,
                                             QSizeF(state.Page.PageWidthMm, state.Page.PageHeightMm));
        const platform::surface::ReportSurface& shown = *writer.objOutput;
        canvas.SetForeColor(shown.ForeColor());
        canvas.SetDrawWidth(shown.DrawWidth());
        canvas.SetDrawStyle(shown.DrawStyle());
        canvas.SetFontName(shown.FontName());
        canvas.SetFontSize(shown.FontSize());
        NgItems ng;
        writer.objOutput = &canvas;
        writer.CmbNG = &ng;
        if (state.OutputKind == 1) {
            procedures.ReportRotationalStiffnessList();
        } else {
            boxes.Plan(vbOK);  // the zero-load question of the third case
            procedures.MakeCalcReport();
        }
        writer.objOutput = nullptr;
        writer.CmbNG = nullptr;
        return Written(ng.Items);
    }

    CaseTableGrid grid;
    CalcReport calc{state, options, writer, boxes};
    CalcReportProcedures procedures{calc, writer, state, options};
};

// Page 1 is shown at the run's end; when it cannot be written the failure is reported, and the run is
// otherwise done: the NG list shows its pages and the working copy is closed.
TEST_F(BackgroundPagesThreeCaseTest, WhenPageOneCannotBeWrittenTheNgListShowsAndTheWorkingCopyIsClosed)
{
    ASSERT_TRUE(QDir(Work(QString())).mkdir(QStringLiteral("1.pct")));
    boxes.Plan(vbOK);  // the zero-load question of the third case
    boxes.Plan(vbOK);  // the failure
    auto& w = OpenWith(procedures);
    ASSERT_EQ(boxes.Shown.size(), 2);
    EXPECT_EQ(boxes.Shown[1].Title, QStringLiteral("警告"));
    EXPECT_TRUE(boxes.Shown[1].Text.contains(QStringLiteral("1.pct"))) << boxes.Shown[1].Text.toStdString();
    EXPECT_GT(w.NgList().Items().size(), 1);
    EXPECT_TRUE(w.CmbNG->isVisible());
    EXPECT_FALSE(calc.dbCalcData.IsOpen());
}

TEST_F(BackgroundPagesThreeCaseTest, PageImagesTablesAndNgListAreThoseOfTheCanvasDrawnAtOnce)
{
    const struct {
        const char* what;
        std::int16_t outputKind;
        QAction* Form表示::*zoom;  // chosen after opening, then the font; nullptr: none
        QAction* Form表示::*font;
    } cases[] = {
        {"report at 100 %", 2, nullptr, nullptr},
        {"report at 150 %", 2, &Form表示::menu150p, nullptr},
        {"report at 50 % in the mincho font", 2, &Form表示::menu50p, &Form表示::menuMS明朝},
        {"stiffness list at 200 %", 1, &Form表示::menu200p, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        state.OutputKind = k.outputKind;
        // Every run of the full report asks the zero-load question of the third case.
        const auto run = [&](QAction* menu) {
            if (k.outputKind == 2)
                boxes.Plan(vbOK);
            if (menu)
                menu->trigger();
        };
        run(nullptr);
        auto& w = OpenWith(procedures);
        for (QAction* Form表示::*menu : {k.zoom, k.font})
            if (menu)
                run(w.*menu);
        w.WaitForPageImages();
        const Pages shown = Written(w.NgList().Items());
        ASSERT_GE(shown.Images.size(), 1u);
        const Pages direct = DrawnAtOnce();
        ASSERT_EQ(shown.Images.size(), direct.Images.size());
        for (std::size_t p = 0; p < direct.Images.size(); ++p)
            EXPECT_TRUE(shown.Images[p] == direct.Images[p]) << "page " << p + 1;
        EXPECT_EQ(shown.PageCaseIndex, direct.PageCaseIndex);
        EXPECT_EQ(shown.CasePageIndex, direct.CasePageIndex);
        EXPECT_EQ(shown.NgItems, direct.NgItems);
        window.reset();
    }
}

}  // namespace
}  // namespace quorvel::testing
