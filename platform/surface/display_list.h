// One page's drawing kept as a list of placed texts and lines, so the page can be painted later, on any
// thread, to exactly the pixels the page canvas would have drawn at once. Copies share their data until
// one of them changes.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform::surface {

// The blank page every page image starts from: white, 32-bit RGB, the canvas's resolution.
QImage BlankPageImage(QSize pixelSize, int dotsPerMeterX, int dotsPerMeterY);
// Makes image that blank page, in its own memory when it already has the size and format.
void ClearToBlankPage(QImage& image, QSize pixelSize, int dotsPerMeterX, int dotsPerMeterY);

class DisplayList {
public:
    void AddText(const QString& fontName, float points, QPointF baseline, QColor colour, const QString& text);
    void AddLine(QColor colour, int width, Qt::PenStyle style, QPointF p1, QPointF p2, bool box);
    // Empties the drawing; its room is kept for the next page.
    void Clear();
    bool IsEmpty() const { return ops_.isEmpty(); }
    // The names of the fonts its texts are in.
    const QStringList& FontNames() const { return fonts_; }
    // A copy that holds no more room than its texts and lines take, to be kept while it waits.
    DisplayList Compacted() const;

    // Paints every text and line in order on the image, each with a painter of its own as the canvas does.
    // Fonts are made here, so a drawing can be painted on a thread other than the one that recorded it.
    // Stops early, leaving the image unfinished, once giveUp (when given) answers true.
    void PaintOn(QImage& image, const std::function<bool()>& giveUp = {}) const;

private:
    enum class Kind : quint8 { Text, Line, Box };
    struct TextPart {
        qint32 start;  // the characters in texts_
        qint32 length;
        float points;  // the font size
        qint16 font;   // the font name in fonts_
    };
    struct LinePart {
        double x2, y2;
        qint16 width;
        quint8 style;
    };
    // Kept compact: a drawing waits in memory for every page of a run.
    struct Op {
        double x1, y1;  // a text's baseline, a line's first point
        union {
            TextPart text;
            LinePart line;
        };
        QRgb colour;
        Kind kind;
    };

    QList<Op> ops_;
    QString texts_;
    QStringList fonts_;
};

}  // namespace platform::surface
