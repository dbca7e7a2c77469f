// The report fonts held in memory for the painting threads: pages painted from them are the pixels painted
// from the font files, the threads open no file of their own, and a font registered later never takes the
// glyphs of one registered before.
#include "platform/forms/font_substitutions.h"
#include "platform/surface/page_canvas.h"
#include "platform/surface/page_recorder.h"
#include "platform/surface/shared_font_files.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <latch>
#include <optional>
#include <thread>
#include <vector>

namespace {

using platform::surface::FontFileOf;
using platform::surface::PageCanvas;
using platform::surface::PageRecorder;
using platform::surface::RecordedPage;
using platform::surface::ReportSurface;
using platform::surface::SharedFontFiles;

void DrawPage(ReportSurface& out, const QString& text)
{
    out.SetFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    out.SetFontSize(9.0f);
    out.SetCurrentX(20.0f);
    out.SetCurrentY(20.0f);
    out.PrintLine(text);
    out.SetFontName(QStringLiteral("ＭＳ 明朝"));
    out.SetFontSize(11.5f);
    out.SetForeColor(16);
    out.Print(QStringLiteral("σb = 1.2 ＜ 235 ＯＫ  ＮＧ"));
    out.Line(20.0f, 60.0f, 190.0f, 60.0f);
}

// How many times the file is mapped into this process now.
int MappingsOf(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(maps.readAll().count(QFile::encodeName(path)));
}

// Fonts registered from memory in this process (registrations are numbered from 0, a few hundred at most here).
int RegisteredFonts()
{
    int registered = 0;
    for (int id = 0; id < 1000; ++id)
        registered += QFontDatabase::applicationFontFamilies(id).isEmpty() ? 0 : 1;
    return registered;
}

class SharedFontFilesTest : public ::testing::Test {
protected:
    SharedFontFilesTest() { platform::forms::InstallFontSubstitutions(); }

    // Two pages of the same size, recorded, and the first as the canvas draws it from the font files.
    void RecordPages()
    {
        PageCanvas direct(canvas.Image().size(), 96.0);
        DrawPage(direct, QStringLiteral("柱脚の検討  Ｈ-400×200×8×13"));
        fromFiles = direct.Image();
        DrawPage(recorder, QStringLiteral("柱脚の検討  Ｈ-400×200×8×13"));
        recorder.SavePicture(QStringLiteral("1.pct"));
        recorder.Cls();
        DrawPage(recorder, QStringLiteral("アンカーボルトの検討  M24"));
        recorder.SavePicture(QStringLiteral("2.pct"));
        ASSERT_EQ(saved.size(), 2u);
    }

