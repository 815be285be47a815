/*
 * Holds every bilingual interface text as constant tables, each pair giving the Chinese text first
 * and the English second. Main-window menus, captions, default contents, and toolbar and
 * status-bar texts are keyed by control name, or by control and index. Grid texts carry a function
 * that finds their cell in a HouseLayout, so they follow any house size. Accessors hand out spans
 * or references to these static tables, and MainText looks one control up across captions and
 * defaults. FaceOf, CaptionPrefix and UntitledName supply the language-dependent face, title
 * prefix and file name.
 */
#include "appearance/interface_texts.h"

#include "platform/fatal.h"

#include "resources/main_window.h"
#include "resources/start_window.h"
#include "resources/theme_window.h"
#include <array>

namespace mw = resources::main_window;
namespace sw = resources::start_window;
namespace tw = resources::theme_window;

namespace appearance {

namespace {

// Menus come first, each followed by its items. Every entry keeps the same access-key prefix in
// both languages, so for instance Alt+F reaches the file menu either way.
constexpr NamedText kMainMenu[] = {
    {mw::menu::kFileMenu, {"&F. 文件", "&F. File"}},
    {mw::menu::kNew, {"&N. 新建", "&N. New"}},
    {mw::menu::kOpen, {"&O. 打开", "&O. Open"}},
    {mw::menu::kSave, {"&S. 保存", "&S. Save"}},
    {mw::menu::kSaveAs, {"&A. 另存为", "&A. Save as"}},
    {mw::menu::kExit, {"&X. 退出", "&X. Exit"}},

    {mw::menu::kEditMenu, {"&E. 编辑", "&E. Edit"}},
    {mw::menu::kUndo, {"&U. 撤销", "&U. Undo"}},
    {mw::menu::kRedo, {"&R. 重做", "&R. Redo"}},
    {mw::menu::kInsertRow, {"&I. 插入一行", "&I. Insert 1 row"}},
    {mw::menu::kInsertColumn, {"&Y. 插入一列", "&Y. Insert 1 column"}},
    {mw::menu::kClearRow, {"&D. 清空一行", "&D. Clear 1 row"}},
    {mw::menu::kClearColumn, {"&C. 清空一列", "&C. Clear 1 column"}},
    {mw::menu::kDeleteRow, {"&P. 删除一行", "&P. Delete 1 row"}},
    {mw::menu::kDeleteColumn, {"&M. 删除一列", "&M. Delete 1 column"}},
    {mw::menu::kRoofHeightMenu, {"&W. 屋顶高度", "&W. Roof height"}},
    {mw::menu::kRoofHigher, {"&A. + 10", "&A. + 10"}},
    {mw::menu::kRoofLower, {"&B. - 10", "&B. - 10"}},
    {mw::menu::kRoofHeightCustom, {"&D. 自定义...", "&D. Customized..."}},
    {mw::menu::kRowHeightMenu, {"&H. 表格行高", "&H. Row height"}},
    {mw::menu::kRowHigher, {"&A. + 1", "&A. + 1"}},
    {mw::menu::kRowLower, {"&B. - 1", "&B. - 1"}},
    {mw::menu::kRowHeightCustom, {"&D. 自定义...", "&D. Customized..."}},
    {mw::menu::kClearCorrelations, {"&A. 清空相关性", "&A. Clear correlations"}},
    {mw::menu::kMemo, {"&N. 备忘", "&N. Memo"}},

    {mw::menu::kViewMenu, {"&V. 查看", "&V. View"}},
    {mw::menu::kShowCharts, {"&C. 显示图表", "&C. Display chart"}},
    {mw::menu::kShowDescription, {"&T. 显示项目说明", "&T. Display description"}},
    {mw::menu::kShowToolbar, {"&O. 显示工具条", "&O. Display toolbar"}},
    {mw::menu::kMarkRow, {"&H. 标记整行", "&H. Mark entire row"}},
    {mw::menu::kMarkColumn, {"&V. 标记整列", "&V. Mark entire column"}},
    {mw::menu::kInspectRoof, {"&R. 标记相关性（右键）", "&R. Mark correlation (right-click)"}},

    {mw::menu::kAnalysisMenu, {"&A. 分析", "&A. Analyze"}},
    {mw::menu::kMarkTopThree, {"&T. 标记前三", "&T. Mark top 3"}},
    {mw::menu::kMarkBottomThree, {"&L. 标记后三", "&L. Mark last 3"}},
    {mw::menu::kPreviewCorrelations, {"&P. 预览全部相关性（屋顶）", "&P. Preview all correlations (roof)"}},
    {mw::menu::kCompare, {"&C. 对比（打开新数据）", "&C. Compare (open new data)"}},

    {mw::menu::kOutputMenu, {"&O. 输出", "&O. Output"}},
    {mw::menu::kSnapshotWindow, {"&W. 截取窗口（全部组件）", "&W. Snapshot for window (all components)"}},
    {mw::menu::kSnapshotQfd, {"&Q. 截取QFD（相关组件）", "&Q. Snapshot for QFD  (relevant components)"}},

    {mw::menu::kFontMenu, {"&S. 字体", "&S. Font"}},
    {mw::menu::kFontSizeMenu, {"&C. 大小", "&C. Size"}},
    {mw::menu::kFontSmaller, {"&A. 偏小", "&A. Smaller"}},
    {mw::menu::kFontDefault, {"&D. 默认", "&D. Default"}},
    {mw::menu::kFontLarger, {"&B. 偏大", "&B. Lager"}},
    {mw::menu::kFontMuchLarger, {"&M. 更大", "&M. Much larger"}},
    {mw::menu::kFontLargest, {"&H. 最大", "&H. Largest"}},
    {mw::menu::kFontCustom, {"&C. 自定义", "&C. Customized"}},

    // Each language item shows its own language's name in both languages.
    {mw::menu::kLanguageMenu, {"&L. 语言", "&L. Language"}},
    {mw::menu::kChinese, {"&C. 中文", "&C. 中文"}},
    {mw::menu::kEnglish, {"&E. English", "&E. English"}},

    {mw::menu::kThemeMenu, {"&T. 主题", "&T. Theme"}},
    {mw::menu::kThemeGrey, {"&G. 灰色", "&G. Grey"}},
    {mw::menu::kThemeBlue, {"&B. 蓝色", "&B. Blue"}},
    {mw::menu::kThemeGreen, {"&L. 绿色", "&L. Green"}},
    {mw::menu::kThemeYellow, {"&Y. 黄色", "&Y. Yellow"}},
    {mw::menu::kThemeRed, {"&R. 红色", "&R. Red"}},
    {mw::menu::kThemeCustom, {"&C. 自定义", "&C. Customized"}},

    {mw::menu::kHelpMenu, {"&H. 帮助", "&H. Help"}},
    {mw::menu::kQuickStart, {"&U. 快速入门", "&U. How to use"}},
    {mw::menu::kRandomExample, {"&E. 示例 (随机)", "&E. Example (random)"}},
    {mw::menu::kHomePage, {"&W. 官网", "&W. HomePage"}},
    {mw::menu::kDownload, {"&V. 下载最新版", "&V. Latest version"}},
    {mw::menu::kCheckUpdate, {"&C. 检查更新", "&C. Check for update"}},
    {mw::menu::kFeedback, {"&F. 问题反馈", "&F. Feedback"}},
    {mw::menu::kCertificate, {"&S. 安全认证", "&S. Security certificate"}},
    {mw::menu::kAbout, {"&A. 关于", "&A. About"}},
};

// The Chinese tip of the Redo button is "重复", unlike the menu's "重做".
constexpr IndexedText kToolbarTips[] = {
    {mw::kToolbar, mw::kNewButton, {"新建", "New"}},   {mw::kToolbar, mw::kOpenButton, {"打开", "Open"}},
    {mw::kToolbar, mw::kSaveButton, {"保存", "Save"}}, {mw::kToolbar, mw::kRedoButton, {"重复", "Redo"}},
    {mw::kToolbar, mw::kUndoButton, {"撤销", "Undo"}},
};

// Heading label 29 reads "Realtive weights", while the grid's row caption reads
// "Relative weights".
constexpr NamedText kMainCaptions[] = {
    {mw::kAutosaveCaption, {"自动保存（间隔：分钟）", "Autosave (interval: mins)"}},
    {mw::kBusyText, {" 加载中...", " Loading..."}},
    {mw::HeadingLabelName(1), {"重要度", "Importance"}},
    {mw::HeadingLabelName(25), {"客户目标", "Customer targets"}},
    {mw::HeadingLabelName(26), {"改进率", "Improvement ratio"}},
    {mw::HeadingLabelName(27), {"销售点", "Sales points"}},
    {mw::HeadingLabelName(28), {"绝对权重", "Absolute weights"}},
    {mw::HeadingLabelName(29), {"相对权重", "Realtive weights"}},
    {mw::HeadingLabelName(30), {"技术", "Technical"}},
    {mw::HeadingLabelName(31), {"评估", "evaluation"}},
    {mw::kPositiveModeCaption, {" 正相关", " Positive correlation"}},
    {mw::kNegativeModeCaption, {" 负相关", " Negative correlation"}},
    {mw::kClearModeCaption, {" 清除相关性", " Clear correlation"}},
    {mw::kCorrelationCornerCaption, {"相关性", "Correlation"}},
};

// These are initial contents rather than captions: the corner captions break over two lines with
// \r\n, and the description box gets a fill-in form. MainText searches this table after
// kMainCaptions, so a name in both tables would get the caption.
constexpr NamedText kMainDefaults[] = {
    {mw::kTechnicalCornerCaption, {"技术\r\n需求", "Technical\r\nRequirements"}},
    {mw::kCustomerCornerCaption, {"客户\r\n需求", "Customer\r\nRequirements"}},
    {mw::kDescriptionBox,
     {"项目名称：\r\n\r\n项目描述：\r\n\r\n\r\n作者：\r\n\r\n日期：\r\n\r\n说明：",
      "Project name:\r\n\r\nDescription:\r\n\r\n\r\nAuthor:\r\n\r\nDate:\r\n\r\nNotes:"}},
};

// Status-bar texts are addressed by bar and pane index.
constexpr IndexedText kWelcomePaneText{
    mw::kStatusBar, mw::kWelcomePane, {"欢迎使用\"QFD\"！", "Welcome to \"QFD\"!"}};
// The manual and autosave texts share the last-save pane, so each write replaces the other.
constexpr IndexedText kManualSavePaneText{
    mw::kStatusBar, mw::kLastSavePane, {"最近保存（手动）：", "Last time (Manual): "}};
constexpr IndexedText kAutosavePaneText{
    mw::kStatusBar, mw::kLastSavePane, {"最近保存（自动）：", "Last time (Autosave): "}};

// The relationship legends use full-width brackets in both languages.
constexpr GridText kDirectionRow[] = {
    {"direction-of-improvement caption",
     [](const core::HouseLayout&) {
         // Each grid text locates its cell through a function of the layout; row 0 here is the
         // direction row, and this caption takes its first cell.
         return GridCell{0, 0};
     },
     {"改进方向", "Direction of improvement"},
     false},
    {"positive legend symbol",
     [](const core::HouseLayout& L) {
         // The legend symbols are the same in both languages.
         return GridCell{0, L.colPositiveSymbol()};
     },
     {"+", "+"},
     false},
    {"positive direction text",
     [](const core::HouseLayout& L) {
         return GridCell{0, L.colPositiveText()};
     },
     {"正向改进", "Pos. improvement"},
     false},
    {"negative legend symbol",
     [](const core::HouseLayout& L) {
         return GridCell{0, L.colNegativeSymbol()};
     },
     {"-", "-"},
     false},
    {"negative direction text",
     [](const core::HouseLayout& L) {
         // The negative symbol and its text follow the positive pair, each in its own column.
         return GridCell{0, L.colNegativeText()};
     },
     {"反向改进", "Neg. improvement"},
     false},
};

constexpr GridText kLowerRows[] = {
    {"absolute technical importance row",
     [](const core::HouseLayout& L) {
         // Column 0 of the lower rows holds their captions.
         return GridCell{L.rowAbsImportance(), 0};
     },
     {"绝对权重", "Absolute weights"},
     false},
    {"relative technical importance row",
     [](const core::HouseLayout& L) {
         return GridCell{L.rowRelImportance(), 0};
     },
     {"相对权重", "Relative weights"},
     false},
    {"rating-scale legend",
     [](const core::HouseLayout& L) {
         // The last field is true only for this entry, the one grid text with a line break in it.
         return GridCell{L.rowAbsImportance(), L.colRatio()};
     },
     {"1 - 最差\r\n5 - 最好", "1 - Worst\r\n5 - Best"},
     true},
    {"improvement-target row",
     [](const core::HouseLayout& L) {
         return GridCell{L.rowImprovementTarget(), 0};
     },
     {"改进目标", "Design targets"},
     false},
    {"customer-satisfaction caption",
     [](const core::HouseLayout& L) {
         // This is the same cell that ApplyFonts gives the text size.
         return GridCell{L.rowRelImportance(), L.colRatingA()};
     },
     {"客户满意度", "Customer satisfaction"},
     false},
    {"legend of relationship 9",
     [](const core::HouseLayout& L) {
         // The strong, moderate and weak legends sit in their own rows of one legend column, with
         // the values 9, 3 and 1 written into the text.
         return GridCell{L.rowLegendStrong(), L.colLegendText()};
     },
     {"强相关（9）", "Strong relationship（9）"},
     false},
    {"legend of relationship 3",
     [](const core::HouseLayout& L) {
         return GridCell{L.rowLegendModerate(), L.colLegendText()};
     },
     {"中等相关（3）", "Moderate relationship（3）"},
     false},
    {"legend of relationship 1",
     [](const core::HouseLayout& L) {
         return GridCell{L.rowLegendWeak(), L.colLegendText()};
     },
     {"弱相关（1）", "Weak relationship（1）"},
     false},
};

// The ranges in these captions are text only; nothing in this table enforces them.
constexpr NamedText kStartCaptions[] = {
    {sw::kTechnicalCountCaption, {"技术需求数量（3-20）", "Technical Requirements (3-20)"}},
    {sw::kCustomerCountCaption, {"客户需求数量（3-15）", "Customer Requirements (3-15)"}},
    {sw::kCompetitorsCaption, {"竞争对手数量", "Competitors"}},
    {sw::kTitle, {"新建", "NEW"}},
    {sw::kRoofHeightCaption, {"屋顶高度（100-250）", "Roof Height (100-250)"}},
    {sw::kGenerateButton, {"生成QFD模板", "Generate QFD Template"}},
    {sw::kOpenButton, {"打开现有QFD文件", "Open Existing QFD"}},
    {sw::kDefaultTemplateButton, {"默认模板（15*20）", "Default Template (15*20)"}},
    {sw::kStartOptionBox, {"跟随主界面启动", "Start with main interface"}},
    {sw::kTemplateGroup, {"自定义区", "Custom Field"}},
    {sw::kFilesGroup, {"QFD文件", "QFD Files"}},
};

// Start-window menu items, whose access keys also stay the same in both languages.
constexpr NamedText kStartMenu[] = {
    {sw::menu::kOpen, {"&O. 打开", "&O. Open"}},
    {sw::menu::kDelete, {"&D. 删除", "&D. Delete"}},
    {sw::menu::kRename, {"&R. 重命名", "&R. Rename"}},
    {sw::menu::kChangeDirectory, {"&S. 改变目录", "&S. Change Directory"}},
};

// Tool tips of the start window's shrink and expand buttons.
constexpr NamedText kStartTips[] = {
    {sw::kShrinkButton, {"收缩窗口", "Shrink window"}},
    {sw::kExpandButton, {"展开窗口", "Expand window"}},
};

// The marker colour's caption reads "Line color" in English.
constexpr NamedText kThemeCaptions[] = {
    {tw::kApplyButton, {"应用", "Apply"}},
    {tw::kCancelButton, {"取消", "Cancel"}},
    {tw::kBackGroup.captions[0], {"红", "Red"}},
    {tw::kLineGroup.captions[0], {"红", "Red"}},
    {tw::kTextGroup.captions[0], {"红", "Red"}},
    {tw::kBackGroup.captions[1], {"绿", "Green"}},
    {tw::kLineGroup.captions[1], {"绿", "Green"}},
    {tw::kTextGroup.captions[1], {"绿", "Green"}},
    {tw::kBackGroup.captions[2], {"蓝", "Blue"}},
    {tw::kLineGroup.captions[2], {"蓝", "Blue"}},
    {tw::kTextGroup.captions[2], {"蓝", "Blue"}},
    {tw::kBackGroup.group, {"背景颜色", "Background color"}},
    {tw::kLineGroup.group, {"线条颜色", "Line color"}},
    {tw::kTextGroup.group, {"文本颜色", "Text color"}},
    {tw::kMarkerGroup, {"标记线", "Mark line"}},
    {tw::kMarkerColourCaption, {"颜色", "Line color"}},
    {tw::kLineTypeCaption, {"线型", "Line type"}},
};

} // namespace

// Fragments that callers assemble. kRowRangeFirst stops after the dash and kRowRangeClose holds
// the closing bracket, full-width in Chinese, so the upper limit goes between them, as in "Row
// Height (15-" + limit + ")".
const Bilingual kThemeWindowCaption{"主题自定义", "Theme customization"};
// Words naming how the last save was made.
const Bilingual kManualWord{"手动", "Manual"};
const Bilingual kAutosaveWord{"自动", "Autosave"};
const Bilingual kRowRangeFirst{"表格行高（15-", "Row Height (15-"};
const Bilingual kRowRangeClose{"）", ")"};

// Each accessor returns a view of a static table, valid for the whole run and never copied.
std::span<const NamedText> MainMenuTexts() {
    return kMainMenu;
}
std::span<const IndexedText> ToolbarTipTexts() {
    return kToolbarTips;
}
std::span<const NamedText> MainCaptionTexts() {
    return kMainCaptions;
}
std::span<const NamedText> MainDefaultTexts() {
    return kMainDefaults;
}
// The pane texts are handed out by reference to the constant objects.
const IndexedText& WelcomePaneText() {
    return kWelcomePaneText;
}
const IndexedText& ManualSavePaneText() {
    return kManualSavePaneText;
}
const IndexedText& AutosavePaneText() {
    return kAutosavePaneText;
}
// Direction-row texts, all in row 0 of the grid.
std::span<const GridText> GridDirectionRowTexts() {
    return kDirectionRow;
}
// Lower-row texts, whose rows move with the layout, unlike the fixed row 0 of the direction row.
std::span<const GridText> GridLowerTexts() {
    return kLowerRows;
}
// Start-window captions, menu and tips are separate tables, handed out as spans like the
// main-window ones.
std::span<const NamedText> StartWindowCaptionTexts() {
    return kStartCaptions;
}
std::span<const NamedText> StartMenuTexts() {
    return kStartMenu;
}
std::span<const NamedText> StartTipTexts() {
    return kStartTips;
}
// Theme-window captions, including the red, green and blue captions of the background, line and
// text groups.
std::span<const NamedText> ThemeWindowCaptionTexts() {
    return kThemeCaptions;
}

// Searches kMainCaptions, then kMainDefaults, by exact name and returns the first match. A name in
// neither table ends in FatalError with that name in the message.
const Bilingual& MainText(const std::string& name) {
    for (auto table : {std::span<const NamedText>(kMainCaptions), std::span<const NamedText>(kMainDefaults)})
        for (const NamedText& t : table)
            if (name == t.name) return t.text;
    // The lookup runs over both tables on every call, so its cost grows with their combined
    // length.
    platform::FatalError("没有此控件的界面文字: " + name);
}

// Makes the same choice as InterfaceFace, but takes the language as a flag; ApplyFonts passes
// !core::IsChinese().
const char* FaceOf(bool english) {
    return english ? "Arial" : "宋体";
}

// Appending "- " and UntitledName gives exactly the titles that SwitchToChinese and
// SwitchToEnglish set.
std::string CaptionPrefix(bool english, const std::string& versionText) {
    // Two blanks after "QFD"; the English prefix ends with a blank, the Chinese
    // one with the full-width bracket.
    return english ? "Quality Function Deployment (QFD  " + versionText + ") "
                   : "质量功能展开（QFD  " + versionText + "）";
}

// The name shown for an unsaved file: "Untitled.qfd" in English, its Chinese form otherwise.
const char* UntitledName(bool english) {
    return english ? "Untitled.qfd" : "未命名.qfd";
}

} // namespace appearance
