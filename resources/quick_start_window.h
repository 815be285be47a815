#pragma once
// The quick-start guide.
// The design names of the window and its controls, as the definition and the
// code address them.

namespace resources::quick_start_window {

inline constexpr char kWindow[] = "QuickStartWindow";

// The numbered picture of a filled house.
inline constexpr char kPicture[] = "图片框1";
// The steps that go with the picture's numbers.
inline constexpr char kSteps[] = "编辑框1";

} // namespace resources::quick_start_window
