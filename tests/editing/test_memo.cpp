// The memo window: what it shows for a saved and an untitled document, saving
// the memo into the document's file, and the refusal for an untitled document.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "editing/memo.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include "resources/memo_window.h"
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace memow = resources::memo_window;

namespace mw = resources::main_window;

namespace {

using core::g;

// Each test starts with an English program, the caption "House", Save disabled and an empty dialog
// log. Any star, Save state or message therefore comes from that test alone.
class Memo : public ::testing::Test {
protected:
    void SetUp() override {
        qfdtest::WriteSettings("Lan=EN\nUpdate=202419");
        w = &qfdtest::StartProgram();
        w->setCaption("House");
        core::SetSaveEnabled(false);
        qfdtest::dialogs().clearShown();
    }
    void useEnglish(bool english) {
        w->menuItem(mw::menu::kEnglish).setChecked(english);
        w->menuItem(mw::menu::kChinese).setChecked(!english);
    }
    // The memo window is opened through its menu item and looked up by its resource id.
    platform::Window& open() {
        qfdtest::ChooseMenuItem(mw::menu::kMemo);
        platform::Window* memo = platform::FindWindow(memow::kWindow);
        EXPECT_NE(memo, nullptr);
        return *memo;
    }
    // The real button widget is clicked, so saving runs as on a user click. The settle call lets
    // the resulting events and dialogs run.
    void clickSave(platform::Window& memo) {
        static_cast<QAbstractButton*>(memo.control(memow::kSaveButton).widget())->click();
        qfdtest::settle();
    }
    // Destroys the memo window, if one exists, so that the next open builds it afresh from the
    // file.
    void close() {
        if (platform::Window* memo = platform::FindWindow(memow::kWindow)) platform::WindowDestroy(memo);
        qfdtest::settle();
    }
    // Makes a file whose only key is the title Content "title" and sets it as the document path.
    // The untitled tests clear that path instead.
    std::string savedDocument() {
        std::string path = qfdtest::programDir() + "/saved.qfd";
        EXPECT_TRUE(platform::IniWriteValue(path, core::kQfdTitleSection, "Content", "title"));
        g.documentPath = path;
        return path;
    }
    bool saveEnabled() const {
        return (w->toolBar(mw::kToolbar).state(mw::kSaveButton) & platform::ToolBar::kDisabled) == 0;
    }

