// The document commands: prompts, caption, New, Open, Save, Save as, the
// last-save pane, autosave with its interval box, Exit and the close button.
#include "core/document_commands.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "editing/undo_redo.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "tests/support/files.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/support/fifo_watchdog.h"

#include "resources/main_window.h"
#include "resources/start_window.h"
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace mw = resources::main_window;

namespace {

using core::g;
namespace fs = std::filesystem;

// Joins a name to the program directory, where every file these tests make is placed; the
// directory scans after a save therefore see everything a save could have left behind.
std::string inDir(const std::string& name) {
    return qfdtest::programDir() + "/" + name;
}

// The clock is pinned before the program starts, so each last-save pane reads 08:05:03. Settings
// are written only when the string is non-empty; "Lan=EN" starts the program in English, as the
// English TitledSave case does.
platform::Window& start(const char* settings = "") {
    platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
    if (*settings) qfdtest::WriteSettings(settings);
    return qfdtest::StartProgram();
}

// ASSERT_TRUE inside a void helper returns from this helper only, so a failed build is recorded
// but the calling test keeps running.
void build(int c, int t, int o) {
    ASSERT_TRUE(qfdtest::BuildHouseOf(c, t, o));
}

constexpr auto choose = &qfdtest::ChooseMenuItem;

// Settling after the event lets queued work such as deferred saves or focus handling finish before
// the test checks anything.
void raise(const std::string& control, platform::Event e) {
    platform::RaiseControlEvent(core::MainWin().control(control), e);
    qfdtest::settle();
}

// The window's close button: false when the window stays open.
bool closeButton() {
    platform::Window& w = core::MainWin();
    platform::EventArgs a;
    // The handler writes its decision into a.allow; it is read only after settle, so queued work
    // has had a chance to change it first.
    platform::RaiseEvent(w, "", w.ref(), platform::Event::CanClose, a);
    qfdtest::settle();
    return a.allow;
}

void useEnglish(bool english) {
    platform::Window& w = core::MainWin();
    // Both menu checks are set, one the opposite of the other. Captions, prompts and tips change
    // language straight after this call, as the English checks below show.
    w.menuItem(mw::menu::kEnglish).setChecked(english);
    w.menuItem(mw::menu::kChinese).setChecked(!english);
}

std::string pane(int i) {
    return core::MainWin().statusBar(mw::kStatusBar).text(i);
}
bool saveDisabled() {
    // The Save button counts as disabled when the kDisabled bit is set in its toolbar state; other
    // state bits are ignored.
    return (core::MainWin().toolBar(mw::kToolbar).state(mw::kSaveButton) & platform::ToolBar::kDisabled) != 0;
}

// A titled or untitled house with one edit, marked modified with Save enabled.
void editedHouse(const std::string& path) {
    // Cell (7,0) gets the text that a saved file stores under key C1 of the main section, which is
    // what most save tests read back. An empty path leaves the house untitled.
    build(3, 3, 0);
    core::Grid().setCellText(7, 0, "edited need");
    g.documentPath = path;
    core::MainWin().setCaption(core::MainWindowCaption(path));
    // MarkModified runs after setCaption. The tests expect the caption to end in '*', and
    // MainWindowCaption alone does not give that mark.
    core::MarkModified();
    core::SetSaveEnabled(true);
}

const platform::DialogRequest& lastDialog() {
    // The most recent dialog. Callers that keep this reference, such as r and m, read it before
    // any other dialog is shown.
    return qfdtest::dialogs().shown().back();
}

// ---- prompts and caption ------------------------------------------------------

TEST(Prompts, SaveAndQuitPromptsWithTheirCodes) {
    start();
    auto& d = qfdtest::dialogs();
    // Chinese first, then English. Each reply is queued before its prompt because the scripted
    // host answers dialogs from its queue in order.
    for (bool english : {false, true}) {
        useEnglish(english);
        for (auto [reply, result] :
             {std::pair{platform::kIdYes, 5}, {platform::kIdNo, 6}, {platform::kIdCancel, 1}}) {
            d.queueButton(reply);
            EXPECT_EQ(core::SavePrompt(), result);
            // For every reply the prompt's style, text, caption and owning window are checked, so
            // a language switch cannot change anything but the words.
            EXPECT_EQ(lastDialog().style, 51);
            EXPECT_EQ(lastDialog().text, english ? "Do you want to save the changes?" : "是否保存修改？");
            EXPECT_EQ(lastDialog().caption, english ? "Warning:" : "警告：");
            EXPECT_EQ(lastDialog().owner, mw::kWindow);
        }
        for (auto [reply, result] : {std::pair{platform::kIdOk, 0}, {platform::kIdCancel, 1}}) {
            d.queueButton(reply);
            EXPECT_EQ(core::QuitPrompt(), result);
            EXPECT_EQ(lastDialog().style, 49);
            EXPECT_EQ(lastDialog().text, english ? "Are you sure you want to quit?" : "确认退出吗？");
            EXPECT_EQ(lastDialog().caption, english ? "Warning:" : "警告：");
        }
    }
}

TEST(Caption, BothLanguagesWithPathAndUntitled) {
    start();
    // The version text sits after "QFD" and two spaces in both languages. An empty path gives the
    // untitled name in place of a path.
    const std::string v = g.versionText;
    useEnglish(false);
    EXPECT_EQ(core::MainWindowCaption("/d/a.qfd"), "质量功能展开（QFD  " + v + "）- /d/a.qfd");
    EXPECT_EQ(core::MainWindowCaption(""), "质量功能展开（QFD  " + v + "）- 未命名.qfd");
    useEnglish(true);
    EXPECT_EQ(core::MainWindowCaption("/d/a.qfd"), "Quality Function Deployment (QFD  " + v + ") - /d/a.qfd");
    EXPECT_EQ(core::MainWindowCaption(""), "Quality Function Deployment (QFD  " + v + ") - Untitled.qfd");
}

// ---- Save and Save as -------------------------------------------------------------

struct SaveCase {
    // timing and timingEnd are the start and end of the timing pane; the elapsed time between them
    // varies, so it is not compared. lastSave includes the pinned clock time.
    const char* name;
    const char* settings;
    const char* timing;
    const char* timingEnd;
    const char* lastSave;
    const char* message;
    const char* caption;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class TitledSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(TitledSave, WritesWithoutDialogAndUpdatesCaptionPanesAndButton) {
    const SaveCase p = GetParam();
    // The settings pick the language; the dialog language then follows from the program's
    // start-up.
    platform::Window& w = start(p.settings);
    const std::string path = inDir("titled.qfd");
    editedHouse(path);
    // The success message is the only dialog a titled Save shows, so one OK answers it. The size
    // check below proves no file dialog was opened.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSave);

    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(lastDialog().text, p.message);
    EXPECT_EQ(lastDialog().caption, p.caption);
    EXPECT_EQ(lastDialog().style, 64);
    EXPECT_EQ(platform::IniReadValue(path, core::kQfdMainSection, "C1"), "edited need");
    EXPECT_EQ(w.caption(), core::MainWindowCaption(path));
    // rfind with position 0 can match only at the start, so a result of 0 means the pane begins
    // with the expected prefix.
    EXPECT_EQ(pane(mw::kTimingPane).rfind(p.timing, 0), 0u) << pane(mw::kTimingPane);
    // Takes the last timingEnd.size() characters of the pane, which must equal the expected
    // ending.
    EXPECT_EQ(pane(mw::kTimingPane).substr(pane(mw::kTimingPane).size() - std::string(p.timingEnd).size()),
              p.timingEnd);
    // The footer label mirrors the timing pane word for word.
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), pane(mw::kTimingPane));
    EXPECT_EQ(pane(mw::kLastSavePane), p.lastSave);
    EXPECT_EQ(w.label(mw::kLastSaveFooter).caption(), p.lastSave);
    EXPECT_TRUE(saveDisabled());
    // A successful save records the path it wrote to in g.savePath.
    EXPECT_EQ(g.savePath, path);
}

