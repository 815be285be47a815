#pragma once
// The main window.
// The design names of the window, its controls and its menu items, as the
// definition and the code address them.

namespace resources::main_window {

inline constexpr char kWindow[] = "MainWindow";

// The styled menu bar's look.
inline constexpr char kStyledMenu[] = "超级菜单1";
// The open and save dialogs.
inline constexpr char kFileDialog[] = "通用对话框1";
// Balloon tips.
inline constexpr char kBalloonTip[] = "气球提示框1";
// The clock pane, every second.
inline constexpr char kClockTimer[] = "时钟1";
// Autosave.
inline constexpr char kAutosaveTimer[] = "时钟2";
// The daily update check.
inline constexpr char kUpdateCheckTimer[] = "时钟3";
// The busy bar.
inline constexpr char kBusyTimer[] = "时钟4";
inline constexpr char kToolbar[] = "工具条1";
// Its buttons by index (index 0 is the separator before them).
inline constexpr int kNewButton = 1;
inline constexpr int kOpenButton = 2;
inline constexpr int kSaveButton = 3;
inline constexpr int kRedoButton = 4;
inline constexpr int kUndoButton = 5;
inline constexpr char kAutosaveCaption[] = "标签38";
// The autosave interval in minutes.
inline constexpr char kAutosaveBox[] = "编辑框2";
inline constexpr char kToolbarBottomLine[] = "外形框12";
inline constexpr char kToolbarRightLine[] = "外形框13";
// "row/column" of the grid's focus cell, out of sight.
inline constexpr char kFocusCellBox[] = "编辑框1";
inline constexpr char kFrameTopLine[] = "外形框9";
inline constexpr char kFrameLeftLine[] = "外形框10";
inline constexpr char kFrameRightLine[] = "外形框11";
// Roof marking modes.
inline constexpr char kPositiveModeBox[] = "选择框1";
inline constexpr char kNegativeModeBox[] = "选择框2";
inline constexpr char kClearModeBox[] = "选择框3";
inline constexpr char kPositiveSwatch[] = "标签35";
inline constexpr char kNegativeSwatch[] = "标签36";
inline constexpr char kClearSwatch[] = "标签37";
inline constexpr char kPositiveModeCaption[] = "透明标签1";
inline constexpr char kNegativeModeCaption[] = "透明标签2";
inline constexpr char kClearModeCaption[] = "透明标签3";
inline constexpr char kRoofCanvas[] = "画板1";
// Every roof-pair label is a copy of it.
inline constexpr char kRoofLabelTemplate[] = "相关性标签O";
// Customer satisfaction, the upper chart.
inline constexpr char kSatisfactionChart[] = "曲线图控件1";
// Technical evaluation, the lower chart.
inline constexpr char kEvaluationChart[] = "曲线图控件2";
// The project description.
inline constexpr char kDescriptionBox[] = "编辑框3";
// The house.
inline constexpr char kGrid[] = "高级表格1";
inline constexpr char kGridTopBorder[] = "外形框14";
inline constexpr char kGridLeftBorder[] = "外形框15";
inline constexpr char kCornerCanvas[] = "画板2";
inline constexpr char kTechnicalCornerCaption[] = "透明标签4";
inline constexpr char kCustomerCornerCaption[] = "透明标签5";
inline constexpr char kCorrelationCornerCaption[] = "透明标签6";
// Selection markers: the row frame.
// The transparent captions beside the roof and on the corner canvas.
inline constexpr const char* kRoofSideCaptions[6] = {kPositiveModeCaption,   kNegativeModeCaption,
                                                     kClearModeCaption,      kTechnicalCornerCaption,
                                                     kCustomerCornerCaption, kCorrelationCornerCaption};
inline constexpr char kRowMarkerTop[] = "外形框1";
inline constexpr char kRowMarkerBottom[] = "外形框2";
inline constexpr char kRowMarkerLeft[] = "外形框5";
inline constexpr char kRowMarkerRight[] = "外形框6";
// The column frame.
inline constexpr char kColumnMarkerLeft[] = "外形框3";
inline constexpr char kColumnMarkerRight[] = "外形框4";
inline constexpr char kColumnMarkerTop[] = "外形框7";
inline constexpr char kColumnMarkerBottom[] = "外形框8";
// The eight marker lines, row frame first.
inline constexpr const char* kMarkerLines[8] = {kRowMarkerTop,      kRowMarkerBottom,   kColumnMarkerLeft,
                                                kColumnMarkerRight, kRowMarkerLeft,     kRowMarkerRight,
                                                kColumnMarkerTop,   kColumnMarkerBottom};
inline constexpr char kStatusBar[] = "状态条1";
// Its panes: the welcome text, the last operation's timing, the last save, the clock.
inline constexpr int kWelcomePane = 0;
inline constexpr int kTimingPane = 1;
inline constexpr int kLastSavePane = 2;
inline constexpr int kClockPane = 3;
// Footer labels over the status panes.
inline constexpr char kWelcomeFooter[] = "标签39";
inline constexpr char kTimingFooter[] = "标签40";
inline constexpr char kLastSaveFooter[] = "标签41";
inline constexpr char kClockFooter[] = "标签42";
inline constexpr char kBusyBar[] = "标签32";
inline constexpr char kBusyText[] = "透明标签7";

// Heading labels 1 to 31, found by their tags (equal to their numbers):
// 1 importance, 2-21 technical requirements, 22-24 competitors and own company,
// 25-29 target, improvement ratio, sales point, absolute and relative weight,
// 30-31 the two words of the technical-evaluation block.
inline constexpr const char* kHeadingLabels[32] = {
    "",       "标签1",  "标签2",  "标签3",  "标签4",  "标签5",  "标签6",  "标签7",
    "标签8",  "标签9",  "标签10", "标签11", "标签12", "标签13", "标签14", "标签15",
    "标签16", "标签17", "标签18", "标签19", "标签20", "标签21", "标签22", "标签23",
    "标签24", "标签25", "标签26", "标签27", "标签28", "标签29", "标签30", "标签31"};
// The design name of heading label n (1 to 31).
constexpr const char* HeadingLabelName(int n) {
    return kHeadingLabels[n];
}

namespace menu {
inline constexpr char kFileMenu[] = "&F. 文件";
inline constexpr char kNew[] = "&N. 新建";
inline constexpr char kOpen[] = "&O. 打开";
inline constexpr char kSave[] = "&S. 保存";
inline constexpr char kSaveAs[] = "&A. 另存为";
inline constexpr char kExit[] = "&X. 退出";
inline constexpr char kEditMenu[] = "&E. 编辑";
inline constexpr char kUndo[] = "&U. 撤销";
inline constexpr char kRedo[] = "&R. 重做";
inline constexpr char kInsertRow[] = "&I. 插入一行";
inline constexpr char kInsertColumn[] = "&Y. 插入一列";
inline constexpr char kClearRow[] = "&D. 清空一行";
inline constexpr char kClearColumn[] = "&C. 清空一列";
inline constexpr char kDeleteRow[] = "&P. 删除一行";
inline constexpr char kDeleteColumn[] = "&M. 删除一列";
inline constexpr char kRoofHeightMenu[] = "&W. 屋顶高度";
inline constexpr char kRoofHigher[] = "&A. 增加高度";
inline constexpr char kRoofLower[] = "&B. 减少高度";
inline constexpr char kRoofHeightCustom[] = "&D. 自定义1";
inline constexpr char kRowHeightMenu[] = "&H. 表格行高";
inline constexpr char kRowHigher[] = "&A. 增加行高";
inline constexpr char kRowLower[] = "&B. 减少行高";
inline constexpr char kRowHeightCustom[] = "&D. 自定义2";
inline constexpr char kClearCorrelations[] = "&A. 清空相关性";
inline constexpr char kMemo[] = "&N. 备忘";
inline constexpr char kViewMenu[] = "&V. 查看";
inline constexpr char kShowCharts[] = "&C. 显示图表";
inline constexpr char kShowDescription[] = "&T. 显示项目说明";
inline constexpr char kShowToolbar[] = "&O. 显示工具条";
inline constexpr char kMarkRow[] = "&H. 标记整行";
inline constexpr char kMarkColumn[] = "&V. 标记整列";
inline constexpr char kInspectRoof[] = "&R. 标记相关性（右键）";
inline constexpr char kAnalysisMenu[] = "&A. 分析";
inline constexpr char kMarkTopThree[] = "&T. 标记前三";
inline constexpr char kMarkBottomThree[] = "&L. 标记后三";
inline constexpr char kPreviewCorrelations[] = "&P. 预览全部相关性";
inline constexpr char kCompare[] = "&C. 对比";
inline constexpr char kOutputMenu[] = "&O. 输出";
inline constexpr char kSnapshotWindow[] = "&W. 截取窗口";
inline constexpr char kSnapshotQfd[] = "&Q. 截取QFD";
inline constexpr char kFontMenu[] = "&S. 字体";
inline constexpr char kFontSizeMenu[] = "&C. 大小";
inline constexpr char kFontSmaller[] = "&A. 偏小";
inline constexpr char kFontDefault[] = "&D. 默认";
inline constexpr char kFontLarger[] = "&B. 偏大";
inline constexpr char kFontMuchLarger[] = "&M. 更大";
inline constexpr char kFontLargest[] = "&H. 最大";
inline constexpr char kFontCustom[] = "&C. 自定义3";
inline constexpr char kLanguageMenu[] = "&L. 语言";
inline constexpr char kChinese[] = "&C. 中文";
inline constexpr char kEnglish[] = "&E. English";
inline constexpr char kThemeMenu[] = "&T. 主题";
inline constexpr char kThemeGrey[] = "&G. 灰色";
inline constexpr char kThemeBlue[] = "&B. 蓝色";
inline constexpr char kThemeGreen[] = "&L. 绿色";
inline constexpr char kThemeYellow[] = "&Y. 黄色";
inline constexpr char kThemeRed[] = "&R. 红色";
inline constexpr char kThemeCustom[] = "&C. 主题自定义";
inline constexpr char kHelpMenu[] = "&H. 帮助";
inline constexpr char kQuickStart[] = "&U. 快速入门";
inline constexpr char kRandomExample[] = "&E. 示例 (随机)";
inline constexpr char kHomePage[] = "&W. 官网";
inline constexpr char kDownload[] = "&V. 下载最新版";
inline constexpr char kCheckUpdate[] = "&C. 检查更新";
inline constexpr char kFeedback[] = "&F. 问题反馈";
inline constexpr char kCertificate[] = "&S. 安全认证";
inline constexpr char kAbout[] = "&A. 关于";
} // namespace menu

} // namespace resources::main_window
