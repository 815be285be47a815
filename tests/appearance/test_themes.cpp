// Colour themes: the start-up choice, the preset commands and ApplyTheme on the
// main window, the roof, the grid and the loaded secondary windows.
#include "appearance/themes.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/ini_file.h"
#include "platform/style.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include "resources/memo_window.h"
#include <QAction>
#include <gtest/gtest.h>

namespace corrw = resources::correlations_window;
namespace memow = resources::memo_window;
namespace mw = resources::main_window;

namespace {

using core::g;
using platform::Colour;

// choose points at the test-support helper, so each theme is picked through its menu item, the way
// a user would pick it.
constexpr auto choose = &qfdtest::ChooseMenuItem;

// Reads one key from the Settings section of config.ini in the program directory and returns it as
// text, so the stored theme number is compared as a string such as "4".
std::string stored(const std::string& key) {
    return platform::IniReadValue(qfdtest::programDir() + "/config.ini", "Settings", key);
}

// The six theme menu items; expectTheme walks all of them so that exactly the expected one is
// checked and every other one is unchecked.
const char* const kThemeItems[] = {mw::menu::kThemeGrey,   mw::menu::kThemeBlue, mw::menu::kThemeGreen,
                                   mw::menu::kThemeYellow, mw::menu::kThemeRed,  mw::menu::kThemeCustom};

// One theme's expected state: back, line, text and marker are the colours put into g, markerStyle
// is g.themeMarkerStyle, xp is what XpStyleGet returns and menu is the styled menu's colorScheme.
struct Expected {
    const char* item;
    Colour back, line, text, marker;
    int markerStyle, xp, menu;
};

// Checks, in order, the menu check marks, the theme globals, the platform style and menu scheme,
// and then that the colours reached the window, the grid background and the top row marker.
void expectTheme(const Expected& e) {
    platform::Window& w = core::MainWin();
    for (const char* item : kThemeItems)
        EXPECT_EQ(w.menuItem(item).checked(), std::string(item) == e.item) << item;
    EXPECT_EQ(g.themeBackColour, e.back);
    EXPECT_EQ(g.themeLineColour, e.line);
    EXPECT_EQ(g.themeTextColour, e.text);
    EXPECT_EQ(g.themeMarkerColour, e.marker);
    EXPECT_EQ(g.themeMarkerStyle, e.markerStyle);
    EXPECT_EQ(platform::XpStyleGet(), e.xp);
    EXPECT_EQ(w.get<platform::StyledMenu>(mw::kStyledMenu).colorScheme(), e.menu);
    // Start-up applied it.
    EXPECT_EQ(w.backColor(), e.back);
    EXPECT_EQ(core::Grid().gridBackColor(), e.back);
    EXPECT_EQ(w.shape(mw::kRowMarkerTop).lineColor(), e.marker);
    EXPECT_EQ(w.shape(mw::kRowMarkerTop).lineStyle(), e.markerStyle);
}

const Expected kGrey{mw::menu::kThemeGrey, 0xECECEC, 0x808080, 0, 0, 3, 3, 2};

struct StartupCase {
    const char* name;
    const char* settings;
    Expected want;
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const StartupCase& c, std::ostream* os) {
    *os << c.name;
}

class StartupTheme : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupTheme, ChosenFromTheSettings) {
    // The settings must be written before StartProgram, because the theme is chosen while the
    // program starts.
    qfdtest::WriteSettings(GetParam().settings);
    qfdtest::StartProgram();
    expectTheme(GetParam().want);
}

