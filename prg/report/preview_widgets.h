// Small widgets of the report window: the page canvas on screen and a slider that reports when the user
// has moved it: the release of a mouse button on it, or a key or wheel step that changed its value (so
// the page shown never disagrees with the handle and its label). Values set by code report nothing.
#pragma once

#include <QSlider>
#include <QWidget>
#include <functional>

namespace platform::surface {
class PageCanvas;
}

namespace quorvel {

class PageView : public QWidget {
public:
    PageView(const platform::surface::PageCanvas& canvas, QWidget* parent);

    // A line shown near the top of the page area, over the canvas (empty: none).
    void SetNotice(const QString& notice);
    const QString& Notice() const { return notice_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const platform::surface::PageCanvas& canvas_;
    QString notice_;
};

class MouseUpSlider : public QSlider {
public:
    explicit MouseUpSlider(QWidget* parent);
    // Called after the slider has taken the release or the step (its value is the one the user sees).
    std::function<void()> OnMouseUp;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ReportIfMoved(int before);
};

}  // namespace quorvel
