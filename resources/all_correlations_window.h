#pragma once
// The all-correlations window.
// The design names of the window, its controls, as the
// definition and the code address them.

namespace resources::correlations_window {

inline constexpr char kWindow[] = "AllCorrelationsWindow";

inline constexpr char kPositiveHeading[] = "标签1";
inline constexpr char kPositiveList[] = "编辑框1";
inline constexpr char kNegativeHeading[] = "标签2";
inline constexpr char kNegativeList[] = "编辑框2";
inline constexpr char kNote[] = "标签3";

} // namespace resources::correlations_window
