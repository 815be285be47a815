/*
 * Carries out the main window's document commands: new, open, save, save as, exit and close, plus
 * the autosave timer and its interval box, all bound in RegisterDocumentBindings. Opening and
 * saving run the file dialog, then LoadQfdFile or WriteQfdFile. After that they update the
 * caption, paths, the Save item, the status panes and their footers, and send notices. Most
 * commands return at once while document I/O runs. The autosave tick is also dropped while one of
 * these dialogs is open, and deferred while the program is busy, through the file-level
 * g_modalDepth and g_tickWaiting.
 */
#include "core/document_commands.h"

#include "core/frame.h"
#include "core/globals.h"
#include "core/height_layout.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "core/notifications.h"
#include "core/qfd_file.h"
#include "core/recompute.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "platform/window_def.h"

#include "resources/main_window.h"
#include "resources/start_window.h"
#include "resources/theme_window.h"
#include <cstdio>
#include <optional>

namespace mw = resources::main_window;
namespace sw = resources::start_window;
using platform::MessageStyle;

namespace core {

namespace {
// Open dialogs of these commands; an autosave tick that falls meanwhile is
// dropped (the next one comes a period later), so no second dialog stacks.
int g_modalDepth = 0;
// This flag is true while one deferred tick is queued with WhenDocumentIdle, so later busy ticks
// do not queue another.
bool g_tickWaiting = false;

// The destructor undoes the count on every way out, including early returns. Copying is deleted so
// one scope cannot decrement twice.
struct ModalScope {
    ModalScope() { ++g_modalDepth; }
    ~ModalScope() { --g_modalDepth; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// Every message box counts as a modal dialog, and the start window is kept below it for as long as
// the box is shown. The button id pressed is returned.
int showMessage(const std::string& text, MessageStyle style, const std::string& caption) {
    ModalScope modal;
    StartWindowBelowDialogs below;
    return platform::MessageBoxShow(text, style, caption, MessageOwner());
}

void showStop(const QfdMessage& m) {
    showMessage(IsEnglish() ? m.english : m.chinese, MessageStyle::Stop, MessageCaption());
}

void showSaved() {
    if (IsEnglish())
        showMessage("Saved successfully!", MessageStyle::Information, "Message:");
    else
        showMessage("保存成功！", MessageStyle::Information, "信息：");
}

// The file dialog of the main window, starting in the current directory.
std::optional<std::string> chooseDocument(int dialogType) {
    // The shared dialog's filter, extension, directory and type are set again on each call.
    // Callers pass 0 to open and 1 to save.
    auto& dlg = MainWin().get<platform::CommonDlg>(mw::kFileDialog);
    dlg.filter = "QFD文件(*.qfd)|*.qfd";
    dlg.defaultExtension = "QFD";
    dlg.initialDirectory = platform::AppGetCurrentDirectory();
    dlg.dialogType = dialogType;
    ModalScope modal;
    if (!dlg.open()) return std::nullopt;
    return dlg.fileName;
}

// Pads to two digits, so 7 becomes "07".
std::string two(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// Writes the house, and any extra keys, to path (savePath is set first, as
// every write does).
bool writeDocument(const std::string& path, QfdMessage* error, const std::vector<QfdKey>& extra = {}) {
    g.savePath = path;
    return WriteQfdFile(error, extra);
}

// The saved state: the caption shows documentPath without "*", Save is disabled.
void markSaved() {
    // The caption is built from documentPath, not from savePath.
    MainWin().setCaption(MainWindowCaption(g.documentPath));
    SetSaveEnabled(false);
}

// Both footers take what the timing and last-save panes say.
void copySaveFooters() {
    CopyPaneToFooter(mw::kTimingPane);
    CopyPaneToFooter(mw::kLastSavePane);
}

// The end of Save and Save as: a written house is saved, with the timing of
// op, the manual last-save time and the message; a failed write shows why.
void reportSave(bool saved, Operation op, const QfdMessage& error) {
    if (saved) {
        markSaved();
        WriteTimingPane(op);
        WritePane(mw::kLastSavePane, LastSaveText(false));
        showSaved();
        Notify(Notice::DocumentSaved);
    } else {
        showStop(error);
    }
}

void quitProgram() {
    platform::TaskbarShow();
    platform::AppExit(0);
}

// The shared part of Exit and the close button; true when the program ends.
bool confirmQuit() {
    platform::Window& w = MainWin();
    // The theme window loses always-on-top so that the prompts below can appear above it.
    if (platform::Window* theme = platform::FindWindow(resources::theme_window::kWindow))
        theme->setAlwaysOnTop(false);
    // The main window is disabled only while the start window exists, and each path that keeps the
    // program running enables it again.
    if (platform::FindWindow(sw::kWindow)) w.setDisabled(true);
    // An unmodified house only asks for confirmation to quit. A modified one gets the three-way
    // save prompt, where Cancel keeps everything as it is.
    if (!IsModified()) {
        if (QuitPrompt() == platform::kIdOk) {
            quitProgram();
            return true;
        }
        w.setDisabled(false);
        return false;
    }
    int answer = SavePrompt();
    if (answer == platform::kIdYes) {
        // A cancelled or failed save keeps the program running with its changes.
        if (!SaveDocument()) {
            w.setDisabled(false);
            return false;
        }
        // Pending events run after the save and before the program ends.
        platform::AppProcessEvents();
        quitProgram();
        return true;
    }
    if (answer == platform::kIdNo) {
        quitProgram();
        return true;
    }
    w.setDisabled(false);
    return false;
}

// The chosen file is read and checked first; a file that is no house leaves
// caption, paths and house as they were.
bool openChosenDocument(const std::string& path) {
    platform::Window& w = MainWin();
    DocumentIoGuard guard;
    g.operationStartTick = platform::SystemGetTickCount();
    QfdMessage error;
    // An empty result means the file was not accepted; error then holds the message to show.
    std::optional<QfdHouse> house = LoadQfdFile(path, &error);
    if (!house) {
        showStop(error);
        return false;
    }
    // Only after a successful load are the marks, caption, paths and house replaced; openedPath
    // and documentPath both take the new path.
    ClearTopBottomMarks();
    BusyStart();
    w.setCaption(MainWindowCaption(path));
    g.openedPath = path;
    g.documentPath = path;
    ShowQfdHouse(*house);
    Notify(Notice::DocumentReplaced);
    RecomputeInBackground();
    BusyStop();
    // The timing covers the time from operationStartTick, set before the load, to after BusyStop.
    WriteTimingPane(Operation::OpenFile);
    // A house that was just opened has no last save and nothing to save.
    WritePane(mw::kLastSavePane, "");
    SetSaveEnabled(false);
    w.setDisabled(false);
    return true;
}

bool autosaveMustWait() {
    return DocumentIoRunning() || IsBusy();
}

// A tick that falls while a document is read, written or built runs once that has ended.
void waitForIdleTick() {
    // At most one deferred tick is waiting at any time.
    if (g_tickWaiting) return;
    g_tickWaiting = true;
    WhenDocumentIdle([] {
        g_tickWaiting = false;
        // When the document goes idle, the window must still be loaded and the timer still
        // running. A dialog that is open, or work still busy, drops the tick.
        if (!MainWindowLoaded() || MainWin().timer(mw::kAutosaveTimer).period() <= 0) return;
        if (g_modalDepth == 0 && !autosaveMustWait()) AutosaveTick();
    });
}
} // namespace

std::string MainWindowCaption(const std::string& path) {
    // For example, an empty path in English gives the versioned prefix followed by "Untitled.qfd".
    std::string prefix = IsEnglish() ? "Quality Function Deployment (QFD  " + g.versionText + ") - "
                                     : "质量功能展开（QFD  " + g.versionText + "）- ";
    if (path.empty()) return prefix + (IsEnglish() ? "Untitled.qfd" : "未命名.qfd");
    return prefix + path;
}

int SavePrompt() {
    bool en = IsEnglish();
    int r = showMessage(en ? "Do you want to save the changes?" : "是否保存修改？",
                        MessageStyle::YesNoCancel | MessageStyle::Warning, en ? "Warning:" : "警告：");
    // Any answer other than Yes or No counts as Cancel, so callers compare against only three
    // values.
    return r == platform::kIdYes || r == platform::kIdNo ? r : platform::kIdCancel;
}

int QuitPrompt() {
    bool en = IsEnglish();
    int r = showMessage(en ? "Are you sure you want to quit?" : "确认退出吗？",
                        MessageStyle::OkCancel | MessageStyle::Warning, en ? "Warning:" : "警告：");
    // Anything other than OK counts as Cancel.
    return r == platform::kIdOk ? platform::kIdOk : platform::kIdCancel;
}

std::string LastSaveText(bool autosave) {
    platform::DateTime t = platform::TimeGetNow();
    // Gives "HH:MM:SS", so 9:05:03 is shown as "09:05:03".
    std::string time = two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
    if (IsEnglish()) return (autosave ? "Last time (Autosave): " : "Last time (Manual): ") + time;
    return (autosave ? "最近保存（自动）：" : "最近保存（手动）：") + time;
}

void ShowStartWindow() {
    if (DocumentIoRunning()) return;
    Notify(Notice::NewDocumentChosen);
    // The notice has already gone out; without a window definition nothing more happens. An open
    // start window is reused, otherwise one is loaded and owned by the main window.
    if (!platform::FindWindowDef(sw::kWindow)) return;
    platform::Window* s = platform::FindWindow(sw::kWindow);
    if (!s) s = platform::WindowLoad(sw::kWindow, &MainWin());
    if (!s) return;
    s->bringToFront();
    WriteStartWindowRowRange();
}

void OpenDocument() {
    if (DocumentIoRunning()) return;
    platform::Window& w = MainWin();
    w.timer(mw::kUpdateCheckTimer).setPeriod(0); // a pending daily update check is cancelled
    StartWindowBelowDialogs below;
    // If the dialog is cancelled, nothing is opened, but the timing footer is still copied.
    if (std::optional<std::string> path = chooseDocument(0)) openChosenDocument(*path);
    CopyPaneToFooter(mw::kTimingPane);
}

bool OpenDocumentFile(const std::string& path) {
    if (DocumentIoRunning()) return false;
    MainWin().timer(mw::kUpdateCheckTimer).setPeriod(0); // a pending daily update check is cancelled
    const bool opened = openChosenDocument(path);
    CopyPaneToFooter(mw::kTimingPane);
    return opened;
}

void OpenWithSavePrompt() {
    if (DocumentIoRunning()) return;
    if (!IsModified()) {
        OpenDocument();
        return;
    }
    int answer = SavePrompt();
    if (answer == platform::kIdYes) {
        SaveDocument();
        platform::AppProcessEvents();
        OpenDocument();
    } else if (answer == platform::kIdNo) {
        OpenDocument();
    }
}

void OpenFromStartWindow() {
    if (DocumentIoRunning()) return;
    platform::Window& w = MainWin();
    // The main window stays disabled for the whole command and is enabled again at the end,
    // whatever the answer.
    w.setDisabled(true);
    if (!IsModified()) {
        OpenDocument();
        platform::AppProcessEvents();
    } else {
        int answer = SavePrompt();
        if (answer == platform::kIdYes) {
            SaveDocument();
            platform::AppProcessEvents();
            OpenDocument();
            platform::AppProcessEvents();
        } else if (answer == platform::kIdNo) {
            OpenDocument();
            platform::AppProcessEvents();
        }
    }
    w.setDisabled(false);
}

bool SaveDocument() {
    if (DocumentIoRunning()) return false;
    // Without a path, this falls back to Save as, which sets documentPath when the write succeeds.
    if (g.documentPath.empty()) {
        bool saved = SaveDocumentAs();
        copySaveFooters();
        return saved;
    }
    // The tick taken here is where the timing of this save starts.
    g.operationStartTick = platform::SystemGetTickCount();
    QfdMessage error;
    bool saved = writeDocument(g.documentPath, &error);
    reportSave(saved, Operation::SaveFile, error);
    copySaveFooters();
    return saved;
}

bool SaveDocumentAs() {
    if (DocumentIoRunning()) return false;
    StartWindowBelowDialogs below;
    bool saved = false;
    if (std::optional<std::string> path = chooseDocument(1)) {
        g.operationStartTick = platform::SystemGetTickCount();
        QfdMessage error;
        // The copy is the whole document: the memo of the current file goes with it.
        std::vector<QfdKey> memo;
        // The memo key is added only when writing to a path other than the current one and a
        // stored memo is found. Saving to the same path adds no extra key.
        if (*path != g.documentPath)
            if (std::optional<std::string> stored = ReadStoredMemo(g.documentPath))
                memo.push_back({kQfdMemoSection, "Content", *stored});
        saved = writeDocument(*path, &error, memo);
        // documentPath changes, with its notice, only after a successful write to a different
        // path.
        if (saved && g.documentPath != *path) {
            g.documentPath = *path;
            Notify(Notice::DocumentPathChanged);
        }
        reportSave(saved, Operation::SaveAs, error);
    }
    copySaveFooters();
    return saved;
}

void ExitProgram() {
    if (DocumentIoRunning()) return;
    confirmQuit();
}

bool MainWindowCanClose() {
    if (DocumentIoRunning()) return false;
    return confirmQuit();
}

void AutosaveTick() {
    // A tick that falls while one of these dialogs is open is dropped, not deferred.
    if (g_modalDepth > 0) return;
    if (autosaveMustWait()) {
        waitForIdleTick();
        return;
    }
    QfdMessage error;
    // With a known path, autosave writes without a message and only reports failure. Without one,
    // it asks for a path and confirms the save.
    if (!g.documentPath.empty()) {
        if (writeDocument(g.documentPath, &error)) {
            markSaved();
            WritePane(mw::kLastSavePane, LastSaveText(true));
        } else {
            showStop(error);
        }
    } else {
        StartWindowBelowDialogs below;
        if (std::optional<std::string> path = chooseDocument(1)) {
            if (writeDocument(*path, &error)) {
                g.documentPath = *path;
                markSaved();
                WritePane(mw::kLastSavePane, LastSaveText(true));
                showSaved();
            } else {
                showStop(error);
            }
        }
    }
    // The last-save footer is copied after every tick that got past the early returns.
    CopyPaneToFooter(mw::kLastSavePane);
}

void SetAutosaveInterval() {
    platform::Window& w = MainWin();
    platform::Timer& timer = w.timer(mw::kAutosaveTimer);
    // The timer is stopped first. Only a valid entry starts it again, so an empty or refused entry
    // leaves autosave off.
    timer.setPeriod(0);
    const std::string text = w.editBox(mw::kAutosaveBox).content();
    const int bytes = platform::TextGetLength(text);
    bool refused = false;
    // One or two bytes are read as minutes and turned into milliseconds: "5" gives 300000 and "15"
    // gives 900000. Three or more bytes are refused, except exactly "1-15", which leaves the timer
    // stopped without a message.
    if (bytes > 0 && bytes < 3) {
        double n = platform::ValueToNumber(text);
        // The bounds allow 1e-7 of rounding slack, so "0" and "16" are refused.
        if (n - 1 >= -1e-7 && n - 15 <= 1e-7)
            timer.setPeriod(platform::TruncateToInt(n * 60000));
        else
            refused = true;
    } else if (bytes >= 3 && text != "1-15") {
        refused = true;
    }
    if (!refused) return;
    if (IsEnglish())
        showMessage("Please input a number: '[1-15]'", MessageStyle::Stop, "Message:");
    else
        showMessage("请输入一个数字：‘[1-15]’", MessageStyle::Stop, "信息：");
}

void ClearAutosaveInterval() {
    MainWin().editBox(mw::kAutosaveBox).setContent("");
}

void ShowAutosaveTip(platform::Control& hovered) {
    auto& tip = MainWin().get<platform::BalloonTip>(mw::kBalloonTip);
    tip.attach(hovered, IsEnglish() ? "Please input an integer: 1-15" : "输入整数：1-15", -1);
}

// Binds the menu items to these commands. It also binds the close request, which is allowed only
// when MainWindowCanClose says so, and the autosave timer and box. Moving over the box or its
// caption shows the interval tip.
void RegisterDocumentBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    platform::BindSelected(mw::kWindow, mw::menu::kNew, ShowStartWindow);
    platform::BindSelected(mw::kWindow, mw::menu::kOpen, OpenWithSavePrompt);
    platform::BindSelected(mw::kWindow, mw::menu::kSave, SaveDocument);
    platform::BindSelected(mw::kWindow, mw::menu::kSaveAs, SaveDocumentAs);
    platform::BindSelected(mw::kWindow, mw::menu::kExit, ExitProgram);
    Bind(mw::kWindow, "", Event::CanClose, [](EventArgs& a) { a.allow = MainWindowCanClose(); });
    Bind(mw::kWindow, mw::kAutosaveTimer, Event::PeriodElapsed, [](EventArgs&) { AutosaveTick(); });
    Bind(mw::kWindow, mw::kAutosaveBox, Event::ContentChanged, [](EventArgs&) { SetAutosaveInterval(); });
    // Focus empties the box so that a new interval can be typed.
    Bind(mw::kWindow, mw::kAutosaveBox, Event::GotFocus, [](EventArgs&) { ClearAutosaveInterval(); });
    for (const char* name : {mw::kAutosaveBox, mw::kAutosaveCaption}) {
        Bind(mw::kWindow, name, Event::MouseMoved, [](EventArgs& a) {
            if (platform::Control* c = platform::ControlFromRef(a.source)) ShowAutosaveTip(*c);
        });
    }
}

} // namespace core
