// Start-up from the settings file: language, fonts, theme, the daily check and
// the file afterwards; the geometry derived from a fixed screen.
#include "core/globals.h"
#include "core/main_window.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "program/startup.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/main_window.h"
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mw = resources::main_window;

namespace {

using core::g;

// Reads one key from the Settings section of the settings file as it stands on disk, not as
// start-up holds it in memory.
std::string setting(const std::string& key) {
    return platform::IniReadValue(core::SettingsPath(), "Settings", key);
}

// Fixes the program's clock at 08:05:03 on the given day, so the update stamp start-up compares
// and writes is known in advance.
void fixClock(int y, int m, int d) {
    platform::SetClockForTesting([=] { return platform::DateTime{y, m, d, 8, 5, 3}; });
}

// With no settings file, start-up must choose Chinese, font setting 2 (size 8), the grey theme and
// an armed update check. It must then write Lan, Fonts and Update.
TEST(Startup, WithoutSettingsFileChineseGreyDefaultFontAndArmedCheck) {
    fixClock(2024, 1, 9);
    platform::Window& w = qfdtest::StartProgram();
    EXPECT_TRUE(w.menuItem(mw::menu::kChinese).checked());
    EXPECT_TRUE(w.menuItem(mw::menu::kChinese).disabled());
    EXPECT_FALSE(w.menuItem(mw::menu::kEnglish).checked());
    EXPECT_EQ(g.fontSize, 8);
    EXPECT_EQ(g.themeBackColour, 0xECECECu);
    EXPECT_EQ(g.themeLineColour, 0x808080u);
    EXPECT_EQ(g.themeMarkerStyle, 3);
    EXPECT_TRUE(w.menuItem(mw::menu::kThemeGrey).checked());
    EXPECT_EQ(g.customerCount, 15);
    EXPECT_EQ(g.technicalCount, 20);
    EXPECT_EQ(g.singleCompetitor, 0);
    // The update check fires after 1500 ms because no stored stamp matches today. The clock ticks
    // every second, and a period of 0 leaves autosave off.
    EXPECT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 1500);
    EXPECT_EQ(w.timer(mw::kClockTimer).period(), 1000);
    EXPECT_EQ(w.timer(mw::kAutosaveTimer).period(), 0);
    EXPECT_EQ(setting("Lan"), "CN");
    EXPECT_EQ(setting("Fonts"), "2");
    // The stamp joins year, month and day without padding: 2024, 1, 9 gives 202419.
    EXPECT_EQ(setting("Update"), "202419");
    EXPECT_FALSE(core::IsModified());
    EXPECT_EQ(w.caption(), "质量功能展开（QFD  " + g.versionText + "）- 未命名.qfd");
    // Bit 4 of button 3's state is set, which marks Save as disabled for a new, unmodified
    // document.
    EXPECT_TRUE(w.toolBar(mw::kToolbar).state(3) & 4) << "Save starts disabled";
    EXPECT_TRUE(w.menuItem(mw::menu::kUndo).disabled());
    EXPECT_TRUE(w.menuItem(mw::menu::kRedo).disabled());
    EXPECT_TRUE(core::Grid().editable());
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(0), "欢迎使用\"QFD\"！");
    EXPECT_EQ(w.label(mw::kWelcomeFooter).caption(), "欢迎使用\"QFD\"！");
    const std::string boot = w.statusBar(mw::kStatusBar).text(1);
    // An rfind at position 0 tests for a prefix: the pane starts with the boot-time label and then
    // the measured time. The timing footer must repeat the same text.
    EXPECT_EQ(boot.rfind("耗时（启动）：", 0), 0u) << boot;
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), boot);
}

// Lan=EN switches the captions, status texts and title to English. The English item is then
// checked and disabled, as the Chinese one is in a default start.
TEST(Startup, EnglishFromSettings) {
    qfdtest::WriteSettings("Lan=EN");
    platform::Window& w = qfdtest::StartProgram();
    EXPECT_TRUE(w.menuItem(mw::menu::kEnglish).checked());
    EXPECT_TRUE(w.menuItem(mw::menu::kEnglish).disabled());
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(0), "Welcome to \"QFD\"!");
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(1).rfind("Time Consumption (Booting): ", 0), 0u);
    EXPECT_EQ(w.caption(), "Quality Function Deployment (QFD  " + g.versionText + ") - Untitled.qfd");
    EXPECT_EQ(setting("Lan"), "EN");
}

// Fonts=12 gives size 12, a size none of the fixed items stands for. Only the custom item is
// checked, and every fixed item stays checkable.
TEST(Startup, CustomFontSizeChecksTheCustomItem) {
    qfdtest::WriteSettings("Fonts=12");
    platform::Window& w = qfdtest::StartProgram();
    EXPECT_EQ(g.fontSize, 12);
    EXPECT_TRUE(w.menuItem(mw::menu::kFontCustom).checked());
    for (const char* item : {mw::menu::kFontSmaller, mw::menu::kFontDefault, mw::menu::kFontLarger,
                             mw::menu::kFontMuchLarger, mw::menu::kFontLargest}) {
        EXPECT_FALSE(w.menuItem(item).checked()) << item;
        EXPECT_FALSE(w.menuItem(item).disabled()) << item;
    }
    EXPECT_EQ(setting("Fonts"), "12");
}

