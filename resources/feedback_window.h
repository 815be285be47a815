#pragma once
// The feedback window.
// The design names of the window and its controls, as the definition and the
// code address them.

namespace resources::feedback_window {

inline constexpr char kWindow[] = "FeedbackWindow";

inline constexpr char kSubjectCaption[] = "标签1";
inline constexpr char kSubjectBox[] = "编辑框1";
inline constexpr char kDescriptionCaption[] = "标签2";
inline constexpr char kDescriptionBox[] = "编辑框2";
inline constexpr char kEmailCaption[] = "标签3";
// The user's own address, for the maker's reply.
inline constexpr char kEmailBox[] = "编辑框3";
// Progress of the sending and the status text over it.
inline constexpr char kProgressBar[] = "进度条1";
inline constexpr char kStatusText[] = "透明标签1";
inline constexpr char kSendButton[] = "按钮1";

} // namespace resources::feedback_window