// Each case's name becomes the test's suffix, for example
// Languages/TitledSave.WritesWithoutDialogAndUpdatesCaptionPanesAndButton/English.
INSTANTIATE_TEST_SUITE_P(Languages, TitledSave,
                         ::testing::Values(SaveCase{"Chinese", "", "耗时（保存文件）：", "秒",
                                                    "最近保存（手动）：08:05:03", "保存成功！", "信息："},
                                           SaveCase{"English", "Lan=EN", "Time Consumption (Save file): ",
                                                    " Sec.", "Last time (Manual): 08:05:03",
                                                    "Saved successfully!", "Message:"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Save, UntitledShowsTheSaveDialogAndCancelChangesNothing) {
    platform::Window& w = start();
    editedHouse("");
    const std::string caption = w.caption();
    // A nullopt answer cancels the file dialog.
    qfdtest::dialogs().queueText(std::nullopt);
    choose(mw::menu::kSave);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    const platform::DialogRequest& r = lastDialog();
    EXPECT_EQ(r.kind, "file");
    EXPECT_EQ(r.style, 1);
    // Save and Open use the same filter, default extension and starting folder; the style differs,
    // with 1 here and 0 for Open.
    EXPECT_EQ(r.filter, "QFD文件(*.qfd)|*.qfd");
    EXPECT_EQ(r.defaultExtension, "QFD");
    EXPECT_EQ(r.initial, platform::AppGetCurrentDirectory());
    EXPECT_EQ(w.caption(), caption);
    EXPECT_TRUE(g.documentPath.empty());
    EXPECT_FALSE(saveDisabled());
    EXPECT_EQ(pane(mw::kLastSavePane), "");
    // No .qfd file may appear anywhere in the program directory after the cancel.
    for (auto& entry : fs::directory_iterator(qfdtest::programDir()))
        EXPECT_NE(entry.path().extension(), ".qfd") << entry.path();
}

TEST(Save, SaveAsOfAnUntitledHouseNamesIt) {
    platform::Window& w = start();
    editedHouse("");
    const std::string path = inDir("named.qfd");
    qfdtest::dialogs().queueText(path);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSaveAs);
    EXPECT_EQ(g.documentPath, path);
    // openedPath is set by Open, not by Save as, so it stays empty for a house that was never
    // opened.
    EXPECT_TRUE(g.openedPath.empty());
    EXPECT_EQ(w.caption(), core::MainWindowCaption(path));
    // Save as writes its own timing prefix, which differs from the one Save writes.
    EXPECT_EQ(pane(mw::kTimingPane).rfind("耗时（另存为）：", 0), 0u) << pane(mw::kTimingPane);
    EXPECT_EQ(pane(mw::kLastSavePane), "最近保存（手动）：08:05:03");
    EXPECT_EQ(platform::IniReadValue(path, core::kQfdMainSection, "C1"), "edited need");
}

// A text of at least the given bytes in lines of 93 letters joined by CR LF,
// which the edit box lays out quickly.
std::string linesOf(std::size_t bytes) {
    // Each line after the first adds 2 + 93 bytes. For 200 bytes the text grows 93, 188, 283 and
    // stops. The last pass adds at most 95 bytes, so reserving bytes + 96 avoids any reallocation.
    std::string text;
    text.reserve(bytes + 96);
    while (text.size() < bytes) {
        if (!text.empty()) text += "\r\n";
        text += std::string(93, 'm');
    }
    return text;
}

std::vector<std::string> tempFilesIn(const std::string& dir) {
    // Lists names that start with the platform's temporary-file prefix. An empty result shows a
    // save left no temporary file beside its target.
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(platform::kTempFilePrefix, 0) == 0)
            found.push_back(e.path().filename().string());
    return found;
}

