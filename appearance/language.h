#pragma once
// The switch between the Chinese and the English interface.

namespace appearance {
void SwitchToChinese();
void SwitchToEnglish();
// The language's font face: "宋体" or "Arial".
const char* InterfaceFace();
} // namespace appearance
