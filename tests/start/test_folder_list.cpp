// The start window's file list, driven through the list widget and its popup
// menu: the folder it lists and remembers, opening a listed file (the same
// open as File > Open), delete, rename with its refusals, the refresh after
// Save and Save as, and the tip.
#include "core/document_commands.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_box.h"
#include "platform/runtime.h"
#include "tests/support/files.h"
#include "tests/support/grid_driver.h"
#include "tests/support/popup_chooser.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include "resources/start_window.h"
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace mw = resources::main_window;
namespace sw = resources::start_window;
namespace fs = std::filesystem;

namespace {

using core::g;
using platform::Window;

// A short alias for choosing a main-window menu item by its resource name.
constexpr auto choose = &qfdtest::ChooseMenuItem;

std::string inProgramDir(const std::string& name) {
    return qfdtest::programDir() + "/" + name;
}

// The program with these [Settings] keys, then File > New.
Window& openedByNew(const std::vector<std::pair<std::string, std::string>>& settings = {}) {
    // A fixed clock makes any time the program stamps the same in every run.
    platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
    // Settings are written before the program starts, so it reads them at startup, as the
    // stored-folder test needs.
    for (const auto& [key, value] : settings) core::WriteSetting(key, value);
    qfdtest::StartProgram();
    // File > New is what shows the start window that holds the list.
    choose(mw::menu::kNew);
    Window* s = platform::FindWindow(sw::kWindow);
    EXPECT_NE(s, nullptr);
    return *s;
}

platform::FileBox& list() {
    return platform::FindWindow(sw::kWindow)->get<platform::FileBox>(sw::kFileList);
}

QListWidget& view() {
    // The underlying list widget, which the mouse helpers drive directly; qobject_cast gives null
    // if the control is not one.
    return *qobject_cast<QListWidget*>(list().widget());
}

std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (int i = 0; i < list().itemCount(); ++i) names.push_back(list().item(i));
    return names;
}

int rowOf(const std::string& name) {
    for (int i = 0; i < list().itemCount(); ++i)
        if (list().item(i) == name) return i;
    // A missing name records a failure and falls back to row 0, so the calling test continues
    // against the first item.
    ADD_FAILURE() << name << " is not listed";
    return 0;
}

QPoint centreOf(const std::string& name) {
    // The item's centre in viewport coordinates, which is where the mouse helpers press.
    return view().visualItemRect(view().item(rowOf(name))).center();
}

void selectByClick(const std::string& name) {
    // Clicks go to the viewport, because item rectangles are in its coordinates.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, centreOf(name));
    qfdtest::settle();
}

void doubleClick(const std::string& name) {
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, centreOf(name));
    qfdtest::settle();
}

// Right-presses the list (on the item, when one is named, else below the
// items) and chooses the popup's item; returns the popup's captions.
std::vector<std::string> choosePopupItem(const std::string& onItem, const char* item) {
    // The chooser is set up before the press, with the caption of the start window's menu item, so
    // it is ready when the popup opens.
    qfdtest::PopupChooser chooser(
        QString::fromUtf8(platform::FindWindow(sw::kWindow)->menuItem(item).caption().c_str()));
    // With no item named, the press lands 10 px in and 3 px above the bottom of the viewport; this
    // misses every item only while the list is short.
    const QPoint at = onItem.empty() ? QPoint(10, view().viewport()->height() - 3) : centreOf(onItem);
    // Press and release both go to the same point, so the popup opens exactly as it does for a
    // user's right click.
    QTest::mousePress(view().viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view().viewport(), Qt::RightButton, {}, at);
    qfdtest::settle();
    return chooser.captions();
}

void copyFixture(const std::string& fixture, const std::string& to) {
    // Overwriting lets a fixture replace a file of the same name.
    fs::copy_file(qfdtest::fixture(fixture), to, fs::copy_options::overwrite_existing);
}

const platform::DialogRequest& lastDialog() {
    // back() on an empty list is undefined, so call this only after at least one dialog has been
    // shown.
    return qfdtest::dialogs().shown().back();
}

// ---- the folder -----------------------------------------------------------------------------------

