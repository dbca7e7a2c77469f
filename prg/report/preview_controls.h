// Where the report window's preview controls stand, in twips, as the preview procedures compute them.
// The window keeps one of these and places its widgets from it, so the procedures work (and are
// tested) on exact twips whatever the screen's pixels make of them.
#pragma once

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

// The horizontal scroll bar's width: the viewport's when the navigation row is hidden; beside the row, the
// bar stops short of the page label, which would otherwise cover its right end and arrow.
inline float HorizontalScrollBarWidth(const PreviewControls& c)
{
    if (!c.Label1.Visible)
        return c.Picture0.Width - 10.0f;
    return c.Label1.Left - c.HScroll1.Left - 40.0f;
}

}  // namespace quorvel
