// Page-image files: the PNG data gives back every pixel and the resolution, and a save that fails leaves
// the old page image and no partial file.
#include "platform/files/replacing_file.h"
#include "platform/surface/page_image_file.h"
#include "platform/surface/report_surface.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::files::ReplacingFile;
using platform::surface::EncodePagePng;
using platform::surface::SurfaceError;
using platform::surface::WritePageImage;

// Pixels of every kind a page has and more: white, the grey frame, text shades, any colour at all.
QImage MixedPage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((x + y) % 3 != 0)
                image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    return image;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PageImageFile, PngDataGivesBackEveryPixelAndTheResolution)
{
    for (const QSize size : {QSize(1, 1), QSize(3, 5), QSize(5, 130), QSize(682, 960)}) {
        const QImage page = MixedPage(size);
        const QByteArray png = EncodePagePng(page);
        // The bands deflated one after the other give the same data as side by side.
        EXPECT_EQ(EncodePagePng(page, platform::surface::BandWork::OnThisThread), png);
        const QImage back = QImage::fromData(png, "PNG");
        ASSERT_FALSE(back.isNull()) << size.width() << "x" << size.height();
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), page) << size.width() << "x" << size.height();
        EXPECT_EQ(back.dotsPerMeterX(), 3780);
        EXPECT_EQ(back.dotsPerMeterY(), 3780);
    }
}

TEST(PageImageFile, ReplacesTheOldImageOrLeavesItWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.pct"));
    const QImage first = MixedPage(QSize(40, 30));
    QImage second = first;
    second.fill(Qt::black);

    WritePageImage(first, path);
    WritePageImage(second, path);
    EXPECT_EQ(QImageReader::imageFormat(path), "png");
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), second);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("1.pct")});

    // The partial file cannot be made (a folder has each of its names): the save fails and 1.pct stays as it was.
    const QByteArray before = ReadAll(path);
    for (int choice = 0; choice < ReplacingFile::kPartialNames; ++choice)
        ASSERT_TRUE(QDir().mkdir(ReplacingFile::PartialPathFor(path, choice)));
    EXPECT_THROW(WritePageImage(first, path), SurfaceError);
    EXPECT_EQ(ReadAll(path), before);

    // Renaming into place fails (a folder stands at the target): no partial file is left behind.
    const QString folder = dir.filePath(QStringLiteral("2.pct"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("2.pct/inside")));
    EXPECT_THROW(WritePageImage(first, folder), SurfaceError);
    EXPECT_FALSE(QFile::exists(ReplacingFile::PartialPathFor(folder)));
    EXPECT_TRUE(QDir(folder).exists(QStringLiteral("inside")));
}

}  // namespace