std::set<std::string> folderEntries(const std::string& dir) {
    // A sorted set of every name in the folder. Comparing the sets from before and after a command
    // shows nothing was added or removed.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// A save blocked in opening a FIFO of the program directory is let go after a
// few seconds by opening the FIFO for writing, so that a regression fails the
// test instead of hanging it.
using qfdtest::FifoWatchdog;

struct FailCase {
    const char* name;
    const char* command;
    // A substring the failure message must contain after the path line, in whichever language the
    // platform reports it.
    const char* reasonPart;
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedSave : public ::testing::TestWithParam<FailCase> {};

// Tests run as root, so write-protection comes from the missing write bits.
TEST_P(FailedSave, IsRefusedBeforeWritingAndKeepsTheModifiedMark) {
    const FailCase p = GetParam();
    platform::Window& w = start();
    const std::string kind = p.name;
    // Makes a copy whose write bits are all cleared. Because the tests run as root, opening it
    // would still succeed, so the refusal has to come from these mode bits.
    auto protectedCopy = [](const std::string& name) {
        const std::string path = inDir(name);
        fs::copy_file(qfdtest::fixture("qfd/house_3x3x1.qfd"), path);
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        return path;
    };
    std::string path;
    // A directory stands where the document should go.
    if (kind == "Folder") {
        path = inDir("folder.qfd");
        fs::create_directory(path);
    } else if (kind == "UnderAFile") {
        std::ofstream(inDir("plain.txt")) << "x";
        path = inDir("plain.txt") + "/doc.qfd";
    } else if (kind == "NamedPipe") {
        path = inDir("pipe.qfd");
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else if (kind == "WriteProtected") {
        path = protectedCopy("protected.qfd");
    } else if (kind == "LinkToWriteProtected") {
        path = inDir("link.qfd");
        fs::create_symlink(protectedCopy("protected_target.qfd"), path);
    } else {
        // The remaining case is TooLargeToOpenAgain: an ordinary file whose new content would be
        // too large.
        path = inDir("large.qfd");
        fs::copy_file(qfdtest::fixture("qfd/house_3x3x1.qfd"), path);
    }
    const std::string command = p.command;
    // Save uses the titled path directly. Save as starts untitled and receives the path from the
    // file dialog queued below.
    editedHouse(command == mw::menu::kSave ? path : "");
    // 5u << 20 is 5,242,880 bytes of description, more than the 4 MiB named in the expected
    // reason.
    if (kind == "TooLargeToOpenAgain") w.editBox(mw::kDescriptionBox).setContent(linesOf(5u << 20));
    const std::string caption = w.caption();
    struct stat before {};
    const bool existed = ::stat(path.c_str(), &before) == 0;
    // Bytes are read only from a regular file. Reading the FIFO would block, and a directory
    // cannot be read as a file.
    const std::string bytesBefore = existed && S_ISREG(before.st_mode) ? qfdtest::ReadBytes(path) : "";
    const std::set<std::string> entriesBefore = folderEntries(qfdtest::programDir());

    if (command == mw::menu::kSaveAs) qfdtest::dialogs().queueText(path);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // Started just before the command, so the watchdog covers only the save. stop() returning true
    // means it had to release a blocked open.
    FifoWatchdog watchdog;
    choose(command);
    EXPECT_FALSE(watchdog.stop()) << "the save blocked on the pipe";

    const platform::DialogRequest& m = lastDialog();
    EXPECT_EQ(m.style, 16);
    EXPECT_EQ(m.caption, "信息：");
    // The message starts with the failing path followed by CR LF, and the reason comes after that.
    EXPECT_EQ(m.text.rfind("文件保存失败：" + path + "\r\n", 0), 0u) << m.text;
    EXPECT_NE(m.text.find(p.reasonPart), std::string::npos) << m.text;
    // Not one dialog, across the whole run, may be the success message.
    for (const auto& shown : qfdtest::dialogs().shown()) EXPECT_NE(shown.text, "保存成功！");
    EXPECT_EQ(w.caption(), caption);
    EXPECT_EQ(w.caption().back(), '*');
    EXPECT_FALSE(saveDisabled());
    EXPECT_EQ(pane(mw::kLastSavePane), "");
    EXPECT_EQ(g.documentPath, command == mw::menu::kSave ? path : "");
    // Nothing at the path changed, and nothing was left beside it.
    struct stat after {};
    // A path that did not exist, as in UnderAFile, must still not exist afterwards.
    EXPECT_EQ(::stat(path.c_str(), &after) == 0, existed);
    if (existed) {
        // An unchanged inode means the entry was neither replaced nor renamed over, and an
        // unchanged mode means its type and permission bits were not altered.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (S_ISREG(before.st_mode)) {
            EXPECT_TRUE(qfdtest::ReadBytes(path) == bytesBefore);
        }
    }
    // Both checks together show that the refused save left no temporary or partial file in the
    // folder.
    EXPECT_EQ(tempFilesIn(qfdtest::programDir()), std::vector<std::string>());
    EXPECT_EQ(folderEntries(qfdtest::programDir()), entriesBefore);
}

// Three cases go through Save with a titled house and three through Save as with a path typed into
// the dialog.
INSTANTIATE_TEST_SUITE_P(
    Targets, FailedSave,
    ::testing::Values(FailCase{"Folder", mw::menu::kSave, "已有同名的文件夹"},
                      FailCase{"UnderAFile", mw::menu::kSaveAs, "Not a directory"},
                      FailCase{"NamedPipe", mw::menu::kSaveAs, "它不是普通文件"},
                      FailCase{"WriteProtected", mw::menu::kSave, "write-protected"},
                      FailCase{"LinkToWriteProtected", mw::menu::kSaveAs, "write-protected"},
                      FailCase{"TooLargeToOpenAgain", mw::menu::kSave, "文件将大于4 MiB"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct OverCase {
    const char* name;
    const char* command;
    // False where the old content is replaced whole, so its memo key must be gone after the save.
    bool keepsOldKeys; // the old file was a document: its memo stays
};

void PrintTo(const OverCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedOver : public ::testing::TestWithParam<OverCase> {};

// Saves that must succeed, and give a file that opens again: long names,
// links, and targets the reader would refuse, which the document replaces whole.
TEST_P(SavedOver, GivesAFileThatOpensAgain) {
    const OverCase p = GetParam();
    platform::Window& w = start();
    const std::string kind = p.name;
    // An INI memo section. Where keepsOldKeys is true, a save over this file must keep it.
    const std::string memo = "[Memo]\r\nContent=old memo\r\n";
    std::string path, target;
    if (kind == "LongName") {
        std::string name;
        // 81 three-byte characters plus ".qfd" make a 247-byte name.
        for (int i = 0; i < 81; ++i) name += "质"; // 243 bytes, legal, no room for a suffix
        path = inDir(name + ".qfd");
    } else if (kind == "SymbolicLink") {
        target = inDir("real.qfd");
        std::ofstream(target, std::ios::binary) << memo;
        path = inDir("link.qfd");
        // The link's target is relative, so it resolves inside the program directory. The save
        // must write through the link and leave the link in place, as checked below.
        fs::create_symlink("real.qfd", path);
    } else if (kind == "KeepsModeAndMemo") {
        path = inDir("private.qfd");
        std::ofstream(path, std::ios::binary) << memo;
        // Mode 0600 must survive the save; it is compared after the write.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    } else if (kind == "OverNulBytes") {
        path = inDir("binary.qfd");
        fs::copy_file(qfdtest::fixture("qfd/binary.qfd"), path);
        // The memo is appended after NUL bytes. This file is replaced whole (keepsOldKeys is
        // false), and the check below demands no NUL remains.
        std::ofstream(path, std::ios::binary | std::ios::app) << memo;
    } else if (kind == "OverFiveMiB") {
        path = inDir("five.qfd");
        // Memo plus more than 5 MiB of text: a file larger than the reader takes, which the save
        // overwrites.
        std::ofstream(path, std::ios::binary) << memo << linesOf(5u << 20) << "\r\n";
    } else {
        path = inDir("huge.qfd");
        std::ofstream(path, std::ios::binary) << memo;
        // resize_file pads with zero bytes, giving 64 MiB + 1 byte that mostly consists of NULs.
        fs::resize_file(path, (64u << 20) + 1);
    }
    const std::string command = p.command;
    editedHouse(command == mw::menu::kSave ? path : "");
    if (command == mw::menu::kSaveAs) qfdtest::dialogs().queueText(path);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(command);

    EXPECT_EQ(lastDialog().text, "保存成功！");
    EXPECT_EQ(w.caption(), core::MainWindowCaption(path));
    EXPECT_EQ(g.documentPath, path);
    // Whatever was at the path before, the new file fits the reader's byte limit.
    EXPECT_LE(fs::file_size(path), core::kQfdMaxFileBytes);
    if (!target.empty()) {
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(platform::IniReadValue(target, core::kQfdMainSection, "C1"), "edited need");
    }
    if (kind == "KeepsModeAndMemo") {
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(qfdtest::ReadBytes(path).find('\0'), std::string::npos);
    EXPECT_EQ(tempFilesIn(qfdtest::programDir()), std::vector<std::string>());

    // Another house, then the saved file through File > Open: no refusal.
    build(4, 5, 0);
    qfdtest::dialogs().clearShown();
    qfdtest::dialogs().queueText(path);
    choose(mw::menu::kOpen);
    // The file dialog is the only dialog shown, so no refusal or warning followed it.
    EXPECT_EQ(qfdtest::dialogs().shown().size(), 1u) << lastDialog().text;
    EXPECT_EQ(core::Grid().cellText(7, 0), "edited need");
    EXPECT_EQ(g.technicalCount, 3);
    // The memo key reads "old memo" where the old document was kept and is expected empty where
    // the file was replaced whole.
    EXPECT_EQ(platform::IniReadValue(path, core::kQfdMemoSection, "Content"),
              p.keepsOldKeys ? "old memo" : "");
}

INSTANTIATE_TEST_SUITE_P(Targets, SavedOver,
                         ::testing::Values(OverCase{"LongName", mw::menu::kSaveAs, false},
                                           OverCase{"SymbolicLink", mw::menu::kSave, true},
                                           OverCase{"KeepsModeAndMemo", mw::menu::kSave, true},
                                           OverCase{"OverNulBytes", mw::menu::kSaveAs, false},
                                           OverCase{"OverFiveMiB", mw::menu::kSaveAs, false},
                                           OverCase{"OverHugeFile", mw::menu::kSave, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A save whose file is exactly as large as the reader takes succeeds and opens
// again whole; one byte more is refused and the file stays as it was.
TEST(Save, ExactlyTheReadersLimitAndOneByteMore) {
    platform::Window& w = start();
    const std::string path = inDir("limit.qfd");
    editedHouse(path);
    auto& box = w.editBox(mw::kDescriptionBox);
    // 7u << 19 is 3,670,016 bytes, or 3.5 MiB, leaving room under the limit that the next step
    // fills.
    box.setContent(linesOf(7u << 19)); // 3.5 MiB; each CR LF grows by two bytes in the file
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSave);
    ASSERT_EQ(lastDialog().text, "保存成功！");
    // The bytes still free under the limit. If the file were kMaxFileBytes minus 1000, room would
    // be 1000.
    const std::size_t room = core::kQfdMaxFileBytes - static_cast<std::size_t>(fs::file_size(path));
    // Appended letters carry no CR LF, so each one adds exactly one byte to the file, and the next
    // save lands on the limit exactly.
    const std::string whole = box.content() + std::string(room, 'm');

    box.setContent(whole);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSave);
    EXPECT_EQ(lastDialog().text, "保存成功！");
    ASSERT_EQ(fs::file_size(path), core::kQfdMaxFileBytes);
    const std::string saved = qfdtest::ReadBytes(path);

    box.setContent(whole + "m");
    // The modified mark is set so the check below shows the refused save keeps it.
    core::MarkModified();
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSave);
    EXPECT_EQ(lastDialog().style, 16);
    EXPECT_EQ(lastDialog().text.rfind("文件保存失败：" + path + "\r\n", 0), 0u) << lastDialog().text;
    EXPECT_NE(lastDialog().text.find("文件将大于4 MiB"), std::string::npos);
    // The refused save left the previous file byte for byte as it was.
    EXPECT_TRUE(qfdtest::ReadBytes(path) == saved);
    EXPECT_EQ(w.caption().back(), '*');

    // The refused change is dropped; the saved file opens with the whole description.
    box.setContent("");
    // The house is modified, so Open first asks to save. No drops the refused change, and the file
    // dialog answer follows.
    qfdtest::dialogs().queueButton(platform::kIdNo);
    qfdtest::dialogs().queueText(path);
    choose(mw::menu::kOpen);
    // The file dialog was the last dialog, so no refusal came after it.
    EXPECT_EQ(lastDialog().kind, "file");
    EXPECT_TRUE(box.content() == whole);
}

// ---- Open -------------------------------------------------------------------------

TEST(Open, DialogCaptionPathsPanesAndButton) {
    platform::Window& w = start();
    const std::string path = qfdtest::fixture("qfd/house_3x3x1.qfd");
    // A running update-check timer, so the period of 0 checked below shows that Open stopped it.
    w.timer(mw::kUpdateCheckTimer).setPeriod(1500);
    // A stale last-save text and an enabled Save button, both of which Open must clear.
    core::WritePane(mw::kLastSavePane, "old");
    core::SetSaveEnabled(true);
    qfdtest::dialogs().queueText(path);
    choose(mw::menu::kOpen);

    const platform::DialogRequest& r = lastDialog();
    EXPECT_EQ(r.kind, "file");
    EXPECT_EQ(r.style, 0);
    EXPECT_EQ(r.filter, "QFD文件(*.qfd)|*.qfd");
    EXPECT_EQ(r.defaultExtension, "QFD");
    EXPECT_EQ(r.initial, platform::AppGetCurrentDirectory());
    EXPECT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 0);
    EXPECT_EQ(w.caption(), core::MainWindowCaption(path));
    EXPECT_EQ(g.openedPath, path);
    EXPECT_EQ(g.documentPath, path);
    // The fixture stores "Light" in cell (7,0).
    EXPECT_EQ(core::Grid().cellText(7, 0), "Light");
    EXPECT_EQ(pane(mw::kTimingPane).rfind("耗时（打开文件）：", 0), 0u) << pane(mw::kTimingPane);
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), pane(mw::kTimingPane));
    EXPECT_EQ(pane(mw::kLastSavePane), "");
    EXPECT_EQ(w.label(mw::kLastSaveFooter).caption(), "");
    EXPECT_TRUE(saveDisabled());
    // After the open, the window is enabled again, the busy bar is hidden and the busy timer is
    // stopped.
    EXPECT_FALSE(w.disabled());
    EXPECT_FALSE(w.label(mw::kBusyBar).visible());
    EXPECT_EQ(w.timer(mw::kBusyTimer).period(), 0);
}

TEST(Open, EmptiesTheUndoHistoryOfTheReplacedHouse) {
    platform::Window& w = start();
    // One undo record enables Undo. The ASSERT confirms it, so the disabled state checked
    // afterwards is a change caused by Open.
    editing::PushUndoRecord(7, 7, 0, 0, "3", 1);
    ASSERT_FALSE(w.menuItem(mw::menu::kUndo).disabled());
    qfdtest::dialogs().queueText(qfdtest::fixture("qfd/house_3x3x1.qfd"));
    choose(mw::menu::kOpen);
    EXPECT_EQ(g.undoStack.count(), 0);
    EXPECT_EQ(g.redoStack.count(), 0);
    EXPECT_TRUE(w.menuItem(mw::menu::kUndo).disabled());
    EXPECT_TRUE(w.menuItem(mw::menu::kRedo).disabled());
    EXPECT_TRUE(w.toolBar(mw::kToolbar).state(mw::kUndoButton) & platform::ToolBar::kDisabled);
    EXPECT_TRUE(w.toolBar(mw::kToolbar).state(mw::kRedoButton) & platform::ToolBar::kDisabled);
}

TEST(Open, CancelledDialogStillStopsTheUpdateCheck) {
    platform::Window& w = start();
    build(4, 5, 0);
    const std::string caption = w.caption();
    // The timer runs before the cancelled Open, so a period of 0 afterwards comes from Open
    // itself.
    w.timer(mw::kUpdateCheckTimer).setPeriod(1500);
    w.statusBar(mw::kStatusBar).setText(mw::kTimingPane, "pane one");
    qfdtest::dialogs().queueText(std::nullopt);
    choose(mw::menu::kOpen);
    EXPECT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 0);
    // After the cancelled Open, the timing footer shows the text that was put into the timing
    // pane.
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), "pane one");
    EXPECT_EQ(w.caption(), caption);
    // The 4 by 5 house is untouched: there are still 5 technical columns and no opened path.
    EXPECT_EQ(g.technicalCount, 5);
    EXPECT_TRUE(g.openedPath.empty());
}

struct PromptCase {
    const char* name;
    int answer;
    // saved expects mine.qfd to exist afterwards, and opened expects the fixture's house to be
    // loaded.
    bool saved, opened;
};

void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenModified : public ::testing::TestWithParam<PromptCase> {};

TEST_P(OpenModified, AsksToSaveFirst) {
    const PromptCase p = GetParam();
    start();
    const std::string mine = inDir("mine.qfd");
    editedHouse(mine);
    auto& d = qfdtest::dialogs();
    // Answers are queued in the order the dialogs appear: the save prompt, then the success
    // message if a save happens, then the file dialog if Open goes on.
    d.queueButton(p.answer);
    if (p.saved) d.queueButton(platform::kIdOk);
    if (p.opened) d.queueText(qfdtest::fixture("qfd/house_3x3x1.qfd"));
    choose(mw::menu::kOpen);
    EXPECT_EQ(d.shown().front().text, "是否保存修改？");
    EXPECT_EQ(fs::exists(mine), p.saved);
    EXPECT_EQ(core::Grid().cellText(7, 0), p.opened ? "Light" : "edited need");
    // Every queued answer was used, so Cancel opened no file dialog, and No showed no success
    // message.
    EXPECT_EQ(d.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, OpenModified,
                         ::testing::Values(PromptCase{"Yes", platform::kIdYes, true, true},
                                           PromptCase{"No", platform::kIdNo, false, true},
                                           PromptCase{"Cancel", platform::kIdCancel, false, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Paths, OpenThenSaveAsKeepsOpenedPath) {
    start();
    const std::string opened = inDir("opened.qfd");
    fs::copy_file(qfdtest::fixture("qfd/house_3x3x1.qfd"), opened);
    qfdtest::dialogs().queueText(opened);
    choose(mw::menu::kOpen);
    const std::string other = inDir("other.qfd");
    qfdtest::dialogs().queueText(other);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSaveAs);
    EXPECT_EQ(g.documentPath, other);
    EXPECT_EQ(g.savePath, other);
    EXPECT_EQ(g.openedPath, opened);
    // Save as of the unchanged opened house writes the same bytes as the file it came from.
    EXPECT_EQ(qfdtest::ReadBytes(other), qfdtest::ReadBytes(opened));
    // Save now writes to the new name.
    core::MarkModified();
    core::Grid().setCellText(7, 0, "changed");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSave);
    EXPECT_EQ(platform::IniReadValue(other, core::kQfdMainSection, "C1"), "changed");
    // The first file keeps its value, since Save now targets the new name.
    EXPECT_EQ(platform::IniReadValue(opened, core::kQfdMainSection, "C1"), "Light");
}

// A house typed in, saved, replaced and opened again shows the same values.
TEST(Open, TypedHouseComesBack) {
    start();
    build(3, 4, 0);
    auto& grid = core::Grid();
    grid.setCellText(7, 0, "quiet");
    // "4.0" must come back as "4.0", not as another way of writing the number.
    grid.setCellText(7, 6, "4.0");
    grid.setCellText(7, 8, "9");
    core::HeadingLabel(3).setCaption("noise");
    grid.setCellText(1, 8, "noise");
    // The roof label is reached through its ref; its back colour is part of what the file must
    // keep.
    dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(2)))
        ->setBackColor(core::kPositiveMark);
    core::MainWin().editBox(mw::kDescriptionBox).setContent("about\r\nit");
    core::MarkModified();
    const std::string path = inDir("typed.qfd");
    qfdtest::dialogs().queueText(path);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSave);

    // A larger house with a roof and an empty description, so every value read back afterwards
    // must come from the file.
    build(5, 6, 1);
    core::MainWin().editBox(mw::kDescriptionBox).setContent("");
    qfdtest::dialogs().queueText(path);
    choose(mw::menu::kOpen);
    EXPECT_EQ(grid.cellText(7, 0), "quiet");
    EXPECT_EQ(grid.cellText(7, 6), "4.0");
    EXPECT_EQ(grid.cellText(7, 8), "9");
    EXPECT_EQ(grid.cellText(1, 8), "noise");
    EXPECT_EQ(core::HeadingLabel(3).caption(), "noise");
    EXPECT_EQ(dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(2)))->backColor(),
              core::kPositiveMark);
    EXPECT_EQ(core::MainWin().editBox(mw::kDescriptionBox).content(), "about\r\nit");
}

