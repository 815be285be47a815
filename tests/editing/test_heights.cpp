// The row-height and roof-height commands of the Edit menu: the steps, the two
// custom values with their ranges and messages, and the lower bound of 1.
#include "core/globals.h"
#include "core/height_layout.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "editing/heights.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <optional>
#include <ostream>
#include <string>

namespace mw = resources::main_window;

namespace {

using core::g;

// Starts the program in English with a fixed clock. The tests here call this instead of using a
// fixture.
platform::Window& start() {
    platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
    qfdtest::WriteSettings("Lan=EN\nUpdate=202419");
    return qfdtest::StartProgram();
}

// Sets the language by the check marks of the two language menu items.
void useEnglish(bool english) {
    platform::Window& w = core::MainWin();
    w.menuItem(mw::menu::kEnglish).setChecked(english);
    w.menuItem(mw::menu::kChinese).setChecked(!english);
}

// The roof canvas's height is the roof height on screen. The tests compare it with g.roofHeight.
int roofCanvasHeight() {
    return core::MainWin().drawPanel(mw::kRoofCanvas).height();
}

// The limit the custom row height offers: the largest row height at which all
// rows of the house fit between the roof and the status bar.
int expectedLimit(int rows) {
    // Integer division rounds down. For example, a status bar top of 700, a roof of 160 and 27
    // rows give (700 - 160) / 27 = 20.
    return (core::MainWin().statusBar(mw::kStatusBar).top() - roofCanvasHeight()) / rows;
}

struct RowCase {
    std::optional<std::string> typed; // nullopt = cancel
    int expected;                     // row height afterwards; 0 = unchanged
};

// Prints a case as its quoted text or as "cancel", so that gtest failure messages show which input
// failed.
std::ostream& operator<<(std::ostream& os, const RowCase& c) {
    return os << (c.typed ? "\"" + *c.typed + "\"" : std::string("cancel"));
}

class CustomRowHeight : public ::testing::TestWithParam<RowCase> {};

// Accepted values are truncated, so "20.9" gives 20. "14.99" is below 15 and "1e30" is above the
// limit; both are refused with a message, as are the empty and non-numeric texts. A cancel shows
// nothing more.
TEST_P(CustomRowHeight, AcceptsFifteenToTheLimitTruncated) {
    platform::Window& w = start();
    const RowCase k = GetParam();
    g.rowHeight = 17;
    // Applying 17 first makes the prompt read "Current row height: 17" and puts the grid in step
    // before the command.
    core::ApplyRowAndRoofHeight();
    const std::string caption = w.caption();
    // The default house has the customer rows plus 13 other rows.
    const int limit = expectedLimit(g.customerCount + 13);
    // The cases need a limit of at least 21, so that "20.9" truncated to 20 falls inside the
    // range.
    ASSERT_GE(limit, 21) << "the screen leaves room for the cases";
    const std::string range = "Please enter the number [15-" + std::to_string(limit) + "].";

    qfdtest::dialogs().queueText(k.typed);
    // Only refused text brings a message box, and that box needs a queued OK to close. A nullopt
    // text makes the input dialog cancel.
    if (k.typed && k.expected == 0) qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(mw::menu::kRowHeightCustom);

    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "input");
    EXPECT_EQ(shown[0].text, range + "\r\nCurrent row height: 17");
    EXPECT_EQ(shown[0].caption, "请输入（Please input）：");
    EXPECT_EQ(shown[0].initial, "");
    EXPECT_EQ(shown[0].owner, mw::kWindow);
    if (k.expected != 0) {
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(g.rowHeight, k.expected);
        // A grid row's height shows that the new value reached the grid, not only the global.
        EXPECT_EQ(core::Grid().rowHeight(7), k.expected);
        // The limit is recomputed from the grid's actual row count after the re-layout.
        EXPECT_EQ(g.maxRowHeight, expectedLimit(core::Grid().rowCount())); // re-laid out
    } else {
        EXPECT_EQ(g.rowHeight, 17);
        EXPECT_EQ(core::Grid().rowHeight(7), 17);
        if (k.typed) {
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[1].kind, "message");
            EXPECT_EQ(shown[1].text, range);
            EXPECT_EQ(shown[1].style, 64);
            EXPECT_EQ(shown[1].caption, "Message:");
            EXPECT_EQ(shown[1].owner, mw::kWindow);
        } else {
            EXPECT_EQ(shown.size(), 1u);
        }
    }
    EXPECT_EQ(w.caption(), caption); // never marked modified
}

INSTANTIATE_TEST_SUITE_P(Inputs, CustomRowHeight,
                         ::testing::Values(RowCase{"15", 15}, RowCase{"14.99", 0}, RowCase{"20.9", 20},
                                           RowCase{"", 0}, RowCase{"tall", 0}, RowCase{"1e30", 0},
                                           RowCase{std::nullopt, 0}));

