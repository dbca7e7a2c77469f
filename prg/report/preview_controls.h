// Where the report window's preview controls stand, in twips, as the preview procedures compute them.
// The window keeps one of these and places its widgets from it, so the procedures work (and are
// tested) on exact twips whatever the screen's pixels make of them.
#pragma once

#include <algorithm>

namespace quorvel {

struct ControlTwips {
    float Left = 0.0f;
    float Top = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    bool Visible = true;
};

struct ScrollBarTwips : ControlTwips {
    // The maximum may fall below the minimum (a canvas smaller than the viewport); the bar is then hidden.
    int Min = 0;
    int Max = 0;
    int Value = 0;
    int SmallChange = 1;
    int LargeChange = 1;

    // Value kept inside the range, as a scroll bar keeps it when its range changes.
    void ClampValue()
    {
        const int low = Min < Max ? Min : Max;
        const int high = Min < Max ? Max : Min;
        Value = Value < low ? low : (Value > high ? high : Value);
    }
};

struct PreviewControls {
    ControlTwips Window;    // outer size of the report window (Left and Top unused)
    ControlTwips Picture0;  // viewport
    ControlTwips Pict;      // page canvas, placed inside the viewport
    ScrollBarTwips VScroll1;
    ScrollBarTwips HScroll1;
    ControlTwips Slider1, Slider2;
    ControlTwips Label1, Label2;
    ControlTwips CmbNG;
};

// The horizontal scroll bar's width: the viewport's when the navigation row is hidden. Beside the row the
// bar stops short of the page label, which would otherwise cover its right end and arrow; in a window too
// narrow for that it keeps a usable width and runs under the label.
inline float HorizontalScrollBarWidth(const PreviewControls& c)
{
    constexpr float kUsableWidth = 1500.0f;  // twips, about 100 pixels
    const float viewport = c.Picture0.Width - 10.0f;
    if (!c.Label1.Visible)
        return viewport;
    return std::max(c.Label1.Left - c.HScroll1.Left - 40.0f, std::min(viewport, kUsableWidth));
}

}  // namespace quorvel
