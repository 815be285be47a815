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
} // namespace appearance
