#pragma once
// The embedded pictures that window definitions name in their "picture" property.

namespace resources {

inline constexpr char kRedCrossPicture[] = "redcross";

// Registers every embedded picture with the platform (before the definitions).
void RegisterPictures();
// The start window's two button pictures (resources/start_window_pictures.cpp).
void RegisterStartWindowPictures();

} // namespace resources
