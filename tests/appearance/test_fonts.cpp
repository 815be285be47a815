// Font sizes: the presets and their menu marks, the custom size through the
// input box, and ApplyFonts on labels, grid, charts and the description box.
#include "appearance/fonts.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "start/random_example.h"
#include "tests/support/chart_layout.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/main_window.h"
#include <QAction>
#include <QChart>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace mw = resources::main_window;

namespace {

using core::g;

// The five preset items from smallest to largest. Index i gives the size {7, 8, 9, 11, 13}[i] and
// stores the digit i + 1 under Fonts; for example index 3 gives size 11 and stores "4".
const char* const kPresetItems[] = {mw::menu::kFontSmaller, mw::menu::kFontDefault, mw::menu::kFontLarger,
                                    mw::menu::kFontMuchLarger, mw::menu::kFontLargest};

// Every test drives the fonts through menu items by name, as a user would, rather than by calling
// the handlers.
constexpr auto choose = &qfdtest::ChooseMenuItem;

// Reads the Fonts key from the Settings section of config.ini in the program directory. This is
// the value the font commands write: a preset's digit or a custom size's number.
std::string storedFonts() {
    return platform::IniReadValue(qfdtest::programDir() + "/config.ini", "Settings", "Fonts");
}

// A failed ASSERT_TRUE returns only from this helper, so the calling test goes on after a failed
// build.
void build(int c, int t, int o) {
    ASSERT_TRUE(qfdtest::BuildHouseOf(c, t, o));
}

// Sizes every part of the house must have for font size f.
void expectSizes(int f, bool english) {
    // The layout is read at call time, so the layout-relative cell positions below follow the
    // house that is currently built, including one built by the caller just before.
    platform::Window& w = core::MainWin();
    auto& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    const int c = L.c, t = L.t, o = L.o;
    // One row per font size f: the grid text size in Chinese (zh) and in English (en), the symbol
    // cell size, the chart title size and the chart axis size. For f = 8 the sizes are 11, 13, 16,
    // 7 and 6.
    struct Row {
        int f, zh, en, symbol, title, axis;
    };
    // The preset table, plus the largest custom size.
    const Row rows[] = {{7, 9, 12, 14, 6, 5},   {8, 11, 13, 16, 7, 6},   {9, 12, 15, 18, 8, 6},
                        {11, 15, 18, 22, 9, 8}, {13, 17, 22, 26, 11, 9}, {25, 33, 42, 50, 21, 18}};
    // If f appears more than once, the last matching row wins. If f does not appear, the assertion
    // below fails and returns from this helper only.
    const Row* want = nullptr;
    for (const Row& r : rows)
        if (r.f == f) want = &r;
    ASSERT_NE(want, nullptr);
    // Only the grid texts depend on the language. Headings, captions and the description box take
    // the bare size f.
    const int text = english ? want->en : want->zh;
    const std::string face = english ? "Arial" : "宋体";

    // Heading labels 1 to 31 all take f and the language's face.
    for (int n = 1; n <= 31; ++n) {
        EXPECT_EQ(core::HeadingLabel(n).font().size, f) << n;
        EXPECT_EQ(core::HeadingLabel(n).font().face, face) << n;
    }
    // The roof side captions must stay visible as well as take the new size.
    for (const char* name : mw::kRoofSideCaptions) {
        auto& caption = w.label(name);
        EXPECT_EQ(caption.font().size, f) << name;
        EXPECT_TRUE(caption.visible()) << name;
    }
    struct Cell {
        int row, column, size;
    };
    // Row 0 holds the symbol cells and some text cells, and column 0 holds the row headings. The
    // other positions are offsets from the layout's c, t and o, so o = 1 moves them one row or
    // column back. With c = 15, t = 20 and o = 0, the cell {0, t + 11 - o} is (0, 31) and takes
    // the symbol size.
    const Cell cells[] = {
        {0, 0, text},
        {0, 7, want->symbol},
        {0, t + 6, want->symbol},
        {0, t + 7, want->symbol},
        {0, t + 11 - o, want->symbol},
        {0, t + 8, text},
        {0, t + 12 - o, text},
        {7, 0, text},
        {c + 12 - o, 0, text},
        {7, 6, text},
        {c + 6, t + 14 - o, text},
        {c + 7, 7, text},
        {c + 12 - o, t + 6, text},
        {c + 7, t + 10 - o, text},
        {c + 8, t + 14 - o, text},
        {c + 9, t + 7, text},
        {c + 12 - o, t + 7, text},
        {c + 8, t + 7, text},
        {c + 9, t + 11 - o, text},
        {c + 12 - o, t + 11 - o, text},
    };
    for (const Cell& cell : cells)
        EXPECT_EQ(grid.fontSize(cell.row, cell.column), cell.size) << cell.row << "," << cell.column;
    // Only one grid cell's face is checked; the other cells are checked by size alone.
    EXPECT_EQ(grid.fontFace(7, 0), face);
    // The legend is expected at the axis size, not at a size of its own.
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        auto& chart = w.get<platform::LineChart>(name);
        EXPECT_EQ(chart.titleFont().size, want->title) << name;
        EXPECT_EQ(chart.axisFont().size, want->axis) << name;
        EXPECT_EQ(chart.legendFont().size, want->axis) << name;
    }
    EXPECT_EQ(w.editBox(mw::kDescriptionBox).font().size, f);
}

