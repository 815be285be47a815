// The main window's definition as data: names, kinds, parents, tags, initial
// states and the menu tree, checked without loading a window.

#include "resources/window_defs.h"

#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mw = resources::main_window;

namespace {

using platform::ControlDef;
using platform::Kind;
using platform::MenuDef;
using platform::WindowDef;

// Builds the definition on the first call and hands every test the same const object afterwards.
// All tests therefore compare against one snapshot, and none of them can change it for the others.
const WindowDef& Def() {
    static const WindowDef def = resources::MainWindowDef();
    return def;
}

// Does a linear search and returns the first control with this name, or nullptr when there is
// none. The name-uniqueness test makes the first match the only one. The pointer refers into the
// static definition, so it stays valid for the whole test run.
const ControlDef* FindControl(const std::string& name) {
    for (const ControlDef& c : Def().controls)
        if (c.name == name) return &c;
    return nullptr;
}

std::string Prop(const ControlDef& c, const std::string& key) {
    for (const auto& [k, v] : c.props)
        if (k == key) return v;
    return "<none>";
}

// Name of each menu entry's parent item ("" for the top menus), by index.
std::vector<std::string> MenuParents() {
    // Holds one entry per menu entry, separators included, so its indices line up with Def().menu.
    std::vector<std::string> parents;
    std::vector<std::string> open; // open[level] = last item seen at that level
    // Walks the entries in order, keeping the latest item seen at each level; an entry's parent is
    // the latest item one level up. Example: File(0), New(1), Open(1), Edit(0), RoofHeight(1),
    // Higher(2) gives "", File, File, "", Edit, RoofHeight.
    for (const MenuDef& m : Def().menu) {
        // Resizing to level+1 adds a slot when the level rises by one. It also drops deeper levels
        // left from an earlier submenu, so a later entry never picks up a stale parent.
        open.resize(m.level + 1);
        // A level that jumps by more than one would read a default empty slot here;
        // MenuTreeIsWellFormed rejects such jumps.
        parents.push_back(m.level == 0 ? "" : open[m.level - 1]);
        open[m.level] = m.name;
    }
    return parents;
}

// Checks the fixed design size and the default document name in the caption. find is used instead
// of equality, so the caption may carry other text around the name.
TEST(MainWindowDef, WindowIsTheDesignSize) {
    EXPECT_EQ(Def().name, mw::kWindow);
    EXPECT_EQ(Def().width, 900);
    EXPECT_EQ(Def().height, 700);
    EXPECT_NE(Def().caption.find("未命名.qfd"), std::string::npos);
}

TEST(MainWindowDef, ControlNamesAreUniqueAndParentsComeFirst) {
    // Holds the names already passed, so one set both catches duplicates and proves that a parent
    // came earlier in the list.
    std::set<std::string> seen;
    for (const ControlDef& c : Def().controls) {
        EXPECT_FALSE(c.name.empty());
        EXPECT_TRUE(seen.insert(c.name).second) << "duplicate control " << c.name;
        if (!c.parent.empty()) {
            // A parent must be defined before its children so it exists when they are built.
            EXPECT_TRUE(seen.count(c.parent))
                << c.name << " has parent " << c.parent << " not defined before it";
            // The earlier check only proves the parent's name came first; the lookup is needed to
            // check the parent's kind. ASSERT ends the test if the parent is missing, so p is
            // never dereferenced as null.
            const ControlDef* p = FindControl(c.parent);
            ASSERT_NE(p, nullptr) << c.parent;
            // Only draw panels may host child controls; any other kind of parent fails here.
            EXPECT_EQ(p->kind, Kind::DrawPanel) << c.name << " sits on " << c.parent;
        }
    }
}

TEST(MainWindowDef, HeadingLabelsCarryTheirNumbersAsTags) {
    // For each n from 1 to 31, the label named by the prefix plus n must exist, be a top-level
    // Label, and carry exactly the decimal text of n as its tag.
    for (int n = 1; n <= 31; ++n) {
        const std::string name = "标签" + std::to_string(n);
        const ControlDef* c = FindControl(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->kind, Kind::Label) << name;
        EXPECT_EQ(c->tag, std::to_string(n)) << name;
        EXPECT_TRUE(c->parent.empty()) << name;
    }
    // Controls are found by tag, so no other control may carry one of these tags.
    for (const ControlDef& c : Def().controls) {
        // Controls without a tag are skipped; only tagged controls must belong to the heading set.
        if (c.tag.empty()) continue;
        // A tag that does not start with digits makes std::stoi throw, which ends the test.
        const int n = std::stoi(c.tag);
        EXPECT_EQ(c.name, "标签" + std::to_string(n)) << "tag " << c.tag;
        EXPECT_TRUE(n >= 1 && n <= 31) << c.name;
    }
}

// Each row gives the expected kind, parent and visible flag of one control; an empty parent means
// a top-level control. Rows are looked up by name, so their order in the table does not matter.
TEST(MainWindowDef, ControlsHaveTheirKindsParentsAndVisibility) {
    struct Row {
        const char* name;
        Kind kind;
        const char* parent;
        bool visible;
    };
    const Row rows[] = {
        {mw::kGrid, Kind::AdvancedGrid, "", true},
        {mw::kRoofCanvas, Kind::DrawPanel, "", true},
        {mw::kCornerCanvas, Kind::DrawPanel, "", true},
        {mw::kRoofLabelTemplate, Kind::Label, mw::kRoofCanvas, false},
        {mw::kTechnicalCornerCaption, Kind::TransLabel, mw::kCornerCanvas, true},
        {mw::kCustomerCornerCaption, Kind::TransLabel, mw::kCornerCanvas, true},
        {mw::kCorrelationCornerCaption, Kind::TransLabel, mw::kCornerCanvas, true},
        {mw::kPositiveModeCaption, Kind::TransLabel, "", true},
        {mw::kNegativeModeCaption, Kind::TransLabel, "", true},
        {mw::kClearModeCaption, Kind::TransLabel, "", true},
        {mw::kBusyText, Kind::TransLabel, "", false},
        {mw::kPositiveModeBox, Kind::CheckBox, "", true},
        {mw::kNegativeModeBox, Kind::CheckBox, "", true},
        {mw::kClearModeBox, Kind::CheckBox, "", true},
        {mw::kBusyBar, Kind::Label, "", false},
        {mw::kPositiveSwatch, Kind::Label, "", true},
        {mw::kNegativeSwatch, Kind::Label, "", true},
        {mw::kClearSwatch, Kind::Label, "", true},
        {mw::kAutosaveCaption, Kind::Label, "", true},
        {mw::kWelcomeFooter, Kind::Label, "", true},
        {mw::kTimingFooter, Kind::Label, "", true},
        {mw::kLastSaveFooter, Kind::Label, "", true},
        {mw::kClockFooter, Kind::Label, "", true},
        {mw::kFocusCellBox, Kind::EditBox, "", false},
        {mw::kAutosaveBox, Kind::EditBox, "", true},
        {mw::kDescriptionBox, Kind::EditBox, "", false},
        {mw::kClockTimer, Kind::Timer, "", true},
        {mw::kAutosaveTimer, Kind::Timer, "", true},
        {mw::kUpdateCheckTimer, Kind::Timer, "", true},
        {mw::kBusyTimer, Kind::Timer, "", true},
        {mw::kStatusBar, Kind::StatusBar, "", true},
        {mw::kToolbar, Kind::ToolBar, "", true},
        {mw::kBalloonTip, Kind::BalloonTip, "", true},
        {mw::kStyledMenu, Kind::StyledMenu, "", true},
        {mw::kFileDialog, Kind::CommonDlg, "", true},
        {mw::kSatisfactionChart, Kind::LineChart, "", true},
        {mw::kEvaluationChart, Kind::LineChart, "", true},
        {mw::kRowMarkerTop, Kind::ShapeBox, "", false},
        {mw::kRowMarkerBottom, Kind::ShapeBox, "", false},
        {mw::kColumnMarkerLeft, Kind::ShapeBox, "", false},
        {mw::kColumnMarkerRight, Kind::ShapeBox, "", false},
        {mw::kRowMarkerLeft, Kind::ShapeBox, "", false},
        {mw::kRowMarkerRight, Kind::ShapeBox, "", false},
        {mw::kColumnMarkerTop, Kind::ShapeBox, "", false},
        {mw::kColumnMarkerBottom, Kind::ShapeBox, "", false},
        {mw::kFrameTopLine, Kind::ShapeBox, "", true},
        {mw::kFrameLeftLine, Kind::ShapeBox, "", true},
        {mw::kFrameRightLine, Kind::ShapeBox, "", true},
        {mw::kToolbarBottomLine, Kind::ShapeBox, "", true},
        {mw::kToolbarRightLine, Kind::ShapeBox, "", true},
        {mw::kGridTopBorder, Kind::ShapeBox, "", true},
        {mw::kGridLeftBorder, Kind::ShapeBox, "", true},
    };
    // ASSERT ends the test at the first control that is missing, so the rows after it are not
    // checked until that control exists.
    for (const Row& r : rows) {
        const ControlDef* c = FindControl(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->kind, r.kind) << r.name;
        // The comparison is done as strings, so a top-level control must have an empty parent, not
        // just any value.
        EXPECT_EQ(c->parent, r.parent) << r.name;
        EXPECT_EQ(c->visible, r.visible) << r.name;
    }
}

TEST(MainWindowDef, InitialTextsAndFixedSizes) {
    struct Row {
        const char* name;
        const char* text;
        int width, height; // 0 = not fixed by the definition
    };
    // Rows for headings 2 and 24 check that those headings start with no text; widths and heights
    // are checked only where a row gives a non-zero value.
    const Row rows[] = {
        {mw::HeadingLabelName(1), "重要度", 0, 0},
        {mw::HeadingLabelName(25), "客户目标", 0, 0},
        {mw::HeadingLabelName(26), "改进率", 0, 0},
        {mw::HeadingLabelName(27), "销售点", 0, 0},
        {mw::HeadingLabelName(28), "绝对权重", 0, 0},
        {mw::HeadingLabelName(29), "相对权重", 0, 0},
        {mw::HeadingLabelName(30), "技术", 0, 0},
        {mw::HeadingLabelName(31), "评估", 0, 0},
        {mw::HeadingLabelName(2), "", 0, 0},
        {mw::HeadingLabelName(24), "", 0, 0},
        {mw::kAutosaveCaption, "自动保存（间隔：分钟）", 0, 0},
        {mw::kPositiveModeCaption, " 正相关", 0, 0},
        {mw::kNegativeModeCaption, " 负相关", 0, 0},
        {mw::kClearModeCaption, " 清除相关性", 0, 0},
        {mw::kTechnicalCornerCaption, "技术\r\n需求", 0, 0},
        {mw::kCustomerCornerCaption, "客户\r\n需求", 0, 0},
        {mw::kCorrelationCornerCaption, "相关性", 0, 0},
        {mw::kBusyText, " 加载中...", 0, 0},
        {mw::kPositiveModeBox, "", 0, 0},
        {mw::kNegativeModeBox, "", 0, 0},
        {mw::kClearModeBox, "", 0, 0},
        {mw::kRoofLabelTemplate, "", 8, 8},
        {mw::kPositiveSwatch, "", 16, 16},
        {mw::kNegativeSwatch, "", 16, 16},
        {mw::kClearSwatch, "", 13, 13},
        {mw::kBusyBar, "", 20, 0},
        {mw::kWelcomeFooter, "", 205, 0},
        {mw::kTimingFooter, "", 300, 0},
        {mw::kClockFooter, "", 120, 0},
    };
    for (const Row& r : rows) {
        const ControlDef* c = FindControl(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->text, r.text) << r.name;
        // A zero skips that dimension. For example, kBusyBar checks only its width of 20 and says
        // nothing about its height.
        if (r.width) {
            EXPECT_EQ(c->width, r.width) << r.name;
        }
        if (r.height) {
            EXPECT_EQ(c->height, r.height) << r.name;
        }
    }
    // The description box is checked apart from the table: it must be multiline, and its text only
    // has to begin with the given first line.
    const ControlDef* description = FindControl(mw::kDescriptionBox);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(Prop(*description, "multiline"), "1");
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with the prefix; any other text gives npos.
    EXPECT_EQ(description->text.rfind("项目名称：\r\n", 0), 0u);
}

// Property values are compared as text, so "1000" must match exactly and a value such as "1000.0"
// would fail.
TEST(MainWindowDef, KindPropertiesHoldTheirInitialValues) {
    struct Row {
        const char* name;
        const char* key;
        const char* value;
    };
    // The status bar's four pane widths go with its "panes" value of 4.
    const Row rows[] = {
        {mw::kGrid, "rows", "28"},
        {mw::kGrid, "cols", "35"},
        {mw::kClockTimer, "period", "1000"},
        {mw::kAutosaveTimer, "period", "0"},
        {mw::kUpdateCheckTimer, "period", "0"},
        {mw::kBusyTimer, "period", "0"},
        {mw::kStatusBar, "panes", "4"},
        {mw::kStatusBar, "paneWidths", "225,280,300,120"},
        {mw::kToolbar, "buttons", "|,新建,打开,保存,重复,撤销,|"},
        {mw::kPositiveSwatch, "backColor", "8388608"}, // 0x800000, the positive mark
        {mw::kNegativeSwatch, "backColor", "24768"},   // 0x0060C0, the negative mark
    };
    for (const Row& r : rows) {
        const ControlDef* c = FindControl(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(Prop(*c, r.key), r.value) << r.name << " " << r.key;
    }
    const ControlDef* grid = FindControl(mw::kGrid);
    ASSERT_NE(grid, nullptr);
    // The grid's left position is fixed at 1 by the definition.
    EXPECT_EQ(grid->left, 1);
}

TEST(MainWindowDef, MenuTreeIsWellFormed) {
    const auto& menu = Def().menu;
    ASSERT_FALSE(menu.empty());
    // The tree must open with a top-level menu, or MenuParents would have no parent for its first
    // entry.
    EXPECT_EQ(menu.front().level, 0);
    std::set<std::string> names;
    for (size_t i = 0; i < menu.size(); ++i) {
        const MenuDef& m = menu[i];
        if (i > 0) {
            // The level may rise by at most one from one entry to the next; MenuParents depends on
            // this to find parents.
            EXPECT_LE(m.level, menu[i - 1].level + 1) << "entry " << i << " skips a level";
        }
        // A separator must have no name, must never sit on the menu bar, and must never be
        // followed by a deeper entry.
        if (m.separator) {
            EXPECT_TRUE(m.name.empty()) << "separator " << i;
            EXPECT_GT(m.level, 0) << "separator " << i << " on the menu bar";
            // A separator cannot open a submenu.
            if (i + 1 < menu.size()) {
                EXPECT_LE(menu[i + 1].level, m.level) << "after separator " << i;
            }
            // Separators skip the name checks. Several separators all have empty names and would
            // otherwise count as duplicates.
            continue;
        }
        EXPECT_FALSE(m.name.empty()) << "entry " << i;
        // Item names must be unique across the whole tree, not just within one menu, because the
        // tests find items by name alone.
        EXPECT_TRUE(names.insert(m.name).second) << "duplicate menu item " << m.name;
    }
}

// Every item of the menu bar: design name, initial caption and the menu it sits in.
struct MenuRow {
    // Design name used to find the entry.
    const char* name;
    // Expected initial caption; many rows reuse the design name, meaning the caption equals that
    // name.
    const char* caption;
    // Name of the enclosing item, or "" for an item on the menu bar.
    const char* parent;
};
// Rows are grouped by menu, and within one parent they follow the menu's order; the order test
// depends on this.
const MenuRow kMenuRows[] = {
    {mw::menu::kFileMenu, mw::menu::kFileMenu, ""},
    {mw::menu::kNew, mw::menu::kNew, mw::menu::kFileMenu},
    {mw::menu::kOpen, mw::menu::kOpen, mw::menu::kFileMenu},
    {mw::menu::kSave, mw::menu::kSave, mw::menu::kFileMenu},
    {mw::menu::kSaveAs, mw::menu::kSaveAs, mw::menu::kFileMenu},
    {mw::menu::kExit, mw::menu::kExit, mw::menu::kFileMenu},
    {mw::menu::kEditMenu, mw::menu::kEditMenu, ""},
    {mw::menu::kUndo, mw::menu::kUndo, mw::menu::kEditMenu},
    {mw::menu::kRedo, mw::menu::kRedo, mw::menu::kEditMenu},
    {mw::menu::kInsertRow, mw::menu::kInsertRow, mw::menu::kEditMenu},
    {mw::menu::kInsertColumn, mw::menu::kInsertColumn, mw::menu::kEditMenu},
    {mw::menu::kClearRow, mw::menu::kClearRow, mw::menu::kEditMenu},
    {mw::menu::kClearColumn, mw::menu::kClearColumn, mw::menu::kEditMenu},
    {mw::menu::kDeleteRow, mw::menu::kDeleteRow, mw::menu::kEditMenu},
    {mw::menu::kDeleteColumn, mw::menu::kDeleteColumn, mw::menu::kEditMenu},
    {mw::menu::kRoofHeightMenu, mw::menu::kRoofHeightMenu, mw::menu::kEditMenu},
    {mw::menu::kRoofHigher, "&A. + 10", mw::menu::kRoofHeightMenu},
    {mw::menu::kRoofLower, "&B. - 10", mw::menu::kRoofHeightMenu},
    {mw::menu::kRoofHeightCustom, "&D. 自定义...", mw::menu::kRoofHeightMenu},
    {mw::menu::kRowHeightMenu, mw::menu::kRowHeightMenu, mw::menu::kEditMenu},
    {mw::menu::kRowHigher, "&A. + 1", mw::menu::kRowHeightMenu},
    {mw::menu::kRowLower, "&B. - 1", mw::menu::kRowHeightMenu},
    {mw::menu::kRowHeightCustom, "&D. 自定义...", mw::menu::kRowHeightMenu},
    {mw::menu::kClearCorrelations, mw::menu::kClearCorrelations, mw::menu::kEditMenu},
    {mw::menu::kMemo, mw::menu::kMemo, mw::menu::kEditMenu},
    {mw::menu::kViewMenu, mw::menu::kViewMenu, ""},
    {mw::menu::kShowCharts, mw::menu::kShowCharts, mw::menu::kViewMenu},
    {mw::menu::kShowDescription, mw::menu::kShowDescription, mw::menu::kViewMenu},
    {mw::menu::kShowToolbar, mw::menu::kShowToolbar, mw::menu::kViewMenu},
    {mw::menu::kMarkRow, mw::menu::kMarkRow, mw::menu::kViewMenu},
    {mw::menu::kMarkColumn, mw::menu::kMarkColumn, mw::menu::kViewMenu},
    {mw::menu::kInspectRoof, mw::menu::kInspectRoof, mw::menu::kViewMenu},
    {mw::menu::kAnalysisMenu, mw::menu::kAnalysisMenu, ""},
    {mw::menu::kMarkTopThree, mw::menu::kMarkTopThree, mw::menu::kAnalysisMenu},
    {mw::menu::kMarkBottomThree, mw::menu::kMarkBottomThree, mw::menu::kAnalysisMenu},
    {mw::menu::kPreviewCorrelations, "&P. 预览全部相关性（屋顶）", mw::menu::kAnalysisMenu},
    {mw::menu::kCompare, "&C. 对比（打开新数据）", mw::menu::kAnalysisMenu},
    {mw::menu::kOutputMenu, mw::menu::kOutputMenu, ""},
    {mw::menu::kSnapshotWindow, "&W. 截取窗口（全部组件）", mw::menu::kOutputMenu},
    {mw::menu::kSnapshotQfd, "&Q. 截取QFD（相关组件）", mw::menu::kOutputMenu},
    {mw::menu::kFontMenu, mw::menu::kFontMenu, ""},
    {mw::menu::kFontSizeMenu, mw::menu::kFontSizeMenu, mw::menu::kFontMenu},
    {mw::menu::kFontSmaller, mw::menu::kFontSmaller, mw::menu::kFontSizeMenu},
    {mw::menu::kFontDefault, mw::menu::kFontDefault, mw::menu::kFontSizeMenu},
    {mw::menu::kFontLarger, mw::menu::kFontLarger, mw::menu::kFontSizeMenu},
    {mw::menu::kFontMuchLarger, mw::menu::kFontMuchLarger, mw::menu::kFontSizeMenu},
    {mw::menu::kFontLargest, mw::menu::kFontLargest, mw::menu::kFontSizeMenu},
    {mw::menu::kFontCustom, "&C. 自定义", mw::menu::kFontSizeMenu},
    {mw::menu::kLanguageMenu, mw::menu::kLanguageMenu, ""},
    {mw::menu::kChinese, mw::menu::kChinese, mw::menu::kLanguageMenu},
    {mw::menu::kEnglish, mw::menu::kEnglish, mw::menu::kLanguageMenu},
    {mw::menu::kThemeMenu, mw::menu::kThemeMenu, ""},
    {mw::menu::kThemeGrey, mw::menu::kThemeGrey, mw::menu::kThemeMenu},
    {mw::menu::kThemeBlue, mw::menu::kThemeBlue, mw::menu::kThemeMenu},
    {mw::menu::kThemeGreen, mw::menu::kThemeGreen, mw::menu::kThemeMenu},
    {mw::menu::kThemeYellow, mw::menu::kThemeYellow, mw::menu::kThemeMenu},
    {mw::menu::kThemeRed, mw::menu::kThemeRed, mw::menu::kThemeMenu},
    {mw::menu::kThemeCustom, "&C. 自定义", mw::menu::kThemeMenu},
    {mw::menu::kHelpMenu, mw::menu::kHelpMenu, ""},
    {mw::menu::kQuickStart, mw::menu::kQuickStart, mw::menu::kHelpMenu},
    {mw::menu::kRandomExample, mw::menu::kRandomExample, mw::menu::kHelpMenu},
    {mw::menu::kHomePage, mw::menu::kHomePage, mw::menu::kHelpMenu},
    {mw::menu::kDownload, mw::menu::kDownload, mw::menu::kHelpMenu},
    {mw::menu::kCheckUpdate, mw::menu::kCheckUpdate, mw::menu::kHelpMenu},
    {mw::menu::kFeedback, mw::menu::kFeedback, mw::menu::kHelpMenu},
    {mw::menu::kCertificate, mw::menu::kCertificate, mw::menu::kHelpMenu},
    {mw::menu::kAbout, mw::menu::kAbout, mw::menu::kHelpMenu},
};

TEST(MainWindowDef, MenuHoldsEveryItemInItsMenuAndOrder) {
    const auto& menu = Def().menu;
    const std::vector<std::string> parents = MenuParents();
    // Maps each parent name to the menu index of the last child already checked.
    std::map<std::string, size_t> lastIndexInParent;
    for (const MenuRow& r : kMenuRows) {
        // Takes the first entry with this name; MenuTreeIsWellFormed makes it the only one.
        auto it = std::find_if(menu.begin(), menu.end(), [&](const MenuDef& m) { return m.name == r.name; });
        ASSERT_NE(it, menu.end()) << r.name;
        // The same index works for menu and for parents, since MenuParents produces one entry per
        // menu entry.
        const size_t i = static_cast<size_t>(it - menu.begin());
        EXPECT_EQ(it->caption, r.caption) << r.name;
        EXPECT_EQ(parents[i], r.parent) << r.name;
        EXPECT_TRUE(it->visible) << r.name;
        // Items of one menu appear in the order of the table.
        auto last = lastIndexInParent.find(r.parent);
        if (last != lastIndexInParent.end()) {
            // Example: if New is at index 1 and Open at index 2 in File, Open's row must give a
            // larger index. Top-level rows share the "" key, so the order of the menu bar is
            // checked too. Items of different menus are never compared with each other.
            EXPECT_GT(i, last->second) << r.name << " out of order";
        }
        lastIndexInParent[r.parent] = i;
    }
    // Separators are not counted. Every row matched a distinct entry and names are unique, so
    // equal counts mean no named entry lies outside the table.
    size_t named = 0;
    for (const MenuDef& m : menu) named += m.separator ? 0 : 1;
    EXPECT_EQ(named, std::size(kMenuRows)) << "the menu holds items outside the table";
}

// Exactly the listed items start checked, and only Undo and Redo start disabled. Every other named
// item must have both flags false.
TEST(MainWindowDef, MenuStartsWithTheDesignedMarks) {
    const std::set<std::string> checked = {mw::menu::kShowCharts, mw::menu::kShowToolbar, mw::menu::kMarkRow,
                                           mw::menu::kMarkColumn, mw::menu::kInspectRoof};
    const std::set<std::string> disabled = {mw::menu::kUndo, mw::menu::kRedo};
    for (const MenuDef& m : Def().menu) {
        if (m.separator) continue;
        EXPECT_EQ(m.checked, checked.count(m.name) == 1) << m.name;
        EXPECT_EQ(m.disabled, disabled.count(m.name) == 1) << m.name;
    }
}

} // namespace
