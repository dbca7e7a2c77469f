#include "prg/report/preview_widgets.h"

#include "platform/surface/page_canvas.h"

#include <QPainter>

namespace quorvel {

PageView::PageView(const platform::surface::PageCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(QPoint(0, 0), canvas_.Image());
}

MouseUpSlider::MouseUpSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setPageStep(1);
}

void MouseUpSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (OnMouseUp)
        OnMouseUp();
}

void MouseUpSlider::keyPressEvent(QKeyEvent* event)
{
    const int before = value();
    QSlider::keyPressEvent(event);
    ReportIfMoved(before);
}

void MouseUpSlider::wheelEvent(QWheelEvent* event)
{
    const int before = value();
    QSlider::wheelEvent(event);
    ReportIfMoved(before);
}

void MouseUpSlider::ReportIfMoved(int before)
{
    if (value() != before && OnMouseUp)
        OnMouseUp();
}

}  // namespace quorvel
