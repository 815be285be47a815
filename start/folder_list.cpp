#include "start/folder_list.h"

#include "core/document_commands.h"
#include "core/frame.h"
#include "core/main_window.h"
#include "core/notifications.h"
#include "core/qfd_file.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/file_box.h"
#include "platform/runtime.h"
#include "platform/text.h"

#include "resources/start_window.h"
#include <optional>
#include <string>

namespace sw = resources::start_window;

namespace start {

using platform::Window;

namespace {

Window* startWin() {
    return platform::FindWindow(sw::kWindow);
}

platform::FileBox& fileList(Window& s) {
    return s.get<platform::FileBox>(sw::kFileList);
}

// The file the list shows under that name: the list's folder, a separator, the name.
std::string listedPath(Window& s, const std::string& name) {
    return platform::PathJoin(fileList(s).directory(), name);
}

int message(const std::string& text, platform::MessageStyle style, const std::string& caption) {
    core::StartWindowBelowDialogs below;
    return platform::MessageBoxShow(text, style, caption, core::MessageOwner());
}

// The selected name, or empty after "Please select one file!".
std::string selectedOrAsk(Window& s) {
    const std::string name = fileList(s).selectedFile();
    if (name.empty()) {
        if (core::IsEnglish())
            message("Please select one file!", platform::MessageStyle::Warning, "Message:");
        else
            message("请选择一个文件！", platform::MessageStyle::Warning, "信息：");
    }
    return name;
}

// A name that stays one file of the list's folder: no separator, no control
// character, not "." or "..".
bool isPlainFileName(const std::string& name) {
    if (name == "." || name == "..") return false;
    for (unsigned char ch : name)
        if (ch == '/' || ch == '\\' || ch < 0x20 || ch == 0x7F) return false;
    return true;
}

// Whether another entry of the list's folder has the name, also in another
// case: names are told apart without regard to case, as the list matches them.
// The selected file's own name passes, in any case.
bool takenByAnother(Window& s, const std::string& name, const std::string& selected) {
    if (name == selected) return false;
    if (platform::PathExists(listedPath(s, name))) return true;
    for (const std::string& found : platform::FolderEntriesNamedLike(fileList(s).directory(), name))
        if (found != selected) return true;
    return false;
}

// A folder that [Settings] Dir can hold: a line break would end the value early.
bool isStorableFolder(const std::string& folder) {
    for (unsigned char ch : folder)
        if (ch < 0x20 || ch == 0x7F) return false;
    return true;
}

} // namespace

std::string ListFolderSetting() {
    const std::string dir = core::ReadSetting("Dir");
    return dir.empty() ? platform::AppGetRunDirectory() : dir;
}

void RefreshFileList(const std::string& pattern) {
    if (Window* s = startWin()) fileList(*s).setPattern(pattern);
}

void OpenListedFile() {
    Window* s = startWin();
    if (!s || core::DocumentIoRunning() || core::IsBusy()) return;
    const std::string name = fileList(*s).selectedFile();
    if (name.empty()) return;
    Window& w = core::MainWin();
    w.setDisabled(true);
    if (core::IsModified()) {
        const int answer = core::SavePrompt();
        // Cancel, or a Yes whose save did not happen, keeps the unsaved house.
        if (answer == platform::kIdCancel || (answer == platform::kIdYes && !core::SaveDocument())) {
            w.setDisabled(false);
            return;
        }
        platform::AppProcessEvents();
    }
    core::OpenDocumentFile(listedPath(*s, name));
    platform::AppProcessEvents();
    w.setDisabled(false);
}

void OpenSelectedFile() {
    Window* s = startWin();
    if (!s || selectedOrAsk(*s).empty()) return;
    OpenListedFile();
}

void DeleteListedFile() {
    Window* s = startWin();
    if (!s) return;
    const std::string name = selectedOrAsk(*s);
    if (name.empty()) return;
    const std::string question = core::IsEnglish() ? "Are you sure you want to delete \"" + name + "\"?"
                                                   : "确认删除\"" + name + "\"吗？";
    if (message(question, platform::MessageStyle::OkCancel | platform::MessageStyle::Stop, "Message:") !=
        platform::kIdOk)
        return;
    platform::FileDelete(listedPath(*s, name)); // a failure shows in the refreshed list
    RefreshFileList("*qfd");
}

void RenameListedFile() {
    Window* s = startWin();
    if (!s) return;
    const std::string selected = selectedOrAsk(*s);
    if (selected.empty()) return;
    std::optional<std::string> typed;
    {
        core::StartWindowBelowDialogs below;
        typed = platform::InputBoxShow("", "请输入新文件名（Please input new name）：", selected,
                                       core::MessageOwner());
    }
    if (!typed) return;
    if (!isPlainFileName(*typed)) {
        core::ShowStopMessage("\"" + *typed + "\" is not a valid file name!",
                              "\"" + *typed + "\"不是有效的文件名！");
        return;
    }
    std::string name = *typed;
    if (platform::TextGetRight(name, 4) != ".qfd") name += ".qfd";
    if (takenByAnother(*s, name, selected)) {
        core::ShowStopMessage("\"" + name + "\" already exists!", "\"" + name + "\"已存在！");
        return;
    }
    // Never replaces a file that appeared meanwhile; a failure shows in the refreshed list.
    platform::FileRename(listedPath(*s, selected), listedPath(*s, name));
    RefreshFileList("*qfd");
}

void ChooseListFolder() {
    Window* s = startWin();
    if (!s) return;
    std::optional<std::string> folder;
    {
        core::StartWindowBelowDialogs below;
        folder = platform::ShellBrowseFolder(core::IsChinese() ? "选择目录" : "Choose Directory",
                                             core::MessageOwner());
    }
    if (!folder || folder->empty()) return;
    if (!isStorableFolder(*folder)) {
        core::ShowStopMessage("\"" + *folder + "\" cannot be used as the directory!",
                              "\"" + *folder + "\"不能用作目录！");
        return;
    }
    fileList(*s).setDirectory(*folder);
    core::WriteSetting("Dir", *folder);
}

void ShowFileListMenu() {
    if (Window* s = startWin())
        platform::MenuShowPopup(*s, sw::menu::kEditMenu, platform::MouseGetX(), platform::MouseGetY());
}

void ShowFileListTip() {
    Window* s = startWin();
    if (!s) return;
    s->get<platform::BalloonTip>(sw::kBalloonTip)
        .attach(fileList(*s), core::IsEnglish() ? "double click to open..." : "双击打开文件...", -1);
}

void RegisterFolderListBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    Bind(sw::kWindow, sw::kFileList, Event::ItemDoubleClicked, [](EventArgs&) { OpenListedFile(); });
    Bind(sw::kWindow, sw::kFileList, Event::RightButtonDown, [](EventArgs&) { ShowFileListMenu(); });
    Bind(sw::kWindow, sw::kFileList, Event::GotFocus, [](EventArgs&) { ShowFileListTip(); });
    platform::BindSelected(sw::kWindow, sw::menu::kOpen, OpenSelectedFile);
    platform::BindSelected(sw::kWindow, sw::menu::kDelete, DeleteListedFile);
    platform::BindSelected(sw::kWindow, sw::menu::kRename, RenameListedFile);
    platform::BindSelected(sw::kWindow, sw::menu::kChangeDirectory, ChooseListFolder);
    // Save and Save as show the written file in the list.
    core::Subscribe(core::Notice::DocumentSaved, [] { RefreshFileList("*.qfd"); });
}

} // namespace start
