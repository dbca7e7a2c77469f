// The drawing surface the report writer draws on: a page in millimetres with a text cursor,
// shaped after the old platform's picture box and printer so the report code keeps its cursor rules.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace platform::surface {

// Colours are the old platform's long values: &H00BBGGRR.
using VbColor = std::int32_t;
constexpr VbColor vbBlack = 0x000000;
constexpr VbColor vbWhite = 0xFFFFFF;

// Line styles of DrawStyle.
enum : std::int16_t {
    vbSolid = 0,
    vbDash = 1,
    vbDot = 2,
    vbDashDot = 3,
    vbDashDotDot = 4,
    vbInvisible = 5,
    vbInsideSolid = 6,
};

// A failing surface call, with the old platform's error number so callers can tell the kinds apart and a
// description the user reads (Japanese); what() is the number and the description, as a database error reads.
class SurfaceError : public std::runtime_error {
public:
    SurfaceError(int number, const QString& description)
        : std::runtime_error(QStringLiteral("%1 %2").arg(number).arg(description).toStdString()), Number(number),
          Description(description)
    {}
    int Number;
    QString Description;
};

// The description of a call the device does not have (errNotSupported).
inline const QString kNotSupportedText =
    QStringLiteral("オブジェクトは、このプロパティまたはメソッドをサポートしていません。");

// Error numbers used by the surfaces.
enum : int {
    errOutOfMemory = 7,
    errInvalidPropertyValue = 380,
    errFileNotFound = 53,
    errPathFileAccess = 75,
    errNotSupported = 438,
    errInvalidPicture = 481,  // the device has no such operation (clear on a printer, end of document on a canvas)
    errPrinter = 482,
};

class ReportSurface {
public:
    virtual ~ReportSurface() = default;

    // Text cursor in millimetres; CurrentY is the top of the text line.
    virtual float CurrentX() const = 0;
    virtual void SetCurrentX(float x) = 0;
    virtual float CurrentY() const = 0;
    virtual void SetCurrentY(float y) = 0;

    virtual QString FontName() const = 0;
    virtual void SetFontName(const QString& name) = 0;
    virtual float FontSize() const = 0;  // points, fractional sizes allowed
    virtual void SetFontSize(float points) = 0;
    virtual VbColor ForeColor() const = 0;
    virtual void SetForeColor(VbColor colour) = 0;
    virtual std::int16_t DrawWidth() const = 0;  // device pixels
    virtual void SetDrawWidth(std::int16_t width) = 0;
    virtual std::int16_t DrawStyle() const = 0;
    virtual void SetDrawStyle(std::int16_t style) = 0;

    // Size of a text at the current font on this device, in millimetres.
    virtual float TextWidth(const QString& text) const = 0;
    virtual float TextHeight(const QString& text) const = 0;

    // Prints at the cursor and stays on the line: CurrentX advances by the text's width.
    virtual void Print(const QString& text) = 0;
    // Prints at the cursor and ends the line: CurrentX returns to 0, CurrentY advances by the text's height.
    virtual void PrintLine(const QString& text) = 0;

    // A line, or an outlined box with the two points as corners, in the given colour or ForeColor.
    // The cursor moves to the second point.
    virtual void Line(float x1, float y1, float x2, float y2, std::optional<VbColor> colour = std::nullopt) = 0;
    virtual void Box(float x1, float y1, float x2, float y2, std::optional<VbColor> colour = std::nullopt) = 0;

    virtual void Cls() = 0;                             // blank page, cursor to 0, 0
    virtual void EndDoc() = 0;                          // ends the print job of the current page
    virtual void SavePicture(const QString& path) = 0;  // writes the drawn page as a picture file
    virtual void LoadPicture(const QString& path) = 0;  // shows a saved page
    virtual void AbortPage() = 0;                       // drops the unfinished page
};

}  // namespace platform::surface
