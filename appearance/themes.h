#pragma once
// Colour themes: the presets, the start-up choice and the application to every window.

#include <string>

namespace appearance {
void ApplyTheme();
// The start-up choice from [Settings] Theme and the custom colour keys.
void SelectStartupTheme();
void SetThemeGrey();
void SetThemeBlue();
void SetThemeGreen();
void SetThemeYellow();
void SetThemeRed();
// Puts the Theme menu's check mark on the theme stored in [Settings] Theme
// (used when the theme window goes without applying its colours); a value
// that names no theme leaves the marks as they are.
void SetThemeMarksFromSetting();
} // namespace appearance
