// Options that shape a report run, kept by the calculation module between runs:
// the window's zoom and font, the print conditions and the shear-check output choice.
#pragma once

#include <QString>
#include <cstdint>

namespace quorvel {

struct ReportOptions {
    // Print conditions (1 = on).
    std::int16_t PrintCover = 0;
    std::int16_t CoverPageNumbered = 0;
    std::int16_t FirstPageNo = 1;     // number printed on the first page; 1 until the dialog sets it
    std::int16_t PrintConfirmed = 0;  // 1 when the print-condition dialog was confirmed, 0 when cancelled

    // The preview's zoom ratio (1.0 = 100 %) and the report font; the font sizes follow both.
    float ReportZoom = 1.0f;
    QString ReportFontName = QStringLiteral("ＭＳ Ｐゴシック");

    // 1 = drawing for the window, 2 = for the printer; with the two flags it decides whether the
    // shear check is produced.
    std::int16_t ViewMode = 1;
    std::int16_t QchOnScreen = -1;
    std::int16_t QchOnPrint = -1;
};

}  // namespace quorvel
