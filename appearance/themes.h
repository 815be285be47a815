#pragma once
// Colour themes: the presets, the start-up choice and the application to every window.

#include <cstdint>
#include <optional>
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
// The Theme menu's check mark on "&C. 主题自定义", the five presets unchecked.
void MarkCustomTheme();
// The four colours of the stored custom theme, [Settings] ThemeB, ThemeL,
// ThemeF and ThemeM, as start-up reads them: each the decimal text of a 24-bit
// colour (a fraction truncated), the background none of the two roof-mark
// colours; nullopt when one of them is missing or unusable.
struct CustomColours {
    std::uint32_t back, line, text, marker;
};
std::optional<CustomColours> StoredCustomColours();
// Puts the Theme menu's check mark on the theme stored in [Settings] Theme
// (used when the theme window goes without applying its colours); a value
// that names no theme leaves the marks as they are.
void SetThemeMarksFromSetting();
} // namespace appearance