// The Theme numbers map as 1 blue, 2 green, 3 grey, 4 yellow, 5 red and 6 custom, and every preset
// uses marker style 3. Custom reads ThemeB, ThemeL, ThemeF, ThemeM and ThemeT into back, line,
// text, marker and style. A missing ThemeT gives style 0, and ThemeM=3.9 gives marker 3. A missing
// ThemeM, 16777216 (one above 0xFFFFFF), a negative value, a non-number, the two backgrounds named
// after the marks, and Theme=9 all give grey.
const StartupCase kStartupCases[] = {
    {"NoSettings", "", kGrey},
    {"Grey", "Theme=3", kGrey},
    {"Blue", "Theme=1", {mw::menu::kThemeBlue, 0xFFE1E1, 0xFF8800, 0, 0x0080FF, 3, 1, 1}},
    {"Green", "Theme=2", {mw::menu::kThemeGreen, 0xE1FFE1, 0x00E080, 0, 0x0000FF, 3, 2, 3}},
    {"Yellow", "Theme=4", {mw::menu::kThemeYellow, 0xE6FFFF, 0x00B4FF, 0, 0xFF0000, 3, 3, 0}},
    {"Red", "Theme=5", {mw::menu::kThemeRed, 0xDCDCFF, 0x0000FF, 0, 0x00FF00, 3, 3, 0}},
    {"Custom",
     "Theme=6\nThemeB=13158600\nThemeL=255\nThemeF=65280\nThemeM=16711680\nThemeT=1",
     {mw::menu::kThemeCustom, 13158600, 255, 65280, 16711680, 1, 3, 0}},
    {"CustomWithoutStyle",
     "Theme=6\nThemeB=0\nThemeL=1\nThemeF=2\nThemeM=3.9",
     {mw::menu::kThemeCustom, 0, 1, 2, 3, 0, 3, 0}},
    {"CustomMissingMarker", "Theme=6\nThemeB=16777215\nThemeL=255\nThemeF=0\nThemeT=1", kGrey},
    {"CustomTooLarge", "Theme=6\nThemeB=16777216\nThemeL=255\nThemeF=0\nThemeM=0", kGrey},
    {"CustomNegative", "Theme=6\nThemeB=100\nThemeL=-5\nThemeF=0\nThemeM=0", kGrey},
    {"CustomNoNumber", "Theme=6\nThemeB=100\nThemeL=255\nThemeF=black\nThemeM=0", kGrey},
    {"CustomPositiveMarkBackground", "Theme=6\nThemeB=8388608\nThemeL=255\nThemeF=0\nThemeM=0", kGrey},
    {"CustomNegativeMarkBackground", "Theme=6\nThemeB=24768\nThemeL=255\nThemeF=0\nThemeM=0", kGrey},
    {"UnknownValue", "Theme=9", kGrey},
};

INSTANTIATE_TEST_SUITE_P(Settings, StartupTheme, ::testing::ValuesIn(kStartupCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct PresetCase {
    const char* item;
    const char* setting;
    Expected want;
};

TEST(Themes, PresetCommandsStoreAndApplyTheirTheme) {
    platform::Window& w = qfdtest::StartProgram();
    // A custom theme's marker style lasts until the next start.
    g.themeMarkerStyle = 1;
    // Each case pairs a menu item with the number it must store. Every expected marker style here
    // is 1, which shows that the presets do not reset it. Grey comes last, so the test leaves grey
    // and then returns to it.
    const PresetCase cases[] = {
        {mw::menu::kThemeBlue, "1", {mw::menu::kThemeBlue, 0xFFE1E1, 0xFF8800, 0, 0x0080FF, 1, 1, 1}},
        {mw::menu::kThemeGreen, "2", {mw::menu::kThemeGreen, 0xE1FFE1, 0x00E080, 0, 0x0000FF, 1, 2, 3}},
        {mw::menu::kThemeYellow, "4", {mw::menu::kThemeYellow, 0xE6FFFF, 0x00B4FF, 0, 0xFF0000, 1, 3, 0}},
        {mw::menu::kThemeRed, "5", {mw::menu::kThemeRed, 0xDCDCFF, 0x0000FF, 0, 0x00FF00, 1, 3, 0}},
        {mw::menu::kThemeGrey, "3", {mw::menu::kThemeGrey, 0xECECEC, 0x808080, 0, 0, 1, 3, 2}},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.item);
        choose(c.item);
        expectTheme(c.want);
        EXPECT_EQ(stored("Theme"), c.setting);
        const Colour back = c.want.back, line = c.want.line, text = c.want.text;
        // The status bar and the toolbar take the background colour.
        EXPECT_EQ(w.statusBar(mw::kStatusBar).backColor(), back);
        EXPECT_EQ(w.toolBar(mw::kToolbar).backColor(), back);
        // The background is checked on headings 1, 25 and 29 only, while the text check below also
        // covers 30 and 31. These are the sets this test pins down.
        for (const char* name :
             {mw::HeadingLabelName(1), mw::HeadingLabelName(25), mw::HeadingLabelName(29), mw::kClearSwatch,
              mw::kAutosaveCaption, mw::kWelcomeFooter, mw::kClockFooter}) {
            EXPECT_EQ(w.label(name).backColor(), back) << name;
        }
        for (const char* name : {mw::HeadingLabelName(1), mw::HeadingLabelName(25), mw::HeadingLabelName(29),
                                 mw::HeadingLabelName(30), mw::HeadingLabelName(31), mw::kAutosaveCaption,
                                 mw::kLastSaveFooter}) {
            EXPECT_EQ(w.label(name).textColor(), text) << name;
        }
        // The mode and corner captions take the text colour and must still be visible after the
        // theme is applied.
        for (const char* name :
             {mw::kPositiveModeCaption, mw::kNegativeModeCaption, mw::kClearModeCaption,
              mw::kTechnicalCornerCaption, mw::kCustomerCornerCaption, mw::kCorrelationCornerCaption}) {
            auto& caption = w.label(name);
            EXPECT_EQ(caption.textColor(), text);
            EXPECT_TRUE(caption.visible());
        }
        for (const char* name : {mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox})
            EXPECT_EQ(w.checkBox(name).backColor(), back);
        // Every row marker line takes the marker colour. The grid borders, the grid lines and the
        // grid's selected text take the line colour.
        for (const char* name : mw::kMarkerLines) EXPECT_EQ(w.shape(name).lineColor(), c.want.marker);
        EXPECT_EQ(w.shape(mw::kGridTopBorder).lineColor(), line);
        EXPECT_EQ(w.shape(mw::kGridLeftBorder).lineColor(), line);
        auto& grid = core::Grid();
        EXPECT_EQ(grid.gridLineColor(), line);
        EXPECT_EQ(grid.selectedTextColor(), line);
        // Both charts take back for their background, line for their border, and text for their
        // title and axes.
        for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
            auto& chart = w.get<platform::LineChart>(name);
            EXPECT_EQ(chart.backColor(), back);
            EXPECT_EQ(chart.borderColor(), line);
            EXPECT_EQ(chart.titleColor(), text);
            EXPECT_EQ(chart.axisColor(), text);
        }
        EXPECT_EQ(w.editBox(mw::kDescriptionBox).backColor(), back);
        EXPECT_EQ(w.editBox(mw::kDescriptionBox).textColor(), text);
        // The styled menu's colours are read by key. Item text uses text, the bar and HotBarColor2
        // use back, and the selected fill uses line.
        auto& menu = w.get<platform::StyledMenu>(mw::kStyledMenu);
        EXPECT_EQ(menu.colour("ItemTextColor"), text);
        EXPECT_EQ(menu.colour("MenuBarBackColor"), back);
        EXPECT_EQ(menu.colour("SelectedFillColor"), line);
        EXPECT_EQ(menu.colour("HotBarColor2"), back);
    }
}