// The first pass runs in the start-up language and is traced as Chinese. The second pass switches
// to English once and keeps it for all six sizes and for the one-competitor house at the end.
TEST(Fonts, ApplyFontsOverSizesAndLanguages) {
    qfdtest::StartProgram();
    auto& grid = core::Grid();
    for (bool english : {false, true}) {
        if (english) choose(mw::menu::kEnglish);
        const int sizes[] = {7, 8, 9, 11, 13, 25};
        for (int f : sizes) {
            SCOPED_TRACE((english ? "English " : "Chinese ") + std::to_string(f));
            // Cells outside the table keep their size: a heading cell and a legend swatch.
            const core::HouseLayout L = core::CurrentLayout();
            // Each of these ranges covers exactly the one cell that is read back below. Both cells
            // are set again on every pass, so a size written by ApplyFonts would show as a change
            // from 3 or 4.
            grid.setFontSize({1, 7, 1, 7}, 3);
            grid.setFontSize({L.c + 9, L.t + 10 - L.o, L.c + 9, L.t + 10 - L.o}, 4);
            // Setting g.fontSize directly skips the menu handlers, so neither the menu marks nor
            // the stored setting change. ApplyFonts works from this value alone.
            g.fontSize = f;
            appearance::ApplyFonts();
            expectSizes(f, english);
            EXPECT_EQ(grid.fontSize(1, 7), 3);
            EXPECT_EQ(grid.fontSize(L.c + 9, L.t + 10 - L.o), 4);
        }
    }
    // A one-competitor house has its lower rows one row higher.
    build(4, 5, 1);
    g.fontSize = 11;
    appearance::ApplyFonts();
    expectSizes(11, true);
}

// The default preset is size 8. In English this gives text 13, symbol 16 and chart title 7; back
// in Chinese the same size gives text 11 with the Chinese face, as in the size-8 row of
// expectSizes.
TEST(Fonts, SwitchingLanguageKeepsTheSizeInTheOtherFace) {
    platform::Window& w = qfdtest::StartProgram();
    choose(mw::menu::kEnglish);
    choose(mw::menu::kFontDefault);
    EXPECT_EQ(core::Grid().fontSize(7, 0), 13);
    EXPECT_EQ(core::Grid().fontSize(0, 7), 16);
    EXPECT_EQ(w.get<platform::LineChart>(mw::kSatisfactionChart).titleFont().size, 7);
    choose(mw::menu::kChinese);
    EXPECT_EQ(core::Grid().fontSize(7, 0), 11);
    EXPECT_EQ(core::Grid().fontFace(7, 0), "宋体");
}

