#pragma once
// The comparison window.
// The design names of the window, its controls, as the
// definition and the code address them.

namespace resources::compare_window {

inline constexpr char kWindow[] = "CompareWindow";

// Reads a second document.
inline constexpr char kOpenButton[] = "按钮1";
// Its file name.
inline constexpr char kFileLabel[] = "标签1";
inline constexpr char kThreeDBox[] = "选择框1";
inline constexpr char kDataLabelsBox[] = "选择框2";
inline constexpr char kLegendBox[] = "选择框3";
inline constexpr char kDivisionsBox[] = "选择框4";
inline constexpr char kCompetitorABox[] = "选择框5";
inline constexpr char kCompetitorBBox[] = "选择框6";
// The six check boxes, in their order on the window.
inline constexpr const char* kCheckBoxes[6] = {kThreeDBox,    kDataLabelsBox,  kLegendBox,
                                               kDivisionsBox, kCompetitorABox, kCompetitorBBox};
inline constexpr char kRule[] = "分隔条1";
inline constexpr char kSatisfactionChart[] = "柱状图控件1";
inline constexpr char kEvaluationChart[] = "柱状图控件2";
inline constexpr char kFileDialog[] = "通用对话框1";

} // namespace resources::compare_window
