#pragma once
// Drawing-office conventions for the section pictures: line weights, dimension lines with extension lines and
// filled arrowheads, leaders, centre lines and bolt symbols. Labels interrupt the line they name, on a patch
// of the local background, so they stay readable where lines cross.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <functional>

namespace quorvel::section_pictures {

struct DraftingStyle {
    double objectWidth = 1.5;  // visible outlines
    double thinWidth = 0.8;    // dimension, extension, leader and centre lines
    double arrowLength = 6;
    double arrowHalfWidth = 2.1;
    double extensionGap = 2;  // between the object and its extension line
    double extensionOvershoot = 3;
    QFont labelFont;
};

DraftingStyle pictureStyle();

class Drafting {
public:
    // `backgroundAt` tells the colour under a point, for the patch behind a label.
    Drafting(QPainter& painter, DraftingStyle style, std::function<QColor(QPointF)> backgroundAt);

    // A dimension between the feature points a and b, its line drawn from la to lb (the feature points moved
    // to the dimension's tier). An extension line runs from each feature point to its end of the line unless
    // the two coincide; `aStart`/`bStart` say how far from the feature point the extension line begins
    // (so it can start beyond something in the way). The label sits in the middle of the line.
    void dimension(QPointF a, QPointF la, QPointF b, QPointF lb, const QString& label, double aStart = 0,
                   double bStart = 0);

    // A leader from the label at `labelCentre` to `target`, ending in an arrowhead on the target.
    void leader(QPointF labelCentre, QPointF target, const QString& label);

    void centreLine(QPointF from, QPointF to);
    void label(QPointF centre, const QString& text);
    void arrowhead(QPointF tip, QPointF towards);  // points at tip, coming from `towards`
    QSizeF labelSize(const QString& text) const;

private:
    void thinLine(QPointF from, QPointF to);

    QPainter& p_;
    DraftingStyle style_;
    std::function<QColor(QPointF)> backgroundAt_;
};

}  // namespace quorvel::section_pictures
