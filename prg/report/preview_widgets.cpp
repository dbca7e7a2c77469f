#include "prg/report/preview_widgets.h"

#include "platform/surface/page_canvas.h"

#include <QPainter>
#include <algorithm>

namespace quorvel {

PageView::PageView(const platform::surface::PageCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::SetNotice(const QString& notice)
{
    if (notice == notice_)
        return;
    notice_ = notice;
    update();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(QPoint(0, 0), canvas_.Image());
    if (notice_.isEmpty())
        return;
    // Near the top, where the page area shows it at every zoom.
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int top = std::min(height() / 6, 5 * painter.fontMetrics().height());
    painter.drawText(QRect(0, top, width(), painter.fontMetrics().height() * 2), Qt::AlignHCenter | Qt::AlignTop,
                     notice_);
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
