#pragma once
// The switch between the Chinese and the English interface.

#include <string>

namespace platform {
class Window;
}

namespace appearance {
void SwitchToChinese();
void SwitchToEnglish();
// The language's font face: "宋体" or "Arial".
const char* InterfaceFace();
// Gives the start window's captioned controls and its file list the face of
// the language (its creation and the switch).
void FaceStartWindow(platform::Window& startWindow, bool english);
// Draws the start window's group captions whole once they are written (its
// creation and the switch).
void FitStartWindowGroupCaptions(platform::Window& startWindow);
// The main window's caption after a switch to the language: the untitled
// caption (keeping a trailing "*") when the caption names the other language's
// untitled document, else the language's prefix followed by the tail that the
// other language's prefix leaves (counted in bytes of the file encoding).
std::string SwitchedCaption(const std::string& caption, bool english, const std::string& versionText);
} // namespace appearance
