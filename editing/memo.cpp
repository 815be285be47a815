/*
 * Shows a memo window for the current document, filled from the memo key of the document's file,
 * and writes that key back when its Save button is clicked. The window is loaded on its first
 * show, with the start window as parent when that window exists and the main window otherwise;
 * later shows reuse it. A replaced document or a newly chosen one closes the window, and a path
 * change moves its file line to the new path. Reading and writing go straight to the file, with
 * line breaks escaped in the stored value.
 */
#include "editing/memo.h"

#include "core/globals.h"
#include "core/main_window.h"
#include "core/notifications.h"
#include "core/qfd_file.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/ini_file.h"

#include "resources/main_window.h"
#include "resources/memo_window.h"
#include "resources/start_window.h"
#include <string>

namespace memow = resources::memo_window;

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace editing {

using core::g;

namespace {

constexpr const char* kWindow = memow::kWindow;

} // namespace

void ShowMemoWindow() {
    platform::Window* w = platform::FindWindow(kWindow);
    if (!w) {
        platform::Window* parent = platform::FindWindow(sw::kWindow);
        if (!parent) parent = &core::MainWin();
        w = platform::WindowLoad(kWindow, parent);
    }
    platform::Label& fileLine = w->label(memow::kFileLine);
    platform::EditBox& memo = w->editBox(memow::kMemoBox);

    // Colours and captions are set on every show, not only on load, so a reused window takes the
    // current theme and language.
    w->setBackColor(g.themeBackColour);
    fileLine.setBackColor(g.themeBackColour);
    fileLine.setTextColor(g.themeTextColour);
    memo.setTextColor(g.themeTextColour);

    const bool english = core::IsEnglish();
    w->setCaption(english ? "Memo" : "备忘");
    w->get<platform::Button>(memow::kSaveButton).setCaption(english ? "Save" : "保存");

    // The memo always comes from the file: text typed into the box but not saved is replaced each
    // time the window is shown.
    if (!g.documentPath.empty()) {
        memo.setContent(core::UnescapeLineBreaks(
            platform::IniReadValue(g.documentPath, core::kQfdMemoSection, "Content")));
        fileLine.setCaption((english ? "File - " : "文件 - ") + g.documentPath);
    } else {
        // An untitled document gets a hint text instead; SaveMemo refuses for an untitled
        // document, so this hint is not written by it.
        memo.setContent(english ? "No memo\r\n(Tips: please save the project first, then add a memo.)"
                                : "无备忘\r\n(提示：请首先保存项目，再添加备忘。)");
        fileLine.setCaption(english ? "File - No" : "文件 - 无");
    }
    w->setVisible(true);
}

void SaveMemo() {
    platform::Window* w = platform::FindWindow(kWindow);
    if (!w) return;
    const bool english = core::IsEnglish();
    platform::Window* owner = &core::MainWin();
    // This check comes first, so nothing is written and the document is not marked modified when
    // there is no path.
    if (g.documentPath.empty()) {
        platform::MessageBoxShow(english ? "The project wasn't save, cannot add a memo!"
                                         : "当前项目未保存，无法添加备忘！",
                                 platform::MessageStyle::Stop, "Message:", owner);
        return;
    }
    // Only the [Memo] key changes; the rest of the document stays as it is.
    if (!core::WriteQfdKey(
            g.documentPath,
            {core::kQfdMemoSection, "Content", core::EscapeLineBreaks(w->editBox(memow::kMemoBox).content())},
            nullptr)) {
        // A failed write is reported, not followed by the success message.
        platform::MessageBoxShow(english ? "The memo could not be saved: " + g.documentPath
                                         : "备忘保存失败：" + g.documentPath,
                                 platform::MessageStyle::Stop, english ? "Message:" : "信息：", owner);
        return;
    }
    // The file changed outside the document writer: marked modified, but Save stays as it was.
    core::MarkModified();
    platform::MessageBoxShow(english ? "The memo was saved successfully!" : "备忘保存成功！",
                             platform::MessageStyle::Information, english ? "Message:" : "信息：", owner);
}

namespace {
// The window shows the memo of one document: it closes when another comes.
void closeMemoWindow() {
    if (platform::Window* w = platform::FindWindow(kWindow)) platform::WindowDestroy(w);
}

// After Save as the window follows the document to its new file.
void followNewPath() {
    platform::Window* w = platform::FindWindow(kWindow);
    // There is nothing to update when the window is not open, or when the document has no path.
    if (!w || g.documentPath.empty()) return;
    w->label(memow::kFileLine).setCaption((core::IsEnglish() ? "File - " : "文件 - ") + g.documentPath);
}
} // namespace

void RegisterMemoBindings() {
    using platform::Bind;
    using platform::Event;
    // Both notices close the window, so the next show reloads the window and reads the memo from
    // whichever document is then current.
    core::Subscribe(core::Notice::DocumentReplaced, closeMemoWindow);
    core::Subscribe(core::Notice::NewDocumentChosen, closeMemoWindow);
    core::Subscribe(core::Notice::DocumentPathChanged, followNewPath);
    platform::BindSelected(mw::kWindow, mw::menu::kMemo, ShowMemoWindow);
    Bind(kWindow, memow::kSaveButton, Event::Clicked, [](platform::EventArgs&) { SaveMemo(); });
}

} // namespace editing
