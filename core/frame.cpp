/*
 * Keeps the main window's status bar and the controls around the house up to date. It builds
 * timing texts from g.operationStartTick, copies status panes into their footer labels, and ticks
 * the clock and the busy bar. WritePane sets a pane and then copies it to that pane's footer
 * label; WriteTimingPane and ClockTick both go through it. BusyStart and BusyStop bracket a long
 * operation around a shared nesting count, which IsBusy reads. RegisterFrameBindings connects the
 * two timers, the toolbar menu item and the window's events to these handlers.
 */
#include "core/frame.h"

#include "core/document_commands.h"
#include "core/globals.h"
#include "core/main_window.h"
#include "core/recompute.h"
#include "platform/number.h"
#include "platform/runtime.h"

#include "resources/main_window.h"
#include <cstdio>

namespace mw = resources::main_window;

namespace core {

namespace {
struct TimingNames {
    const char* english;
    const char* chinese;
};

// A value outside the listed operations falls through to two empty captions, so TimingText then
// gives just the seconds and the unit.
TimingNames namesOf(Operation op) {
    switch (op) {
    case Operation::Booting:
        return {"Time Consumption (Booting): ", "耗时（启动）："};
    case Operation::Calculation:
        return {"Time Consumption (Calculation): ", "耗时（计算）："};
    case Operation::OpenFile:
        return {"Time Consumption (Open file): ", "耗时（打开文件）："};
    case Operation::SaveFile:
        return {"Time Consumption (Save file): ", "耗时（保存文件）："};
    case Operation::SaveAs:
        return {"Time Consumption (Save as): ", "耗时（另存为）："};
    case Operation::GenerateTemplate:
        return {"Time Consumption (Generate QFD Template): ", "耗时（生成QFD模板）："};
    case Operation::DefaultTemplate:
        return {"Time Consumption (Default Template): ", "耗时（默认模板）："};
    case Operation::Example:
        return {"Time Consumption (Example): ", "耗时（示例）："};
    case Operation::CheckUpdate:
        return {"Time Consumption (Check for update): ", "耗时（检查更新）："};
    case Operation::InsertRow:
        return {"Time Comsumption (Insert 1 row): ", "耗时（插入一行）："};
    case Operation::ClearRow:
        return {"Time Comsumption (Clear 1 row): ", "耗时（清空一行）："};
    case Operation::ClearColumn:
        return {"Time Comsumption (Clear 1 column): ", "耗时（清空一列）："};
    case Operation::DeleteRow:
        return {"Time Comsumption (Delete 1 row): ", "耗时（删除一行）："};
    case Operation::InsertColumn:
        return {"Time Comsumption (Insert 1 column): ", "耗时（插入一列）："};
    case Operation::DeleteColumn:
        return {"Time Comsumption (Delete 1 column): ", "耗时（删除一列）："};
    case Operation::Snapshot:
        return {"Time Comsumption (Snapshot): ", "耗时（截取窗口）："};
    }
    return {"", ""};
}

// The footer label over a pane; none for any other number.
const char* footerOf(int pane) {
    switch (pane) {
    case mw::kWelcomePane:
        return mw::kWelcomeFooter;
    case mw::kTimingPane:
        return mw::kTimingFooter;
    case mw::kLastSavePane:
        return mw::kLastSaveFooter;
    case mw::kClockPane:
        return mw::kClockFooter;
    default:
        return nullptr;
    }
}

// Counts BusyStart calls not yet matched by BusyStop; BusyStop decrements only a positive count,
// so it never goes below zero.
int g_busyDepth = 0;

std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}
} // namespace

std::string ElapsedSecondsText() {
    // Turns the tick milliseconds since the operation began into seconds: a start at 1000 and a
    // tick of 3015 give 2015 / 1000.0 = 2.015.
    double s = static_cast<double>(platform::SystemGetTickCount() - g.operationStartTick) / 1000.0;
    return platform::DoubleToText(s);
}

std::string TimingText(Operation op) {
    TimingNames n = namesOf(op);
    // English puts " Sec." after the number and Chinese puts the character for seconds; the
    // seconds are written as ElapsedSecondsText writes them.
    if (IsEnglish()) return std::string(n.english) + ElapsedSecondsText() + " Sec.";
    return std::string(n.chinese) + ElapsedSecondsText() + "秒";
}

