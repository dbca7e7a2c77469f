// A surface for tests: keeps every text, line and box with its page, and measures with fixed metrics
// (the IPA fonts' design metrics) so that page breaks do not depend on the fonts installed.
// Needs no QGuiApplication.
#pragma once

#include "platform/surface/surface_base.h"

#include <QStringList>
#include <vector>

namespace platform::surface {

struct RecordedText {
    int Page;
    float X, Y;
    QString FontName;
    float FontSize;
    VbColor Colour;
    QString Text;
};

struct RecordedLine {
    int Page;
    float X1, Y1, X2, Y2;
    VbColor Colour;
    std::int16_t Width;
    std::int16_t Style;
    bool IsBox;
};

struct SavedPicture {
    int Page;
    QString Path;
};

class RecordingSurface : public SurfaceBase {
public:
    // Which real device it stands for: it fails where that device fails.
    enum class Device { Canvas, Printer };

    explicit RecordingSurface(Device device);

    // One em in millimetres per point of font size; paper: 25.4 / 72.
    float MmPerPoint = 25.4f / 72.0f;
    // Set to make SavePicture fail as a missing folder would.
    bool FailSavePicture = false;

    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text) const override;

    void Cls() override;
    void EndDoc() override;
    void SavePicture(const QString& path) override;
    void LoadPicture(const QString& path) override;
    void AbortPage() override;

    // The page being drawn: pages end with each saved picture (canvas) or each end of document (printer).
    int CurrentPage() const { return finishedPages_ + 1; }

    std::vector<RecordedText> Texts;
    std::vector<RecordedLine> Lines;
    std::vector<SavedPicture> SavedPictures;
    QStringList LoadedPictures;
    int ClsCount = 0;
    int EndDocCount = 0;

    // Every text of one page, in drawing order.
    QStringList TextsOn(int page) const;
    // Every text containing `part`, in drawing order.
    std::vector<RecordedText> TextsContaining(const QString& part) const;

protected:
    void DrawText(float x, float y, const QString& text) override;
    void DrawLine(float x1, float y1, float x2, float y2, VbColor colour, bool box) override;

private:
    float Em() const { return FontSize() * MmPerPoint; }

    Device device_;
    int finishedPages_ = 0;
};

}  // namespace platform::surface
