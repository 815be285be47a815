// The frame: clock, busy indicator, timing texts, toolbar row, taskbar.
#include "core/frame.h"
#include "core/globals.h"
#include "core/main_window.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/main_window.h"
#include <gtest/gtest.h>

namespace mw = resources::main_window;

namespace {

using core::g;

TEST(Frame, ClockTextPadsTimeButNotDate) {
    platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
    platform::Window& w = qfdtest::StartProgram();
    core::ClockTick();
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(3), "2024/1/9  08:05:03");
    EXPECT_EQ(w.label(mw::kClockFooter).caption(), "2024/1/9  08:05:03");
}

// BusyStart disables the window, shows the bar, runs the busy timer at period 30 and paints the
// welcome footer text in the theme background colour. Each tick widens the bar by 20, and after
// 200 the next tick starts again at 20, so the width never reaches 220. Eleven ticks show the wrap
// and one step after it.
TEST(Frame, BusyBarCyclesAndNeverExceeds204) {
    platform::Window& w = qfdtest::StartProgram();
    core::BusyStart();
    EXPECT_TRUE(w.disabled());
    EXPECT_TRUE(w.label(mw::kBusyBar).visible());
    EXPECT_EQ(w.timer(mw::kBusyTimer).period(), 30);
    EXPECT_EQ(w.label(mw::kWelcomeFooter).textColor(), g.themeBackColour);
    std::vector<int> widths;
    for (int i = 0; i < 11; ++i) {
        core::BusyBarTick();
        widths.push_back(w.label(mw::kBusyBar).width());
    }
    EXPECT_EQ(widths, (std::vector<int>{40, 60, 80, 100, 120, 140, 160, 180, 200, 20, 40}));
    // BusyStop must undo every part of BusyStart: it enables the window, hides the bar and busy
    // text, sets the timer period back to 0 and returns the footer text colour to the theme text
    // colour.
    core::BusyStop();
    EXPECT_FALSE(w.disabled());
    EXPECT_FALSE(w.label(mw::kBusyBar).visible());
    EXPECT_FALSE(w.label(mw::kBusyText).visible());
    EXPECT_EQ(w.timer(mw::kBusyTimer).period(), 0);
    EXPECT_EQ(w.label(mw::kWelcomeFooter).textColor(), g.themeTextColour);
}

TEST(Frame, TimingTextsInBothLanguages) {
    platform::Window& w = qfdtest::StartProgram();
    struct Case {
        core::Operation op;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {core::Operation::Calculation, "Time Consumption (Calculation): ", "耗时（计算）："},
        {core::Operation::OpenFile, "Time Consumption (Open file): ", "耗时（打开文件）："},
        {core::Operation::InsertRow, "Time Comsumption (Insert 1 row): ", "耗时（插入一行）："},
        {core::Operation::Snapshot, "Time Comsumption (Snapshot): ", "耗时（截取窗口）："},
        {core::Operation::DefaultTemplate, "Time Consumption (Default Template): ", "耗时（默认模板）："},
    };
    // The elapsed time comes from the tick counter, written without trailing zeros.
    std::uint64_t now = 1'000'000;
    // The tick source reads now by reference, so each case only moves operationStartTick. The
    // elapsed value is now minus start: 2000 gives "2" and 2004 gives "2.004", so ticks are
    // divided by 1000.
    platform::SetTickCountForTesting([&now] { return now; });
    // The program starts in Chinese, so this first loop expects the Chinese prefix with 秒 and no
    // space before the unit.
    for (const Case& c : cases) {
        g.operationStartTick = now - 2000;
        EXPECT_EQ(core::TimingText(c.op), std::string(c.chinese) + "2秒");
        g.operationStartTick = now - 2004;
        EXPECT_EQ(core::TimingText(c.op), std::string(c.chinese) + "2.004秒");
    }
    // Checking the English menu item is enough to switch TimingText to English, where 15 ticks
    // give "0.015 Sec.".
    w.menuItem(mw::menu::kEnglish).setChecked(true);
    for (const Case& c : cases) {
        g.operationStartTick = now - 15;
        EXPECT_EQ(core::TimingText(c.op), std::string(c.english) + "0.015 Sec.");
    }
    g.operationStartTick = now - 2000;
    // WriteTimingPane writes one text to status pane 1 and to the timing footer label. SaveFile is
    // not in the table, so it is checked here.
    core::WriteTimingPane(core::Operation::SaveFile);
    const std::string pane = w.statusBar(mw::kStatusBar).text(1);
    EXPECT_EQ(pane, "Time Consumption (Save file): 2 Sec.");
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), pane);
    // Clearing the tick source stops it from reading the local now after this test returns.
    platform::SetTickCountForTesting(nullptr);
}