void CopyPaneToFooter(int pane) {
    const char* f = footerOf(pane);
    if (!f) return;
    // The footer takes the text the status bar now holds for the pane, not a text passed in, so a
    // direct call copies whatever the pane shows.
    MainWin().label(f).setCaption(MainWin().statusBar(mw::kStatusBar).text(pane));
}

void WritePane(int pane, const std::string& text) {
    MainWin().statusBar(mw::kStatusBar).setText(pane, text);
    CopyPaneToFooter(pane);
}

void WriteTimingPane(Operation op) {
    WritePane(mw::kTimingPane, TimingText(op));
}

// The count rises first, and the bar restarts at width 20 on every call, nested or not.
// AppProcessEvents lets the disabled window and the indicator repaint before the caller's long
// work holds the event loop.
void BusyStart() {
    platform::Window& w = MainWin();
    ++g_busyDepth;
    w.setDisabled(true);
    w.label(mw::kBusyBar).setVisible(true);
    w.label(mw::kBusyBar).setWidth(20);
    w.label(mw::kWelcomeFooter).setTextColor(g.themeBackColour);
    w.label(mw::kBusyText).setVisible(true);
    w.timer(mw::kBusyTimer).setPeriod(g.busyTimerPeriod);
    platform::AppProcessEvents();
}

// The timer period goes to 0, the indicator is hidden and the window enabled on every call,
// whatever the count, so IsBusy can still be true after a nested stop.
void BusyStop() {
    platform::Window& w = MainWin();
    if (g_busyDepth > 0) --g_busyDepth;
    w.timer(mw::kBusyTimer).setPeriod(0);
    w.label(mw::kBusyBar).setVisible(false);
    w.label(mw::kBusyText).setVisible(false);
    w.label(mw::kWelcomeFooter).setTextColor(g.themeTextColour);
    w.setDisabled(false);
}

bool IsBusy() {
    return g_busyDepth > 0;
}

// Date parts stay unpadded and time parts are padded to two digits: 2024, 1, 9 at hour 8, minute
// 5, second 3 give "2024/1/9  08:05:03".
std::string ClockText() {
    platform::DateTime t = platform::TimeGetNow();
    return std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day) + "  " +
           two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
}

void ClockTick() {
    WritePane(mw::kClockPane, ClockText());
}

// The bar grows 20 pixels per tick: 20, 40, up to 200. The next step, 220, exceeds 204 and wraps
// back to 20, so the width cycles in ten steps.
void BusyBarTick() {
    platform::Label& bar = MainWin().label(mw::kBusyBar);
    int w = bar.width() + 20;
    if (w > 204) w = 20;
    bar.setWidth(w);
}

// The item's check is flipped and then read back, so the five controls follow its new state; the
// autosave box is emptied both on showing and on hiding.
void ToggleToolbarRow() {
    platform::Window& w = MainWin();
    platform::MenuItem& item = w.menuItem(mw::menu::kShowToolbar);
    item.setChecked(!item.checked());
    bool v = item.checked();
    w.control(mw::kToolbar).setVisible(v);
    w.control(mw::kToolbarBottomLine).setVisible(v);
    w.control(mw::kToolbarRightLine).setVisible(v);
    w.control(mw::kAutosaveCaption).setVisible(v);
    w.control(mw::kAutosaveBox).setVisible(v);
    w.editBox(mw::kAutosaveBox).setContent("");
}

void MainWindowActivated() {
    platform::TaskbarHide();
}

// State 3 hides the taskbar and state 2 shows it; any other state leaves the taskbar as it is.
void MainWindowPositionChanged() {
    int s = MainWin().windowState();
    if (s == 3)
        platform::TaskbarHide();
    else if (s == 2)
        platform::TaskbarShow();
}

void RegisterFrameBindings() {
    using platform::Bind;
    using platform::Event;
    Bind(mw::kWindow, mw::kClockTimer, Event::PeriodElapsed, [](platform::EventArgs&) { ClockTick(); });
    Bind(mw::kWindow, mw::kBusyTimer, Event::PeriodElapsed, [](platform::EventArgs&) { BusyBarTick(); });
    platform::BindSelected(mw::kWindow, mw::menu::kShowToolbar, ToggleToolbarRow);
    Bind(mw::kWindow, "", Event::Activated, [](platform::EventArgs&) { MainWindowActivated(); });
    Bind(mw::kWindow, "", Event::PositionChanged, [](platform::EventArgs&) { MainWindowPositionChanged(); });
}

} // namespace core