// The upper bound is inclusive. The limit plus one is refused with a second dialog, and the limit
// itself is accepted.
TEST(CustomRowHeightLimit, UpperBoundIsAcceptedAndOneAboveRefused) {
    start();
    g.rowHeight = 17;
    const int limit = expectedLimit(g.customerCount + 13);
    qfdtest::dialogs().queueText(std::to_string(limit + 1));
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(mw::menu::kRowHeightCustom);
    EXPECT_EQ(g.rowHeight, 17);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 2u);

    // No OK is queued here, since an accepted value shows no message.
    qfdtest::dialogs().queueText(std::to_string(limit));
    qfdtest::ChooseMenuItem(mw::menu::kRowHeightCustom);
    EXPECT_EQ(g.rowHeight, limit);
    // At the limit the last row (the design targets) ends above the status bar.
    auto& grid = core::Grid();
    // The grid's top plus all rows at the limit height must not pass the status bar's top.
    EXPECT_LE(grid.top() + grid.rowCount() * grid.rowHeight(0),
              core::MainWin().statusBar(mw::kStatusBar).top());
}

// A house with a single competitor has the customer rows plus 12 rows: 9 customers give 21 rows.
TEST(CustomRowHeightLimit, OneCompetitorHouseHasOneRowLess) {
    start();
    g.customerCount = 9;
    g.technicalCount = 6;
    g.singleCompetitor = 1;
    g.rowHeight = 17;
    ASSERT_TRUE(core::BuildHouse());
    const int limit = expectedLimit(9 + 12);

    // A cancel is enough, since only the prompt's range text is checked.
    qfdtest::dialogs().queueText(std::nullopt);
    qfdtest::ChooseMenuItem(mw::menu::kRowHeightCustom);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown()[0].text,
              "Please enter the number [15-" + std::to_string(limit) + "].\r\nCurrent row height: 17");
    // Opening the prompt alone updates maxRowHeight for the rebuilt house.
    EXPECT_EQ(g.maxRowHeight, limit);
}

// In Chinese, the prompt, the refusal and the message caption change language, while the input
// caption stays the same. "3" is below 15, so it is refused.
TEST(CustomRowHeightLimit, ChineseTexts) {
    start();
    g.rowHeight = 17;
    useEnglish(false);
    const int limit = expectedLimit(g.customerCount + 13);
    const std::string range = "请输入[15-" + std::to_string(limit) + "]之间的整数。";
    qfdtest::dialogs().queueText("3");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(mw::menu::kRowHeightCustom);
    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, range + "\r\n当前行高：17");
    EXPECT_EQ(shown[0].caption, "请输入（Please input）：");
    EXPECT_EQ(shown[1].text, range);
    EXPECT_EQ(shown[1].caption, "信息：");
}

struct RoofCase {
    std::optional<std::string> typed;
    int expected; // 0 = unchanged
};

std::ostream& operator<<(std::ostream& os, const RoofCase& c) {
    return os << (c.typed ? "\"" + *c.typed + "\"" : std::string("cancel"));
}

class CustomRoofHeight : public ::testing::TestWithParam<RoofCase> {};

// The roof range is 100 to 250 inclusive, and fractions are truncated: "180.7" gives 180. An
// accepted value becomes the canvas height and the grid's top, and half of it becomes the chart
// height: 250 gives 125.
TEST_P(CustomRoofHeight, AcceptsOneHundredToTwoHundredFifty) {
    platform::Window& w = start();
    const RoofCase k = GetParam();
    const int before = g.roofHeight;
    const std::string caption = w.caption();
    // The limit is recomputed even when nothing else happens.
    g.maxRowHeight = 0;
    const int limit = expectedLimit(g.customerCount + 13);

    qfdtest::dialogs().queueText(k.typed);
    // Only refused text brings a message box needing an OK.
    if (k.typed && k.expected == 0) qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(mw::menu::kRoofHeightCustom);

    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "Please enter the number [100-250].\r\nCurrent roof height: " + std::to_string(before));
    EXPECT_EQ(shown[0].caption, "请输入（Please input）：");
    if (k.expected != 0) {
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(g.roofHeight, k.expected);
        EXPECT_EQ(roofCanvasHeight(), k.expected);
        EXPECT_EQ(core::Grid().top(), k.expected);
        EXPECT_EQ(g.chartHeight, k.expected / 2);
    } else {
        EXPECT_EQ(g.roofHeight, before);
        EXPECT_EQ(roofCanvasHeight(), before);
        EXPECT_EQ(g.maxRowHeight, limit); // the client-height value until the next re-layout
        if (k.typed) {
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[1].text, "Please enter the number [100-250].");
            EXPECT_EQ(shown[1].style, 64);
            EXPECT_EQ(shown[1].caption, "Message:");
        } else {
            EXPECT_EQ(shown.size(), 1u);
        }
    }
    EXPECT_EQ(w.caption(), caption);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CustomRoofHeight,
                         ::testing::Values(RoofCase{"250", 250}, RoofCase{"251", 0}, RoofCase{"100", 100},
                                           RoofCase{"99.5", 0}, RoofCase{"180.7", 180}, RoofCase{"", 0},
                                           RoofCase{std::nullopt, 0}));

