#pragma once
// The custom theme window.
// The design names of the window, its controls, as the definition and the
// code address them.

namespace resources::theme_window {

inline constexpr char kWindow[] = "ThemeWindow";

// A colour group: its frame, the picker, and the captions and boxes of the
// red, green and blue channels.
struct ColourGroup {
    const char* group;
    const char* picker;
    const char* captions[3];
    const char* boxes[3];
};

// The background colour.
inline constexpr ColourGroup kBackGroup{
    "分组框1", "颜色选择器1", {"标签3", "标签4", "标签5"}, {"编辑框1", "编辑框2", "编辑框3"}};
// The line colour.
inline constexpr ColourGroup kLineGroup{
    "分组框2", "颜色选择器2", {"标签6", "标签7", "标签8"}, {"编辑框4", "编辑框5", "编辑框6"}};
// The text colour.
inline constexpr ColourGroup kTextGroup{
    "分组框3", "颜色选择器3", {"标签9", "标签10", "标签11"}, {"编辑框7", "编辑框8", "编辑框9"}};
// The three, in their order on the window.
inline constexpr const ColourGroup* kColourGroups[3] = {&kBackGroup, &kLineGroup, &kTextGroup};

// The markers' colour and line type.
inline constexpr char kMarkerGroup[] = "分组框4";
inline constexpr char kMarkerColourCaption[] = "标签2";
inline constexpr char kMarkerPicker[] = "颜色选择器4";
inline constexpr char kLineTypeCaption[] = "标签12";
// Solid, dash, dot: themeMarkerStyle = index + 1.
inline constexpr char kLineTypeList[] = "组合框1";

// The preview: the box, two horizontal lines and the text inside it, and a
// vertical line across it.
inline constexpr char kPreviewBox[] = "外形框1";
inline constexpr char kPreviewTopLine[] = "外形框2";
inline constexpr char kPreviewBottomLine[] = "外形框4";
inline constexpr char kPreviewText[] = "标签1";
inline constexpr char kPreviewVerticalLine[] = "外形框3";
// A small shape in the preview area that no handler changes.
inline constexpr char kPreviewShape[] = "外形框5";

inline constexpr char kApplyButton[] = "按钮1";
inline constexpr char kCancelButton[] = "按钮2";

// Every label of the window, 标签1 to 标签12.
inline constexpr const char* kLabels[12] = {"标签1", "标签2", "标签3", "标签4",  "标签5",  "标签6",
                                            "标签7", "标签8", "标签9", "标签10", "标签11", "标签12"};
// The four groups.
inline constexpr const char* kGroups[4] = {kBackGroup.group, kLineGroup.group, kTextGroup.group,
                                           kMarkerGroup};

} // namespace resources::theme_window