TEST(FolderList, WithoutDirItListsTheProgramDirectoryAndOpensFromIt) {
    copyFixture("qfd/house_3x3x1.qfd", inProgramDir("house.qfd"));
    // A non-.qfd file sits beside the document to show the list filters it out.
    qfdtest::WriteBytes(inProgramDir("notes.txt"), "x");
    openedByNew();
    Window& w = core::MainWin();
    EXPECT_EQ(list().directory(), qfdtest::programDir());
    EXPECT_EQ(listed(), (std::vector<std::string>{"house.qfd"}));

    // Everything File > Open does to the open document, the list's open does too.
    const core::HouseLayout L = core::CurrentLayout();
    // The edit, the checked item, the timer period and the pane text give the open something to
    // reset or to prompt about.
    qfdtest::testTypeIntoCell(core::Grid(), L.customerRow(1), L.technicalColumn(1), "9",
                              qfdtest::FinishBy::Enter);
    w.menuItem(mw::menu::kMarkTopThree).setChecked(true);
    w.timer(mw::kUpdateCheckTimer).setPeriod(1500);
    core::WritePane(mw::kLastSavePane, "最近保存（手动）：08:00:00");
    // No answers the save prompt, so the open goes ahead without writing the edit.
    qfdtest::dialogs().queueButton(platform::kIdNo); // the edit is not saved
    doubleClick("house.qfd");

    const std::string path = inProgramDir("house.qfd");
    EXPECT_EQ(qfdtest::dialogs().shown().front().text, "是否保存修改？");
    // The prompt is owned by the start window, where the double-click happened.
    EXPECT_EQ(qfdtest::dialogs().shown().front().owner, sw::kWindow);
    EXPECT_EQ(g.documentPath, path);
    EXPECT_EQ(g.openedPath, path);
    EXPECT_EQ(w.caption(), core::MainWindowCaption(path));
    EXPECT_EQ(g.customerCount, 3);
    EXPECT_EQ(g.technicalCount, 3);
    EXPECT_EQ(g.singleCompetitor, 1);
    EXPECT_EQ(core::Grid().cellText(core::CurrentLayout().customerRow(1), 0), "Light");
    // After the open, Undo is disabled, the mark is unchecked, the timer is stopped, Save is
    // disabled and the last-save pane is empty.
    EXPECT_TRUE(w.menuItem(mw::menu::kUndo).disabled());
    EXPECT_FALSE(w.menuItem(mw::menu::kMarkTopThree).checked());
    EXPECT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 0);
    EXPECT_TRUE(w.toolBar(mw::kToolbar).state(mw::kSaveButton) & platform::ToolBar::kDisabled);
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(mw::kLastSavePane), "");
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(mw::kTimingPane).rfind("耗时（打开文件）：", 0), 0u);
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), w.statusBar(mw::kStatusBar).text(mw::kTimingPane));
    EXPECT_FALSE(w.disabled());
    EXPECT_EQ(listed(), (std::vector<std::string>{"house.qfd"})) << "opening does not refresh";
}

TEST(FolderList, TheChosenFolderIsListedAndRemembered) {
    const std::string docs = inProgramDir("docs");
    fs::create_directories(docs);
    qfdtest::WriteBytes(docs + "/a.qfd", "");
    openedByNew();
    // The queued text is the folder the chooser returns.
    qfdtest::dialogs().queueText(docs);
    choosePopupItem("", sw::menu::kChangeDirectory);
    const platform::DialogRequest& chooser = lastDialog();
    EXPECT_EQ(chooser.kind, "folder");
    EXPECT_EQ(chooser.caption, "选择目录");
    EXPECT_EQ(chooser.owner, sw::kWindow);
    EXPECT_EQ(list().directory(), docs);
    EXPECT_EQ(listed(), (std::vector<std::string>{"a.qfd"}));
    // The chosen folder is stored as the Dir setting, which the next start reads.
    EXPECT_EQ(core::ReadSetting("Dir"), docs);

    // Cancelled: nothing changes; a folder whose name would break the settings line is refused.
    qfdtest::dialogs().queueText(std::nullopt);
    choosePopupItem("", sw::menu::kChangeDirectory);
    EXPECT_EQ(list().directory(), docs);
    // A name holding CRLF and a second key=value line; storing it would write a Start key.
    qfdtest::dialogs().queueText(docs + "\r\nStart=真");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choosePopupItem("", sw::menu::kChangeDirectory);
    EXPECT_EQ(lastDialog().style, 16);
    EXPECT_EQ(list().directory(), docs);
    EXPECT_EQ(core::ReadSetting("Dir"), docs);
    // Start stays empty, so the refused name wrote nothing into the settings.
    EXPECT_EQ(core::ReadSetting("Start"), "");
}