// ---- autosave ------------------------------------------------------------------------

TEST(Autosave, IntervalTable) {
    platform::Window& w = start();
    auto& box = w.editBox(mw::kAutosaveBox);
    auto& d = qfdtest::dialogs();
    struct Case {
        const char* text;
        int period;
        bool message;
    };
    // Accepted entries are whole numbers from 1 to 15, including "1." and a full-width digit, and
    // each minute becomes a period of minutes × 60000, so 5 gives 300000. Out of range, letters
    // and fractions show a message. "1-15" and the empty text stop the timer with no message.
    const Case cases[] = {
        {"5", 300000, false}, {"15", 900000, false}, {"1", 60000, false}, {"1.", 60000, false},
        {"１", 60000, false}, {"16", 0, true},       {"0", 0, true},      {"a", 0, true},
        {"中", 0, true},      {".5", 0, true},       {"1.5", 0, true},    {"100", 0, true},
        {"1-15", 0, false},   {"", 0, false},
    };
    for (const Case& c : cases) {
        // Every case starts from "9", or 540000, so a period of 0 afterwards shows the new text
        // stopped the timer.
        box.setContent("9");
        ASSERT_EQ(w.timer(mw::kAutosaveTimer).period(), 540000);
        d.clearShown();
        // An OK is queued only where a message is expected; any other dialog would find no answer.
        if (c.message) d.queueButton(platform::kIdOk);
        box.setContent(c.text);
        qfdtest::settle();
        EXPECT_EQ(w.timer(mw::kAutosaveTimer).period(), c.period) << c.text;
        // A refused entry stays in the box as typed.
        EXPECT_EQ(box.content(), c.text);
        ASSERT_EQ(d.shown().size(), c.message ? 1u : 0u) << c.text;
        if (c.message) {
            EXPECT_EQ(d.shown()[0].text, "请输入一个数字：‘[1-15]’");
            EXPECT_EQ(d.shown()[0].caption, "信息：");
            EXPECT_EQ(d.shown()[0].style, 16);
        }
    }
    useEnglish(true);
    d.clearShown();
    d.queueButton(platform::kIdOk);
    // "99" is out of range, so the English message appears, which shows the text follows the
    // language checks.
    box.setContent("99");
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].text, "Please input a number: '[1-15]'");
    EXPECT_EQ(d.shown()[0].caption, "Message:");
}