    platform::Window* w = nullptr;
};

// The texts expected for an untitled document in one language.
struct UntitledCase {
    bool english;
    const char* caption;
    const char* button;
    const char* fileLine;
    const char* memo;
    const char* refusal;
};

std::ostream& operator<<(std::ostream& os, const UntitledCase& c) {
    return os << (c.english ? "English" : "Chinese");
}

class MemoUntitled : public Memo, public ::testing::WithParamInterface<UntitledCase> {};

// With no document path, the window opens as a child of the main window and shows the hint instead
// of a memo. Its Save only brings a refusal message with style 16.
TEST_P(MemoUntitled, ShowsTheHintAndRefusesToSave) {
    const UntitledCase& c = GetParam();
    useEnglish(c.english);
    g.documentPath.clear();
    platform::Window& memo = open();
    EXPECT_TRUE(memo.visible());
    EXPECT_EQ(memo.parentWindow(), w);
    EXPECT_EQ(memo.caption(), c.caption);
    EXPECT_EQ(memo.get<platform::Button>(memow::kSaveButton).caption(), c.button);
    EXPECT_EQ(memo.label(memow::kFileLine).caption(), c.fileLine);
    EXPECT_EQ(memo.editBox(memow::kMemoBox).content(), c.memo);

    // The OK dismisses the refusal.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickSave(memo);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    const platform::DialogRequest& r = qfdtest::dialogs().shown()[0];
    EXPECT_EQ(r.text, c.refusal);
    EXPECT_EQ(r.caption, "Message:");
    EXPECT_EQ(r.style, 16);
    EXPECT_EQ(r.owner, mw::kWindow);
    EXPECT_EQ(w->caption(), "House") << "a refused save changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MemoUntitled,
    ::testing::Values(UntitledCase{true, "Memo", "Save", "File - No",
                                   "No memo\r\n(Tips: please save the project first, then add a memo.)",
                                   "The project wasn't save, cannot add a memo!"},
                      UntitledCase{false, "备忘", "保存", "文件 - 无",
                                   "无备忘\r\n(提示：请首先保存项目，再添加备忘。)",
                                   "当前项目未保存，无法添加备忘！"}));

// Saving turns each CRLF into "#hhf" in the memo section's Content key and leaves the other keys
// alone. Closing and opening again turns the marks back into line breaks.
TEST_F(Memo, ThreeLinesAreSavedAsOneLineAndShownAgainAsThree) {
    const std::string path = savedDocument();
    platform::Window& memo = open();
    EXPECT_EQ(memo.label(memow::kFileLine).caption(), "File - " + path);
    EXPECT_EQ(memo.editBox(memow::kMemoBox).content(), "") << "no memo stored yet";

    memo.editBox(memow::kMemoBox).setContent("first\r\nsecond\r\nthird");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickSave(memo);

    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    const platform::DialogRequest& r = qfdtest::dialogs().shown()[0];
    EXPECT_EQ(r.text, "The memo was saved successfully!");
    EXPECT_EQ(r.caption, "Message:");
    EXPECT_EQ(r.style, 64);
    EXPECT_EQ(r.owner, mw::kWindow);

    EXPECT_EQ(platform::IniReadValue(path, core::kQfdMemoSection, "Content"), "first#hhfsecond#hhfthird");
    EXPECT_EQ(platform::IniReadValue(path, core::kQfdTitleSection, "Content"), "title") << "the rest stays";

    // Marked modified, but the file already holds the memo: Save stays greyed.
    EXPECT_EQ(w->caption(), "House*");
    EXPECT_FALSE(saveEnabled());

    close();
    platform::Window& again = open();
    EXPECT_EQ(again.editBox(memow::kMemoBox).content(), "first\r\nsecond\r\nthird");
}

// A second save overwrites the first: no "old" remains anywhere in the file's bytes, and a star
// already in the caption is not doubled.
TEST_F(Memo, SavingAgainReplacesTheMemoAndKeepsOneStar) {
    const std::string path = savedDocument();
    w->setCaption("House*");
    platform::Window& memo = open();
    for (const char* text : {"old", "new"}) {
        memo.editBox(memow::kMemoBox).setContent(text);
        qfdtest::dialogs().queueButton(platform::kIdOk);
        clickSave(memo);
    }
    EXPECT_EQ(platform::IniReadValue(path, core::kQfdMemoSection, "Content"), "new");
    EXPECT_EQ(w->caption(), "House*");
    // Reads at most 1 << 20 bytes, which is 1,048,576.
    std::optional<std::string> raw = platform::ReadFileBytes(path, 1 << 20);
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(raw->find("old"), std::string::npos);
}

struct RefusedCase {
    const char* name;
};

std::ostream& operator<<(std::ostream& os, const RefusedCase& c) {
    return os << c.name;
}

class MemoRefused : public Memo, public ::testing::WithParamInterface<RefusedCase> {};

// A memo is written only into a file that opens again afterwards: never into
// what is no document, a write-protected file (tests run as root, so the
// missing write bits make it so) or a result over the reader's 4 MiB.
TEST_P(MemoRefused, IsReportedAndNothingChanges) {
    // The case name chooses how the target is spoiled. The final else branch is the
    // FortyFourThousandLines case.
    const std::string kind = GetParam().name;
    const std::string dir = qfdtest::programDir();
    std::string path = dir + "/doc.qfd";
    std::string memoText = "note";
    if (kind == "Folder") {
        path = dir + "/a_folder.qfd";
        // A directory with a .qfd name is not a file the memo can be written into.
        std::filesystem::create_directories(path);
    } else {
        savedDocument();
        std::filesystem::rename(g.documentPath, path);
        if (kind == "WriteProtected") {
            std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
        } else if (kind == "NulBytes") {
            // The length 5 is needed because the literal holds a NUL, which std::string(const
            // char*) would stop at.
            std::ofstream(path, std::ios::binary | std::ios::app) << std::string("x=\0\r\n", 5);
        } else if (kind == "FiveMiBDocument") {
            std::ofstream out(path, std::ios::binary | std::ios::app);
            // 55,000 lines of 97 bytes ("; ", 93 letters and CRLF) come to 5,335,000 bytes, above
            // the 4 MiB of 4,194,304 bytes.
            for (int i = 0; i < 5 * 11000; ++i) out << "; " << std::string(93, 'p') << "\r\n";
        } else {
            // Short enough as typed, too long once every line break is "#hhf".
            memoText.clear();
            // Typed, the text is 44,000 × 93 + 43,999 × 2 = 4,179,998 bytes. Escaped, each break
            // takes 4 bytes, giving 4,267,996 bytes, which is above 4,194,304 even before the rest
            // of the file.
            for (int i = 0; i < 44000; ++i) memoText += std::string(i ? "\r\n" : "") + std::string(93, 'm');
            ASSERT_LT(memoText.size(), core::kQfdMaxFileBytes);
        }
    }
    g.documentPath = path;
    struct stat before {};
    // Existence, mode, inode and bytes are captured before the save. Matching them afterwards
    // shows the file was neither replaced nor changed.
    const bool existed = ::stat(path.c_str(), &before) == 0;
    std::optional<std::string> bytesBefore = platform::ReadFileBytes(path, 64u << 20);

    platform::Window& memo = open();
    memo.editBox(memow::kMemoBox).setContent(memoText);
    // The log is cleared, so that the failure message is the only dialog recorded.
    qfdtest::dialogs().clearShown();
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickSave(memo);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    const platform::DialogRequest& r = qfdtest::dialogs().shown().back();
    EXPECT_EQ(r.style, 16);
    EXPECT_EQ(r.text, (core::IsEnglish() ? "The memo could not be saved: " : "备忘保存失败：") + path);
    EXPECT_EQ(w->caption(), "House");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after) == 0, existed);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(platform::ReadFileBytes(path, 64u << 20) == bytesBefore);
    // No file whose name starts with the temp prefix may be left in the directory after the failed
    // save.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_NE(e.path().filename().string().rfind(platform::kTempFilePrefix, 0), 0u) << e.path();
}

