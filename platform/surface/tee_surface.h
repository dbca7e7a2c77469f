// A surface that draws everything on two surfaces at once, e.g. the page canvas and a recording
// surface, so one run gives both the page images and the list of every text drawn.
// The primary surface answers every question (cursor, font, text sizes) and fails first; the
// secondary follows, its cursor kept on the primary's after each call.
#pragma once

#include "platform/surface/report_surface.h"

namespace platform::surface {

class TeeSurface : public ReportSurface {
public:
    TeeSurface(ReportSurface& primary, ReportSurface& secondary) : primary_(primary), secondary_(secondary) {}

    float CurrentX() const override { return primary_.CurrentX(); }
    void SetCurrentX(float x) override;
    float CurrentY() const override { return primary_.CurrentY(); }
    void SetCurrentY(float y) override;

    QString FontName() const override { return primary_.FontName(); }
    void SetFontName(const QString& name) override;
    float FontSize() const override { return primary_.FontSize(); }
    void SetFontSize(float points) override;
    VbColor ForeColor() const override { return primary_.ForeColor(); }
    void SetForeColor(VbColor colour) override;
    std::int16_t DrawWidth() const override { return primary_.DrawWidth(); }
    void SetDrawWidth(std::int16_t width) override;
    std::int16_t DrawStyle() const override { return primary_.DrawStyle(); }
    void SetDrawStyle(std::int16_t style) override;

    float TextWidth(const QString& text) const override { return primary_.TextWidth(text); }
    float TextHeight(const QString& text) const override { return primary_.TextHeight(text); }

    void Print(const QString& text) override;
    void PrintLine(const QString& text) override;
    void Line(float x1, float y1, float x2, float y2, std::optional<VbColor> colour = std::nullopt) override;
    void Box(float x1, float y1, float x2, float y2, std::optional<VbColor> colour = std::nullopt) override;

    void Cls() override;
    void EndDoc() override;
    void SavePicture(const QString& path) override;
    void LoadPicture(const QString& path) override;
    void AbortPage() override;

private:
    // Runs a call on the primary, then on the secondary, and puts the secondary's cursor where the
    // primary's is: the two measure texts differently, but must draw at the same places.
    template <typename F> void Both(F&& call);

    ReportSurface& primary_;
    ReportSurface& secondary_;
};

}  // namespace platform::surface