TEST(Fonts, PresetCommandsMarkTheirItemAndStoreTheirDigit) {
    platform::Window& w = qfdtest::StartProgram();
    // Start-up applied the default preset.
    EXPECT_EQ(g.fontSize, 8);
    EXPECT_TRUE(w.menuItem(mw::menu::kFontDefault).checked());
    EXPECT_TRUE(w.menuItem(mw::menu::kFontDefault).disabled());
    const int sizes[] = {7, 8, 9, 11, 13};
    // The order 3, 0, 4, 2, 1 visits every preset once and never goes to a neighbour in turn. It
    // ends on the default item, which the check after the loop relies on.
    for (int i : {3, 0, 4, 2, 1}) {
        SCOPED_TRACE(kPresetItems[i]);
        choose(kPresetItems[i]);
        EXPECT_EQ(g.fontSize, sizes[i]);
        // The stored value is the item's position plus one, not the size: the item with size 11
        // stores "4".
        EXPECT_EQ(storedFonts(), std::to_string(i + 1));
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(w.menuItem(kPresetItems[k]).checked(), k == i) << kPresetItems[k];
            EXPECT_EQ(w.menuItem(kPresetItems[k]).disabled(), k == i) << kPresetItems[k];
        }
        EXPECT_FALSE(w.menuItem(mw::menu::kFontCustom).checked());
        EXPECT_FALSE(w.menuItem(mw::menu::kFontCustom).disabled());
        EXPECT_EQ(core::HeadingLabel(1).font().size, sizes[i]);
    }
    // The checked preset is disabled: choosing it again does nothing.
    g.fontSize = 20;
    // The last loop pass left the default item checked and disabled. g.fontSize staying at 20
    // shows that its handler did not run.
    choose(kPresetItems[1]);
    EXPECT_EQ(g.fontSize, 20);
}

TEST(Fonts, CustomSizeThroughTheInputBox) {
    platform::Window& w = qfdtest::StartProgram();
    auto& dialogs = qfdtest::dialogs();
    struct Case {
        std::optional<std::string> input; // nullopt: Cancel
        // A size of 0 marks an input that must be refused. stored is null exactly for those inputs
        // and for Cancel.
        int size;                         // 0: refused
        const char* stored;
    };
    // A size equal to a preset's stores that preset's digit: "9" stores "3" and "7.9" becomes 7
    // and stores "1". Fractions are cut off (24.6 gives 24), and full-width digits are read as 12.
    // "25.4" is refused although cutting it off would give 25, so the 7–25 bound applies to the
    // value as typed.
    const Case cases[] = {
        {"12", 12, "12"},           {"9", 9, "3"},      {"7.9", 7, "1"},     {"24.6", 24, "24"},
        {"１２", 12, "12"},         {"25", 25, "25"},   {"7", 7, "1"},       {"25.4", 0, nullptr},
        {"6.9", 0, nullptr},        {"26", 0, nullptr}, {"abc", 0, nullptr}, {"", 0, nullptr},
        {std::nullopt, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input ? "\"" + *c.input + "\"" : "Cancel");
        // Start from the default preset.
        choose(mw::menu::kFontMuchLarger);
        choose(mw::menu::kFontDefault);
        // Clearing the record makes indices 0 and 1 below refer to this pass's dialogs only.
        dialogs.clearShown();
        dialogs.queueText(c.input);
        // A typed value that is refused is followed by a message box, and the queued OK answers
        // it. Cancel shows no message, so nothing extra is queued for it.
        if (c.input && c.size == 0) dialogs.queueButton(platform::kIdOk);
        choose(mw::menu::kFontCustom);
        // The prompt names the current size, which is always 8 here because of the reset above.
        const std::string prompt = "请输入[7-25]之间的整数。\r\n当前字体大小：8";
        ASSERT_GE(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].kind, "input");
        EXPECT_EQ(dialogs.shown()[0].text, prompt);
        EXPECT_EQ(dialogs.shown()[0].caption, "请输入（Please input）：");
        EXPECT_EQ(dialogs.shown()[0].initial, "");
        EXPECT_EQ(dialogs.shown()[0].owner, mw::kWindow);
        if (c.size) {
            EXPECT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(g.fontSize, c.size);
            EXPECT_EQ(storedFonts(), c.stored);
            EXPECT_TRUE(w.menuItem(mw::menu::kFontCustom).checked());
            // Until the next start the custom item stays checked, also for a preset's size.
            for (const char* item : kPresetItems) {
                EXPECT_FALSE(w.menuItem(item).checked()) << item;
                EXPECT_FALSE(w.menuItem(item).disabled()) << item;
            }
            EXPECT_EQ(core::HeadingLabel(1).font().size, c.size);
        } else {
            // A refused typed value brings up a message repeating the prompt text. Cancel ends
            // after the input box alone.
            if (c.input) {
                ASSERT_EQ(dialogs.shown().size(), 2u);
                EXPECT_EQ(dialogs.shown()[1].kind, "message");
                EXPECT_EQ(dialogs.shown()[1].text, prompt);
                EXPECT_EQ(dialogs.shown()[1].style, 64);
                EXPECT_EQ(dialogs.shown()[1].caption, "信息：");
            } else {
                EXPECT_EQ(dialogs.shown().size(), 1u);
            }
            // Refusing or cancelling changes nothing: the size stays 8, the stored digit stays "2"
            // and the default item keeps its mark.
            EXPECT_EQ(g.fontSize, 8);
            EXPECT_EQ(storedFonts(), "2");
            EXPECT_TRUE(w.menuItem(mw::menu::kFontDefault).checked());
            EXPECT_FALSE(w.menuItem(mw::menu::kFontCustom).checked());
        }
    }
}