TEST(Themes, LatticeAndCornerDiagonalsRedrawnInTheLineColour) {
    platform::Window& w = qfdtest::StartProgram();
    // Blue is chosen before Red, so the canvases must be redrawn on a theme change and not only at
    // start-up. Red's back is 0xDCDCFF and its line is 0x0000FF.
    choose(mw::menu::kThemeBlue);
    choose(mw::menu::kThemeRed);
    auto& roof = w.drawPanel(mw::kRoofCanvas);
    auto& corner = w.drawPanel(mw::kCornerCanvas);
    EXPECT_EQ(roof.backColor(), 0xDCDCFFu);
    EXPECT_EQ(corner.backColor(), 0xDCDCFFu);
    const int t = g.technicalCount;
    // The roof holds exactly two lines per technical column, and all of them are in the line
    // colour.
    ASSERT_EQ(roof.lines().size(), static_cast<std::size_t>(2 * t));
    for (const auto& l : roof.lines()) EXPECT_EQ(l.colour, 0x0000FFu);
    // The first pair are the roof's sloping edges, from the base corners to the apex.
    const int W = roof.width(), H = roof.height();
    // The sloping edges overrun the apex by one pixel each. With W=200, the left edge ends at
    // x=101 and the right edge ends at x=99.
    EXPECT_EQ(roof.lines()[0].x1, -1);
    EXPECT_EQ(roof.lines()[0].y1, H);
    EXPECT_EQ(roof.lines()[0].x2, W / 2 + 1);
    EXPECT_EQ(roof.lines()[0].y2, 0);
    EXPECT_EQ(roof.lines()[1].x1, W);
    EXPECT_EQ(roof.lines()[1].x2, W / 2 - 1);
    // The corner holds two diagonals, ending at (cw, 0.6*ch) and (0.6*cw, ch) truncated to int.
    // With cw=ch=50, for example, both end points use 30.
    ASSERT_EQ(corner.lines().size(), 2u);
    const int cw = corner.width(), ch = corner.height();
    EXPECT_EQ((std::vector<int>{corner.lines()[0].x2, corner.lines()[0].y2, corner.lines()[1].x2,
                                corner.lines()[1].y2}),
              (std::vector<int>{cw, static_cast<int>(0.6 * ch), static_cast<int>(0.6 * cw), ch}));
    for (const auto& l : corner.lines()) EXPECT_EQ(l.colour, 0x0000FFu);
}

