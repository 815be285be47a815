// Minimal appearance for start-up until the full language, font and theme work lands.
#include "appearance/fonts.h"
#include "appearance/language.h"
#include "appearance/themes.h"

#include "core/globals.h"
#include "core/main_window.h"

namespace appearance {
using core::g;

// Picks the interface face from core::IsEnglish: "Arial" for English, the Chinese face otherwise.
// FaceOf makes the same choice from a flag.
const char* InterfaceFace() { return core::IsEnglish() ? "Arial" : "宋体"; }

// Checks and disables the Chinese item so it cannot be chosen again while in force, and re-enables
// English. It stores "CN" under "Lan" and gives the window the untitled Chinese title with the
// version text; SwitchToEnglish mirrors each step.
void SwitchToChinese() {
    auto& w = core::MainWin();
    w.menuItem("&C. 中文").setChecked(true);
    w.menuItem("&C. 中文").setDisabled(true);
    w.menuItem("&E. English").setChecked(false);
    w.menuItem("&E. English").setDisabled(false);
    core::WriteSetting("Lan", "CN");
    w.setCaption("质量功能展开（QFD  " + g.versionText + "）- 未命名.qfd");
}
void SwitchToEnglish() {
    auto& w = core::MainWin();
    w.menuItem("&E. English").setChecked(true);
    w.menuItem("&E. English").setDisabled(true);
    w.menuItem("&C. 中文").setChecked(false);
    w.menuItem("&C. 中文").setDisabled(false);
    core::WriteSetting("Lan", "EN");
    w.setCaption("Quality Function Deployment (QFD  " + g.versionText + ") - Untitled.qfd");
}

void ApplyFonts() {}
void SetFontSizeSmaller() { g.fontSize = 7; core::WriteSetting("Fonts", "1"); }
void SetFontSizeDefault() { g.fontSize = 8; core::WriteSetting("Fonts", "2"); }
void SetFontSizeLarger() { g.fontSize = 9; core::WriteSetting("Fonts", "3"); }
void SetFontSizeMuchLarger() { g.fontSize = 11; core::WriteSetting("Fonts", "4"); }
void SetFontSizeLargest() { g.fontSize = 13; core::WriteSetting("Fonts", "5"); }
void SetFontSizeCustom() {}
bool ApplyFontPresetSetting(const std::string& v) {
    if (v == "1") SetFontSizeSmaller();
    else if (v == "2" || v.empty()) SetFontSizeDefault();
    else if (v == "3") SetFontSizeLarger();
    else if (v == "4") SetFontSizeMuchLarger();
    else if (v == "5") SetFontSizeLargest();
    else return false;
    return true;
}

// Writes the grey colours straight into g and checks the grey item without unchecking any other
// theme item.
void SelectStartupTheme() {
    g.themeBackColour = 0xECECEC;
    g.themeLineColour = 0x808080;
    g.themeTextColour = 0;
    g.themeMarkerColour = 0;
    g.themeMarkerStyle = 3;
    core::MainWin().menuItem("&G. 灰色").setChecked(true);
}
void ApplyTheme() {}
void SetThemeGrey() {}
void SetThemeBlue() {}
void SetThemeGreen() {}
void SetThemeYellow() {}
void SetThemeRed() {}
} // namespace appearance
