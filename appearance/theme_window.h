#pragma once
// The custom theme window: background, line and text colours chosen with a
// picker or typed as red, green and blue, the markers' colour and line type,
// a preview; Apply stores the custom theme and applies it, Cancel and the
// close box put the Theme menu's mark back on the stored theme.

namespace appearance {

// "&C. 主题自定义": checks the custom item and loads the window (or only
// brings the loaded one to the front).
void OpenThemeWindow();
// ColorChosen of the four pickers.
void BackgroundColourChosen();
void LineColourChosen();
void TextColourChosen();
void MarkerColourChosen();
// ContentChanged of 编辑框1 to 编辑框9; box is the box's design name.
void ColourBoxChanged(const char* box);
// 按钮1 and 按钮2.
void ApplyCustomTheme();
void CancelCustomTheme();
// The close box: as Cancel, and the window closes.
void ThemeWindowCanClose();

// Binds the window's handlers and the menu item.
void RegisterThemeWindowBindings();

} // namespace appearance