TEST(Themes, MarkedRoofPairsKeepTheirColoursAcrossEveryTheme) {
    qfdtest::StartProgram();
    auto roofLabel = [](int slot) {
        return dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(slot)));
    };
    // Slot 190 is checked before any slot is dereferenced, because the test uses slots up to 190.
    ASSERT_NE(roofLabel(190), nullptr);
    roofLabel(1)->setBackColor(core::kPositiveMark);
    roofLabel(190)->setBackColor(core::kNegativeMark);
    roofLabel(50)->setBackColor(0x123456); // no mark: any other colour reads as none
    for (const char* item : {mw::menu::kThemeBlue, mw::menu::kThemeGreen, mw::menu::kThemeYellow,
                             mw::menu::kThemeRed, mw::menu::kThemeGrey}) {
        SCOPED_TRACE(item);
        choose(item);
        EXPECT_EQ(roofLabel(1)->backColor(), core::kPositiveMark);
        EXPECT_EQ(roofLabel(190)->backColor(), core::kNegativeMark);
        // Unmarked slots, including slot 50 with its arbitrary colour, take the current theme's
        // background each time.
        for (int slot : {2, 50, 100, 189}) EXPECT_EQ(roofLabel(slot)->backColor(), g.themeBackColour) << slot;
    }
}

// A house size: c is the customer count, t is the technical count, and o is singleCompetitor, used
// here as 0 or 1 to shift cell positions by one.
struct House {
    int c, t, o;
};

void PrintTo(const House& h, std::ostream* os) {
    *os << h.c << "x" << h.t << " o=" << h.o;
}

class ThemeGrid : public ::testing::TestWithParam<House> {};

// Builds a house of the given size and then applies Green. Cell positions are derived from c, t
// and o. For House{3,3,1}, the cell {c+12-o, t+14-o} is row 14, column 16.
TEST_P(ThemeGrid, ColourTable) {
    const House h = GetParam();
    qfdtest::StartProgram();
    g.customerCount = h.c;
    g.technicalCount = h.t;
    g.singleCompetitor = h.o;
    ASSERT_TRUE(core::BuildHouse());
    choose(mw::menu::kThemeGreen);
    const int c = h.c, t = h.t, o = h.o;
    // Green's background, used for every cell the theme paints.
    const Colour back = 0xE1FFE1;
    auto& grid = core::Grid();
    struct Cell {
        int row, column;
        Colour colour;
    };
    // Cells with a value other than back are ones where the test expects a fixed colour rather
    // than Green's background.
    const Cell backgrounds[] = {
        {0, 0, back},
        {1, 0, back},
        {1, 6, back},
        {0, t + 7, back},
        {0, t + 14 - o, back},
        {1, t + 10 - o, back},
        {1, t + 14 - o, back},
        {7, t + 11 - o, back},
        {c + 6, t + 11 - o, back},
        {7, t + 13 - o, back},
        {c + 6, t + 14 - o, back},
        {c + 7, t + 11 - o, back},
        {c + 12 - o, t + 11 - o, back},
        {c + 9, t + 9 - o, back},
        {c + 7, 0, back},
        {c + 8, t + 6, back},
        {c + 12 - o, 0, back},
        {c + 12 - o, t + 14 - o, back},
        {c + 9, 0, 0xFFFFFF},
        {c + 10, 0, 0xFFFFFF},
        {c + 11 - o, 0, 0xFFFFFF},
        {c + 9, t + 10 - o, 0x0000FF},
        {c + 10, t + 10 - o, 0xFF8800},
        {c + 11, t + 10 - o, 0x606060},
        {c + 12 - o, t + 10, back},
        // Cells the theme does not paint keep the builder's colours.
        {7, 7, 0xFFFFFF},
        {c + 7, t + 7, 0x00E080},
        {c + 10, t + 7, 0x00FFFF},
    };
    for (const Cell& cell : backgrounds)
        EXPECT_EQ(grid.backColor(cell.row, cell.column), cell.colour) << cell.row << "," << cell.column;

    // Text colours: a text colour no theme has shows which cells ApplyTheme writes.
    g.themeTextColour = 0x010203;
    // ApplyTheme is called directly, so it repaints from whatever the globals hold now, without
    // going through the menu.
    appearance::ApplyTheme();
    const Cell texts[] = {
        {0, 0, 0x010203},
        {1, 0, 0x010203},
        {1, 6, 0x010203},
        {0, t + 8, 0x010203},
        {0, t + 12 - o, 0x010203},
        {7, t + 11 - o, 0x010203},
        {c + 6, t + 14 - o, 0x010203},
        {c + 7, t + 11 - o, 0x010203},
        {c + 12 - o, 6, 0x010203},
        // The index blocks keep black text on their own colours.
        {c + 9, t + 7, 0},
        {c + 12 - o, t + 7, 0},
        {c + 7, t + 7, 0},
        {c + 8, t + 7, 0},
        {c + 9, t + 11 - o, 0x010203},
        {c + 11 - o, t + 11, 0x010203},
        {c + 7, 0, 0x010203},
        {c + 8, t + 14 - o, 0x010203},
        {c + 12 - o, 0, 0x010203},
        {c + 12 - o, t + 11 - o, 0x010203},
        // Not painted: the direction symbols and the customer rows' inputs.
        {0, 7, 0xC080FF},
        {7, 7, 0},
        {0, t + 7, 0xC080FF},
    };
    for (const Cell& cell : texts)
        EXPECT_EQ(grid.textColor(cell.row, cell.column), cell.colour) << cell.row << "," << cell.column;
}

