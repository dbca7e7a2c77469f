#pragma once
// Where the parts of a column base lie in plan, in picture pixels with the column centre at the origin
// (x to the right, y downwards as the painter has it). Proportions are schematic but keep the order of
// sizes a real base has, so that bolts, ribs and dimensions never overlap.
#include "tools/section_pictures/column_base_patterns.h"

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace quorvel::section_pictures {

struct PlanGeometry {
    double plateHalf = 80;        // half the square plate, or the round plate's radius
    double columnHalf = 46;       // half depth (H), half size (box), outer radius (pipe)
    double flangeHalfWidth = 28;  // H only
    double flangeThickness = 7;   // H only
    double webThickness = 5;      // H only
    double wallThickness = 6;     // box and pipe
    double cornerRadius = 12;     // outer corner of a box, root fillet of an H
    double boltOffset = 62;       // dtx = dty, or the radius of the bolt circle
    double boltRadius = 5;
    double ribThickness = 4;
    double ribEnd = 72;  // ribs stop this far from the column centre
};

PlanGeometry planGeometry(ColumnShape shape);

QPainterPath plateOutline(const ColumnBasePattern& pattern, const PlanGeometry& g);
QPainterPath columnOutline(const ColumnBasePattern& pattern, const PlanGeometry& g);
std::vector<QPointF> boltCentres(const ColumnBasePattern& pattern, const PlanGeometry& g);
// Centre line of each rib, from inside the column (hidden by it) out towards the plate edge.
std::vector<QLineF> ribCentrelines(const ColumnBasePattern& pattern, const PlanGeometry& g);
QPainterPath ribOutline(const QLineF& centreline, double thickness);

}  // namespace quorvel::section_pictures