// The Higher and Lower items change the row height by 1 and the roof height by 10. Each one
// re-lays out the window at once, shows no dialog and leaves the caption unmarked.
TEST(HeightSteps, StepByOneAndTenAndReLayOut) {
    platform::Window& w = start();
    const std::string caption = w.caption();
    g.rowHeight = 17;
    g.roofHeight = 160;
    struct Step {
        const char* item;
        int row, roof;
    };
    const Step steps[] = {
        {mw::menu::kRowHigher, 18, 160},  {mw::menu::kRowHigher, 19, 160}, {mw::menu::kRowLower, 18, 160},
        {mw::menu::kRoofHigher, 18, 170}, {mw::menu::kRoofLower, 18, 160}, {mw::menu::kRoofLower, 18, 150},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        qfdtest::ChooseMenuItem(s.item);
        EXPECT_EQ(g.rowHeight, s.row);
        EXPECT_EQ(g.roofHeight, s.roof);
        EXPECT_EQ(core::Grid().rowHeight(0), s.row);
        EXPECT_EQ(roofCanvasHeight(), s.roof);
    }
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    EXPECT_EQ(w.caption(), caption);
}

// The row height stops at 1. The roof steps down by 10 from 15 to 5, and the next step stops at 2
// instead of going to -5.
TEST(HeightSteps, NeverBelowOne) {
    start();
    g.rowHeight = 2;
    g.roofHeight = 15;
    qfdtest::ChooseMenuItem(mw::menu::kRowLower);
    EXPECT_EQ(g.rowHeight, 1);
    qfdtest::ChooseMenuItem(mw::menu::kRowLower);
    EXPECT_EQ(g.rowHeight, 1);
    EXPECT_EQ(core::Grid().rowHeight(0), 1);
    qfdtest::ChooseMenuItem(mw::menu::kRoofLower);
    EXPECT_EQ(g.roofHeight, 5);
    // The roof keeps two pixels, so each chart beside it keeps one.
    qfdtest::ChooseMenuItem(mw::menu::kRoofLower);
    EXPECT_EQ(g.roofHeight, 2);
    EXPECT_EQ(roofCanvasHeight(), 2);
    // The satisfaction chart's height is half the roof's: 2 / 2 = 1.
    EXPECT_EQ(core::MainWin().control(mw::kSatisfactionChart).height(), 1);
    qfdtest::ChooseMenuItem(mw::menu::kRowHigher);
    // A step up from the floor of 1 adds one as usual.
    EXPECT_EQ(g.rowHeight, 2);
}

// The steps up stop where the house would no longer fit above the status bar:
// the grid and the charts never get a height of zero or less, and the offered
// range always reads [15-N] with N the fitting height.
TEST(HeightSteps, UpStopsWhereTheHouseNoLongerFits) {
    start();
    auto& grid = core::Grid();
    const int barTop = core::MainWin().statusBar(mw::kStatusBar).top();
    // One hundred roof steps of 10 go far beyond what fits, so the roof reaches its stop.
    for (int i = 0; i < 100; ++i) qfdtest::ChooseMenuItem(mw::menu::kRoofHigher);
    // The roof stops within one step of filling the space: roof plus all rows fit above the bar,
    // but one more step of 10 would not.
    EXPECT_LE(g.roofHeight + grid.rowCount() * g.rowHeight, barTop);
    EXPECT_GT(g.roofHeight + 10 + grid.rowCount() * g.rowHeight, barTop) << "one step more would not fit";
    EXPECT_GE(g.maxRowHeight, g.rowHeight);
    EXPECT_GT(core::MainWin().control(mw::kSatisfactionChart).height(), 0);
    // Then the row steps stop at the recomputed maxRowHeight.
    for (int i = 0; i < 100; ++i) qfdtest::ChooseMenuItem(mw::menu::kRowHigher);
    EXPECT_EQ(g.rowHeight, g.maxRowHeight);
    EXPECT_LE(grid.top() + grid.rowCount() * grid.rowHeight(0), barTop);
}

} // namespace