TEST(Autosave, FocusEmptiesTheBoxAndTheTipFollowsTheLanguage) {
    platform::Window& w = start();
    w.editBox(mw::kAutosaveBox).setContent("7");
    // "7" gives 7 × 60000 = 420000.
    ASSERT_EQ(w.timer(mw::kAutosaveTimer).period(), 420000);
    raise(mw::kAutosaveBox, platform::Event::GotFocus);
    EXPECT_EQ(w.editBox(mw::kAutosaveBox).content(), "");
    EXPECT_EQ(w.timer(mw::kAutosaveTimer).period(), 0);

    auto& tip = w.get<platform::BalloonTip>(mw::kBalloonTip);
    // A mouse move over the box sets its tip; the caption label gets a tip of its own further
    // down.
    raise(mw::kAutosaveBox, platform::Event::MouseMoved);
    ASSERT_NE(tip.tipOf(w.control(mw::kAutosaveBox)), nullptr);
    EXPECT_EQ(tip.tipOf(w.control(mw::kAutosaveBox))->text, "输入整数：1-15");
    EXPECT_EQ(tip.tipOf(w.control(mw::kAutosaveBox))->icon, -1);
    useEnglish(true);
    raise(mw::kAutosaveCaption, platform::Event::MouseMoved);
    ASSERT_NE(tip.tipOf(w.control(mw::kAutosaveCaption)), nullptr);
    EXPECT_EQ(tip.tipOf(w.control(mw::kAutosaveCaption))->text, "Please input an integer: 1-15");
}

