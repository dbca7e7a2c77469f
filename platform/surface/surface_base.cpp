#include "platform/surface/surface_base.h"

namespace platform::surface {

void SurfaceBase::SetDrawWidth(std::int16_t width)
{
    if (width < 1)
        throw SurfaceError(errInvalidPropertyValue, QStringLiteral("DrawWidth には 1 以上の値を指定してください。"));
    drawWidth_ = width;
}

void SurfaceBase::SetDrawStyle(std::int16_t style)
{
    if (style < vbSolid || style > vbInsideSolid)
        throw SurfaceError(errInvalidPropertyValue, QStringLiteral("DrawStyle には 0 ～ 6 の値を指定してください。"));
    drawStyle_ = style;
}

void SurfaceBase::Print(const QString& text)
{
    DrawText(currentX_, currentY_, text);
    currentX_ += TextWidth(text);
}

void SurfaceBase::PrintLine(const QString& text)
{
    DrawText(currentX_, currentY_, text);
    currentX_ = 0.0f;
    currentY_ += TextHeight(text);
}

void SurfaceBase::Line(float x1, float y1, float x2, float y2, std::optional<VbColor> colour)
{
    DrawLine(x1, y1, x2, y2, colour.value_or(foreColor_), false);
    currentX_ = x2;
    currentY_ = y2;
}

void SurfaceBase::Box(float x1, float y1, float x2, float y2, std::optional<VbColor> colour)
{
    DrawLine(x1, y1, x2, y2, colour.value_or(foreColor_), true);
    currentX_ = x2;
    currentY_ = y2;
}

}  // namespace platform::surface
