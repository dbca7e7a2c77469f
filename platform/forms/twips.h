// Screen lengths in twips (1/1440 inch), the unit every window position and size is given in.
// A widget is placed in pixels; the twips a caller set are kept beside it, so that reading a length back
// gives exactly the twips set as long as the widget has not been moved or resized since.
#pragma once

class QScreen;
class QWidget;

namespace platform::forms {

inline constexpr int kTwipsPerInch = 1440;

// Twips per pixel at a given logical resolution: 15 at 96 dpi.
class TwipsScale {
public:
    constexpr explicit TwipsScale(double dpiX = 96.0, double dpiY = 96.0)
        : m_perPixelX(kTwipsPerInch / dpiX), m_perPixelY(kTwipsPerInch / dpiY)
    {}

    // The logical resolution of the given screen (the primary screen when none; 96 dpi without a screen).
    static TwipsScale OfScreen(const QScreen* screen = nullptr);
    // The logical resolution of the screen the widget is on.
    static TwipsScale Of(const QWidget& widget);

    double TwipsPerPixelX() const { return m_perPixelX; }
    double TwipsPerPixelY() const { return m_perPixelY; }

    // Twips to whole pixels, rounded to the nearest pixel.
    int PixelsX(double twips) const;
    int PixelsY(double twips) const;
    // Pixels to twips, rounded to whole twips.
    int TwipsX(int pixels) const;
    int TwipsY(int pixels) const;

private:
    double m_perPixelX;
    double m_perPixelY;
};

// Position and size of a widget in twips: relative to its parent, or on the screen for a window
// (the frame's top-left corner, as a window is placed). Width and height do not count a window's frame.
int TwipsLeft(const QWidget& widget);
int TwipsTop(const QWidget& widget);
int TwipsWidth(const QWidget& widget);
int TwipsHeight(const QWidget& widget);
void SetTwipsLeft(QWidget& widget, int twips);
void SetTwipsTop(QWidget& widget, int twips);
void SetTwipsWidth(QWidget& widget, int twips);
void SetTwipsHeight(QWidget& widget, int twips);
void MoveTwips(QWidget& widget, int left, int top, int width, int height);

// The primary screen's size in twips (for centring a window).
int ScreenWidthTwips();
int ScreenHeightTwips();

}  // namespace platform::forms
