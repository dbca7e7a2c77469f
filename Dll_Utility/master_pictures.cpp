#include "Dll_Utility/master_pictures.h"

#include "Dll_Utility/master_table_kind.h"
#include "Dll_Utility/steel_catalogue.h"

#include <QPainter>
#include <QPainterPath>

namespace dravelin {

namespace {

const QColor kInk(40, 40, 40);
const QColor kSteel(205, 215, 228);
const QColor kPlate(238, 214, 160);
const QColor kDimension(30, 90, 170);

// Draws in a 100 x 100 (or 100 x tall) box scaled to the picture, with labels in a fixed pixel size.
class Sketch {
public:
    Sketch(QPixmap& pixmap, double logicalHeight) : m_painter(&pixmap)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        const double scale = std::min(pixmap.width() / 100.0, pixmap.height() / logicalHeight);
        m_painter.translate((pixmap.width() - 100.0 * scale) / 2, (pixmap.height() - logicalHeight * scale) / 2);
        m_painter.scale(scale, scale);
        QFont font = m_painter.font();
        font.setPixelSize(9);
        m_painter.setFont(font);
        m_unit = 1.0 / scale;
    }

    void Shape(const QPainterPath& path, const QColor& fill)
    {
        m_painter.setPen(QPen(kInk, 1.2 * m_unit));
        m_painter.setBrush(fill);
        m_painter.drawPath(path);
    }
    void Rect(double x, double y, double w, double h, const QColor& fill)
    {
        QPainterPath path;
        path.addRect(x, y, w, h);
        Shape(path, fill);
    }
    void Bolt(double x, double y)
    {
        m_painter.setPen(QPen(kInk, 1.0 * m_unit));
        m_painter.setBrush(Qt::white);
        m_painter.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }
    // A dimension line between two points with its label beside the middle.
    void Dimension(QPointF a, QPointF b, const QString& label, QPointF labelOffset = {})
    {
        m_painter.setPen(QPen(kDimension, 0.8 * m_unit));
        m_painter.drawLine(a, b);
        const QPointF along = (b - a) / std::max(1e-9, std::hypot(b.x() - a.x(), b.y() - a.y()));
        const QPointF across(-along.y(), along.x());
        for (const QPointF& end : {a, b})
            m_painter.drawLine(end - across * 2.0, end + across * 2.0);
        Label((a + b) / 2 + labelOffset, label, kDimension);
    }
    void Label(QPointF at, const QString& text, const QColor& color = kInk)
    {
        m_painter.save();
        m_painter.translate(at);
        m_painter.scale(m_unit, m_unit);
        m_painter.setPen(color);
        const QRectF box(-60, -7, 120, 14);
        m_painter.drawText(box, Qt::AlignCenter, text);
        m_painter.restore();
    }

private:
    QPainter m_painter;
    double m_unit = 1;
};

QPainterPath HShape(double x, double y, double h, double b, double tw, double tf)
{
    QPainterPath path;
    path.addRect(x, y, b, tf);
    path.addRect(x, y + h - tf, b, tf);
    path.addRect(x + (b - tw) / 2, y + tf, tw, h - 2 * tf);
    return path.simplified();
}

void DrawPipe(Sketch& s)
{
    QPainterPath ring;
    ring.addEllipse(QPointF(40, 50), 30, 30);
    ring.addEllipse(QPointF(40, 50), 24, 24);
    s.Shape(ring, kSteel);
    s.Dimension({10, 90}, {70, 90}, QStringLiteral("P1"), {0, 6});
    s.Dimension({64, 50}, {70, 50}, QStringLiteral("P2"), {14, 0});
}

void DrawBox(Sketch& s, bool withCornerRadius)
{
    QPainterPath box;
    box.addRoundedRect(QRectF(15, 15, 60, 70), 6, 6);
    box.addRoundedRect(QRectF(21, 21, 48, 58), 3, 3);
    s.Shape(box, kSteel);
    s.Dimension({8, 15}, {8, 85}, QStringLiteral("P1"), {-1, 0});
    s.Dimension({15, 93}, {75, 93}, QStringLiteral("P2"), {0, 0});
    s.Dimension({69, 50}, {75, 50}, QStringLiteral("P3"), {12, 0});
    if (withCornerRadius)
        s.Label({86, 20}, QStringLiteral("R=P4"), kDimension);
}

void DrawLippedChannel(Sketch& s)
{
    QPainterPath c;
    c.moveTo(20, 12);
    for (const QPointF& p : {QPointF(55, 12), QPointF(55, 24), QPointF(51, 24), QPointF(51, 16), QPointF(24, 16),
                             QPointF(24, 84), QPointF(51, 84), QPointF(51, 76), QPointF(55, 76), QPointF(55, 88),
                             QPointF(20, 88)})
        c.lineTo(p);
    c.closeSubpath();
    s.Shape(c, kSteel);
    s.Dimension({12, 12}, {12, 88}, QStringLiteral("P1"), {-1, 0});
    s.Dimension({20, 95}, {55, 95}, QStringLiteral("P2"), {0, 0});
    s.Dimension({62, 12}, {62, 24}, QStringLiteral("P3"), {10, 0});
    s.Dimension({20, 50}, {24, 50}, QStringLiteral("P4"), {14, 0});
}

// H and CT sections: depth, width, web and flange thickness, and the fillet radius when it has one.
void DrawFlanged(Sketch& s, bool tee, bool withRadius)
{
    if (tee) {
        QPainterPath t;
        t.addRect(20, 15, 50, 7);
        t.addRect(43, 22, 4, 63);
        s.Shape(t.simplified(), kSteel);
        s.Dimension({12, 15}, {12, 85}, QStringLiteral("P1"), {-1, 0});
        s.Dimension({20, 93}, {70, 93}, QStringLiteral("P2"), {0, 0});
    } else {
        s.Shape(HShape(20, 10, 80, 50, 5, 7), kSteel);
        s.Dimension({12, 10}, {12, 90}, QStringLiteral("P1"), {-1, 0});
        s.Dimension({20, 96}, {70, 96}, QStringLiteral("P2"), {0, 0});
    }
    s.Dimension({45, 55}, {50, 55}, QStringLiteral("P3"), {14, 0});
    s.Dimension({76, tee ? 15.0 : 10.0}, {76, tee ? 22.0 : 17.0}, QStringLiteral("P4"), {10, 0});
    if (withRadius)
        s.Label({62, tee ? 32.0 : 25.0}, QStringLiteral("r=P5"), kDimension);
}

void DrawSteelSection(Sketch& s, int classNo)
{
    if (classNo == 14 || classNo == 15)
        DrawPipe(s);
    else if (classNo >= 8 && classNo <= 13)
        DrawBox(s, classNo != 13);
    else if (classNo == 16)
        DrawLippedChannel(s);
    else
        DrawFlanged(s, classNo >= 17 && classNo <= 20, classNo != 4);
    s.Label({85, 6}, SteelClassOf(classNo).記号);
}

void DrawJointSplice(Sketch& s)
{
    // Flange splice, seen from the side: two beam ends, plates above and below the flange.
    s.Label({50, 6}, QStringLiteral("フランジ"));
    s.Rect(5, 30, 43, 8, kSteel);
    s.Rect(52, 30, 43, 8, kSteel);
    s.Rect(15, 22, 70, 8, kPlate);
    s.Rect(15, 38, 30, 6, kPlate);
    s.Rect(55, 38, 30, 6, kPlate);
    for (double x : {22.0, 34.0, 66.0, 78.0})
        s.Bolt(x, 34);
    s.Dimension({88, 22}, {88, 30}, QStringLiteral("fCPL_t1"), {0, -9});
    s.Dimension({15, 16}, {85, 16}, QStringLiteral("fCPL_B1"), {0, -6});
    s.Dimension({88, 38}, {88, 44}, QStringLiteral("fCPL_t2"), {0, 10});
    s.Dimension({22, 52}, {34, 52}, QStringLiteral("fBLT_p"), {0, 6});
    s.Dimension({34, 52}, {45, 52}, QStringLiteral("fBLT_e"), {4, 14});
    // Web splice, seen from the front: a plate over the two webs with a grid of bolts.
    s.Label({50, 80}, QStringLiteral("ウェブ"));
    s.Rect(5, 92, 43, 90, kSteel);
    s.Rect(52, 92, 43, 90, kSteel);
    s.Rect(20, 102, 60, 70, kPlate);
    for (double x : {30.0, 40.0, 60.0, 70.0})
        for (double y : {114.0, 128.0, 142.0, 156.0})
            s.Bolt(x, y);
    s.Dimension({14, 114}, {14, 128}, QStringLiteral("wBLT_p1"), {0, 0});
    s.Dimension({30, 178}, {40, 178}, QStringLiteral("wBLT_p2"), {0, 8});
    s.Dimension({86, 102}, {86, 114}, QStringLiteral("wBLT_e1"), {0, 0});
    s.Dimension({40, 178}, {50, 178}, QStringLiteral("wBLT_e2"), {14, 16});
    s.Label({50, 190}, QStringLiteral("wCPL_t"), kDimension);
}

void DrawPinJoint(Sketch& s, int which)
{
    if (which == 1) {  // elevation: gusset plate and one row of bolts
        s.Rect(5, 10, 20, 80, kSteel);
        s.Rect(25, 25, 45, 50, kPlate);
        s.Rect(50, 30, 45, 40, kSteel);
        for (double y : {38.0, 50.0, 62.0})
            s.Bolt(60, y);
        s.Dimension({80, 38}, {80, 50}, QStringLiteral("BLT_P"), {10, 0});
        s.Dimension({60, 25}, {60, 38}, QStringLiteral("BLT_e1"), {-14, -2});
        s.Dimension({50, 82}, {60, 82}, QStringLiteral("BLT_e2"), {0, 8});
    } else {  // plan: plate thickness against the web
        s.Rect(5, 10, 90, 14, kSteel);
        s.Rect(40, 24, 6, 60, kPlate);
        s.Rect(46, 40, 4, 55, kSteel);
        s.Dimension({40, 92}, {46, 92}, QStringLiteral("GPL_t"), {-16, 0});
        s.Label({75, 60}, QStringLiteral("BLT_径"), kDimension);
    }
}

void DrawRigidJoint(Sketch& s, int which)
{
    if (which == 1) {  // elevation: column face, plate, beam flange
        s.Rect(5, 5, 20, 90, kSteel);
        s.Rect(25, 40, 60, 8, kPlate);
        s.Dimension({25, 30}, {85, 30}, QStringLiteral("GPL_L"), {0, -6});
        s.Dimension({90, 40}, {90, 48}, QStringLiteral("GPL_t"), {0, 12});
        s.Dimension({25, 60}, {45, 60}, QStringLiteral("GPL_F"), {0, 6});
    } else {  // plan: plate width and the welds
        QPainterPath plate;
        plate.moveTo(10, 20); plate.lineTo(90, 35); plate.lineTo(90, 65); plate.lineTo(10, 80); plate.closeSubpath();
        s.Shape(plate, kPlate);
        s.Dimension({5, 20}, {5, 80}, QStringLiteral("GPL_B"), {-1, 0});
        s.Dimension({95, 35}, {95, 65}, QStringLiteral("GPL_W"), {-1, 0});
        s.Label({50, 90}, QStringLiteral("GPL_S"), kDimension);
    }
}

void DrawBuildingPart(Sketch& s)
{
    // A floor build-up: finish, slab and ceiling, each adding its weight.
    s.Rect(10, 20, 80, 8, kPlate);
    s.Rect(10, 28, 80, 24, kSteel);
    s.Rect(10, 70, 80, 6, QColor(230, 230, 230));
    s.Label({50, 12}, QStringLiteral("仕上げ"));
    s.Label({50, 40}, QStringLiteral("構造体"));
    s.Label({50, 86}, QStringLiteral("天井"));
    s.Label({50, 97}, QStringLiteral("重量 (N/m²)"), kDimension);
}

}  // namespace

QPixmap MasterPicture(int kind, int which, int classNo, const QSize& size)
{
    if (size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    switch (kind) {
    case kind::Joints: {
        Sketch s(pixmap, 200);
        DrawJointSplice(s);
        break;
    }
    case kind::PinJoints: {
        Sketch s(pixmap, 100);
        DrawPinJoint(s, which);
        break;
    }
    case kind::RigidJoints: {
        Sketch s(pixmap, 100);
        DrawRigidJoint(s, which);
        break;
    }
    case kind::SteelSections: {
        Sketch s(pixmap, 100);
        DrawSteelSection(s, classNo);
        break;
    }
    case kind::DeadLoads: {
        Sketch s(pixmap, 100);
        DrawBuildingPart(s);
        break;
    }
    default:
        return {};
    }
    return pixmap;
}

}  // namespace dravelin