TEST(Fonts, CustomPromptInEnglish) {
    // The settings are written before start-up, so the program starts in English at preset 4,
    // which is size 11. The prompt below shows 11.
    qfdtest::WriteSettings("Lan=EN\nFonts=4");
    qfdtest::StartProgram();
    auto& dialogs = qfdtest::dialogs();
    dialogs.queueText("x");
    dialogs.queueButton(platform::kIdOk);
    choose(mw::menu::kFontCustom);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, "Please enter the number [7-25].\r\nCurrent font size: 11");
    // The input box keeps its two-language caption in English too; only the message box caption
    // follows the language.
    EXPECT_EQ(dialogs.shown()[0].caption, "请输入（Please input）：");
    EXPECT_EQ(dialogs.shown()[1].caption, "Message:");
    EXPECT_EQ(dialogs.shown()[1].style, 64);
}

TEST(Fonts, ZoomedChartsKeepTheirFonts) {
    platform::Window& w = qfdtest::StartProgram();
    auto& chart = w.get<platform::LineChart>(mw::kSatisfactionChart);
    // A nonzero top counts as zoomed here. While the chart is zoomed, a preset leaves the fonts
    // set on it alone but still resizes the grid: the largest preset gives Chinese text 17.
    chart.setTop(5); // zoomed
    chart.setTitleFontSize(20);
    chart.setAxisFontSize(15);
    choose(mw::menu::kFontLargest);
    EXPECT_EQ(chart.titleFont().size, 20);
    EXPECT_EQ(chart.axisFont().size, 15);
    EXPECT_EQ(core::Grid().fontSize(7, 0), 17);
    // Once the chart is no longer zoomed, the smaller preset sets the fonts again, to title 6 and
    // axis 5 as in the size-7 row.
    chart.setTop(0);
    choose(mw::menu::kFontSmaller);
    EXPECT_EQ(chart.titleFont().size, 6);
    EXPECT_EQ(chart.axisFont().size, 5);
}

// Writes both charts' layouts into one string, so a single comparison covers both charts.
std::string chartsLayout() {
    platform::Window& w = core::MainWin();
    return "satisfaction: " + qfdtest::ChartLayout(w.get<platform::LineChart>(mw::kSatisfactionChart)) +
           "\nevaluation: " + qfdtest::ChartLayout(w.get<platform::LineChart>(mw::kEvaluationChart));
}

