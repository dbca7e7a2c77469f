#include "Dll_Utility/master_pictures.h"

#include "Dll_Utility/master_table_kind.h"
#include "Dll_Utility/steel_catalogue.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace dravelin {

namespace {

const QColor kInk(50, 50, 50);
const QColor kSteel(205, 214, 226);
const QColor kPlate(236, 212, 158);
const QColor kDimension(25, 85, 165);

// The pictures are drawn on the box's nominal pixel size (2175 x 1140 twips at 96 dpi; the joint
// picture as tall as its grid) and scaled to the box's real size.
constexpr double kWide = 145;
constexpr double kHigh = 76;

class Sketch {
public:
    // parts, when given, keeps what is drawn in the drawing's units.
    Sketch(QPixmap& pixmap, double width, double height, PictureParts* parts = nullptr)
        : m_painter(&pixmap), m_parts(parts)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        const double scale = std::min(pixmap.width() / width, pixmap.height() / height);
        m_painter.translate((pixmap.width() - width * scale) / 2, (pixmap.height() - height * scale) / 2);
        m_painter.scale(scale, scale);
        QFont font = m_painter.font();
        font.setPixelSize(10);
        m_painter.setFont(font);
    }

    void Shape(const QPainterPath& path, const QColor& fill)
    {
        m_painter.setPen(QPen(kInk, 1));
        m_painter.setBrush(fill);
        m_painter.drawPath(path);
        KeepLine(path, 1);
        if (m_parts)
            m_parts->Lines.append(path.translated(m_shift));
    }
    void Rect(double x, double y, double w, double h, const QColor& fill)
    {
        QPainterPath path;
        path.addRect(x, y, w, h);
        Shape(path, fill);
    }
    void DashedRect(double x, double y, double w, double h)
    {
        m_painter.setPen(QPen(kInk, 0.8, Qt::DashLine));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRectF(x, y, w, h));
    }
    void Bolt(double x, double y, double radius = 2.5)
    {
        m_painter.setPen(QPen(kInk, 0.9));
        m_painter.setBrush(Qt::white);
        m_painter.drawEllipse(QPointF(x, y), radius, radius);
    }
    // A dimension line with ticks at both ends; its label is placed by the caller.
    void Dimension(QPointF a, QPointF b)
    {
        const double length = std::max(1e-9, std::hypot(b.x() - a.x(), b.y() - a.y()));
        const QPointF across(-(b.y() - a.y()) / length * 2.5, (b.x() - a.x()) / length * 2.5);
        QPainterPath lines(a);
        lines.lineTo(b);
        for (const QPointF& end : {a, b}) {
            lines.moveTo(end - across);
            lines.lineTo(end + across);
        }
        m_painter.setPen(QPen(kDimension, 0.8));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPath(lines);
        KeepLine(lines, 0.8);
    }
    // Text with its left edge (align left) or centre at the point, vertically centred.
    void Label(QPointF at, const QString& text, Qt::Alignment align = Qt::AlignHCenter,
               const QColor& color = kDimension)
    {
        m_painter.setPen(color);
        const QRectF box = align & Qt::AlignLeft    ? QRectF(at.x(), at.y() - 7, 140, 14)
                           : align & Qt::AlignRight ? QRectF(at.x() - 140, at.y() - 7, 140, 14)
                                                    : QRectF(at.x() - 70, at.y() - 7, 140, 14);
        const int flags = static_cast<int>(align | Qt::AlignVCenter);
        m_painter.drawText(box, flags, text);
        if (m_parts) {
            const QRectF laidOut = m_painter.boundingRect(box, flags, text);
            const QFontMetricsF metrics(m_painter.font(), m_painter.device());
            QPainterPath glyphs;
            glyphs.addText(laidOut.left(), laidOut.top() + metrics.ascent(), m_painter.font(), text);
            m_parts->Labels.append({text, glyphs.boundingRect().translated(m_shift)});
        }
    }
    void Title(QPointF at, const QString& text) { Label(at, text, Qt::AlignLeft, kInk); }
    void Shift(double dx, double dy)
    {
        m_painter.translate(dx, dy);
        m_shift += QPointF(dx, dy);
    }

private:
    // The area a line drawn with the pen's width covers.
    void KeepLine(const QPainterPath& path, double penWidth)
    {
        if (!m_parts)
            return;
        QPainterPathStroker stroker;
        stroker.setWidth(penWidth);
        m_parts->Lines.append(stroker.createStroke(path).translated(m_shift));
    }

    QPainter m_painter;
    PictureParts* m_parts;
    QPointF m_shift;
};

