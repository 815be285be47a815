/*
 * Gives the rest of the program one way to reach the main window and its grid, language menu,
 * heading labels, caption and Save button. It keeps two pieces of shared state. The first is a
 * nesting count that takes the start window off always-on-top while dialogs show. The second is a
 * pointer to the outermost live SettingsBatch, which makes reads and writes of config.ini's
 * [Settings] section go to memory until that batch ends.
 */
#include "core/main_window.h"

#include "core/globals.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "resources/main_window.h"
#include "resources/start_window.h"

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace core {

// Looks the window up again on each call and stops the program with a fatal error when it is not
// loaded. Call MainWindowLoaded first to test for that without failing.
platform::Window& MainWin() {
    platform::Window* w = platform::FindWindow(mw::kWindow);
    if (!w) platform::FatalError("载入启动窗口失败");
    return *w;
}

bool MainWindowLoaded() {
    return platform::FindWindow(mw::kWindow) != nullptr;
}

platform::AdvancedGrid& Grid() {
    return MainWin().get<platform::AdvancedGrid>(mw::kGrid);
}

// The language is read from the menu's check marks, so IsEnglish and IsChinese test two separate
// items.
bool IsEnglish() {
    return MainWin().menuItem(mw::menu::kEnglish).checked();
}
bool IsChinese() {
    return MainWin().menuItem(mw::menu::kChinese).checked();
}

platform::Window* MessageOwner() {
    if (platform::Window* s = platform::FindWindow(sw::kWindow)) return s;
    return &MainWin();
}

namespace {
// The number of StartWindowBelowDialogs objects alive now.
int g_belowDialogs = 0;

void setStartWindowOnTop(bool on) {
    if (platform::Window* s = platform::FindWindow(sw::kWindow)) s->setAlwaysOnTop(on);
}
} // namespace

StartWindowBelowDialogs::StartWindowBelowDialogs() {
    // Only the first of several nested guards (count 0 to 1) lowers the start window. For example,
    // with two nested guards, ending the inner one takes the count from 2 to 1 and changes
    // nothing.
    if (g_belowDialogs++ == 0) setStartWindowOnTop(false);
}

StartWindowBelowDialogs::~StartWindowBelowDialogs() {
    // Only the guard that takes the count back to 0 puts the start window on top again.
    if (--g_belowDialogs == 0) setStartWindowOnTop(true);
}

platform::Label& HeadingLabel(int n) {
    // The tag is the number as text, for example "5" for n = 5. A control with that tag that is
    // not a Label is just as fatal as no control.
    platform::Control* c = platform::WindowFindControlByTag(MainWin(), std::to_string(n));
    auto* l = dynamic_cast<platform::Label*>(c);
    if (!l) platform::FatalError("找不到标题标签: " + std::to_string(n));
    return *l;
}

std::string MessageCaption() {
    return IsEnglish() ? "Message:" : "信息：";
}

void ShowStopMessage(const std::string& english, const std::string& chinese) {
    // Lives across MessageBoxShow, so the start window is not on top while the box shows.
    StartWindowBelowDialogs below;
    bool en = IsEnglish();
    platform::MessageBoxShow(en ? english : chinese, platform::MessageStyle::Stop, en ? "Message:" : "信息：",
                             MessageOwner());
}

std::string SettingsPath() {
    return platform::PathJoin(platform::AppGetRunDirectory(), "config.ini");
}

namespace {
// The settings of a running SettingsBatch, read and written in memory.
platform::IniBatch* g_settingsBatch = nullptr;
} // namespace

SettingsBatch::SettingsBatch() {
    // A nested batch leaves batch_ null, so its destructor does nothing and only the outermost
    // batch commits.
    if (g_settingsBatch) return; // an outer batch collects these writes too
    batch_ = std::make_unique<platform::IniBatch>(SettingsPath());
    g_settingsBatch = batch_.get();
}

SettingsBatch::~SettingsBatch() {
    if (!batch_) return;
    // Cleared before the commit, so any read or write from now on goes straight to the file.
    g_settingsBatch = nullptr;
    batch_->commit();
}

std::string ReadSetting(const std::string& key) {
    // Inside a batch, reads see values written earlier in the batch that have not reached the file
    // yet.
    if (g_settingsBatch) return g_settingsBatch->read("Settings", key);
    return platform::IniReadValue(SettingsPath(), "Settings", key);
}

bool WriteSetting(const std::string& key, const std::string& value) {
    // A value already stored is not written again: each write (or batch)
    // replaces the file and flushes it to disk.
    if (g_settingsBatch) {
        // A key that is absent is written even when the value is empty.
        if (!(g_settingsBatch->has("Settings", key) && g_settingsBatch->read("Settings", key) == value))
            g_settingsBatch->write("Settings", key, value);
        // A batch reports success here; a failure can only surface at its commit.
        return true;
    }
    const platform::IniReader current(SettingsPath());
    // When the file cannot be read (ok is false), the code falls through to the write.
    if (current.ok() && current.has("Settings", key) && current.read("Settings", key) == value) return true;
    return platform::IniWriteValue(SettingsPath(), "Settings", key, value);
}

bool IsModified() {
    const std::string& c = MainWin().caption();
    // An empty caption counts as unmodified.
    return !c.empty() && c.back() == '*';
}

void MarkModified() {
    if (!IsModified()) MainWin().setCaption(MainWin().caption() + "*");
}

void SetSaveEnabled(bool enabled) {
    auto& tb = MainWin().toolBar(mw::kToolbar);
    if (enabled)
        tb.removeState(mw::kSaveButton, platform::ToolBar::kDisabled);
    else
        tb.addState(mw::kSaveButton, platform::ToolBar::kDisabled);
}

void CaptureCellBeforeEdit() {
    auto* grid = dynamic_cast<platform::AdvancedGrid*>(platform::ControlFromRef(g.undoGrid));
    if (!grid) return;
    const int r = grid->focusRow(), c = grid->focusColumn();
    // A negative row or column means there is no focus cell, so the captured text is empty.
    g.cellBytesBeforeEdit = (r >= 0 && c >= 0) ? grid->cellText(r, c) : std::string();
}

} // namespace core
