/*
 * Saves a picture of the main window as a JPEG named after the current time in the program's run
 * directory. The picture is taken either as the window stands or with the toolbar, footer,
 * marking-mode controls and menus hidden. takeSnapshot changes the window in steps, letting events
 * run after each, captures it, then undoes the steps. It ends by reporting the picture's size or
 * the failure.
 */
#include "analysis/snapshot.h"

#include "core/frame.h"
#include "core/globals.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/image.h"
#include "platform/runtime.h"

#include "resources/main_window.h"
#include <cstdio>
#include <vector>

namespace mw = resources::main_window;

namespace analysis {

namespace {

using core::g;

// Heading labels 1 to 29 are narrowed for the picture; saved holds their places in the same order.
constexpr int kFirstNarrowedHeading = 1;
constexpr int kLastNarrowedHeading = 29;

// Controls that do not belong to the house and are hidden for "&Q. 截取QFD".
constexpr const char* kQfdHiddenControls[] = {
    mw::kToolbar,          mw::kAutosaveCaption, mw::kAutosaveBox,    mw::kToolbarBottomLine,
    mw::kToolbarRightLine,                                                              // toolbar row
    mw::kWelcomeFooter,    mw::kTimingFooter,    mw::kLastSaveFooter, mw::kClockFooter, // footer
    mw::kPositiveModeBox,  mw::kNegativeModeBox, mw::kClearModeBox,                     // marking modes
    mw::kClearModeCaption, mw::kClearSwatch, // clear-correlation caption and swatch
};
constexpr const char* kQfdHiddenMenus[] = {
    mw::menu::kFileMenu,     mw::menu::kEditMenu,   mw::menu::kViewMenu,
    mw::menu::kAnalysisMenu, mw::menu::kOutputMenu, mw::menu::kLanguageMenu,
    mw::menu::kFontMenu,     mw::menu::kThemeMenu,  mw::menu::kHelpMenu,
};

struct HeadingPlace {
    int left, width;
};

// Matches by binding name against the hidden list, so only a focused control that is about to be
// hidden has its focus parked.
bool hiddenForQfd(const platform::Control& c) {
    for (const char* name : kQfdHiddenControls)
        if (c.bindingName() == name) return true;
    return false;
}

void setQfdExtrasVisible(bool visible) {
    platform::Window& w = core::MainWin();
    for (const char* name : kQfdHiddenControls) w.control(name).setVisible(visible);
    for (const char* name : kQfdHiddenMenus) w.menuItem(name).setVisible(visible);
}

// Captures the window into path as a JPEG file. A failed conversion removes
// the file, so that a picture under the ".jpg" name is always a JPEG.
bool capture(const std::string& path) {
    platform::Window& w = core::MainWin();
    std::optional<std::string> bmp =
        platform::ScreenCapture(w, platform::ScreenGetWidth(), platform::ScreenGetHeight());
    if (!bmp || !platform::FileWrite(path, *bmp)) return false;
    // The bitmap written first is converted in place, with the same path as input and output.
    if (!platform::ImageConvertToJpeg(path, path, false, 100, true, 0)) {
        platform::FileDelete(path);
        return false;
    }
    // Success also requires the file to exist after the conversion.
    return platform::FileExists(path);
}

void reportResult(bool ok, const std::string& path) {
    platform::Window* owner = core::MessageOwner();
    bool english = core::IsEnglish();
    if (ok) {
        // The size shown is read back from the saved file; the folder shown is the run directory
        // that SnapshotPath uses.
        std::string size = std::to_string(platform::ImageGetWidth(path)) + "*" +
                           std::to_string(platform::ImageGetHeight(path));
        std::string dir = platform::AppGetRunDirectory();
        if (english)
            platform::MessageBoxShow("Snapshotted successfully! (" + size + ")\r\n(Save path - " + dir + ")",
                                     platform::MessageStyle::Information, "Message:", owner);
        else
            platform::MessageBoxShow("截图成功！ (" + size + ")\r\n(保存路径 - " + dir + ")",
                                     platform::MessageStyle::Information, "信息：", owner);
    } else {
        if (english)
            platform::MessageBoxShow("failed to snapshot!", platform::MessageStyle::Stop, "Message:", owner);
        else
            platform::MessageBoxShow("截图失败！", platform::MessageStyle::Stop, "信息：", owner);
    }
}

void takeSnapshot(bool qfdOnly) {
    // Records the start tick in g.operationStartTick before the window is changed.
    g.operationStartTick = platform::SystemGetTickCount();
    platform::Window& w = core::MainWin();
    w.setBorder(0);
    // Only the whole-window picture lets events run straight after the border is removed; both
    // modes run them again after the headings change.
    if (!qfdOnly) platform::AppProcessEvents();

    // Narrower heading labels for the picture; their places are put back afterwards.
    std::vector<HeadingPlace> saved;
    for (int n = kFirstNarrowedHeading; n <= kLastNarrowedHeading; ++n) {
        platform::Label& l = core::HeadingLabel(n);
        saved.push_back({l.left(), l.width()});
        // A column unit of 30 moves a label 10 to the right, and a width of 90 becomes 60.
        l.setLeft(static_cast<int>(l.left() + g.columnUnit / 3.0));
        l.setWidth(static_cast<int>(l.width() / 1.5));
    }
    platform::AppProcessEvents();

    // A control about to be hidden would hand the focus to the grid, which
    // would then show a focus cell the user did not see: the focus waits on the
    // window itself and comes back afterwards.
    platform::Control* focused = qfdOnly ? w.focusedControl() : nullptr;
    const bool parked = focused && hiddenForQfd(*focused);
    const platform::ControlRef focusedRef = focused ? focused->ref() : platform::ControlRef{};
    if (parked) w.parkFocus();
    if (qfdOnly) {
        setQfdExtrasVisible(false);
        platform::AppProcessEvents();
    }

    // The path is taken just before the capture, so the file name carries the time of the capture.
    std::string path = SnapshotPath();
    core::WriteTimingPane(core::Operation::Snapshot);
    platform::AppProcessEvents();

    bool ok = capture(path);
    platform::AppProcessEvents();

    // The steps are undone in turn: the border returns as style 2, then the extras are shown
    // again. The focus is restored next, so the control that receives it is visible again, and the
    // headings come last.
    w.setBorder(2);
    if (qfdOnly) setQfdExtrasVisible(true);
    if (parked)
        if (platform::Control* back = platform::ControlFromRef(focusedRef)) back->restoreFocus();
    for (int n = kFirstNarrowedHeading; n <= kLastNarrowedHeading; ++n) {
        platform::Label& l = core::HeadingLabel(n);
        const HeadingPlace& p = saved[static_cast<std::size_t>(n - kFirstNarrowedHeading)];
        l.setLeft(p.left);
        l.setWidth(p.width);
    }
    platform::AppProcessEvents();

    reportResult(ok, path);
}

} // namespace

// The name is the year followed by two-digit month, day, hour, minute and second, so two snapshots
// in the same second get the same path.
std::string SnapshotPath() {
    platform::DateTime t = platform::TimeGetNow();
    char name[64];
    std::snprintf(name, sizeof name, "%d%02d%02d%02d%02d%02d.jpg", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return platform::PathJoin(platform::AppGetRunDirectory(), name);
}

void SnapshotWindow() {
    takeSnapshot(false);
}
void SnapshotQfd() {
    takeSnapshot(true);
}

} // namespace analysis
