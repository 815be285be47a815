#pragma once
// The start window.
// The design names of the window, its controls and its menu items, as the
// definition and the code address them.

namespace resources::start_window {

inline constexpr char kWindow[] = "StartWindow";

inline constexpr char kShrinkButton[] = "超级按钮1";
inline constexpr char kExpandButton[] = "超级按钮2";
inline constexpr char kOuterFrame[] = "外形框1";
inline constexpr char kInnerPanel[] = "外形框2";
inline constexpr char kTitle[] = "标签4";
inline constexpr char kHideButton[] = "按钮6";
// The template settings.
inline constexpr char kTemplateGroup[] = "分组框1";
inline constexpr char kCustomerCountCaption[] = "标签2";
inline constexpr char kCustomerCountBox[] = "编辑框1";
inline constexpr char kTechnicalCountCaption[] = "标签1";
inline constexpr char kTechnicalCountBox[] = "编辑框2";
inline constexpr char kCompetitorsCaption[] = "标签3";
inline constexpr char kOneCompetitorRadio[] = "单选框1";
inline constexpr char kTwoCompetitorsRadio[] = "单选框2";
inline constexpr char kRoofHeightCaption[] = "标签5";
inline constexpr char kRoofHeightBox[] = "编辑框3";
// The row-height range, "表格行高（15-" + maxRowHeight + "）".
inline constexpr char kRowRangeCaption[] = "标签7";
inline constexpr char kRowHeightBox[] = "编辑框4";
inline constexpr char kGenerateButton[] = "按钮1";
inline constexpr char kOpenButton[] = "按钮2";
inline constexpr char kDefaultTemplateButton[] = "按钮3";
// The document folder's file list.
inline constexpr char kFilesGroup[] = "分组框2";
inline constexpr char kFileList[] = "文件框1";
// The current roof and row heights.
inline constexpr char kHeightsCaption[] = "标签6";
inline constexpr char kStartOptionBox[] = "选择框1";
inline constexpr char kBalloonTip[] = "气球提示框1";
inline constexpr const char* kGroups[2] = {kTemplateGroup, kFilesGroup};

// The embedded pictures of the shrink and expand buttons, 13 x 13.
inline constexpr char kShrinkPicture[] = "StartShrink";
inline constexpr char kExpandPicture[] = "StartExpand";

namespace menu {
// The file list's popup menu, a hidden top menu.
inline constexpr char kEditMenu[] = "&E. 编辑";
inline constexpr char kOpen[] = "&O. 打开";
inline constexpr char kDelete[] = "&D. 删除";
inline constexpr char kRename[] = "&R. 重命名";
inline constexpr char kChangeDirectory[] = "&S. 设置目录";
} // namespace menu

} // namespace resources::start_window
