#pragma once
// The memo window.
// The design names of the window, its controls, as the
// definition and the code address them.

namespace resources::memo_window {

inline constexpr char kWindow[] = "MemoWindow";

// The document's path.
inline constexpr char kFileLine[] = "标签1";
inline constexpr char kMemoBox[] = "编辑框1";
inline constexpr char kSaveButton[] = "按钮2";

} // namespace resources::memo_window
