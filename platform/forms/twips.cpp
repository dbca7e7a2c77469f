#include "platform/forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace platform::forms {

TwipsScale TwipsScale::OfScreen(const QScreen* screen)
{
    if (!screen && qGuiApp)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return TwipsScale();
    return TwipsScale(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

TwipsScale TwipsScale::Of(const QWidget& widget) { return OfScreen(widget.screen()); }

int TwipsScale::PixelsX(double twips) const { return static_cast<int>(std::lround(twips / m_perPixelX)); }
int TwipsScale::PixelsY(double twips) const { return static_cast<int>(std::lround(twips / m_perPixelY)); }
int TwipsScale::TwipsX(int pixels) const { return static_cast<int>(std::lround(pixels * m_perPixelX)); }
int TwipsScale::TwipsY(int pixels) const { return static_cast<int>(std::lround(pixels * m_perPixelY)); }

namespace {

enum class Axis { X, Y };

// The twips last set for one length of a widget are kept in a dynamic property under this key.
int KeptTwips(const QWidget& widget, const char* key, int pixels, Axis axis)
{
    const TwipsScale scale = TwipsScale::Of(widget);
    const QVariant kept = widget.property(key);
    if (kept.isValid()) {
        const int twips = kept.toInt();
        const int keptPixels = axis == Axis::X ? scale.PixelsX(twips) : scale.PixelsY(twips);
        if (keptPixels == pixels)
            return twips;
    }
    return axis == Axis::X ? scale.TwipsX(pixels) : scale.TwipsY(pixels);
}

int Keep(QWidget& widget, const char* key, int twips, Axis axis)
{
    widget.setProperty(key, twips);
    const TwipsScale scale = TwipsScale::Of(widget);
    return axis == Axis::X ? scale.PixelsX(twips) : scale.PixelsY(twips);
}

constexpr const char* kLeft = "qvTwipsLeft";
constexpr const char* kTop = "qvTwipsTop";
constexpr const char* kWidth = "qvTwipsWidth";
constexpr const char* kHeight = "qvTwipsHeight";

}  // namespace

int TwipsLeft(const QWidget& widget) { return KeptTwips(widget, kLeft, widget.x(), Axis::X); }
int TwipsTop(const QWidget& widget) { return KeptTwips(widget, kTop, widget.y(), Axis::Y); }
int TwipsWidth(const QWidget& widget) { return KeptTwips(widget, kWidth, widget.width(), Axis::X); }
int TwipsHeight(const QWidget& widget) { return KeptTwips(widget, kHeight, widget.height(), Axis::Y); }

void SetTwipsLeft(QWidget& widget, int twips) { widget.move(Keep(widget, kLeft, twips, Axis::X), widget.y()); }
void SetTwipsTop(QWidget& widget, int twips) { widget.move(widget.x(), Keep(widget, kTop, twips, Axis::Y)); }
void SetTwipsWidth(QWidget& widget, int twips) { widget.resize(Keep(widget, kWidth, twips, Axis::X), widget.height()); }
void SetTwipsHeight(QWidget& widget, int twips)
{
    widget.resize(widget.width(), Keep(widget, kHeight, twips, Axis::Y));
}

void MoveTwips(QWidget& widget, int left, int top, int width, int height)
{
    const int x = Keep(widget, kLeft, left, Axis::X);
    const int y = Keep(widget, kTop, top, Axis::Y);
    widget.move(x, y);
    widget.resize(Keep(widget, kWidth, width, Axis::X), Keep(widget, kHeight, height, Axis::Y));
}

int ScreenWidthTwips()
{
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? TwipsScale::OfScreen(screen).TwipsX(screen->geometry().width()) : 0;
}

int ScreenHeightTwips()
{
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? TwipsScale::OfScreen(screen).TwipsY(screen->geometry().height()) : 0;
}

}  // namespace platform::forms