TEST(FolderList, TheStoredFolderIsListedAtTheNextStart) {
    const std::string docs = inProgramDir("stored");
    fs::create_directories(docs);
    qfdtest::WriteBytes(docs + "/b.qfd", "");
    // Dir is written before the start, so the first listing already uses it.
    openedByNew({{"Dir", docs}});
    EXPECT_EQ(list().directory(), docs);
    EXPECT_EQ(listed(), (std::vector<std::string>{"b.qfd"}));
}

TEST(FolderList, ThePopupAsksForASelectionFirst) {
    qfdtest::WriteBytes(inProgramDir("a.qfd"), "");
    Window& s = openedByNew();
    // Each item gets its own OK to close the warning, since with nothing selected each of them
    // shows one.
    for (const char* item : {sw::menu::kOpen, sw::menu::kDelete, sw::menu::kRename}) {
        SCOPED_TRACE(item);
        qfdtest::dialogs().queueButton(platform::kIdOk);
        // The press lands below the items, so nothing is selected when the popup opens.
        const std::vector<std::string> captions = choosePopupItem("", item);
        EXPECT_EQ(captions, (std::vector<std::string>{"&O. 打开", "&D. 删除", "&R. 重命名", "&S. 改变目录"}));
        EXPECT_EQ(lastDialog().text, "请选择一个文件！");
        EXPECT_EQ(lastDialog().caption, "信息：");
        EXPECT_EQ(lastDialog().style, 48);
        EXPECT_EQ(lastDialog().owner, sw::kWindow);
    }
    EXPECT_TRUE(fs::exists(inProgramDir("a.qfd")));
    EXPECT_TRUE(g.documentPath.empty());
    choose(mw::menu::kEnglish);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choosePopupItem("", sw::menu::kOpen);
    EXPECT_EQ(lastDialog().text, "Please select one file!");
    EXPECT_EQ(lastDialog().caption, "Message:");
    // After the language switch the warning is still owned by the start window, named here through
    // its Window.
    EXPECT_EQ(lastDialog().owner, s.name());
}

TEST(FolderList, OpenFromThePopupAndAFileTheReaderRefuses) {
    copyFixture("qfd/house_3x3x1.qfd", inProgramDir("house.qfd"));
    copyFixture("qfd/technical_21.qfd", inProgramDir("wide.qfd"));
    openedByNew();
    Window& w = core::MainWin();
    const std::string before = w.caption();
    core::QfdMessage refusal;
    // The refusal text comes from the checker itself, so the box can be compared against it
    // exactly.
    ASSERT_FALSE(core::CheckQfdFile(inProgramDir("wide.qfd"), &refusal));
    qfdtest::dialogs().queueButton(platform::kIdOk);
    doubleClick("wide.qfd");
    EXPECT_EQ(lastDialog().text, refusal.chinese);
    EXPECT_EQ(lastDialog().style, 16);
    // The New document is untouched after the refusal: still 15 customers, untitled, with the same
    // caption.
    EXPECT_EQ(g.customerCount, 15);
    EXPECT_EQ(w.caption(), before);
    EXPECT_TRUE(g.documentPath.empty());
    EXPECT_FALSE(w.disabled());

    // Open from the popup, with the item selected by the right-press, loads the file just as a
    // double-click does.
    choosePopupItem("house.qfd", sw::menu::kOpen);
    EXPECT_EQ(g.documentPath, inProgramDir("house.qfd"));
    EXPECT_EQ(g.customerCount, 3);
}

TEST(FolderList, AModifiedDocumentKeepsItsChangesUnlessSavedOrDiscarded) {
    copyFixture("qfd/house_3x3x1.qfd", inProgramDir("house.qfd"));
    openedByNew();
    Window& w = core::MainWin();
    // Marking the document modified makes each open ask about saving first.
    core::MarkModified();
    const std::string before = w.caption();
    // Cancel; and Yes whose Save as is cancelled on the untitled document.
    qfdtest::dialogs().queueButton(platform::kIdCancel);
    doubleClick("house.qfd");
    qfdtest::dialogs().queueButton(platform::kIdYes);
    // Yes leads to Save as on the untitled document; nullopt cancels it, and the open is dropped
    // as well.
    qfdtest::dialogs().queueText(std::nullopt);
    doubleClick("house.qfd");
    // Both queued answers were used, so both prompts appeared.
    EXPECT_EQ(qfdtest::dialogs().pending(), 0u);
    EXPECT_EQ(w.caption(), before);
    EXPECT_EQ(g.customerCount, 15);
    EXPECT_TRUE(g.documentPath.empty());
    EXPECT_FALSE(w.disabled());
    // Yes with a file chosen: saved, listed, then opened.
    qfdtest::dialogs().queueButton(platform::kIdYes);
    qfdtest::dialogs().queueText(inProgramDir("saved.qfd"));
    // OK answers a further box shown during this save.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    doubleClick("house.qfd");
    EXPECT_TRUE(fs::exists(inProgramDir("saved.qfd")));
    EXPECT_EQ(g.documentPath, inProgramDir("house.qfd"));
}