// ---- 鋼材M: the section of the class, its dimensions named as the class names them, and which P holds which

// Draws the shape of the class; gives the positions where each named dimension is marked.
void DrawSection(Sketch& s, int classNo)
{
    if (classNo == 14 || classNo == 15) {  // D, t
        QPainterPath ring;
        ring.addEllipse(QPointF(38, 40), 27, 27);
        ring.addEllipse(QPointF(38, 40), 22, 22);
        s.Shape(ring, kSteel);
        // Past the line's end, as the boxes' B: above the line the ring is in the way.
        s.Dimension({11, 72}, {65, 72});
        s.Label({70, 72}, QStringLiteral("D"), Qt::AlignLeft);
        s.Label({72, 40}, QStringLiteral("t"), Qt::AlignLeft);
        return;
    }
    if (classNo >= 8 && classNo <= 13) {  // A, B, t (R)
        QPainterPath box;
        box.addRoundedRect(QRectF(16, 12, 48, 56), 6, 6);
        box.addRoundedRect(QRectF(21, 17, 38, 46), 3, 3);
        s.Shape(box, kSteel);
        s.Dimension({10, 12}, {10, 68});
        s.Label({7, 40}, QStringLiteral("A"), Qt::AlignRight);
        s.Dimension({16, 74}, {64, 74});
        s.Label({70, 74}, QStringLiteral("B"), Qt::AlignLeft);
        s.Label({70, 40}, QStringLiteral("t"), Qt::AlignLeft);
        if (classNo != 13)
            s.Label({70, 12}, QStringLiteral("R"), Qt::AlignLeft);
        return;
    }
    if (classNo == 16) {  // H, A, B, t
        QPainterPath c;
        c.moveTo(22, 8);
        for (const QPointF& p :
             {QPointF(56, 8), QPointF(56, 20), QPointF(52, 20), QPointF(52, 12), QPointF(26, 12), QPointF(26, 64),
              QPointF(52, 64), QPointF(52, 56), QPointF(56, 56), QPointF(56, 68), QPointF(22, 68)})
            c.lineTo(p);
        c.closeSubpath();
        s.Shape(c, kSteel);
        s.Dimension({13, 8}, {13, 68});
        s.Label({10, 38}, QStringLiteral("H"), Qt::AlignRight);
        s.Dimension({22, 74}, {56, 74});
        s.Label({62, 74}, QStringLiteral("A"), Qt::AlignLeft);
        s.Label({62, 14}, QStringLiteral("B"), Qt::AlignLeft);
        s.Label({32, 38}, QStringLiteral("t"), Qt::AlignLeft);
        return;
    }
    const bool tee = classNo >= 17 && classNo <= 20;
    QPainterPath shape;
    shape.addRect(18, 8, 48, 6);
    if (tee) {
        shape.addRect(40, 14, 4, 54);
    } else {
        shape.addRect(40, 14, 4, 48);
        shape.addRect(18, 62, 48, 6);
    }
    s.Shape(shape.simplified(), kSteel);
    s.Dimension({10, 8}, {10, 68});
    s.Label({7, 38}, QStringLiteral("H"), Qt::AlignRight);
    s.Dimension({18, 74}, {66, 74});
    s.Label({72, 74}, QStringLiteral("B"), Qt::AlignLeft);
    s.Label({48, 40}, QStringLiteral("t1"), Qt::AlignLeft);
    s.Label({72, 11}, QStringLiteral("t2"), Qt::AlignLeft);
    if (classNo != 4)
        s.Label({48, 22}, QStringLiteral("r"), Qt::AlignLeft);
}

void DrawSteelSection(Sketch& s, int classNo)
{
    s.Shift(0, -3);  // the width's dimension line below the section needs the room
    DrawSection(s, classNo);
    s.Shift(0, 3);
    // Which dimension each P column holds: the class's headers between "No" and the designation.
    const QStringList headers = SteelColumnHeaders(classNo);
    const int n = SteelDimensionCount(classNo);
    const double lineHeight = 13;
    const double top = 38 - lineHeight * (n - 1) / 2;
    for (int p = 1; p <= n; ++p) {
        const QString name = headers.value(p);
        s.Label({98, top + lineHeight * (p - 1)},
                QStringLiteral("P%1 : %2").arg(p).arg(name.isEmpty() ? QStringLiteral("-") : name), Qt::AlignLeft,
                kInk);
    }
}

