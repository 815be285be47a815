// The main window: the house (grid, heading labels, roof, corner canvas), the
// two line charts with the description box, the marking-mode boxes, the
// toolbar row, the status bar with its footer labels, and the menu bar.
//
// Places are those of the 900 x 700 design. Start-up moves almost every
// control to its place for the screen size; what it keeps from here are the
// names, kinds, parents, tags, texts, visibility and the sizes it does not
// compute (the roof-label template, the legend swatches, the busy bar).

#include "resources/window_defs.h"

#include "resources/def_builder.h"
#include "resources/pictures.h"

#include "resources/main_window.h"
#include <string>
#include <utility>
#include <vector>

namespace mw = resources::main_window;

namespace resources {

namespace {

using platform::ControlDef;
using platform::Kind;
using platform::MenuDef;

// Design grid: column unit, row height and roof height of the 900 x 700 form.
constexpr int kUnit = 25;
constexpr int kRow = 17;
constexpr int kRoof = 160;
constexpr int kGridLeft = 1;
constexpr int kGridTop = kRoof;
constexpr int kGridWidth = 35 * kUnit;
constexpr int kGridHeight = 28 * kRow;
constexpr int kToolbarWidth = 161; // 5 buttons and 2 separators
constexpr int kToolbarHeight = 26;
constexpr int kStatusHeight = 22;
constexpr int kStatusTop = 700 - kStatusHeight;

// Heading label captions of the Chinese interface; the others start empty.
std::string HeadingCaption(int n) {
    switch (n) {
    case 1:
        return "重要度";
    case 25:
        return "客户目标";
    case 26:
        return "改进率";
    case 27:
        return "销售点";
    case 28:
        return "绝对权重";
    case 29:
        return "相对权重";
    case 30:
        return "技术";
    case 31:
        return "评估";
    default:
        return {};
    }
}

// Appends a control with its kind and design place; the caller sets the rest.

void addHelpersAndTimers(std::vector<ControlDef>& c) {
    // Invisible helpers: styled menu bar look, file dialog, balloon tips.
    Add(c, mw::kStyledMenu, Kind::StyledMenu);
    Add(c, mw::kFileDialog, Kind::CommonDlg).props = {{"filter", "QFD文件(*.qfd)|*.qfd"},
                                                      {"defaultExtension", "QFD"}};
    Add(c, mw::kBalloonTip, Kind::BalloonTip);

    // Timers: clock (runs from the start), autosave, update check, busy bar.
    Add(c, mw::kClockTimer, Kind::Timer).props = {{"period", "1000"}};
    Add(c, mw::kAutosaveTimer, Kind::Timer).props = {{"period", "0"}};
    Add(c, mw::kUpdateCheckTimer, Kind::Timer).props = {{"period", "0"}};
    Add(c, mw::kBusyTimer, Kind::Timer).props = {{"period", "0"}};
}

void addToolbarRow(std::vector<ControlDef>& c) {
    // Toolbar row: the buttons (index 0 and 6 are separators; captions double
    // as tips), the autosave interval caption and box, and the two lines that
    // close the row below and on the right.
    constexpr int captionLeft = kToolbarWidth + 5;
    constexpr int boxLeft = captionLeft + 108 + 1;
    constexpr int rowEnd = boxLeft + 30 + 22;
    Add(c, mw::kToolbar, Kind::ToolBar, 0, 0, kToolbarWidth, kToolbarHeight).props = {
        {"buttons", "|,新建,打开,保存,重复,撤销,|"}};
    {
        // A small face, so the caption fits the width the language switch gives it.
        ControlDef& d = Add(c, mw::kAutosaveCaption, Kind::Label, captionLeft, 3, 108, 20);
        d.text = "自动保存（间隔：分钟）";
        d.props = {{"fontSize", "7"}};
    }
    Add(c, mw::kAutosaveBox, Kind::EditBox, boxLeft, 3, 30, 20);
    Add(c, mw::kToolbarBottomLine, Kind::ShapeBox, 0, kToolbarHeight, rowEnd, 1);
    Add(c, mw::kToolbarRightLine, Kind::ShapeBox, rowEnd, 0, 1, kToolbarHeight);

    // Row/column of the grid's focus cell, written on every grid click; kept
    // out of sight.
    Add(c, mw::kFocusCellBox, Kind::EditBox, rowEnd + 5, 3, 40, 20).visible = false;
}

void addFrameLines(std::vector<ControlDef>& c) {
    // Frame of the upper area: top line across the window, left line and the
    // right line at the grid's right edge, both as high as the roof.
    Add(c, mw::kFrameTopLine, Kind::ShapeBox, 0, 0, 899, 1);
    Add(c, mw::kFrameLeftLine, Kind::ShapeBox, 0, 0, 1, kRoof);
    Add(c, mw::kFrameRightLine, Kind::ShapeBox, kGridWidth, 0, 1, kRoof);
}

void addMarkingModes(std::vector<ControlDef>& c) {
    // Roof marking modes, top left: check box, legend swatch and caption per
    // mode (positive, negative, clear). The swatch colours are the marks.
    constexpr int gap = (kRoof - kToolbarHeight - 3 * 16) / 4;
    constexpr int row1 = kToolbarHeight + gap;
    constexpr int row2 = row1 + 16 + gap;
    constexpr int row3 = row2 + 16 + gap;
    Add(c, mw::kPositiveModeBox, Kind::CheckBox, 4, row1 - 2, 16, 16);
    Add(c, mw::kNegativeModeBox, Kind::CheckBox, 4, row2 - 2, 16, 16);
    Add(c, mw::kClearModeBox, Kind::CheckBox, 4, row3 - 2, 16, 16);
    Add(c, mw::kPositiveSwatch, Kind::Label, 22, row1, 16, 16).props = {{"backColor", "8388608"}}; // 0x800000
    Add(c, mw::kNegativeSwatch, Kind::Label, 22, row2, 16, 16).props = {{"backColor", "24768"}};   // 0x0060C0
    Add(c, mw::kClearSwatch, Kind::Label, 23, row3, 13, 13).props = {{"picture", kRedCrossPicture}};
    Add(c, mw::kPositiveModeCaption, Kind::TransLabel, 42, row1, 110, 16).text = " 正相关";
    Add(c, mw::kNegativeModeCaption, Kind::TransLabel, 42, row2, 110, 16).text = " 负相关";
    Add(c, mw::kClearModeCaption, Kind::TransLabel, 42, row3, 110, 16).text = " 清除相关性";
}

void addRoofAndCharts(std::vector<ControlDef>& c) {
    // Correlation roof canvas over the technical columns, with the hidden
    // template that every roof-pair label is copied from.
    Add(c, mw::kRoofCanvas, Kind::DrawPanel, kGridLeft + 7 * kUnit, 0, 20 * kUnit, kRoof);
    {
        ControlDef& t = Add(c, mw::kRoofLabelTemplate, Kind::Label, 0, 0, 8, 8);
        t.visible = false;
        t.parent = mw::kRoofCanvas;
    }

    // Line charts right of the roof (customer satisfaction above, technical
    // evaluation below) and the project description box that takes their place.
    constexpr int chartLeft = kGridLeft + 27 * kUnit;
    constexpr int chartWidth = kGridWidth - chartLeft;
    Add(c, mw::kSatisfactionChart, Kind::LineChart, chartLeft, 0, chartWidth, kRoof / 2).props = {
        {"drawBorder", "0"}};
    Add(c, mw::kEvaluationChart, Kind::LineChart, chartLeft, kRoof / 2, chartWidth, kRoof / 2).props = {
        {"drawBorder", "0"}};
    {
        ControlDef& d =
            Add(c, mw::kDescriptionBox, Kind::EditBox, chartLeft + 2, 2, chartWidth - 3, kRoof - 3);
        d.text = "项目名称：\r\n\r\n项目描述：\r\n\r\n\r\n作者：\r\n\r\n日期：\r\n\r\n说明：";
        d.visible = false;
        d.props = {{"multiline", "1"}};
    }
}

void addGrid(std::vector<ControlDef>& c) {
    // The grid that holds the house (largest house: 28 rows, 35 columns; made
    // editable once start-up has built it) and its top and left border lines.
    Add(c, mw::kGrid, Kind::AdvancedGrid, kGridLeft, kGridTop, kGridWidth, kGridHeight).props = {
        {"rows", "28"}, {"cols", "35"}, {"editable", "0"}};
    Add(c, mw::kGridTopBorder, Kind::ShapeBox, kGridLeft, kGridTop, kGridWidth, 1);
    Add(c, mw::kGridLeftBorder, Kind::ShapeBox, kGridLeft, kGridTop, 1, kGridHeight);
}

void addCornerCanvas(std::vector<ControlDef>& c) {
    // Corner canvas over the heading rows of column 0: the two corner captions
    // (technical and customer requirements) and the correlation caption.
    constexpr int cornerWidth = 6 * kUnit - 2;
    constexpr int cornerHeight = 6 * kRow - 2;
    constexpr int captionWidth = cornerWidth * 45 / 100 - 1;
    constexpr int captionHeight = cornerHeight / 4 - 1;
    Add(c, mw::kCornerCanvas, Kind::DrawPanel, kGridLeft + 1, kGridTop + kRow + 1, cornerWidth, cornerHeight);
    {
        ControlDef& d = Add(c, mw::kTechnicalCornerCaption, Kind::TransLabel, cornerWidth - captionWidth + 1,
                            1, captionWidth, captionHeight);
        d.text = "技术\r\n需求";
        d.parent = mw::kCornerCanvas;
    }
    {
        ControlDef& d = Add(c, mw::kCustomerCornerCaption, Kind::TransLabel, 1,
                            cornerHeight - captionHeight - 1, captionWidth, captionHeight);
        d.text = "客户\r\n需求";
        d.parent = mw::kCornerCanvas;
    }
    {
        ControlDef& d = Add(c, mw::kCorrelationCornerCaption, Kind::TransLabel, cornerWidth * 6 / 10,
                            cornerHeight * 6 / 10 + 1, cornerWidth * 35 / 100 - 1, cornerHeight / 5 - 1);
        d.text = "相关性";
        d.parent = mw::kCornerCanvas;
    }
}

void addHeadingLabels(std::vector<ControlDef>& c) {
    // Heading labels over the grid's heading rows, found by their tags 1 to 31:
    // 1 importance, 2-21 technical requirements, 22-24 competitors and own
    // company, 25-29 the customer columns on the right, 30-31 the two words of
    // the technical-evaluation block. Start-up shows them with vertical text.
    for (int n = 1; n <= 31; ++n) {
        ControlDef& label = Add(c, mw::HeadingLabelName(n), Kind::Label);
        label.text = HeadingCaption(n);
        label.tag = std::to_string(n);
        label.visible = false;
        if (n <= 29) {
            label.left = kGridLeft + (n + 5) * kUnit;
            label.top = kGridTop + kRow + 1;
            label.width = kUnit - 1;
            label.height = 6 * kRow - 1;
            label.props = {{"backColor", "16777215"}, {"textColor", "0"}};
            // The fixed headings (importance, the customer columns on the
            // right) are drawn smaller rather than cut; the names the user
            // gives labels 2 to 24 are cut as other names are.
            if (n == 1 || n >= 25) label.props.push_back({"shrinkToFit", "1"});
        } else {
            // Over the yellow evaluation-index block, half a column each.
            label.left = n == 30 ? kGridLeft + 27 * kUnit : kGridLeft + 55 * kUnit / 2 - 1;
            label.top = kGridTop + 24 * kRow + 2;
            label.width = kUnit / 2 - 1;
            label.height = 4 * kRow - 5;
            // Each holds one word: drawn smaller rather than cut where it does not fit.
            label.props = {{"backColor", "65535"}, {"textColor", "0"}, {"shrinkToFit", "1"}};
        }
    }
}

void addMarkers(std::vector<ControlDef>& c) {
    // Selection markers: the row frame (top, bottom, left, right lines) and the
    // column frame (left, right, top, bottom lines), shown by grid clicks.
    constexpr int rowTop = kGridTop + 7 * kRow;
    constexpr int columnLeft = kGridLeft + 6 * kUnit - 1;
    Add(c, mw::kRowMarkerTop, Kind::ShapeBox, 1, rowTop, kGridWidth - 1, 1).visible = false;
    Add(c, mw::kRowMarkerBottom, Kind::ShapeBox, 1, rowTop + kRow, kGridWidth - 1, 1).visible = false;
    Add(c, mw::kColumnMarkerLeft, Kind::ShapeBox, columnLeft, kGridTop + 1, 1, kGridHeight - 1).visible =
        false;
    Add(c, mw::kColumnMarkerRight, Kind::ShapeBox, columnLeft + kUnit, kGridTop + 1, 1, kGridHeight - 1)
        .visible = false;
    Add(c, mw::kRowMarkerLeft, Kind::ShapeBox, 2, rowTop + 1, 1, kRow + 1).visible = false;
    Add(c, mw::kRowMarkerRight, Kind::ShapeBox, kGridWidth, rowTop + 1, 1, kRow + 1).visible = false;
    Add(c, mw::kColumnMarkerTop, Kind::ShapeBox, columnLeft + 1, kGridTop + 1, kUnit + 1, 1).visible = false;
    Add(c, mw::kColumnMarkerBottom, Kind::ShapeBox, columnLeft + 1, kGridTop + kGridHeight, kUnit + 1, 1)
        .visible = false;
}

// The status bar with its footer labels and the busy indicator.
void addStatusBar(std::vector<ControlDef>& c) {
    // Status bar: welcome, timing, last save and clock panes.
    Add(c, mw::kStatusBar, Kind::StatusBar, 0, kStatusTop, 900, kStatusHeight).props = {
        {"panes", "4"}, {"paneWidths", "225,280,300,120"}};

    // Footer labels laid over the status bar, one per pane, repeating its text.
    constexpr int lastSaveWidth = 900 - 625;
    Add(c, mw::kWelcomeFooter, Kind::Label, kGridLeft, kStatusTop, 205, 20);
    // The longest timing texts ("Time Consumption (Generate QFD Template): ...
    // Sec.") need more than the 300 pixels at 8 points: drawn a point smaller
    // rather than cut before their seconds.
    Add(c, mw::kTimingFooter, Kind::Label, kGridLeft + 205, kStatusTop, 300, 20).props = {
        {"shrinkToFit", "1"}};
    Add(c, mw::kLastSaveFooter, Kind::Label, kGridLeft + 505, kStatusTop, lastSaveWidth, 20);
    Add(c, mw::kClockFooter, Kind::Label, kGridLeft + 505 + lastSaveWidth, kStatusTop, 120, 20);

    // Busy indicator over the welcome footer: a growing bar and its text.
    {
        ControlDef& bar = Add(c, mw::kBusyBar, Kind::Label, kGridLeft + 1, kStatusTop + 2, 20, 16);
        bar.visible = false;
        bar.props = {{"backColor", "49152"}}; // 0x00C000
        ControlDef& text = Add(c, mw::kBusyText, Kind::TransLabel, kGridLeft + 1, kStatusTop + 2, 100, 16);
        text.text = " 加载中...";
        text.visible = false;
    }
}

// In creation order, which is also the stacking order: later controls lie on top.
void AddControls(std::vector<ControlDef>& c) {
    addHelpersAndTimers(c);
    addToolbarRow(c);
    addFrameLines(c);
    addMarkingModes(c);
    addRoofAndCharts(c);
    addGrid(c);
    addCornerCanvas(c);
    addHeadingLabels(c);
    addMarkers(c);
    addStatusBar(c);
}

MenuDef Item(int level, std::string name, std::string caption = {}) {
    MenuDef m;
    m.level = level;
    if (caption.empty()) caption = name;
    m.name = std::move(name);
    m.caption = std::move(caption);
    return m;
}

MenuDef Checked(int level, std::string name) {
    MenuDef m = Item(level, std::move(name));
    m.checked = true;
    return m;
}

MenuDef Disabled(int level, std::string name) {
    MenuDef m = Item(level, std::move(name));
    m.disabled = true;
    return m;
}

MenuDef Separator(int level) {
    MenuDef m;
    m.level = level;
    m.separator = true;
    return m;
}

void AddMenu(std::vector<MenuDef>& m) {
    // File.
    m.push_back(Item(0, mw::menu::kFileMenu));
    m.push_back(Item(1, mw::menu::kNew));
    m.push_back(Item(1, mw::menu::kOpen));
    m.push_back(Item(1, mw::menu::kSave));
    m.push_back(Item(1, mw::menu::kSaveAs));
    m.push_back(Separator(1));
    m.push_back(Item(1, mw::menu::kExit));

    // Edit, also shown as the grid's and the heading labels' popup menu.
    // Undo and Redo start disabled: both stacks are empty.
    m.push_back(Item(0, mw::menu::kEditMenu));
    m.push_back(Disabled(1, mw::menu::kUndo));
    m.push_back(Disabled(1, mw::menu::kRedo));
    m.push_back(Separator(1));
    m.push_back(Item(1, mw::menu::kInsertRow));
    m.push_back(Item(1, mw::menu::kInsertColumn));
    m.push_back(Item(1, mw::menu::kClearRow));
    m.push_back(Item(1, mw::menu::kClearColumn));
    m.push_back(Item(1, mw::menu::kDeleteRow));
    m.push_back(Item(1, mw::menu::kDeleteColumn));
    m.push_back(Separator(1));
    m.push_back(Item(1, mw::menu::kRoofHeightMenu));
    m.push_back(Item(2, mw::menu::kRoofHigher, "&A. + 10"));
    m.push_back(Item(2, mw::menu::kRoofLower, "&B. - 10"));
    m.push_back(Item(2, mw::menu::kRoofHeightCustom, "&D. 自定义..."));
    m.push_back(Item(1, mw::menu::kRowHeightMenu));
    m.push_back(Item(2, mw::menu::kRowHigher, "&A. + 1"));
    m.push_back(Item(2, mw::menu::kRowLower, "&B. - 1"));
    m.push_back(Item(2, mw::menu::kRowHeightCustom, "&D. 自定义..."));
    m.push_back(Separator(1));
    m.push_back(Item(1, mw::menu::kClearCorrelations));
    m.push_back(Item(1, mw::menu::kMemo));

    // View: charts shown, description hidden, toolbar shown, both selection
    // frames and the right-click roof inspection on.
    m.push_back(Item(0, mw::menu::kViewMenu));
    m.push_back(Checked(1, mw::menu::kShowCharts));
    m.push_back(Item(1, mw::menu::kShowDescription));
    m.push_back(Checked(1, mw::menu::kShowToolbar));
    m.push_back(Separator(1));
    m.push_back(Checked(1, mw::menu::kMarkRow));
    m.push_back(Checked(1, mw::menu::kMarkColumn));
    m.push_back(Checked(1, mw::menu::kInspectRoof));

    // Analysis.
    m.push_back(Item(0, mw::menu::kAnalysisMenu));
    m.push_back(Item(1, mw::menu::kMarkTopThree));
    m.push_back(Item(1, mw::menu::kMarkBottomThree));
    m.push_back(Separator(1));
    m.push_back(Item(1, mw::menu::kPreviewCorrelations, "&P. 预览全部相关性（屋顶）"));
    m.push_back(Item(1, mw::menu::kCompare, "&C. 对比（打开新数据）"));

    // Output: snapshots.
    m.push_back(Item(0, mw::menu::kOutputMenu));
    m.push_back(Item(1, mw::menu::kSnapshotWindow, "&W. 截取窗口（全部组件）"));
    m.push_back(Item(1, mw::menu::kSnapshotQfd, "&Q. 截取QFD（相关组件）"));

    // Font sizes; the check marks are set at start-up from the settings.
    m.push_back(Item(0, mw::menu::kFontMenu));
    m.push_back(Item(1, mw::menu::kFontSizeMenu));
    m.push_back(Item(2, mw::menu::kFontSmaller));
    m.push_back(Item(2, mw::menu::kFontDefault));
    m.push_back(Item(2, mw::menu::kFontLarger));
    m.push_back(Item(2, mw::menu::kFontMuchLarger));
    m.push_back(Item(2, mw::menu::kFontLargest));
    m.push_back(Separator(2));
    m.push_back(Item(2, mw::menu::kFontCustom, "&C. 自定义"));

    // Language; start-up checks and disables the current one.
    m.push_back(Item(0, mw::menu::kLanguageMenu));
    m.push_back(Item(1, mw::menu::kChinese));
    m.push_back(Item(1, mw::menu::kEnglish));

    // Themes; start-up checks the stored one.
    m.push_back(Item(0, mw::menu::kThemeMenu));
    m.push_back(Item(1, mw::menu::kThemeGrey));
    m.push_back(Item(1, mw::menu::kThemeBlue));
    m.push_back(Item(1, mw::menu::kThemeGreen));
    m.push_back(Item(1, mw::menu::kThemeYellow));
    m.push_back(Item(1, mw::menu::kThemeRed));
    m.push_back(Separator(1));
    m.push_back(Item(1, mw::menu::kThemeCustom, "&C. 自定义"));

    // Help and online services.
    m.push_back(Item(0, mw::menu::kHelpMenu));
    m.push_back(Item(1, mw::menu::kQuickStart));
    m.push_back(Item(1, mw::menu::kRandomExample));
    m.push_back(Separator(1));
    m.push_back(Item(1, mw::menu::kHomePage));
    m.push_back(Item(1, mw::menu::kDownload));
    m.push_back(Item(1, mw::menu::kCheckUpdate));
    m.push_back(Separator(1));
    m.push_back(Item(1, mw::menu::kFeedback));
    m.push_back(Item(1, mw::menu::kCertificate));
    m.push_back(Separator(1));
    m.push_back(Item(1, mw::menu::kAbout));
}

} // namespace

platform::WindowDef MainWindowDef() {
    platform::WindowDef def;
    def.name = mw::kWindow;
    // Start-up rewrites the caption with the version and the language.
    def.caption = "质量功能展开（QFD ）- 未命名.qfd";
    def.left = 0;
    def.top = 0;
    def.width = 900;
    def.height = 700;
    AddControls(def.controls);
    AddMenu(def.menu);
    return def;
}

} // namespace resources
