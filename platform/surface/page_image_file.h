// Page images as files: PNG data, written beside the target and renamed into place.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform::files {
class FileOps;
}

namespace platform::surface {

// Where the bands of one image are deflated: side by side on the thread pool (one page as fast as
// possible), or one after the other on the calling thread (many pages, each on a thread of its own).
// The data is the same either way.
enum class BandWork { OnThreadPool, OnThisThread };

// The image as PNG data: 8-bit RGB, its resolution kept. A report page is mostly white, so its rows are
// stored unfiltered at the fastest deflate level (many times quicker than adaptive filters at the default
// level, and no larger), in bands of rows deflated separately: the data is one ordinary deflate stream
// whatever the number of cores. Throws SurfaceError (errInvalidPicture).
QByteArray EncodePagePng(const QImage& image, BandWork work = BandWork::OnThreadPool);

// Writes the image's PNG data beside path and renames it into place, so a failed save leaves the old
// file whole. Page images are made again on every run, so the data is not forced to disk first.
// Throws SurfaceError (errPathFileAccess) when the file cannot be written, saying why.
void WritePageImage(const QImage& image, const QString& path, BandWork work = BandWork::OnThreadPool);

// The page image of path could not be written, for the system's reason: the file named by its place
// ("tmp の 1.pct"), never by the machine's path.
QString PageImageNotWritten(const QString& path, const QString& reason);

// Deletes every page image ("<page>.pct") of the folder; one that cannot be deleted stays, unreported.
void DeletePageImages(platform::files::FileOps& files, const QString& folder);

}  // namespace platform::surface