INSTANTIATE_TEST_SUITE_P(Targets, MemoRefused,
                         ::testing::Values(RefusedCase{"Folder"}, RefusedCase{"WriteProtected"},
                                           RefusedCase{"NulBytes"}, RefusedCase{"FiveMiBDocument"},
                                           RefusedCase{"FortyFourThousandLines"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// 6,000 Chinese characters are 12,000 bytes in the file: saved and shown again whole.
TEST_F(Memo, LongMemoComesBackWhole) {
    const std::string path = savedDocument();
    std::string text;
    while (text.size() < 6000 * 3) text += "备忘录";
    // The text is doubled with a CRLF between the halves, so the escaped line break is also part
    // of the round trip.
    text += "\r\n" + text;
    platform::Window& memo = open();
    memo.editBox(memow::kMemoBox).setContent(text);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickSave(memo);
    EXPECT_EQ(qfdtest::dialogs().shown().back().text, "The memo was saved successfully!");
    close();
    platform::Window& again = open();
    // The sizes are compared first, so that a cut shows as a length. The equality goes through
    // EXPECT_TRUE to avoid printing the huge strings.
    EXPECT_EQ(again.editBox(memow::kMemoBox).content().size(), text.size());
    EXPECT_TRUE(again.editBox(memow::kMemoBox).content() == text);
}

// A document that is a symbolic link gets the memo in its target; the link stays.
TEST_F(Memo, SavedThroughALinkIntoItsTarget) {
    const std::string target = savedDocument();
    const std::string link = qfdtest::programDir() + "/link.qfd";
    std::filesystem::create_symlink(target, link);
    g.documentPath = link;
    platform::Window& memo = open();
    memo.editBox(memow::kMemoBox).setContent("linked");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickSave(memo);
    EXPECT_EQ(qfdtest::dialogs().shown().back().text, "The memo was saved successfully!");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(platform::IniReadValue(target, core::kQfdMemoSection, "Content"), "linked");
    EXPECT_EQ(platform::IniReadValue(target, core::kQfdTitleSection, "Content"), "title");
}

TEST_F(Memo, ChineseDoneMessageAndThemeColours) {
    useEnglish(false);
    savedDocument();
    // The theme colours are applied when the window opens: the background goes to the window and
    // the label, and the text colour to the label and the box.
    g.themeBackColour = 0x123456;
    g.themeTextColour = 0x654321;
    platform::Window& memo = open();
    EXPECT_EQ(memo.backColor(), 0x123456u);
    EXPECT_EQ(memo.label(memow::kFileLine).backColor(), 0x123456u);
    EXPECT_EQ(memo.label(memow::kFileLine).textColor(), 0x654321u);
    EXPECT_EQ(memo.editBox(memow::kMemoBox).textColor(), 0x654321u);
    EXPECT_EQ(memo.label(memow::kFileLine).caption(), "文件 - " + g.documentPath);

    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickSave(memo);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown()[0].text, "备忘保存成功！");
    EXPECT_EQ(qfdtest::dialogs().shown()[0].caption, "信息：");
}

// Choosing the item a second time returns the same window object and refills its box from the
// file, dropping the unsaved text.
TEST_F(Memo, ChoosingTheItemAgainReusesTheOpenWindow) {
    savedDocument();
    platform::Window& first = open();
    first.editBox(memow::kMemoBox).setContent("unsaved");
    platform::Window& second = open();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.editBox(memow::kMemoBox).content(), "") << "refilled from the file";
}

} // namespace

