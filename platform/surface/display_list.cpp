#include "platform/surface/display_list.h"

#include "platform/surface/painted_surface.h"

#include <QPainter>
#include <utility>
#include <vector>

namespace platform::surface {

QImage BlankPageImage(QSize pixelSize, int dotsPerMeterX, int dotsPerMeterY)
{
    QImage image;
    ClearToBlankPage(image, pixelSize, dotsPerMeterX, dotsPerMeterY);
    return image;
}

void ClearToBlankPage(QImage& image, QSize pixelSize, int dotsPerMeterX, int dotsPerMeterY)
{
    const QSize size = pixelSize.expandedTo(QSize(1, 1));
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
    // The image's resolution is what QPainter realises point sizes at.
    image.setDotsPerMeterX(dotsPerMeterX);
    image.setDotsPerMeterY(dotsPerMeterY);
    image.fill(Qt::white);
}

void DisplayList::AddText(const QString& fontName, float points, QPointF baseline, QColor colour, const QString& text)
{
    // A page uses a handful of fonts; the last one is nearly always the one asked for.
    qsizetype font = fonts_.lastIndexOf(fontName);
    if (font < 0) {
        fonts_.append(fontName);
        font = fonts_.size() - 1;
    }
    Op op{};
    op.kind = Kind::Text;
    op.x1 = baseline.x();
    op.y1 = baseline.y();
    op.colour = colour.rgb();
    op.text = TextPart{static_cast<qint32>(texts_.size()), static_cast<qint32>(text.size()), points,
                       static_cast<qint16>(font)};
    texts_.append(text);
    ops_.append(op);
}

void DisplayList::AddLine(QColor colour, int width, Qt::PenStyle style, QPointF p1, QPointF p2, bool box)
{
    Op op{};
    op.kind = box ? Kind::Box : Kind::Line;
    op.x1 = p1.x();
    op.y1 = p1.y();
    op.colour = colour.rgb();
    op.line = LinePart{p2.x(), p2.y(), static_cast<qint16>(width), static_cast<quint8>(style)};
    ops_.append(op);
}

void DisplayList::Clear()
{
    // Emptied in place (no shrinking): the next page will be about as full as this one.
    ops_.resize(0);
    texts_.resize(0);
    fonts_.clear();
}

DisplayList DisplayList::Compacted() const
{
    DisplayList copy;
    copy.ops_.reserve(ops_.size());
    copy.ops_.append(ops_);
    copy.texts_.reserve(texts_.size());
    copy.texts_.append(texts_);
    copy.fonts_ = fonts_;
    return copy;
}

void DisplayList::PaintOn(QImage& image, const std::function<bool()>& giveUp) const
{
    // Fonts are made once per page and size, on this thread.
    std::vector<std::pair<std::pair<qint16, float>, QFont>> fonts;
    auto fontOf = [&](const Op& op) -> const QFont& {
        for (const auto& [key, font] : fonts)
            if (key.first == op.text.font && key.second == op.text.points)
                return font;
        fonts.emplace_back(std::pair{op.text.font, op.text.points}, ReportFont(fonts_[op.text.font], op.text.points));
        return fonts.back().second;
    };
    for (const Op& op : ops_) {
        if (giveUp && giveUp())
            return;
        // The colour as the canvas makes it: from red, green and blue.
        const QColor colour(qRed(op.colour), qGreen(op.colour), qBlue(op.colour));
        QPainter painter(&image);
        if (op.kind == Kind::Text) {
            PaintTextOn(painter, fontOf(op), QPointF(op.x1, op.y1), colour,
                        QString(texts_.constData() + op.text.start, op.text.length));
        } else {
            PaintLineOn(painter, colour, op.line.width, static_cast<Qt::PenStyle>(op.line.style), QPointF(op.x1, op.y1),
                        QPointF(op.line.x2, op.line.y2), op.kind == Kind::Box);
        }
    }
}

}  // namespace platform::surface
