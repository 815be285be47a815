// The two snapshot commands of the Output menu, driven through their menu
// items: the file, the message boxes, the timing text and the window's state
// during and after the capture.
#include "core/globals.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <filesystem>
#include <string>
#include <vector>

namespace mw = resources::main_window;

namespace {

using core::g;

constexpr const char* kWindowItem = mw::menu::kSnapshotWindow;
constexpr const char* kQfdItem = mw::menu::kSnapshotQfd;
// The capture is named by the clock's time as year, month, day, hour, minute and second, each part
// after the year padded to two digits: g_now {2024, 1, 9, 8, 5, 3} gives this name, and setting
// the second to 4 gives 20240109080504.jpg.
constexpr const char* kFileName = "20240109080503.jpg";

// The QFD command hides these during the capture. Their order is the order of
// g_during.controlsVisible, so the checks pair each recorded flag with its name by index.
const std::vector<std::string> kHiddenControls = {
    mw::kToolbar,          mw::kAutosaveCaption, mw::kAutosaveBox,     mw::kToolbarBottomLine,
    mw::kToolbarRightLine, mw::kWelcomeFooter,   mw::kTimingFooter,    mw::kLastSaveFooter,
    mw::kClockFooter,      mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox,
    mw::kClearModeCaption, mw::kClearSwatch};
// Menu items hidden during the QFD capture, in the same order as g_during.menusVisible.
const std::vector<std::string> kHiddenMenus = {
    mw::menu::kFileMenu,     mw::menu::kEditMenu,   mw::menu::kViewMenu,
    mw::menu::kAnalysisMenu, mw::menu::kOutputMenu, mw::menu::kLanguageMenu,
    mw::menu::kFontMenu,     mw::menu::kThemeMenu,  mw::menu::kHelpMenu};
const std::vector<std::string> kToolbarRow = {mw::kToolbar, mw::kAutosaveCaption, mw::kAutosaveBox,
                                              mw::kToolbarBottomLine, mw::kToolbarRightLine};

// The defaulted == lets whole vectors of heading places be compared before and after a capture.
struct Place {
    int left, width;
    bool operator==(const Place&) const = default;
};

// The window as the clock saw it: the file name is built after the labels are
// narrowed and the controls hidden, and before anything is put back.
struct DuringCapture {
    // Stays false if the clock was never read while the main window existed, and the tests assert
    // it before reading the other fields.
    bool seen = false;
    // -1 marks a border that was never recorded, since the tests expect 0 during a capture.
    int border = -1;
    std::vector<Place> headings;
    std::vector<bool> controlsVisible, menusVisible;
    bool gridFocused = false;
};
// Cleared by start() only after the program is up, so reads of the clock during start-up leave
// nothing behind.
DuringCapture g_during;
// Tests advance the second to make the next capture produce another file name.
platform::DateTime g_now{2024, 1, 9, 8, 5, 3};

std::vector<Place> headingPlaces() {
    std::vector<Place> v;
    // Records the left and width of heading labels 1 to 29.
    for (int n = 1; n <= 29; ++n) v.push_back({core::HeadingLabel(n).left(), core::HeadingLabel(n).width()});
    return v;
}

// Installed as the program's clock. Each call while the main window exists overwrites the record
// of its border, heading places, grid focus and the visibility of the listed controls and menus.
// The record therefore shows the window as it was at the last time read, which the tests treat as
// the moment the file name is built.
platform::DateTime observingClock() {
    if (core::MainWindowLoaded()) {
        platform::Window& w = core::MainWin();
        g_during.seen = true;
        g_during.border = w.border();
        g_during.headings = headingPlaces();
        g_during.gridFocused = core::Grid().widget()->hasFocus();
        g_during.controlsVisible.clear();
        for (const auto& n : kHiddenControls) g_during.controlsVisible.push_back(w.control(n).visible());
        g_during.menusVisible.clear();
        for (const auto& n : kHiddenMenus) g_during.menusVisible.push_back(w.menuItem(n).visible());
    }
    return g_now;
}

platform::Window& start() {
    // Resets the time, because an earlier test may have advanced the second.
    g_now = platform::DateTime{2024, 1, 9, 8, 5, 3};
    // The clock must be installed and the settings written before the program starts, since
    // start-up already reads both.
    platform::SetClockForTesting(observingClock);
    qfdtest::WriteSettings("Lan=EN\nUpdate=202419");
    platform::Window& w = qfdtest::StartProgram();
    // Any later read by the clock pane would overwrite g_during with the window's ordinary state.
    w.timer(mw::kClockTimer).setPeriod(0); // the clock pane reads the time too
    g_during = {};
    return w;
}

// Sets the two language check marks directly instead of choosing a menu item; the messages are
// expected to follow the checked item.
void useEnglish(bool english) {
    platform::Window& w = core::MainWin();
    w.menuItem(mw::menu::kEnglish).setChecked(english);
    w.menuItem(mw::menu::kChinese).setChecked(!english);
}

std::string dir() {
    return platform::AppGetRunDirectory();
}
// Snapshots are written into the run directory, and jpgFiles lists that same directory.
std::string snapshotPath(const char* name = kFileName) {
    return platform::PathJoin(dir(), name);
}

// Only the file names with a .jpg extension are collected. The tests compare against a single
// name, so the iteration order does not matter.
std::vector<std::string> jpgFiles() {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(dir()))
        if (e.path().extension() == ".jpg") v.push_back(e.path().filename().string());
    return v;
}