// ---- the memo window belongs to the document being shown ---------------------------

namespace {

// A saved document of the smallest house with a memo, written by the program.
std::string documentWithMemo(const std::string& name, const std::string& memo) {
    // Builds and writes the smallest house with the program's own writer, then sets the memo key
    // directly in the written file.
    core::g.customerCount = core::g.technicalCount = 3;
    core::g.singleCompetitor = 1;
    EXPECT_TRUE(core::BuildHouse());
    const std::string path = qfdtest::programDir() + "/" + name;
    core::g.savePath = path;
    EXPECT_TRUE(core::WriteQfdFile());
    EXPECT_TRUE(platform::IniWriteValue(path, core::kQfdMemoSection, "Content", memo));
    return path;
}

} // namespace

TEST_F(Memo, OpeningAnotherDocumentOrNewClosesTheWindow) {
    const std::string a = documentWithMemo("a.qfd", "memo of A");
    const std::string b = documentWithMemo("b.qfd", "memo of B");
    // Each round first opens A and binds the window to A's memo, then switches away by opening B
    // or by choosing New.
    for (const char* how : {"open", "new"}) {
        SCOPED_TRACE(how);
        qfdtest::dialogs().queueText(a);
        qfdtest::ChooseMenuItem(mw::menu::kOpen);
        platform::Window& memo = open();
        ASSERT_EQ(memo.editBox(memow::kMemoBox).content(), "memo of A");
        if (std::string(how) == "open") {
            qfdtest::dialogs().queueText(b);
            qfdtest::ChooseMenuItem(mw::menu::kOpen);
        } else {
            qfdtest::ChooseMenuItem(mw::menu::kNew);
        }
        EXPECT_EQ(platform::FindWindow(memow::kWindow), nullptr);
    }
    // B's memo is B's: opened afresh, the window shows it, and Save keeps it B's.
    qfdtest::dialogs().queueText(b);
    qfdtest::ChooseMenuItem(mw::menu::kOpen);
    platform::Window& memo = open();
    EXPECT_EQ(memo.editBox(memow::kMemoBox).content(), "memo of B");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickSave(memo);
    EXPECT_EQ(platform::IniReadValue(b, core::kQfdMemoSection, "Content"), "memo of B");
    EXPECT_EQ(platform::IniReadValue(a, core::kQfdMemoSection, "Content"), "memo of A");
}

// Save as copies the memo into the new file, and the open window's file line follows the copy. A
// save from the window then changes the copy and leaves A as it was.
TEST_F(Memo, SaveAsCarriesTheMemoAndTheWindowFollowsTheNewFile) {
    const std::string a = documentWithMemo("a.qfd", "first#hhfsecond");
    qfdtest::dialogs().queueText(a);
    qfdtest::ChooseMenuItem(mw::menu::kOpen);
    platform::Window& memo = open();
    const std::string copy = qfdtest::programDir() + "/copy.qfd";
    qfdtest::dialogs().queueText(copy);
    qfdtest::dialogs().queueButton(platform::kIdOk); // "Saved successfully!"
    qfdtest::ChooseMenuItem(mw::menu::kSaveAs);
    ASSERT_EQ(g.documentPath, copy);
    // The copy is the whole document, memo included.
    EXPECT_EQ(platform::IniReadValue(copy, core::kQfdMemoSection, "Content"), "first#hhfsecond");
    EXPECT_EQ(memo.label(memow::kFileLine).caption(), "File - " + copy);
    memo.editBox(memow::kMemoBox).setContent("changed");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickSave(memo);
    EXPECT_EQ(platform::IniReadValue(copy, core::kQfdMemoSection, "Content"), "changed");
    EXPECT_EQ(platform::IniReadValue(a, core::kQfdMemoSection, "Content"), "first#hhfsecond");
}
