#include "platform/surface/page_image_file.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/replacing_file.h"
#include "platform/files/system_error_text.h"
#include "platform/surface/report_surface.h"

#include <QThreadPool>
#include <latch>
#include <vector>
#include <zlib.h>

namespace platform::surface {
namespace {

constexpr int kBandRows = 64;     // rows deflated together; fixed, so the data never depends on the machine
constexpr int kDeflateLevel = 1;  // the fastest; the zlib header below says so

void AppendWord(QByteArray& out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    AppendWord(png, static_cast<quint32>(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data);
    const auto* typeAndData = reinterpret_cast<const Bytef*>(png.constData() + start);
    AppendWord(png,
               static_cast<quint32>(crc32(crc32(0, nullptr, 0), typeAndData, static_cast<uInt>(png.size() - start))));
}

struct Band {
    int firstRow = 0;
    int endRow = 0;
    bool last = false;
    QByteArray deflated;  // raw deflate data; all but the last band end on a byte boundary (sync flush)
    uLong adler = 1;
    uLong rawLength = 0;
    bool ok = false;
};

// The band's rows as PNG scanlines (filter byte 0, then R, G, B per pixel), deflated.
void DeflateBand(const QImage& image, Band& band)
{
    const int width = image.width();
    QByteArray raw(static_cast<qsizetype>(band.endRow - band.firstRow) * (1 + 3 * qsizetype(width)), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(raw.data());
    for (int y = band.firstRow; y < band.endRow; ++y) {
        *out++ = 0;
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<uchar>(qRed(row[x]));
            *out++ = static_cast<uchar>(qGreen(row[x]));
            *out++ = static_cast<uchar>(qBlue(row[x]));
        }
    }
    const auto* in = reinterpret_cast<const Bytef*>(raw.constData());
    band.rawLength = static_cast<uLong>(raw.size());
    band.adler = adler32(adler32(0, nullptr, 0), in, static_cast<uInt>(raw.size()));

    z_stream z{};
    if (deflateInit2(&z, kDeflateLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    // The bound covers one finishing call; a sync flush adds a few bytes more.
    band.deflated.resize(static_cast<qsizetype>(deflateBound(&z, band.rawLength)) + 64);
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    z.avail_out = static_cast<uInt>(band.deflated.size());
    const int flush = band.last ? Z_FINISH : Z_SYNC_FLUSH;
    const int rc = deflate(&z, flush);
    band.ok = z.avail_in == 0 && (band.last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_out > 0);
    band.deflated.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
}

// The zlib stream of every band: header, the bands' data in order, the checksum of all rows.
QByteArray DeflateRows(const QImage& image, BandWork work)
{
    std::vector<Band> bands;
    for (int first = 0; first < image.height(); first += kBandRows) {
        Band band;
        band.firstRow = first;
        band.endRow = std::min(first + kBandRows, image.height());
        bands.push_back(std::move(band));
    }
    bands.back().last = true;

    // Every band but the first goes to the pool; the first is deflated here meanwhile.
    const bool pooled = work == BandWork::OnThreadPool;
    std::latch done(pooled ? static_cast<std::ptrdiff_t>(bands.size() - 1) : 0);
    for (std::size_t i = 1; pooled && i < bands.size(); ++i) {
        QThreadPool::globalInstance()->start([&image, &band = bands[i], &done] {
            try {
                DeflateBand(image, band);
            } catch (...) {
                band.ok = false;  // out of memory: reported below, and the wait must still end
            }
            done.count_down();
        });
    }
    for (std::size_t i = 0; i < (pooled ? 1 : bands.size()); ++i) {
        try {
            DeflateBand(image, bands[i]);
        } catch (...) {
            bands[i].ok = false;  // the other bands still use this frame until they are done
        }
    }
    done.wait();

    QByteArray stream("\x78\x01", 2);  // deflate, 32 KiB window, fastest level
    uLong adler = bands.front().adler;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (!bands[i].ok)
            throw SurfaceError(errOutOfMemory, QStringLiteral("ページの画像を圧縮するためのメモリが不足しています。"));
        stream.append(bands[i].deflated);
        if (i > 0)
            adler = adler32_combine(adler, bands[i].adler, static_cast<z_off_t>(bands[i].rawLength));
    }
    AppendWord(stream, static_cast<quint32>(adler));
    return stream;
}

}  // namespace

QByteArray EncodePagePng(const QImage& image, BandWork work)
{
    if (image.isNull())
        throw SurfaceError(errInvalidPicture, QStringLiteral("空のページは画像にできません。"));
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);

    QByteArray header;
    AppendWord(header, static_cast<quint32>(rgb.width()));
    AppendWord(header, static_cast<quint32>(rgb.height()));
    header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, adaptive filtering method, no interlace

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
        QByteArray resolution;
        AppendWord(resolution, static_cast<quint32>(rgb.dotsPerMeterX()));
        AppendWord(resolution, static_cast<quint32>(rgb.dotsPerMeterY()));
        resolution.append('\x01');  // per metre
        AppendChunk(png, "pHYs", resolution);
    }
    AppendChunk(png, "IDAT", DeflateRows(rgb, work));
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

QString PageImageNotWritten(const QString& path, const QString& reason)
{
    return QStringLiteral("ページの画像「%1」を書き込めませんでした。%2").arg(platform::files::PlaceOf(path), reason);
}

void WritePageImage(const QImage& image, const QString& path, BandWork work)
{
    const QByteArray bytes = EncodePagePng(image, work);
    platform::files::ReplacingFile file(path, platform::files::ReplacingFile::Sync::NotForced);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.Commit())
        throw SurfaceError(errPathFileAccess, PageImageNotWritten(path, file.FailureReason()));
}

void DeletePageImages(platform::files::FileOps& files, const QString& folder)
{
    for (const QString& name : files.List(folder, QStringLiteral("*.pct")))
        files.Remove(folder + QLatin1Char('/') + platform::files::FileNameOf(name));
}

}  // namespace platform::surface