// The box empties when the focus arrives from another place (a click, Tab, a
// call), never when the focus comes back after a menu, a popup, a dialog or the
// window's own activation.
TEST(Autosave, OnlyAFocusArrivalEmptiesTheBox) {
    platform::Window& w = start();
    QWidget* box = w.control(mw::kAutosaveBox).widget();
    struct Case {
        Qt::FocusReason reason;
        bool empties;
    };
    const Case cases[] = {
        {Qt::MouseFocusReason, true},  {Qt::TabFocusReason, true},      {Qt::OtherFocusReason, true},
        {Qt::PopupFocusReason, false}, {Qt::MenuBarFocusReason, false}, {Qt::ActiveWindowFocusReason, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        w.editBox(mw::kAutosaveBox).setContent("5");
        ASSERT_EQ(w.timer(mw::kAutosaveTimer).period(), 300000);
        // A FocusOut goes first, so each FocusIn arrives after the box has really lost focus, with
        // the same reason for both.
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(box, &out);
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(box, &in);
        qfdtest::settle();
        // Only the mouse, Tab and other reasons empty the box and stop the timer; popup, menu bar
        // and window activation leave "5" and 300000.
        EXPECT_EQ(w.editBox(mw::kAutosaveBox).content(), c.empties ? "" : "5");
        EXPECT_EQ(w.timer(mw::kAutosaveTimer).period(), c.empties ? 0 : 300000);
    }
}

TEST(Autosave, TitledTickRewritesAnUnmodifiedFileSilently) {
    platform::Window& w = start();
    build(3, 3, 0);
    const std::string path = inDir("auto.qfd");
    g.documentPath = path;
    w.setCaption(core::MainWindowCaption(path));
    // The cell is changed without MarkModified, yet the tick still writes it.
    core::Grid().setCellText(7, 0, "first");
    w.statusBar(mw::kStatusBar).setText(mw::kTimingPane, "timing before");
    raise(mw::kAutosaveTimer, platform::Event::PeriodElapsed);
    EXPECT_EQ(platform::IniReadValue(path, core::kQfdMainSection, "C1"), "first");
    core::Grid().setCellText(7, 0, "second");
    raise(mw::kAutosaveTimer, platform::Event::PeriodElapsed);
    EXPECT_EQ(platform::IniReadValue(path, core::kQfdMainSection, "C1"), "second");
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    // A tick leaves the timing pane alone and fills only the last-save pane, with its automatic
    // wording.
    EXPECT_EQ(pane(mw::kTimingPane), "timing before");
    EXPECT_EQ(pane(mw::kLastSavePane), "最近保存（自动）：08:05:03");
    EXPECT_EQ(w.label(mw::kLastSaveFooter).caption(), pane(mw::kLastSavePane));
    EXPECT_EQ(w.caption(), core::MainWindowCaption(path));
    // After an autosave the caption carries no '*' and Save is disabled, as after a manual save.
    EXPECT_TRUE(saveDisabled());
}

TEST(Autosave, UntitledTickAsksUntilANameIsGiven) {
    platform::Window& w = start("Lan=EN");
    editedHouse("");
    auto& d = qfdtest::dialogs();
    // The first tick's file dialog is cancelled, so the house stays untitled and modified.
    d.queueText(std::nullopt);
    raise(mw::kAutosaveTimer, platform::Event::PeriodElapsed);
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].kind, "file");
    EXPECT_EQ(d.shown()[0].style, 1);
    EXPECT_TRUE(g.documentPath.empty());
    EXPECT_EQ(w.caption().back(), '*');

    const std::string path = inDir("autonamed.qfd");
    d.queueText(path);
    d.queueButton(platform::kIdOk);
    raise(mw::kAutosaveTimer, platform::Event::PeriodElapsed);
    // Dialogs so far are the cancelled file dialog, the second file dialog and the success
    // message, at index 2.
    ASSERT_EQ(d.shown().size(), 3u);
    EXPECT_EQ(d.shown()[2].text, "Saved successfully!");
    EXPECT_EQ(g.documentPath, path);
    EXPECT_EQ(w.caption(), core::MainWindowCaption(path));
    EXPECT_EQ(pane(mw::kLastSavePane), "Last time (Autosave): 08:05:03");

    // With a name given, a tick saves without any dialog, so the count stays at 3.
    raise(mw::kAutosaveTimer, platform::Event::PeriodElapsed);
    EXPECT_EQ(d.shown().size(), 3u);
    EXPECT_EQ(platform::IniReadValue(path, core::kQfdMainSection, "C1"), "edited need");
}