// ---- 継手M: flange and web splices, labelled by the last part of the column names

void DrawJointSplice(Sketch& s)
{
    s.Title({6, 10}, QStringLiteral("フランジ fCPL_ fBLT_"));
    // Side view: the two flanges, the outer plate (t1) and the inner plates (t2), bolts at pitch p.
    s.Rect(6, 34, 57, 6, kSteel);
    s.Rect(67, 34, 57, 6, kSteel);
    s.Rect(16, 27, 98, 7, kPlate);
    s.Rect(18, 40, 43, 5, kPlate);
    s.Rect(69, 40, 43, 5, kPlate);
    for (double x : {28.0, 44.0, 86.0, 102.0})
        s.Rect(x - 1.5, 24, 3, 24, kInk);
    s.Label({127, 30}, QStringLiteral("t1"), Qt::AlignLeft);
    s.Label({127, 43}, QStringLiteral("t2"), Qt::AlignLeft);
    s.Dimension({28, 55}, {44, 55});
    s.Label({36, 63}, QStringLiteral("p"));
    s.Dimension({102, 55}, {114, 55});
    s.Label({108, 63}, QStringLiteral("e"));
    // Plan: the outer plate (B1) over the inner plates (B2), bolts at the gauges g1 and g2.
    s.Rect(16, 76, 98, 56, kPlate);
    s.DashedRect(18, 78, 94, 16);
    s.DashedRect(18, 114, 94, 16);
    for (double x : {28.0, 44.0, 86.0, 102.0})
        for (double y : {86.0, 122.0})
            s.Bolt(x, y);
    s.Dimension({9, 76}, {9, 132});
    s.Label({1, 69}, QStringLiteral("B1"), Qt::AlignLeft);
    s.Dimension({120, 114}, {120, 130});
    s.Label({124, 122}, QStringLiteral("B2"), Qt::AlignLeft);
    s.Dimension({65, 86}, {65, 122});
    s.Label({69, 104}, QStringLiteral("g1"), Qt::AlignLeft);
    s.Dimension({120, 76}, {120, 86});
    s.Label({124, 81}, QStringLiteral("g2"), Qt::AlignLeft);

    s.Title({6, 160}, QStringLiteral("ウェブ wCPL_ wBLT_"));
    // Elevation: the two webs and the plate (t) with its bolt grid (pitches p1, p2; edges e1, e2).
    s.Rect(8, 174, 62, 150, kSteel);
    s.Rect(75, 174, 62, 150, kSteel);
    s.Rect(24, 186, 97, 124, kPlate);
    for (double x : {38.0, 54.0, 91.0, 107.0})
        for (double y : {204.0, 228.0, 252.0, 276.0, 300.0 - 8})
            s.Bolt(x, y);
    s.Dimension({16, 204}, {16, 228});
    s.Label({20, 216}, QStringLiteral("p1"), Qt::AlignLeft);
    s.Dimension({38, 318}, {54, 318});
    s.Label({46, 330}, QStringLiteral("p2"));
    s.Dimension({128, 186}, {128, 204});
    s.Label({132, 195}, QStringLiteral("e1"), Qt::AlignLeft);
    s.Dimension({107, 318}, {121, 318});
    s.Label({114, 330}, QStringLiteral("e2"));
    s.Label({72, 244}, QStringLiteral("t"), Qt::AlignHCenter, kInk);
}

// ---- ピン仕口M: the gusset plate with one row of bolts, and its thickness against the beam web

void DrawPinJoint(Sketch& s, int which)
{
    if (which == 1) {
        s.Rect(4, 4, 14, 68, kSteel);
        s.Rect(18, 12, 58, 52, kPlate);
        s.Rect(52, 20, 88, 36, kSteel);
        for (double y : {30.0, 40.0, 50.0})
            s.Bolt(64, y, 2.2);
        s.Dimension({84, 30}, {84, 40});
        s.Label({88, 35}, QStringLiteral("BLT_P"), Qt::AlignLeft);
        s.Dimension({30, 12}, {30, 30});
        s.Label({34, 8}, QStringLiteral("BLT_e1"), Qt::AlignLeft);
        s.Dimension({52, 68}, {64, 68});
        s.Label({68, 68}, QStringLiteral("BLT_e2"), Qt::AlignLeft);
        return;
    }
    s.Rect(8, 6, 129, 8, kSteel);
    s.Rect(60, 14, 6, 56, kPlate);
    s.Rect(66, 26, 5, 44, kSteel);
    s.Rect(50, 42, 30, 3, kInk);
    s.Dimension({60, 70}, {66, 70});
    s.Label({56, 64}, QStringLiteral("GPL_t"), Qt::AlignRight);
    s.Label({84, 34}, QStringLiteral("BLT_径"), Qt::AlignLeft);
}