const platform::DialogRequest& lastDialog() {
    // A default request returned when no dialog was shown, so tests can read its fields without
    // indexing an empty list.
    static platform::DialogRequest none;
    const auto& shown = qfdtest::dialogs().shown();
    return shown.empty() ? none : shown.back();
}

TEST(Snapshot, WindowSavesAScreenSizedJpegNamedByTheTimeAndReportsIt) {
    platform::Window& w = start();
    const std::vector<Place> before = headingPlaces();
    const std::string caption = w.caption();
    // The button is queued before the menu item is chosen, so the success box is answered as soon
    // as it is shown.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(kWindowItem);

    EXPECT_EQ(jpgFiles(), std::vector<std::string>{kFileName});
    QImage img;
    ASSERT_TRUE(img.load(QString::fromStdString(snapshotPath()), "JPEG"));
    EXPECT_EQ(img.width(), 1920);
    EXPECT_EQ(img.height(), 1080);
    // The window's content, not an empty canvas.
    const QRgb corner = img.pixel(w.clientWidth() / 2, w.clientHeight() / 2);
    // Samples every seventh pixel of the client area. A single pixel that differs from the centre
    // one shows the picture is not one flat colour.
    bool varied = false;
    for (int y = 0; y < w.clientHeight() && !varied; y += 7)
        for (int x = 0; x < w.clientWidth() && !varied; x += 7) varied = img.pixel(x, y) != corner;
    EXPECT_TRUE(varied);

    const platform::DialogRequest& d = lastDialog();
    EXPECT_EQ(d.text, "Snapshotted successfully! (1920*1080)\r\n(Save path - " + dir() + ")");
    EXPECT_EQ(d.caption, "Message:");
    EXPECT_EQ(d.style, 64);
    EXPECT_EQ(d.owner, mw::kWindow);

    const std::string timing = w.statusBar(mw::kStatusBar).text(mw::kTimingPane);
    // rfind with position 0 returns 0 only when the text begins with the prefix; the seconds
    // between the prefix and the unit are not checked.
    EXPECT_EQ(timing.rfind("Time Comsumption (Snapshot): ", 0), 0u) << timing;
    EXPECT_EQ(timing.substr(timing.size() - 5), " Sec.");
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), timing);

    // Narrowed and frameless while the picture was taken, all put back afterwards.
    ASSERT_TRUE(g_during.seen);
    EXPECT_EQ(g_during.border, 0);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // During the capture each label moves right by a third of a column unit and shrinks to two
        // thirds of its width, both truncated. For example, width 90 becomes 60, and left 100 with
        // a unit of 30 becomes 110.
        EXPECT_EQ(g_during.headings[i].left, static_cast<int>(before[i].left + g.columnUnit / 3.0)) << i + 1;
        EXPECT_EQ(g_during.headings[i].width, static_cast<int>(before[i].width / 1.5)) << i + 1;
    }
    for (bool v : g_during.controlsVisible) EXPECT_TRUE(v); // the window command hides nothing
    EXPECT_EQ(w.border(), 2);
    EXPECT_EQ(headingPlaces(), before);
    EXPECT_EQ(w.caption(), caption); // not marked modified
}

TEST(Snapshot, TwoInOneSecondGiveOneFileAndHeadingsComeBackEveryTime) {
    platform::Window& w = start();
    const std::vector<Place> before = headingPlaces();
    // Both commands within one second write the same name, so the later capture replaces the file
    // and only one .jpg remains.
    for (const char* item : {kWindowItem, kQfdItem, kWindowItem, kQfdItem}) {
        qfdtest::dialogs().queueButton(platform::kIdOk);
        qfdtest::ChooseMenuItem(item);
        EXPECT_EQ(lastDialog().style, 64) << item;
        EXPECT_EQ(headingPlaces(), before) << item;
    }
    EXPECT_EQ(jpgFiles(), std::vector<std::string>{kFileName});

    g_now.second = 4; // the next second gives a second file
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(kWindowItem);
    EXPECT_TRUE(platform::FileExists(snapshotPath("20240109080504.jpg")));
    EXPECT_TRUE(platform::FileExists(snapshotPath()));
    EXPECT_EQ(w.border(), 2);
}