// ---- delete, rename, refresh ------------------------------------------------------------------------

TEST(FolderList, DeleteAsksFirst) {
    qfdtest::WriteBytes(inProgramDir("a.qfd"), "");
    qfdtest::WriteBytes(inProgramDir("b.qfd"), "");
    openedByNew();
    qfdtest::dialogs().queueButton(platform::kIdCancel);
    choosePopupItem("a.qfd", sw::menu::kDelete);
    EXPECT_EQ(lastDialog().text, "确认删除\"a.qfd\"吗？");
    // The confirmation caption here is the English one, even while the program runs in Chinese.
    EXPECT_EQ(lastDialog().caption, "Message:");
    EXPECT_EQ(lastDialog().style, 17);
    EXPECT_TRUE(fs::exists(inProgramDir("a.qfd")));
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choosePopupItem("a.qfd", sw::menu::kDelete);
    EXPECT_FALSE(fs::exists(inProgramDir("a.qfd")));
    EXPECT_EQ(listed(), (std::vector<std::string>{"b.qfd"}));
    // The list pattern after a delete; compare the pattern after Save as in
    // SaveAndSaveAsRefreshTheList.
    EXPECT_EQ(list().pattern(), "*qfd");
    choose(mw::menu::kEnglish);
    qfdtest::dialogs().queueButton(platform::kIdCancel);
    choosePopupItem("b.qfd", sw::menu::kDelete);
    EXPECT_EQ(lastDialog().text, "Are you sure you want to delete \"b.qfd\"?");
}

struct RenameCase {
    const char* name;
    std::string typed;
    std::string result;  // the file's name afterwards ("" = unchanged)
    std::string refusal; // the message, "" for none
};
void PrintTo(const RenameCase& c, std::ostream* os) {
    *os << c.name;
}

class Rename : public ::testing::TestWithParam<RenameCase> {};