// A Fonts value of 40 is beyond the accepted range, so start-up treats the key as absent: it uses
// size 8 and writes Fonts back as 2.
TEST(Startup, FontSizeAboveLimitReadsAsMissing) {
    qfdtest::WriteSettings("Fonts=40");
    qfdtest::StartProgram();
    EXPECT_EQ(g.fontSize, 8);
    EXPECT_EQ(setting("Fonts"), "2");
}

// Theme 6 selects the custom theme, but these keys do not give it every colour it needs. The whole
// theme therefore falls back to grey, marker style 3 included.
TEST(Startup, CustomThemeWithMissingColourFallsBackToGrey) {
    qfdtest::WriteSettings("Theme=6\nThemeB=16777215\nThemeL=255\nThemeF=0\nThemeT=1");
    platform::Window& w = qfdtest::StartProgram();
    EXPECT_TRUE(w.menuItem(mw::menu::kThemeGrey).checked());
    EXPECT_FALSE(w.menuItem(mw::menu::kThemeCustom).checked());
    EXPECT_EQ(g.themeBackColour, 0xECECECu);
    EXPECT_EQ(g.themeMarkerStyle, 3);
}

TEST(Startup, UpdateStampOfTodayLeavesTheCheckOff) {
    fixClock(2024, 11, 9);
    // 19 January and 9 November give the same unpadded stamp, and count as one day.
    EXPECT_EQ(program::UpdateStamp({2024, 1, 19, 0, 0, 0}), program::UpdateStamp({2024, 11, 9, 0, 0, 0}));
    qfdtest::WriteSettings("Update=2024119");
    platform::Window& w = qfdtest::StartProgram();
    EXPECT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 0);
    EXPECT_EQ(setting("Update"), "2024119");
}

// A start that finds the settings a start writes leaves the file as it is:
// no replacement, no flush to disk.
TEST(Startup, UnchangedSettingsAreNotWrittenAgain) {
    fixClock(2024, 1, 9);
    // The file holds exactly what a start on this day would write, so start-up has nothing to
    // change.
    qfdtest::WriteSettings("Fonts=2\nLan=CN\nUpdate=" + program::UpdateStamp({2024, 1, 9, 0, 0, 0}));
    const std::string path = core::SettingsPath();
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const std::string bytes = platform::FileReadAll(path).value_or("");
    qfdtest::StartProgram();
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // Replacing the file would give it a new inode, so an unchanged inode and unchanged bytes show
    // the file was left alone.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(platform::FileReadAll(path).value_or(""), bytes);
}