// A chart laid out for the custom size 25 grows past its place; any smaller
// size chosen after it gives both charts the layout a fresh start at that
// size has: plot area, names and value labels where they were.
TEST(Fonts, ChartsAfterTheLargestCustomSizeAreLaidOutAsAtAFreshStart) {
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(w.visible());
    // The layouts taken below count as fresh only if the program really started at the default
    // size.
    ASSERT_EQ(g.fontSize, 8);
    // The start's own layout at the default size, then each preset's, all
    // before any size needs more room than the charts have.
    std::map<std::string, std::string> fresh;
    fresh[mw::menu::kFontDefault] = chartsLayout();
    for (const char* item :
         {mw::menu::kFontSmaller, mw::menu::kFontLarger, mw::menu::kFontMuchLarger, mw::menu::kFontLargest}) {
        choose(item);
        fresh[item] = chartsLayout();
    }
    // Returning to the default must give the start's own layout again; otherwise the presets'
    // layouts would not show what a fresh start looks like.
    choose(mw::menu::kFontDefault);
    ASSERT_EQ(chartsLayout(), fresh[mw::menu::kFontDefault]);

    struct Case {
        const char* what;
        std::vector<const char*> after; // menu items chosen after the custom size 25
        const char* layout;             // the preset whose fresh layout they give
    };
    const Case cases[] = {
        {"Default", {mw::menu::kFontDefault}, mw::menu::kFontDefault},
        {"Smaller", {mw::menu::kFontSmaller}, mw::menu::kFontSmaller},
        {"Largest", {mw::menu::kFontLargest}, mw::menu::kFontLargest},
        {"Larger, then Much larger",
         {mw::menu::kFontLarger, mw::menu::kFontMuchLarger},
         mw::menu::kFontMuchLarger},
        {"the blue theme, then Default",
         {mw::menu::kThemeBlue, mw::menu::kFontDefault},
         mw::menu::kFontDefault},
        {"Default, then the grey theme",
         {mw::menu::kFontDefault, mw::menu::kThemeGrey},
         mw::menu::kFontDefault},
    };
    auto& dialogs = qfdtest::dialogs();
    // Each case starts from the state the previous case left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.queueText("25");
        choose(mw::menu::kFontCustom);
        ASSERT_EQ(g.fontSize, 25);
        // This check makes sure size 25 did change the layout, so the equality after the menu
        // items are chosen cannot hold trivially.
        ASSERT_NE(chartsLayout(), fresh[mw::menu::kFontDefault]);
        // Some cases include a theme change before or after a preset, so a theme switch must
        // neither restore nor spoil the preset's layout.
        for (const char* item : c.after) choose(item);
        EXPECT_EQ(chartsLayout(), fresh[c.layout]);
    }
}

// A program started at a preset lays its charts out; the custom size 25 and
// then that preset again give both charts exactly that layout, in either language.
struct FreshStart {
    const char* name;
    int preset;   // index into kPresetItems
    bool english; // the start language
};

// gtest uses this to print the parameter as its name, instead of the raw bytes of the struct.
void PrintTo(const FreshStart& s, std::ostream* os) {
    *os << s.name;
}

class ChartsAsAtAFreshStart : public ::testing::TestWithParam<FreshStart> {};

TEST_P(ChartsAsAtAFreshStart, TheCustomSize25AndBackLeavesTheStartsLayout) {
    const FreshStart s = GetParam();
    const int sizes[] = {7, 8, 9, 11, 13};
    // The Fonts value is the preset's digit, position plus one. Lan=EN is added only for the
    // English starts.
    qfdtest::StartProgramWith(std::string("Update=202419\nFonts=") + std::to_string(s.preset + 1) +
                              (s.english ? "\nLan=EN" : ""));
    ASSERT_EQ(g.fontSize, sizes[s.preset]);
    ASSERT_EQ(core::IsEnglish(), s.english);
    const std::string fresh = chartsLayout();
    qfdtest::dialogs().queueText("25");
    choose(mw::menu::kFontCustom);
    ASSERT_EQ(g.fontSize, 25);
    ASSERT_NE(chartsLayout(), fresh);
    // After a custom size no preset is disabled, so choosing the start preset takes effect again.
    choose(kPresetItems[s.preset]);
    ASSERT_EQ(g.fontSize, sizes[s.preset]);
    EXPECT_EQ(chartsLayout(), fresh);
}

