// State and cursor rules shared by every surface: the devices differ only in how they measure and draw.
#pragma once

#include "platform/surface/report_surface.h"

namespace platform::surface {

class SurfaceBase : public ReportSurface {
public:
    float CurrentX() const override { return currentX_; }
    void SetCurrentX(float x) override { currentX_ = x; }
    float CurrentY() const override { return currentY_; }
    void SetCurrentY(float y) override { currentY_ = y; }
    QString FontName() const override { return fontName_; }
    void SetFontName(const QString& name) override { fontName_ = name; }
    float FontSize() const override { return fontSize_; }
    void SetFontSize(float points) override { fontSize_ = points; }
    VbColor ForeColor() const override { return foreColor_; }
    void SetForeColor(VbColor colour) override { foreColor_ = colour; }
    std::int16_t DrawWidth() const override { return drawWidth_; }
    void SetDrawWidth(std::int16_t width) override;
    std::int16_t DrawStyle() const override { return drawStyle_; }
    void SetDrawStyle(std::int16_t style) override;

    void Print(const QString& text) override;
    void PrintLine(const QString& text) override;
    void Line(float x1, float y1, float x2, float y2, std::optional<VbColor> colour = std::nullopt) override;
    void Box(float x1, float y1, float x2, float y2, std::optional<VbColor> colour = std::nullopt) override;

protected:
    // Draws a text whose top-left corner is (x, y), at the current font and colour.
    virtual void DrawText(float x, float y, const QString& text) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, VbColor colour, bool box) = 0;
    void ResetCursor()
    {
        currentX_ = 0.0f;
        currentY_ = 0.0f;
    }

private:
    float currentX_ = 0.0f;
    float currentY_ = 0.0f;
    QString fontName_;
    float fontSize_ = 9.0f;
    VbColor foreColor_ = vbBlack;
    std::int16_t drawWidth_ = 1;
    std::int16_t drawStyle_ = vbSolid;
};

}  // namespace platform::surface
