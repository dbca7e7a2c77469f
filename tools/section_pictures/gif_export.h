#pragma once
// Writes an image as a GIF file. Qt reads GIF but does not write it, so the image goes out as PNG and
// ImageMagick's convert turns it into the GIF beside it.
#include <QImage>
#include <QString>

namespace quorvel::section_pictures {

// Writes `image` to `gifPath` (folders made as needed); a PNG copy is kept at `pngPath` when it is not empty.
// Returns an error text, empty on success.
QString writeGif(const QImage& image, const QString& gifPath, const QString& pngPath = {});

}  // namespace quorvel::section_pictures