// Renames "a.qfd" beside "b.qfd" and "x.txt".
TEST_P(Rename, KeepsEveryFileAndStaysInTheFolder) {
    // A copy of the parameter, so it outlives GetParam's reference through the test.
    const RenameCase k = GetParam();
    // An empty subfolder shows that no name moves the file into it.
    fs::create_directories(inProgramDir("sub"));
    qfdtest::WriteBytes(inProgramDir("a.qfd"), "A");
    qfdtest::WriteBytes(inProgramDir("b.qfd"), "B");
    qfdtest::WriteBytes(inProgramDir("x.txt"), "X");
    openedByNew();
    qfdtest::dialogs().queueText(k.typed);
    // OK is queued only when a refusal box is expected; otherwise the input box is the only
    // dialog.
    if (!k.refusal.empty()) qfdtest::dialogs().queueButton(platform::kIdOk);
    choosePopupItem("a.qfd", sw::menu::kRename);

    const platform::DialogRequest& input = qfdtest::dialogs().shown().front();
    EXPECT_EQ(input.kind, "input");
    EXPECT_EQ(input.caption, "请输入新文件名（Please input new name）：");
    EXPECT_EQ(input.text, "");
    EXPECT_EQ(input.initial, "a.qfd");
    EXPECT_EQ(input.owner, sw::kWindow);
    if (k.refusal.empty()) {
        EXPECT_EQ(qfdtest::dialogs().shown().size(), 1u);
    } else {
        EXPECT_EQ(lastDialog().text, k.refusal);
        EXPECT_EQ(lastDialog().style, 16);
    }
    const std::string result = k.result.empty() ? "a.qfd" : k.result;
    // Reading "A" from the resulting name shows the same file was moved, not a new one created.
    std::ifstream in(inProgramDir(result), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "A");
    if (result != "a.qfd") {
        EXPECT_FALSE(fs::exists(inProgramDir("a.qfd")));
    }
    std::ifstream other(inProgramDir("b.qfd"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "B");
    EXPECT_TRUE(fs::exists(inProgramDir("x.txt")));
    EXPECT_TRUE(fs::is_empty(inProgramDir("sub")));
}

INSTANTIATE_TEST_SUITE_P(
    Names, Rename,
    ::testing::Values(RenameCase{"WithoutExtension", "new", "new.qfd", ""},
                      RenameCase{"UpperCaseExtension", "NEW.QFD", "NEW.QFD.qfd", ""},
                      RenameCase{"Empty", "", ".qfd", ""}, RenameCase{"OwnName", "a.qfd", "", ""},
                      RenameCase{"OwnNameWithoutExtension", "a", "", ""},
                      RenameCase{"AnotherFile", "b.qfd", "", "\"b.qfd\"已存在！"},
                      RenameCase{"AnotherFileWithoutExtension", "b", "", "\"b.qfd\"已存在！"},
                      RenameCase{"AnotherFileInOtherCase", "B.qfd", "", "\"B.qfd\"已存在！"},
                      RenameCase{"AnotherFileInOtherCaseWithoutExtension", "B", "", "\"B.qfd\"已存在！"},
                      RenameCase{"OtherCase", "A.qfd", "A.qfd", ""},
                      RenameCase{"Wildcards", "*", "*.qfd", ""},
                      RenameCase{"IntoASubfolder", "sub/a", "", "\"sub/a\"不是有效的文件名！"},
                      RenameCase{"Backslash", "sub\\a", "", "\"sub\\a\"不是有效的文件名！"},
                      RenameCase{"Parent", "..", "", "\"..\"不是有效的文件名！"},
                      RenameCase{"Dot", ".", "", "\".\"不是有效的文件名！"},
                      RenameCase{"LineBreak", "a\nb", "", "\"a\nb\"不是有效的文件名！"},
                      RenameCase{"ParentPath", "../a", "", "\"../a\"不是有效的文件名！"}),
    [](const ::testing::TestParamInfo<RenameCase>& i) { return std::string(i.param.name); });

TEST(FolderList, RenameOntoAFileOfTheOtherCaseIsRefused) {
    qfdtest::WriteBytes(inProgramDir("a.qfd"), "a");
    // Both case forms exist side by side, so renaming a.qfd to A.qfd would clash with a different
    // file.
    qfdtest::WriteBytes(inProgramDir("A.qfd"), "A");
    openedByNew();
    qfdtest::dialogs().queueText("A.qfd");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choosePopupItem("a.qfd", sw::menu::kRename);
    EXPECT_EQ(lastDialog().text, "\"A.qfd\"已存在！");
    // Both files remain, listed with the upper-case name first.
    EXPECT_EQ(listed(), (std::vector<std::string>{"A.qfd", "a.qfd"}));
    // Cancel in the input box changes nothing.
    qfdtest::dialogs().queueText(std::nullopt);
    choosePopupItem("a.qfd", sw::menu::kRename);
    EXPECT_TRUE(fs::exists(inProgramDir("a.qfd")));
    choose(mw::menu::kEnglish);
    // "A" gains ".qfd" and hits the same clash, now reported in English.
    qfdtest::dialogs().queueText("A");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choosePopupItem("a.qfd", sw::menu::kRename);
    EXPECT_EQ(lastDialog().text, "\"A.qfd\" already exists!");
    EXPECT_EQ(lastDialog().caption, "Message:");
}

TEST(FolderList, SaveAndSaveAsRefreshTheList) {
    openedByNew();
    EXPECT_TRUE(listed().empty());
    qfdtest::dialogs().queueText(inProgramDir("first.qfd"));
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSaveAs);
    // Save as into the listed folder refreshes the list to show the new file.
    EXPECT_EQ(listed(), (std::vector<std::string>{"first.qfd"}));
    EXPECT_EQ(list().pattern(), "*.qfd");
    // A file written behind the program's back appears only after the next Save refreshes the
    // list.
    qfdtest::WriteBytes(inProgramDir("later.qfd"), "");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSave);
    EXPECT_EQ(listed(), (std::vector<std::string>{"first.qfd", "later.qfd"}));
}

// ---- names in any case -------------------------------------------------------------------------

