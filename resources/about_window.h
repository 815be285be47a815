#pragma once
// The About window.
// The design names of the window and its controls, as the definition and the
// code address them.

namespace resources::about_window {

inline constexpr char kWindow[] = "AboutWindow";

// The logo.
inline constexpr char kLogo[] = "图片框1";
// The method's name over three lines.
inline constexpr char kTitle[] = "标签1";
// The version text and the edition word.
inline constexpr char kVersion[] = "标签2";
// The rules left and right of the version.
inline constexpr char kLeftRule[] = "分隔条2";
inline constexpr char kRightRule[] = "分隔条1";
// The maker's contact, update-date and rights block.
inline constexpr char kContact[] = "标签3";
// Opens the security-scan report.
inline constexpr char kCertificateButton[] = "超级按钮1";

} // namespace resources::about_window
