// Small widgets of the report window: the page canvas on screen and a slider that reports the release
// of a mouse button on it (the only way a slider move loads a page; keys change the value alone).
#pragma once

#include <QSlider>
#include <QWidget>
#include <functional>

namespace platform::surface { class PageCanvas; }

namespace quorvel {

class PageView : public QWidget {
public:
    PageView(const platform::surface::PageCanvas& canvas, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const platform::surface::PageCanvas& canvas_;
};

class MouseUpSlider : public QSlider {
public:
    explicit MouseUpSlider(QWidget* parent);
    // Called after the slider has taken the release (its value is the one the user sees).
    std::function<void()> OnMouseUp;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace quorvel