TEST(FolderList, SaveAsWithABareNameListsTheWrittenFile) {
    openedByNew();
    Window& w = core::MainWin();
    qfdtest::dialogs().queueText(inProgramDir("plan")); // typed without an extension
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSaveAs);
    // A name typed without an extension is saved with an upper-case ".QFD".
    const std::string saved = inProgramDir("plan.QFD");
    EXPECT_TRUE(fs::is_regular_file(saved));
    EXPECT_EQ(g.documentPath, saved);
    EXPECT_EQ(w.caption(), core::MainWindowCaption(saved));
    EXPECT_EQ(listed(), (std::vector<std::string>{"plan.QFD"}));

    // A document copied in under an upper-case name shows after the next Save.
    copyFixture("qfd/house_3x3x1.qfd", inProgramDir("X.QFD"));
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSave);
    EXPECT_EQ(listed(), (std::vector<std::string>{"plan.QFD", "X.QFD"}));
}

TEST(FolderList, UpperCaseNamesAreOpenedRenamedAndDeleted) {
    copyFixture("qfd/house_3x3x1.qfd", inProgramDir("X.QFD"));
    qfdtest::WriteBytes(inProgramDir("y.Qfd"), "Y");
    qfdtest::WriteBytes(inProgramDir("notes.txt"), "N");
    openedByNew();
    // Mixed-case and upper-case .qfd names are listed, and the .txt is not.
    EXPECT_EQ(listed(), (std::vector<std::string>{"X.QFD", "y.Qfd"}));

    doubleClick("X.QFD");
    EXPECT_EQ(g.documentPath, inProgramDir("X.QFD"));
    EXPECT_EQ(g.openedPath, inProgramDir("X.QFD"));
    EXPECT_EQ(g.customerCount, 3);
    EXPECT_EQ(core::Grid().cellText(core::CurrentLayout().customerRow(1), 0), "Light");

    // "x" becomes "x.qfd", which is X.QFD's name: refused, both files stay as they are.
    qfdtest::dialogs().queueText("x");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choosePopupItem("y.Qfd", sw::menu::kRename);
    // The input box starts with the mixed-case name as it stands.
    EXPECT_EQ(qfdtest::dialogs().shown().front().initial, "y.Qfd");
    EXPECT_EQ(lastDialog().text, "\"x.qfd\"已存在！");
    EXPECT_EQ(lastDialog().style, 16);
    EXPECT_EQ(listed(), (std::vector<std::string>{"X.QFD", "y.Qfd"}));
    EXPECT_FALSE(fs::exists(inProgramDir("x.qfd")));

    // Clearing the recorded dialogs lets the next size check count only this rename.
    qfdtest::dialogs().clearShown();
    qfdtest::dialogs().queueText("z");
    choosePopupItem("y.Qfd", sw::menu::kRename);
    EXPECT_EQ(qfdtest::dialogs().shown().size(), 1u) << "no refusal";
    // "z" becomes "z.qfd" with a lower-case extension, replacing y.Qfd in the list.
    EXPECT_EQ(listed(), (std::vector<std::string>{"X.QFD", "z.qfd"}));
    EXPECT_FALSE(fs::exists(inProgramDir("y.Qfd")));

    qfdtest::dialogs().queueButton(platform::kIdOk);
    choosePopupItem("X.QFD", sw::menu::kDelete);
    EXPECT_EQ(lastDialog().text, "确认删除\"X.QFD\"吗？");
    EXPECT_FALSE(fs::exists(inProgramDir("X.QFD")));
    EXPECT_EQ(listed(), (std::vector<std::string>{"z.qfd"}));
    EXPECT_TRUE(fs::exists(inProgramDir("notes.txt")));
}

TEST(FolderList, TheTipShowsWhenTheListTakesTheFocus) {
    qfdtest::WriteBytes(inProgramDir("a.qfd"), "");
    Window& s = openedByNew();
    // The window must be active for focus changes to take effect.
    s.qwindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.qwindow()));
    // Focus is put on another box first, so the click moves focus into the list.
    s.control(sw::kCustomerCountBox).setFocus();
    qfdtest::settle();
    // The cursor is placed over the item where the click lands.
    QCursor::setPos(view().viewport()->mapToGlobal(centreOf("a.qfd")));
    selectByClick("a.qfd");
    // The tip is looked up for the list control in the start window's balloon tip control.
    const platform::BalloonTip::Tip* tip = s.get<platform::BalloonTip>(sw::kBalloonTip).tipOf(list());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text, "双击打开文件...");
    EXPECT_EQ(tip->icon, -1);
}

} // namespace