// Answers like the scripted host, but lets the autosave timer fire while its
// file dialog is open, as a real modal dialog would.
class TickingHost : public platform::ScriptedDialogHost {
public:
    // Counts calls to file(); the first call runs one autosave tick before answering, the way a
    // timer can fire under a modal dialog.
    int fileDialogs = 0;
    std::optional<std::string> file(const platform::DialogRequest& r) override {
        ++fileDialogs;
        if (fileDialogs == 1) core::AutosaveTick();
        return ScriptedDialogHost::file(r);
    }
};

TEST(Autosave, UntitledTickNeverStacksASecondFileDialog) {
    start();
    editedHouse("");
    auto host = std::make_unique<TickingHost>();
    TickingHost* h = host.get();
    // Any dialog that has no queued answer fails the test instead of getting a default reply.
    h->onUnexpected = [](const std::string& what) { ADD_FAILURE() << "unexpected dialog: " << what; };
    h->queueText(inDir("once.qfd"));
    h->queueButton(platform::kIdOk);
    // The host is handed over by move, and h keeps a plain pointer to it so the count can be read
    // afterwards.
    platform::SetDialogHost(std::move(host));
    raise(mw::kAutosaveTimer, platform::Event::PeriodElapsed);
    // One file dialog means the nested tick did not open a second one while the first was still
    // open.
    EXPECT_EQ(h->fileDialogs, 1);
    EXPECT_EQ(g.documentPath, inDir("once.qfd"));
    EXPECT_TRUE(fs::exists(inDir("once.qfd")));
}

TEST(Autosave, TickDuringAReadOrWriteWaitsForItsEnd) {
    platform::Window& w = start();
    build(3, 3, 0);
    const std::string path = inDir("waits.qfd");
    g.documentPath = path;
    // The autosave timer runs with a one-minute period while the guard is held.
    w.timer(mw::kAutosaveTimer).setPeriod(60000);
    {
        // While the guard lives, ticks do not write; the save happens after the guard ends and the
        // events settle.
        core::DocumentIoGuard reading;
        core::AutosaveTick();
        EXPECT_FALSE(fs::exists(path));
        core::AutosaveTick(); // a second tick does not queue a second save
    }
    qfdtest::settle();
    EXPECT_TRUE(fs::exists(path));
    // The deferred save shows up in the pane with the automatic wording.
    EXPECT_EQ(pane(mw::kLastSavePane), "最近保存（自动）：08:05:03");
}