// ---- 剛仕口M: the plate welded to the column, in elevation and in plan

void DrawRigidJoint(Sketch& s, int which)
{
    if (which == 1) {
        s.Rect(4, 4, 18, 68, kSteel);
        s.Rect(22, 34, 112, 7, kPlate);
        s.Rect(70, 41, 70, 26, kSteel);
        s.Dimension({22, 24}, {134, 24});
        s.Label({78, 16}, QStringLiteral("GPL_L"));
        s.Label({30, 50}, QStringLiteral("GPL_t"), Qt::AlignLeft);
        return;
    }
    QPainterPath plate;
    plate.moveTo(22, 12);
    plate.lineTo(62, 12);
    plate.lineTo(100, 26);
    plate.lineTo(134, 26);
    plate.lineTo(134, 50);
    plate.lineTo(100, 50);
    plate.lineTo(62, 64);
    plate.lineTo(22, 64);
    plate.closeSubpath();
    s.Shape(plate, kPlate);
    s.Rect(4, 4, 18, 68, kSteel);
    s.Dimension({28, 12}, {28, 64});
    s.Label({32, 38}, QStringLiteral("GPL_B"), Qt::AlignLeft);
    s.Dimension({22, 70}, {62, 70});
    s.Label({66, 70}, QStringLiteral("GPL_F"), Qt::AlignLeft);
    s.Dimension({128, 26}, {128, 50});
    s.Label({124, 38}, QStringLiteral("GPL_W"), Qt::AlignRight);
    s.Label({66, 8}, QStringLiteral("GPL_S"), Qt::AlignLeft);
}

// ---- 固定荷重M: a building part built up in layers, each weighing so much per unit area

void DrawBuildingPart(Sketch& s)
{
    s.Rect(8, 14, 80, 6, kPlate);
    s.Rect(8, 20, 80, 20, kSteel);
    s.Rect(8, 58, 80, 5, QColor(235, 235, 235));
    for (double x : {24.0, 72.0})
        s.Rect(x, 40, 1.5, 18, kInk);
    s.Label({94, 17}, QStringLiteral("仕上げ"), Qt::AlignLeft, kInk);
    s.Label({94, 30}, QStringLiteral("床版"), Qt::AlignLeft, kInk);
    s.Label({94, 60}, QStringLiteral("天井"), Qt::AlignLeft, kInk);
    s.Label({8, 71}, QStringLiteral("重量 : N/m²"), Qt::AlignLeft);
}

}  // namespace

PictureParts SteelSectionParts(int classNo)
{
    PictureParts parts;
    parts.Area = QRectF(0, 0, kWide, kHigh);
    QPixmap pixmap(static_cast<int>(kWide), static_cast<int>(kHigh));
    pixmap.fill(Qt::white);
    Sketch s(pixmap, kWide, kHigh, &parts);
    DrawSteelSection(s, classNo);
    return parts;
}

QPixmap MasterPicture(int kind, int which, int classNo, const QSize& size)
{
    if (size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    switch (kind) {
    case kind::Joints: {
        Sketch s(pixmap, kWide, 340);
        DrawJointSplice(s);
        break;
    }
    case kind::PinJoints: {
        Sketch s(pixmap, kWide, kHigh);
        DrawPinJoint(s, which);
        break;
    }
    case kind::RigidJoints: {
        Sketch s(pixmap, kWide, kHigh);
        DrawRigidJoint(s, which);
        break;
    }
    case kind::SteelSections: {
        Sketch s(pixmap, kWide, kHigh);
        DrawSteelSection(s, classNo);
        break;
    }
    case kind::DeadLoads: {
        Sketch s(pixmap, kWide, kHigh);
        DrawBuildingPart(s);
        break;
    }
    default: return {};
    }
    return pixmap;
}

}  // namespace dravelin
