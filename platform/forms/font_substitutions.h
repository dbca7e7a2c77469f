// The report's four font names are those of the desktop it was designed on; no font here has them.
#pragma once

namespace platform::forms {

// Maps "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝" and "ＭＳ Ｐ明朝" to the IPA fixed and proportional
// faces. Call once after the application object exists, before any report text is drawn.
void InstallFontSubstitutions();

}  // namespace platform::forms