// Every operation's timing text is seen whole in its footer label, in both
// languages, with seconds as long as a slow operation writes them.
TEST(Frame, TimingFooterShowsEveryOperationsTextWhole) {
    platform::Window& w = qfdtest::StartProgram();
    std::uint64_t now = 1'000'000;
    platform::SetTickCountForTesting([&now] { return now; });
    // 12345 ticks give 12.345 seconds, a long seconds value, for every operation.
    g.operationStartTick = now - 12345;
    for (bool english : {false, true}) {
        // Both language items are set on each pass, so the language does not depend on what a
        // previous pass left checked.
        w.menuItem(mw::menu::kEnglish).setChecked(english);
        w.menuItem(mw::menu::kChinese).setChecked(!english);
        for (int op = 0; op <= static_cast<int>(core::Operation::Snapshot); ++op) {
            core::WriteTimingPane(static_cast<core::Operation>(op));
            const platform::Label& footer = w.label(mw::kTimingFooter);
            ASSERT_EQ(footer.caption(), w.statusBar(mw::kStatusBar).text(1));
            // The footer may shrink its font to fit a long text, but it must show the whole
            // caption unshortened and never below size 7.
            EXPECT_TRUE(footer.captionShownWhole()) << footer.caption();
            EXPECT_EQ(footer.shownCaption(), footer.caption());
            EXPECT_GE(footer.shownFontSize(), 7) << footer.caption();
        }
    }
    platform::SetTickCountForTesting(nullptr);
}

// With "5" in the autosave box, hiding the row unchecks the menu item and hides the toolbar and
// the box. Showing the row again empties the box and leaves the autosave timer at period 0.
TEST(Frame, HidingAndShowingTheToolbarRowStopsAutosave) {
    platform::Window& w = qfdtest::StartProgram();
    w.editBox(mw::kAutosaveBox).setContent("5");
    core::ToggleToolbarRow();
    EXPECT_FALSE(w.menuItem(mw::menu::kShowToolbar).checked());
    EXPECT_FALSE(w.control(mw::kToolbar).visible());
    EXPECT_FALSE(w.control(mw::kAutosaveBox).visible());
    core::ToggleToolbarRow();
    EXPECT_TRUE(w.control(mw::kToolbar).visible());
    EXPECT_TRUE(w.control(mw::kToolbarRightLine).visible());
    EXPECT_EQ(w.editBox(mw::kAutosaveBox).content(), "");
    EXPECT_EQ(w.timer(mw::kAutosaveTimer).period(), 0);
}

TEST(Frame, MinimisingShowsTheTaskbarAndActivationHidesIt) {
    platform::Window& w = qfdtest::StartProgram();
    EXPECT_TRUE(platform::TaskbarHidden());
    // After this window-state change, the position-changed handler shows the taskbar, and the
    // activation handler hides it again.
    w.setWindowState(2);
    core::MainWindowPositionChanged();
    EXPECT_FALSE(platform::TaskbarHidden());
    w.setWindowState(1);
    core::MainWindowActivated();
    EXPECT_TRUE(platform::TaskbarHidden());
}

} // namespace