TEST(Startup, GeometryFromTheScreen) {
    // Screen 1920 x 1080, caption 23, frames 4 (fixed by the test main).
    platform::Window& w = qfdtest::StartProgram();
    auto& grid = core::Grid();
    const int statusH = w.statusBar(mw::kStatusBar).height();
    EXPECT_EQ(grid.left(), 1);
    // Worked through: the grid is 1920 - 4 - 1 = 1915 wide, and the column unit is 1915 / 35 = 54.
    // The roof then starts at 1 + 7 * 54 = 379 and is 1080 wide, and the first chart fills 54 * 35
    // - 379 - 1080 = 431.
    EXPECT_EQ(grid.width(), 1920 - 4 - 1);
    EXPECT_EQ(g.columnUnit, 1915 / 35);
    // The grid gets the screen height less the 160 roof, the 23 caption, the 4 frame, the status
    // bar and 15 more. That height is divided over 28 rows.
    const int gridH = 1080 - 160 - 23 - 4 - statusH - 15;
    EXPECT_EQ(grid.height(), gridH);
    EXPECT_EQ(grid.top(), 160);
    EXPECT_EQ(g.rowHeight, gridH / 28);
    // The largest row height at which the whole house fits above the status bar.
    EXPECT_EQ(g.maxRowHeight, (w.statusBar(mw::kStatusBar).top() - 160) / 28);
    EXPECT_EQ(g.roofHeight, 160);
    const int u = g.columnUnit;
    // Roof canvas over the technical columns, charts to its right.
    auto& roof = w.control(mw::kRoofCanvas);
    EXPECT_EQ(roof.left(), 1 + 7 * u);
    EXPECT_EQ(roof.width(), 20 * u);
    EXPECT_EQ(roof.height(), 160);
    auto& c1 = w.control(mw::kSatisfactionChart);
    auto& c2 = w.control(mw::kEvaluationChart);
    EXPECT_EQ(c1.left(), roof.left() + roof.width());
    EXPECT_EQ(c1.top(), 0);
    EXPECT_EQ(c2.top(), 80);
    EXPECT_EQ(c1.height(), 80);
    EXPECT_EQ(c1.width(), u * 35 - roof.left() - roof.width());
    EXPECT_EQ(g.chartHeight, 80);
    // Footer labels side by side from the grid's left edge; the clock ends at the screen's edge.
    EXPECT_EQ(w.control(mw::kWelcomeFooter).left(), 1);
    // The footers are placed from the grid's left edge: the welcome footer at 1, the timing footer
    // 205 further at 206, and the last-save footer at 506. That last footer is 1920 - 626 = 1294
    // wide, so it ends at 1800, where the 120-wide clock begins.
    EXPECT_EQ(w.control(mw::kTimingFooter).left(), 206);
    EXPECT_EQ(w.control(mw::kLastSaveFooter).left(), 506);
    EXPECT_EQ(w.control(mw::kLastSaveFooter).width(), 1920 - 626);
    EXPECT_EQ(w.control(mw::kClockFooter).left(), 1920 - 120);
    EXPECT_EQ(w.control(mw::kClockFooter).width(), 120);
    // Status pane 2 is 1295 wide, one pixel wider than the last-save footer.
    EXPECT_EQ(w.statusBar(mw::kStatusBar).paneWidth(2), 1920 - 625);
    // Corner canvas and its captions.
    auto& corner = w.control(mw::kCornerCanvas);
    EXPECT_EQ(corner.left(), 2);
    // The corner canvas sits one pixel below the roof and the first row. It is inset two pixels
    // from six columns and six rows: with a unit of 54 it is 322 wide.
    EXPECT_EQ(corner.top(), 160 + g.rowHeight + 1);
    EXPECT_EQ(corner.width(), 6 * u - 2);
    EXPECT_EQ(corner.height(), 6 * g.rowHeight - 2);
    const double W = corner.width();
    // The captions scale with the corner's width. With W = 322, the technical caption is int(0.45
    // * 322 - 1) = int(143.9) = 143 wide, and the correlation caption starts at int(193.2) = 193.
    EXPECT_EQ(w.control(mw::kTechnicalCornerCaption).width(), static_cast<int>(0.45 * W - 1));
    EXPECT_EQ(w.control(mw::kCorrelationCornerCaption).left(), static_cast<int>(0.6 * W));
    // Marker lines span the largest house.
    EXPECT_EQ(w.control(mw::kRowMarkerTop).width(), 35 * u - 1);
    EXPECT_EQ(w.control(mw::kRowMarkerRight).left(), 35 * u);
    // The left column marker spans 28 times the height the grid gives row 27, less one pixel.
    EXPECT_EQ(w.control(mw::kColumnMarkerLeft).height(), 28 * grid.rowHeight(27) - 1);
    EXPECT_EQ(w.control(mw::kFrameTopLine).width(), 1919);
}

// The corner-caption parts and the comparison arrays hold their start sizes
// until the exit routine releases them.
TEST(Startup, CaptionAndComparisonArraysAreSizedAtStartAndReleasedAtExit) {
    // The start sizes follow the default 15 customer rows and 20 technical columns. The relation
    // table is therefore 15 x 20.
    qfdtest::StartProgram();
    struct Sized {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so each entry reads the
        // live global whenever it is called, both before and after the exit routine.
        int (*size)();
        int atStart;
    };
    const Sized arrays[] = {
        {"customerCaptionParts", [] { return g.customerCaptionParts.size(); }, 2},
        {"technicalCaptionParts", [] { return g.technicalCaptionParts.size(); }, 2},
        {"compareImportance", [] { return g.compareImportance.size(); }, 15},
        {"compareRatingA", [] { return g.compareRatingA.size(); }, 15},
        {"compareRatingB", [] { return g.compareRatingB.size(); }, 15},
        {"compareRatingOwn", [] { return g.compareRatingOwn.size(); }, 15},
        {"compareTarget", [] { return g.compareTarget.size(); }, 15},
        {"compareColumnSums", [] { return g.compareColumnSums.size(); }, 20},
        {"compareRelations rows", [] { return g.compareRelations.rows(); }, 15},
        {"compareRelations columns", [] { return g.compareRelations.columns(); }, 20},
        {"compareTechA", [] { return g.compareTechA.size(); }, 20},
        {"compareTechB", [] { return g.compareTechB.size(); }, 20},
        {"compareTechOwn", [] { return g.compareTechOwn.size(); }, 20},
        {"compareTechTarget", [] { return g.compareTechTarget.size(); }, 20},
    };
    for (const Sized& a : arrays) EXPECT_EQ(a.size(), a.atStart) << a.name;
    // The exit routine must release every array, leaving each size at 0.
    platform::AppRunExitRoutine();
    for (const Sized& a : arrays) EXPECT_EQ(a.size(), 0) << a.name;
}

TEST(Startup, FreeGlobalsRunsOnceAtExit) {
    qfdtest::StartProgram();
    platform::AppRunExitRoutine();
    // The second exit call must not free the globals again: the run count stays at 1, and the roof
    // labels stay empty.
    platform::AppRunExitRoutine();
    EXPECT_EQ(core::FreeGlobalsRuns(), 1);
    EXPECT_EQ(g.roofLabels.size(), 0);
}

} // namespace