// Three sizes are covered, including both values of o and a small 3x3 house.
INSTANTIATE_TEST_SUITE_P(Houses, ThemeGrid,
                         ::testing::Values(House{15, 20, 0}, House{3, 3, 1}, House{6, 8, 1}),
                         [](const auto& testInfo) {
                             return "c" + std::to_string(testInfo.param.c) + "t" +
                                    std::to_string(testInfo.param.t) + "o" + std::to_string(testInfo.param.o);
                         });

// A loaded secondary window, from its definition when it has one, else from a bare one.
platform::Window* loadSecondary(const std::string& name, std::vector<platform::ControlDef> controls) {
    // A bare definition is registered only when the program has none. When a real definition
    // exists, it is used and the controls argument is ignored.
    if (!platform::FindWindowDef(name)) {
        platform::WindowDef def;
        def.name = name;
        def.width = 300;
        def.height = 200;
        def.controls = std::move(controls);
        platform::RegisterWindowDef(def);
    }
    // The main window is passed as the second argument to the load.
    return platform::WindowLoad(name, &core::MainWin());
}

// Builds a control definition of a fixed 50 by 20 size.
platform::ControlDef control(const char* name, platform::Kind kind) {
    platform::ControlDef d;
    d.name = name;
    d.kind = kind;
    d.width = 50;
    d.height = 20;
    return d;
}

TEST(Themes, LoadedSecondaryWindowsArePaintedAndTheThemeWindowCloses) {
    qfdtest::StartProgram();
    using platform::Kind;
    platform::Window* memo = loadSecondary(
        memow::kWindow, {control(memow::kFileLine, Kind::Label), control(memow::kMemoBox, Kind::EditBox)});
    platform::Window* correlations = loadSecondary(
        corrw::kWindow, {control(corrw::kPositiveHeading, Kind::Label),
                         control(corrw::kNegativeHeading, Kind::Label), control(corrw::kNote, Kind::Label)});
    loadSecondary("ThemeWindow", {});
    ASSERT_TRUE(memo && correlations);
    g.themeMarkerStyle = 2;
    // Choosing Yellow must close ThemeWindow and repaint the loaded memo and correlations windows
    // with Yellow's background and black text.
    choose(mw::menu::kThemeYellow);
    EXPECT_EQ(platform::FindWindow("ThemeWindow"), nullptr);
    EXPECT_EQ(memo->backColor(), 0xE6FFFFu);
    EXPECT_EQ(memo->label(memow::kFileLine).backColor(), 0xE6FFFFu);
    EXPECT_EQ(memo->label(memow::kFileLine).textColor(), 0u);
    EXPECT_EQ(correlations->backColor(), 0xE6FFFFu);
    EXPECT_EQ(correlations->label(corrw::kNote).backColor(), 0xE6FFFFu);

    // A distinct text colour shows that the memo box and the note take the theme's text colour,
    // while the negative heading keeps 0.
    g.themeTextColour = 0x0A0B0C;
    appearance::ApplyTheme();
    EXPECT_EQ(memo->editBox(memow::kMemoBox).textColor(), 0x0A0B0Cu);
    EXPECT_EQ(correlations->label(corrw::kNote).textColor(), 0x0A0B0Cu);
    EXPECT_EQ(correlations->label(corrw::kNegativeHeading).textColor(), 0u) << "on its own gradient";
}

} // namespace