    PageCanvas canvas{QSize(682, 960), 96.0};
    std::vector<RecordedPage> saved;
    PageRecorder recorder{canvas, [this](RecordedPage page) { saved.push_back(std::move(page)); },
                          [](const QString&) {}};
    QImage fromFiles;
};

TEST_F(SharedFontFilesTest, TheReportFontsComeFromInstalledFilesAndAnUnknownFamilyFromNone)
{
    for (const char* family : {"IPAPGothic", "IPAMincho"}) {
        const QString file = FontFileOf(QString::fromLatin1(family));
        EXPECT_TRUE(file.endsWith(QStringLiteral(".ttf"))) << family << ": " << file.toStdString();
        EXPECT_TRUE(QFile::exists(file)) << family;
    }
    EXPECT_EQ(FontFileOf(QStringLiteral("ＭＳ Ｐゴシック")), QString());  // a name only Qt substitutes
    EXPECT_EQ(FontFileOf(QStringLiteral("No Such Family 0x7f")), QString());
    EXPECT_EQ(FontFileOf(QString()), QString());

    const QStringList families = QFontDatabase::families();
    {
        SharedFontFiles fonts;
        fonts.Share(QStringLiteral("No Such Family 0x7f"));  // left alone, nothing registered
        EXPECT_EQ(QFontDatabase::families(), families);
    }
}

TEST_F(SharedFontFilesTest, PagesPaintedFromFontsInMemoryAreThePixelsOfTheFontFiles)
{
    RecordPages();
    EXPECT_EQ(saved[0].Paint(), fromFiles);
    const QImage secondFromFiles = saved[1].Paint();

    const int registeredBefore = RegisteredFonts();
    std::optional<SharedFontFiles> fonts(std::in_place);
    for (const RecordedPage& page : saved)
        for (const QString& font : page.Drawing.FontNames())
            fonts->Share(font);
    EXPECT_EQ(RegisteredFonts(), registeredBefore + 2);  // the Gothic and the Mincho file
    fonts->Share(QStringLiteral("IPAPGothic"));  // the family behind a name already shared: one registration
    EXPECT_EQ(RegisteredFonts(), registeredBefore + 2);

    // Each thread paints both pages on one image, the second over the first, as the workers do.
    std::vector<std::pair<QImage, QImage>> painted(4);
    std::vector<std::thread> threads;
    for (auto& [first, second] : painted) {
        threads.emplace_back([&] {
            QImage image(QSize(10, 10), QImage::Format_ARGB32);  // another size and format: replaced
            saved[0].PaintOn(image);
            first = image.copy();
            saved[1].PaintOn(image);
            second = image;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const auto& [first, second] : painted) {
        EXPECT_EQ(first, fromFiles);
        EXPECT_EQ(second, secondFromFiles);
    }

    fonts.reset();  // the registrations outlive it
    EXPECT_EQ(saved[0].Paint(), fromFiles);
    PageCanvas again(canvas.Image().size(), 96.0);
    DrawPage(again, QStringLiteral("柱脚の検討  Ｈ-400×200×8×13"));
    EXPECT_EQ(again.Image(), fromFiles);
}

// One report window after another: the first window's pages begin in the Gothic, the next one's in the
// Mincho, while a text laid out in the Gothic on this thread keeps its font engine meanwhile.
TEST_F(SharedFontFilesTest, AFontSharedLaterIsPaintedWithItsOwnGlyphs)
{
    const auto drawMincho = [](ReportSurface& out) {
        out.SetFontName(QStringLiteral("ＭＳ 明朝"));
        out.SetFontSize(20.0f);
        out.SetCurrentX(20.0f);
        out.SetCurrentY(20.0f);
        out.PrintLine(QStringLiteral("柱脚の検討  アンカーボルト"));
    };
    PageCanvas direct(canvas.Image().size(), 96.0);
    drawMincho(direct);
    const QImage minchoFromFile = direct.Image();

    QTextLayout held(QStringLiteral("柱脚"), QFont(QStringLiteral("IPAPGothic")));
    {
        SharedFontFiles first;
        first.Share(QStringLiteral("ＭＳ Ｐゴシック"));
        first.Share(QStringLiteral("ＭＳ 明朝"));
        held.beginLayout();
        held.createLine();
        held.endLayout();
    }
    SharedFontFiles next;
    next.Share(QStringLiteral("ＭＳ 明朝"));
    drawMincho(recorder);
    recorder.SavePicture(QStringLiteral("1.pct"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Paint(), minchoFromFile);
}

TEST_F(SharedFontFilesTest, ThreadsPaintingFromFontsInMemoryOpenNoFontFileOfTheirOwn)
{
    RecordPages();
    const QString gothic = FontFileOf(QFont::substitute(QStringLiteral("ＭＳ Ｐゴシック")));
    const QString mincho = FontFileOf(QFont::substitute(QStringLiteral("ＭＳ 明朝")));
    ASSERT_FALSE(gothic.isEmpty());
    ASSERT_FALSE(mincho.isEmpty());

    SharedFontFiles fonts;
    for (const QString& font : saved[0].Drawing.FontNames())
        fonts.Share(font);
    const int gothicBefore = MappingsOf(gothic);
    const int minchoBefore = MappingsOf(mincho);
    ASSERT_GE(gothicBefore, 0) << "the process's mappings cannot be read";
    ASSERT_GE(minchoBefore, 0);

    // The threads hold their font engines (and whatever they opened) until the files are counted.
    constexpr int kThreads = 4;
    std::latch painted(kThreads);
    std::latch counted(1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            const QImage image = saved[0].Paint();
            painted.count_down();
            counted.wait();
        });
    }
    painted.wait();
    EXPECT_LE(MappingsOf(gothic), gothicBefore);
    EXPECT_LE(MappingsOf(mincho), minchoBefore);
    counted.count_down();
    for (std::thread& thread : threads)
        thread.join();
}

}  // namespace
