#pragma once
// Font sizes: five presets and a custom size, applied to the main window.

#include <string>

namespace appearance {
void SetFontSizeSmaller();
void SetFontSizeDefault();
void SetFontSizeLarger();
void SetFontSizeMuchLarger();
void SetFontSizeLargest();
void SetFontSizeCustom();
void ApplyFonts();
// Runs the preset command of a stored [Settings] Fonts value "1" to "5" (empty: the
// default preset); returns false when the value names no preset.
bool ApplyFontPresetSetting(const std::string& value);
} // namespace appearance