// With a timer firing all the time, no autosave writes the half-built house
// over the file being opened.
TEST(Autosave, RunningTimerDoesNotWriteDuringOpen) {
    platform::Window& w = start();
    const std::string path = inDir("busy.qfd");
    fs::copy_file(qfdtest::fixture("qfd/house_3x3x1.qfd"), path);
    const std::string original = qfdtest::ReadBytes(path);
    g.documentPath = path;
    w.setCaption(core::MainWindowCaption(path));
    // A 1 ms period makes ticks fire throughout the Open.
    w.timer(mw::kAutosaveTimer).setPeriod(1);
    qfdtest::dialogs().queueText(path);
    platform::EventArgs a;
    // The Open is raised directly, without settling, and the timer is stopped before settle, so
    // the only ticks that could write are those queued during the Open.
    platform::RaiseEvent(w, mw::menu::kOpen, w.menuItem(mw::menu::kOpen).ref(), platform::Event::Selected, a);
    w.timer(mw::kAutosaveTimer).setPeriod(0);
    qfdtest::settle();
    EXPECT_TRUE(qfdtest::ReadBytes(path) == original);
    // Cell (9,0) holds the fixture's "Strong", so the Open did finish; the unchanged bytes show no
    // tick wrote over the file.
    EXPECT_EQ(core::Grid().cellText(9, 0), "Strong");
}

// ---- New, Exit and the close button ------------------------------------------------------

TEST(New, ShowsTheStartWindowAndLeavesTheDocument) {
    platform::Window& w = start();
    build(4, 5, 0);
    core::MarkModified();
    const std::string caption = w.caption();
    // New shows the start window without prompting, even though the house is modified.
    choose(mw::menu::kNew);
    platform::Window* s = platform::FindWindow(resources::start_window::kWindow);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->visible());
    // The counts and caption stay those of the 4 by 5 house.
    EXPECT_EQ(g.technicalCount, 5);
    EXPECT_EQ(g.customerCount, 4);
    EXPECT_EQ(w.caption(), caption);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

TEST(Commands, IgnoredWhileADocumentIsReadOrWritten) {
    start();
    editedHouse(inDir("ignored.qfd"));
    {
        // While a document is being read or written, none of these commands may act: Save returns
        // false, closing is refused, and Exit and Open do nothing.
        core::DocumentIoGuard writing;
        EXPECT_FALSE(core::SaveDocument());
        EXPECT_FALSE(core::MainWindowCanClose());
        core::ExitProgram();
        core::OpenWithSavePrompt();
    }
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    // No exit was requested and the document file was not created.
    EXPECT_FALSE(platform::AppExitRequested());
    EXPECT_FALSE(fs::exists(inDir("ignored.qfd")));
}

struct ExitCase {
    std::string name;
    bool closeButton;
    bool modified;
    bool titled;
    std::vector<int> answers; // message box buttons; a file dialog answer is "cancel"
    // A directory is made at the target so that saving there fails.
    bool failingTarget;
    bool quits;
    bool written;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

class Exit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(Exit, QuitsOnlyWhenConfirmedAndSaved) {
    const ExitCase p = GetParam();
    platform::Window& w = start();
    // The taskbar is hidden first; it is expected to be shown again only when the program quits.
    platform::TaskbarHide();
    std::string path = p.titled ? inDir("exit.qfd") : "";
    if (p.failingTarget) fs::create_directory(path);
    if (p.modified) {
        editedHouse(path);
    } else {
        build(3, 3, 0);
        g.documentPath = path;
        w.setCaption(core::MainWindowCaption(path));
    }
    auto& d = qfdtest::dialogs();
    for (int a : p.answers) {
        // A negative answer stands for a cancelled file dialog; every other answer is a
        // message-box button.
        if (a < 0)
            d.queueText(std::nullopt);
        else
            d.queueButton(a);
    }
    bool allowed = true;
    if (p.closeButton)
        allowed = closeButton();
    else
        choose(mw::menu::kExit);

    // Every queued answer was used, so no case showed fewer dialogs than its answers.
    EXPECT_EQ(d.pending(), 0u);
    // The first dialog is the save prompt for a modified house and the quit prompt otherwise.
    EXPECT_EQ(d.shown().front().text, p.modified ? "是否保存修改？" : "确认退出吗？");
    EXPECT_EQ(platform::AppExitRequested(), p.quits);
    if (p.quits) {
        EXPECT_EQ(platform::AppExitRequestedCode(), 0);
    }
    EXPECT_EQ(platform::TaskbarHidden(), !p.quits);
    if (p.closeButton) {
        EXPECT_EQ(allowed, p.quits);
    }
    EXPECT_FALSE(w.disabled());
    // A failing target is left out, since its directory exists at the path without any write.
    EXPECT_EQ(p.titled && !p.failingTarget && fs::exists(path), p.written);
    if (!p.quits && p.modified) {
        EXPECT_EQ(w.caption().back(), '*');
    }
}

// CANCEL_FILE is negative so the Exit test can tell it apart from the button ids.
const int Y = platform::kIdYes, N = platform::kIdNo, C = platform::kIdCancel, OK = platform::kIdOk,
          CANCEL_FILE = -1;

// Each of the seven cases runs twice, once through the menu and once through the close button,
// giving 14 tests. For example, MenuModifiedYesSaves answers Yes and then OK to the success
// message, and quits with the file written.
std::vector<ExitCase> exitCases() {
    std::vector<ExitCase> cases;
    for (bool close : {false, true}) {
        std::string via = close ? "CloseButton" : "Menu";
        auto add = [&](const std::string& name, bool modified, bool titled, std::vector<int> answers,
                       bool failing, bool quits, bool written) {
            cases.push_back({via + name, close, modified, titled, answers, failing, quits, written});
        };
        add("NotModifiedOk", false, true, {OK}, false, true, false);
        add("NotModifiedCancel", false, true, {C}, false, false, false);
        add("ModifiedYesSaves", true, true, {Y, OK}, false, true, true);
        // Untitled, so Yes opens a file dialog; cancelling it keeps the program running and writes
        // nothing.
        add("ModifiedYesSaveAsCancelled", true, false, {Y, CANCEL_FILE}, false, false, false);
        // The save fails at the directory, so the program stays open with its modified mark.
        add("ModifiedYesSaveFails", true, true, {Y, OK}, true, false, false);
        // No quits straight away, without writing and without the quit prompt, since {N} is the
        // only answer queued.
        add("ModifiedNo", true, true, {N}, false, true, false);
        add("ModifiedCancel", true, true, {C}, false, false, false);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Paths, Exit, ::testing::ValuesIn(exitCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

} // namespace