TEST(Snapshot, QfdHidesTheListedControlsAndLeavesTheToolbarRowVisible) {
    platform::Window& w = start();
    // With the toolbar row hidden beforehand, the checks below show that the listed controls are
    // all visible again after the capture, while the Show Toolbar item stays unchecked.
    qfdtest::ChooseMenuItem(mw::menu::kShowToolbar); // hide the toolbar row first
    ASSERT_FALSE(w.control(mw::kToolbar).visible());
    ASSERT_FALSE(w.menuItem(mw::menu::kShowToolbar).checked());
    // This caption is not among the hidden controls; its visibility must be the same after the
    // capture as before it.
    const bool positiveCaption = w.control(mw::kPositiveModeCaption).visible();

    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(kQfdItem);

    ASSERT_TRUE(g_during.seen);
    EXPECT_EQ(g_during.border, 0);
    for (std::size_t i = 0; i < kHiddenControls.size(); ++i)
        EXPECT_FALSE(g_during.controlsVisible[i]) << kHiddenControls[i];
    for (std::size_t i = 0; i < kHiddenMenus.size(); ++i)
        EXPECT_FALSE(g_during.menusVisible[i]) << kHiddenMenus[i];

    for (const auto& n : kHiddenControls) EXPECT_TRUE(w.control(n).visible()) << n;
    for (const auto& n : kHiddenMenus) EXPECT_TRUE(w.menuItem(n).visible()) << n;
    EXPECT_FALSE(w.menuItem(mw::menu::kShowToolbar).checked());
    EXPECT_EQ(w.control(mw::kPositiveModeCaption).visible(), positiveCaption);
    EXPECT_EQ(lastDialog().text, "Snapshotted successfully! (1920*1080)\r\n(Save path - " + dir() + ")");
}

// With the focus in the autosave box, which the picture leaves out, the grid
// does not take the focus (and show a focus cell) while the picture is taken,
// and the focus comes back to the box with its interval.
TEST(Snapshot, QfdKeepsTheFocusOutOfTheGridAndGivesItBack) {
    platform::Window& w = start();
    qfdtest::gridActivate(core::Grid());
    QWidget* box = w.control(mw::kAutosaveBox).widget();
    // The focus is moved to the autosave box only after the grid has been activated, so the grid
    // had the focus first.
    box->setFocus(Qt::MouseFocusReason);
    qfdtest::settle();
    w.editBox(mw::kAutosaveBox).setContent("5");
    ASSERT_TRUE(box->hasFocus());
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(kQfdItem);
    ASSERT_TRUE(g_during.seen);
    EXPECT_FALSE(g_during.gridFocused);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(w.editBox(mw::kAutosaveBox).content(), "5");
    EXPECT_EQ(w.timer(mw::kAutosaveTimer).period(), 300000);
}

TEST(Snapshot, ChineseTexts) {
    platform::Window& w = start();
    useEnglish(false);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(kQfdItem);
    EXPECT_EQ(lastDialog().text, "截图成功！ (1920*1080)\r\n(保存路径 - " + dir() + ")");
    EXPECT_EQ(lastDialog().caption, "信息：");
    const std::string timing = w.statusBar(mw::kStatusBar).text(mw::kTimingPane);
    EXPECT_EQ(timing.rfind("耗时（截取窗口）：", 0), 0u) << timing;
    EXPECT_EQ(timing.substr(timing.size() - 3), "秒");

    // A new second gives a name other than the first capture's. A folder of that name then blocks
    // the write and brings up the failure box in Chinese.
    g_now.second = 9;
    std::filesystem::create_directory(snapshotPath("20240109080509.jpg"));
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(kWindowItem);
    EXPECT_EQ(lastDialog().text, "截图失败！");
    EXPECT_EQ(lastDialog().caption, "信息：");
    EXPECT_EQ(lastDialog().style, 16);
}

TEST(Snapshot, FailedWriteGivesTheErrorBoxAndRestoresTheWindow) {
    platform::Window& w = start();
    const std::vector<Place> before = headingPlaces();
    // A folder under the file's name: the picture cannot be written there.
    std::filesystem::create_directory(snapshotPath());
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(kQfdItem);
    EXPECT_EQ(lastDialog().text, "failed to snapshot!");
    EXPECT_EQ(lastDialog().caption, "Message:");
    EXPECT_EQ(lastDialog().style, 16);
    // The failed write leaves the blocking folder in place, and the checks below require the
    // window to be restored even on failure.
    EXPECT_TRUE(std::filesystem::is_directory(snapshotPath()));
    EXPECT_EQ(w.border(), 2);
    EXPECT_EQ(headingPlaces(), before);
    for (const auto& n : kHiddenControls) EXPECT_TRUE(w.control(n).visible()) << n;
}

} // namespace