INSTANTIATE_TEST_SUITE_P(Presets, ChartsAsAtAFreshStart,
                         ::testing::Values(FreshStart{"Smaller", 0, false}, FreshStart{"Default", 1, false},
                                           FreshStart{"Larger", 2, false}, FreshStart{"MuchLarger", 3, false},
                                           FreshStart{"Largest", 4, false},
                                           FreshStart{"SmallerInEnglish", 0, true},
                                           FreshStart{"DefaultInEnglish", 1, true},
                                           FreshStart{"LargestInEnglish", 4, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// At the largest preset and the largest custom size the middle value label
// gives way and "0" and "1" stand clear of each other, in both charts.
TEST(Fonts, ValueLabelsStandClearAtTheLargestSizes) {
    qfdtest::StartProgramWith("Update=202419");
    platform::Window& w = core::MainWin();
    struct Case {
        const char* item;
        const char* input; // for the custom size's input box
        int size;
    };
    const Case cases[] = {{mw::menu::kFontLargest, nullptr, 13}, {mw::menu::kFontCustom, "25", 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        if (c.input) qfdtest::dialogs().queueText(c.input);
        choose(c.item);
        ASSERT_EQ(g.fontSize, c.size);
        for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
            const auto places = w.get<platform::LineChart>(name).valueLabelPlaces();
            // Exactly two labels remain at these sizes: the middle value label has been dropped.
            ASSERT_EQ(places.size(), 2u) << name;
            EXPECT_EQ(places[0].text, "0") << name;
            EXPECT_EQ(places[1].text, "1") << name;
            // The "1" label sits above the "0" label, and the strict comparison requires space
            // between the bottom of "1" and the top of "0".
            EXPECT_LT(places[1].top + places[1].height, places[0].top) << name << ": a free row between them";
        }
    }
}

TEST(Fonts, CheckedMarkingModeCaptionGetsThePlainSizeBack) {
    platform::Window& w = qfdtest::StartProgram();
    // A larger size stands for the enlarged caption of a checked marking mode. The next preset
    // must reset the caption to that preset's plain size of 7.
    w.label(mw::kNegativeModeCaption).setFontSize(9);
    choose(mw::menu::kFontSmaller);
    EXPECT_EQ(w.label(mw::kNegativeModeCaption).font().size, 7);
    w.label(mw::kNegativeModeCaption).setFontSize(8);
    // Rebuilding the house applies the stored preset again, which is "1" after the smaller item,
    // so the caption goes back from 8 to 7.
    g.customerCount = 5;
    ASSERT_TRUE(core::BuildHouse());
    EXPECT_EQ(w.label(mw::kNegativeModeCaption).font().size, 7);
}

TEST(Fonts, BuildingAHouseReappliesTheStoredSize) {
    qfdtest::StartProgram();
    struct Case {
        const char* stored;
        int size;
        const char* after;
    };
    // A stored size above 25 counts as missing; a custom size is left to the caller.
    const Case cases[] = {{"5", 13, "5"}, {"", 8, "2"}, {"40", 8, "2"}, {"12", 12, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // g.fontSize is set to 12 before every case, so a case that leaves the size alone shows up
        // as 12.
        g.fontSize = 12;
        core::WriteSetting("Fonts", c.stored);
        build(15, 20, 0);
        EXPECT_EQ(g.fontSize, c.size);
        EXPECT_EQ(storedFonts(), c.after);
        EXPECT_EQ(core::HeadingLabel(1).font().size, c.size);
    }
}

// The two charts show all they hold within their places at every size, on a
// large and a small screen in both languages: where the asked fonts need more
// room than a chart has, its texts are drawn smaller, never cut by its edge.
struct ChartScreen {
    const char* what;
    int width, height;
    bool english;
    int fonts; // 1 to 5: a preset; more: a custom size
};

void PrintTo(const ChartScreen& c, std::ostream* os) {
    *os << c.width << " x " << c.height << (c.english ? " English" : " Chinese") << " fonts " << c.fonts;
}

class ChartsAtEverySize : public ::testing::TestWithParam<ChartScreen> {};

TEST_P(ChartsAtEverySize, ShowTheirNamesAndValuesWithinTheirPlaces) {
    const ChartScreen& tc = GetParam();
    platform::SetScreenForTesting(tc.width, tc.height, 23, 4, 4);
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(w.visible());
    if (tc.english) choose(mw::menu::kEnglish);
    // A fixed seed makes the random example the same on every run. The settle call lets it finish
    // before the font change.
    start::SetExampleSeedForTesting(20241216);
    choose(mw::menu::kRandomExample);
    qfdtest::settle(2000);
    // Values 1 to 5 pick the preset at position fonts − 1; any larger value is typed into the
    // custom input box.
    if (tc.fonts <= 5) {
        choose(kPresetItems[tc.fonts - 1]);
    } else {
        qfdtest::dialogs().queueText(std::to_string(tc.fonts));
        choose(mw::menu::kFontCustom);
    }
    const int presetSizes[] = {7, 8, 9, 11, 13};
    ASSERT_EQ(g.fontSize, tc.fonts <= 5 ? presetSizes[tc.fonts - 1] : tc.fonts);

    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        SCOPED_TRACE(name);
        const auto& chart = w.get<platform::LineChart>(name);
        // The chart control keeps its place: fitting larger fonts must not grow the chart.
        EXPECT_EQ(chart.qchart()->size(), QSizeF(chart.width(), chart.height()))
            << "the chart keeps its place";
        const QRectF plot = chart.qchart()->plotArea();
        EXPECT_LT(plot.bottom(), chart.height());
        ASSERT_EQ(chart.categoryCount(), 4);
        const auto names = chart.categoryNamePlaces();
        ASSERT_EQ(names.size(), 4u);
        // Each of the four category names must be drawn whole and end above the chart's bottom
        // edge.
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(chart.categoryNameShownWhole(i)) << names[i].text;
            EXPECT_LE(names[i].top + names[i].height, chart.height()) << names[i].text;
        }
        const auto values = chart.valueLabelPlaces();
        // There are at least two value labels, running from "0" to "1", and every label must lie
        // within the chart's height.
        ASSERT_GE(values.size(), 2u);
        EXPECT_EQ(values.front().text, "0");
        EXPECT_EQ(values.back().text, "1");
        for (const auto& v : values) {
            EXPECT_GE(v.top, 0) << v.text;
            EXPECT_LE(v.top + v.height, chart.height()) << v.text;
        }
        // Never larger than asked; the asked sizes wherever they fit, as at
        // the default size.
        EXPECT_LE(chart.shownTitleFont().size, chart.titleFont().size);
        EXPECT_LE(chart.shownAxisFont().size, chart.axisFont().size);
        // At the default preset (fonts == 2), everything fits, so the sizes drawn equal the sizes
        // asked.
        if (tc.fonts == 2) {
            EXPECT_EQ(chart.shownTitleFont().size, chart.titleFont().size);
            EXPECT_EQ(chart.shownAxisFont().size, chart.axisFont().size);
        }
    }
}

// Two screens times two languages times six sizes gives 24 cases.
std::vector<ChartScreen> chartScreens() {
    std::vector<ChartScreen> cases;
    for (const auto& [what, width, height] :
         {std::tuple{"Large", 1920, 1080}, std::tuple{"Small", 1366, 768}})
        for (bool english : {false, true})
            for (int fonts : {1, 2, 3, 4, 5, 25}) cases.push_back({what, width, height, english, fonts});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ChartsAtEverySize, ::testing::ValuesIn(chartScreens()),
                         [](const ::testing::TestParamInfo<ChartScreen>& p) {
                             // Test names look like "LargeChineseFonts25".
                             return std::string(p.param.what) + (p.param.english ? "English" : "Chinese") +
                                    "Fonts" + std::to_string(p.param.fonts);
                         });

} // namespace
