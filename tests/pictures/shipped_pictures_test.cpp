// The section pictures and icons that the pattern chooser names are shipped in the image folder as real GIF
// files of the size the input panel shows them at, each drawn and each its own.
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kImageFolder = QStringLiteral(QV_SOURCE_DIR "/install/Quorvel/img/");
constexpr QSize kPictureSize{240, 240};
constexpr QSize kIconSize{32, 32};

struct ChooserEntry {
    int ptn;
    const char* key;      // the icon is icons/<key>.gif
    const char* picture;  // the picture the panel loads for the pattern
};

constexpr ChooserEntry kChooser[] = {
    {1, "typ1", "Type1-2.gif"},   {2, "typ2", "Type2-2.gif"},   {3, "typ2-1", "Type2-3.gif"},
    {4, "typ2-2", "Type2-4.gif"}, {5, "typ3", "Type3-1.gif"},   {6, "typ3-1", "Type3-2.gif"},
    {7, "typ4-1", "Type4-1.gif"}, {8, "typ4-2", "Type4-2.gif"}, {9, "typ5", "Type5-1.gif"},
    {10, "typ6", "Type6.gif"},    {11, "typ7", "Type7.gif"},
};

// Loads a file that must be a GIF by its content (not merely by its name) of the given size.
QImage loadGif(const QString& path, QSize size)
{
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray("gif")) << path.toStdString();
    EXPECT_EQ(reader.size(), size) << path.toStdString();
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
    return image;
}

// A drawing on white: the corner is background and a fair share of the pixels carry lines.
void expectDrawnOnWhite(const QImage& image, const QString& path, double minimumInkShare)
{
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << path.toStdString();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(ink, minimumInkShare * image.width() * image.height()) << path.toStdString();
}

QByteArray pixelHash(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(QByteArrayView(rgb.constBits(), rgb.sizeInBytes()), QCryptographicHash::Sha1);
}

TEST(ShippedPictures, EveryPatternHasItsOwnSectionPicture)
{
    QSet<QByteArray> seen;
    for (const ChooserEntry& entry : kChooser) {
        SCOPED_TRACE(entry.ptn);
        const QString path = kImageFolder + QLatin1String(entry.picture);
        const QImage image = loadGif(path, kPictureSize);
        expectDrawnOnWhite(image, path, 0.03);
        EXPECT_FALSE(seen.contains(pixelHash(image))) << entry.picture << " repeats another pattern's picture";
        seen.insert(pixelHash(image));
    }
}

TEST(ShippedPictures, EveryChooserEntryHasItsOwnIcon)
{
    QSet<QByteArray> seen;
    for (const ChooserEntry& entry : kChooser) {
        SCOPED_TRACE(entry.ptn);
        const QString path = kImageFolder + QStringLiteral("icons/") + QLatin1String(entry.key) + ".gif";
        const QImage image = loadGif(path, kIconSize);
        expectDrawnOnWhite(image, path, 0.1);
        EXPECT_FALSE(seen.contains(pixelHash(image))) << entry.key << " repeats another entry's icon";
        seen.insert(pixelHash(image));
    }
}

}  // namespace
