#pragma once
// The mouse pointers of the three roof marking modes, as the bytes of .cur
// files: 13 x 13 pixels, hot spot at the top-left corner.

#include <string>

namespace core {

// A solid square in the positive mark colour 0x800000 (24 bits per pixel).
const std::string& PositiveMarkCursor();
// A solid square in 0x0060BF (24 bits per pixel).
const std::string& NegativeMarkCursor();
// A red diagonal cross with strokes three pixels wide, transparent elsewhere
// (32 bits per pixel with alpha).
const std::string& ClearMarkCursor();
// The pointer value that restores the default pointer: the 4-byte value 0.
const std::string& DefaultPointer();

} // namespace core
