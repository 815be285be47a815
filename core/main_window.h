#pragma once
// Access to the main window and the controls every part of the program uses,
// and the settings file.

#include "platform/controls.h"
#include "platform/grid.h"

#include <memory>
#include <string>

namespace platform {
class IniBatch;
}

namespace core {

platform::Window& MainWin();
bool MainWindowLoaded();
platform::AdvancedGrid& Grid();
// The interface language: English exactly when "&E. English" carries its check mark.
bool IsEnglish();
// "&C. 中文" carries its check mark.
bool IsChinese();
// Message boxes are owned by the start window while it is loaded, else by the main window.
platform::Window* MessageOwner();
// While one of these lives, the start window (when loaded) is not always on top,
// so that a dialog shown meanwhile is not hidden behind it; the last one to end
// puts it on top again. A hidden start window stays hidden.
class StartWindowBelowDialogs {
public:
    StartWindowBelowDialogs();
    ~StartWindowBelowDialogs();
    StartWindowBelowDialogs(const StartWindowBelowDialogs&) = delete;
    StartWindowBelowDialogs& operator=(const StartWindowBelowDialogs&) = delete;
};
// The heading label whose tag is n (1 to 31).
platform::Label& HeadingLabel(int n);

// Caption, "Message:" / "信息：", of refused-input messages.
std::string MessageCaption();
// Shows a message in the current language with the stop icon and one OK button.
void ShowStopMessage(const std::string& english, const std::string& chinese);

// ---- settings file: config.ini in the program's directory, section [Settings] ----
std::string SettingsPath();
std::string ReadSetting(const std::string& key);
// False when the file could not be replaced (a batch reports nothing until its end).
bool WriteSetting(const std::string& key, const std::string& value);
// While one lives, settings are read and written in memory and go to the file
// in one replacement at its end (start-up writes several).
class SettingsBatch {
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    std::unique_ptr<platform::IniBatch> batch_;
};

// ---- the modified mark: the caption ends with "*" ----
bool IsModified();
// Appends "*" once.
void MarkModified();
// Enables (or disables) the toolbar's Save button (button 3).
void SetSaveEnabled(bool enabled);

// Remembers the text of the undo grid's focus cell as the bytes an undo record
// of the coming edit restores (empty when there is no focus cell).
void CaptureCellBeforeEdit();

} // namespace core
