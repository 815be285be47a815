// FileBox: the files of a folder that match the pattern, re-read whenever the
// folder or the pattern is written; the selection, and the double click,
// right press and focus events driven through the real list widget.
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/file_box.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Builds a window with an edit box and a FileBox whose pattern defaults to "*qfd", and creates
// files by name under programDir()/docs. Each test writes its files first, then loads the window
// and points the box at the folder, because the list is read only when the folder or the pattern
// is set. Results are read both through itemCount/item and through the underlying QListWidget.
// Mouse input goes to the list's viewport at the centres of item rows. Focus starts on the edit
// box so that GotFocus on the list is counted when focus moves over to it.
constexpr char kWindow[] = "FileBoxTestWindow";
constexpr char kList[] = "文件框1";
constexpr char kBox[] = "编辑框1";

std::string folder() {
    return qfdtest::programDir() + "/docs";
}

// Only names matter, so each file holds the single byte "x". create_directories does nothing when
// the folder already exists.
void touch(const std::string& name) {
    fs::create_directories(folder());
    std::ofstream(folder() + "/" + name) << "x";
}

// The default pattern has no dot before "qfd", so a name such as "xqfd" matches it too.
Window& load(const std::string& pattern = "*qfd") {
    WindowDef def;
    def.name = kWindow;
    def.width = 300;
    def.height = 260;
    ControlDef list;
    list.name = kList;
    list.kind = Kind::FileBox;
    list.left = 10;
    list.top = 10;
    list.width = 200;
    list.height = 150;
    list.props = {{"pattern", pattern}};
    ControlDef box;
    box.name = kBox;
    box.kind = Kind::EditBox;
    box.left = 10;
    box.top = 180;
    box.width = 100;
    box.height = 20;
    def.controls = {box, list};
    std::string error;
    EXPECT_TRUE(RegisterWindowDef(def, &error)) << error;
    Window* w = WindowLoad(kWindow);
    w->setVisible(true);
    // The window must be active before the tests give focus or click, or those events would not
    // reach the widgets. EXPECT is used because the function returns a reference.
    w->qwindow()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->qwindow()));
    return *w;
}

// Collects the names in list order, from row 0 up to itemCount() - 1.
std::vector<std::string> listed(const FileBox& b) {
    std::vector<std::string> names;
    for (int i = 0; i < b.itemCount(); ++i) names.push_back(b.item(i));
    return names;
}

// The cast assumes the FileBox widget is a QListWidget; with any other widget qobject_cast gives
// null and this dereference would fail.
QListWidget& view(FileBox& b) {
    return *qobject_cast<QListWidget*>(b.widget());
}

// visualItemRect is in viewport coordinates, which is why the mouse events target
// view(b).viewport().
QPoint centreOf(FileBox& b, int row) {
    return view(b).visualItemRect(view(b).item(row)).center();
}

TEST(FileBox, ListsTheMatchingFilesOfItsFolder) {
    for (const char* n : {"b.qfd", "A.qfd", "notes.txt", "xqfd", "upper.QFD", ".qfd"}) touch(n);
    // A folder, a link to b.qfd and a dangling link, all with matching names; of these only the
    // link to the regular file is expected in the list.
    fs::create_directories(folder() + "/folder.qfd");
    fs::create_symlink(folder() + "/b.qfd", folder() + "/link.qfd");
    fs::create_symlink(folder() + "/missing", folder() + "/dangling.qfd");
    Window& w = load();
    auto& b = w.get<FileBox>(kList);
    EXPECT_EQ(b.pattern(), "*qfd");
    // No folder has been set yet, so nothing is listed even though matching files exist.
    EXPECT_EQ(b.itemCount(), 0) << "no folder yet";

    b.setDirectory(folder());
    EXPECT_EQ(b.directory(), folder());
    // Regular files and links to them, by name; folders and dangling links are no files.
    EXPECT_EQ(listed(b),
              (std::vector<std::string>{".qfd", "A.qfd", "b.qfd", "link.qfd", "upper.QFD", "xqfd"}));
    // The widget shows the same six names in the same order; upper.QFD shows that matching ignores
    // case.
    EXPECT_EQ(view(b).count(), 6);
    EXPECT_EQ(view(b).item(1)->text().toStdString(), "A.qfd");
    EXPECT_EQ(view(b).item(4)->text().toStdString(), "upper.QFD");

    // A ';' separates several patterns, and a name is listed if it matches any of them. notes.txt
    // now joins the list, while xqfd drops out because it ends in neither ".qfd" nor ".txt".
    b.setPattern("*.qfd;*.txt");
    EXPECT_EQ(listed(b),
              (std::vector<std::string>{".qfd", "A.qfd", "b.qfd", "link.qfd", "notes.txt", "upper.QFD"}));
    // '?' stands for exactly one character, so ".qfd" (none before the dot) and "link.qfd" (four)
    // drop out.
    b.setPattern("?.qfd");
    EXPECT_EQ(listed(b), (std::vector<std::string>{"A.qfd", "b.qfd"}));

    // The running program's own file is never listed; a file of its name elsewhere is.
    const fs::path self = QCoreApplication::applicationFilePath().toStdString();
    // The pattern is the executable's own file name and the folder is the one it runs from, yet
    // nothing is listed.
    b.setPattern(self.filename().string());
    b.setDirectory(self.parent_path().string());
    EXPECT_EQ(b.itemCount(), 0);
    // A file of the same name in the docs folder is listed, so the exclusion applies only to the
    // running file itself.
    touch(self.filename().string());
    b.setDirectory(folder());
    EXPECT_EQ(listed(b), (std::vector<std::string>{self.filename().string()}));

    // A folder that does not exist lists nothing and leaves no selection.
    b.setDirectory(folder() + "/none");
    EXPECT_EQ(b.itemCount(), 0);
    EXPECT_EQ(b.selectedFile(), "");
}

TEST(FileBox, MatchesNamesWithoutRegardToCase) {
    for (const char* n :
         {"a.QFD", "b.Qfd", "c.qfd", "D.qFd", "E.QFDX", "f.QFD.txt", "Ärger.QFD", "ärger.qfd"})
        touch(n);
    Window& w = load();
    auto& b = w.get<FileBox>(kList);
    b.setDirectory(folder());
    struct Case {
        const char* pattern;
        std::vector<std::string> listed; // as written on disk
    } cases[] = {
        {"*qfd", {"a.QFD", "b.Qfd", "c.qfd", "D.qFd", "Ärger.QFD", "ärger.qfd"}},
        {"*.qfd", {"a.QFD", "b.Qfd", "c.qfd", "D.qFd", "Ärger.QFD", "ärger.qfd"}},
        {"*.QFD", {"a.QFD", "b.Qfd", "c.qfd", "D.qFd", "Ärger.QFD", "ärger.qfd"}},
        {"?.Qfd", {"a.QFD", "b.Qfd", "c.qfd", "D.qFd"}},
        {"ÄRGER.*", {"Ärger.QFD", "ärger.qfd"}},
        {"*.qfdx;F.qfd.*", {"E.QFDX", "f.QFD.txt"}},
        {"A.qfd", {"a.QFD"}},
        {"*.txt", {"f.QFD.txt"}},
    };
    // Each pattern is read back exactly as written, and the list is re-read from disk in the
    // spelling stored on disk. ÄRGER.* matching both Ärger and ärger shows that case is ignored
    // beyond ASCII as well.
    for (const Case& c : cases) {
        b.setPattern(c.pattern);
        EXPECT_EQ(b.pattern(), c.pattern);
        EXPECT_EQ(listed(b), c.listed) << c.pattern;
    }
}

TEST(FileBox, WritingThePatternReadsTheFolderAgainAndClearsTheSelection) {
    touch("one.qfd");
    Window& w = load();
    auto& b = w.get<FileBox>(kList);
    b.setDirectory(folder());
    b.setSelectedIndex(0);
    EXPECT_EQ(b.selectedFile(), "one.qfd");
    // These disk changes happen after the read, and the list keeps the stale name until it is read
    // again.
    touch("two.qfd");
    fs::remove(folder() + "/one.qfd");
    EXPECT_EQ(listed(b), (std::vector<std::string>{"one.qfd"})) << "not re-read by itself";
    // Setting the same pattern text still re-reads the folder and clears the selection.
    b.setPattern("*qfd"); // the same text
    EXPECT_EQ(listed(b), (std::vector<std::string>{"two.qfd"}));
    EXPECT_EQ(b.selectedIndex(), -1);
    EXPECT_EQ(b.selectedFile(), "");
    EXPECT_TRUE(view(b).selectedItems().isEmpty());
    // Index 5 is out of range for a one-item list, so no file becomes selected.
    b.setSelectedIndex(5);
    EXPECT_EQ(b.selectedFile(), "");
}

TEST(FileBox, TakingTheFocusSelectsNothing) {
    touch("a.qfd");
    Window& w = load();
    auto& b = w.get<FileBox>(kList);
    b.setDirectory(folder());
    // Focus moves from the edit box to the list, so the list really takes the focus rather than
    // already holding it.
    w.control(kBox).setFocus();
    b.setFocus();
    qfdtest::settle();
    ASSERT_TRUE(b.widget()->hasFocus());
    EXPECT_EQ(b.selectedFile(), "");
    EXPECT_EQ(b.selectedIndex(), -1);
}

TEST(FileBox, ClicksSelectDoubleClicksAndRightPressesRaiseTheirEvents) {
    for (const char* n : {"a.qfd", "b.qfd", "c.qfd"}) touch(n);
    Window& w = load();
    auto& b = w.get<FileBox>(kList);
    b.setDirectory(folder());
    std::vector<int> doubles;
    std::vector<std::string> rightSelected;
    int focus = 0;
    // For ItemDoubleClicked, index is the row that was double-clicked.
    Bind(kWindow, kList, Event::ItemDoubleClicked, [&](EventArgs& a) { doubles.push_back(a.index); });
    Bind(kWindow, kList, Event::RightButtonDown, [&](EventArgs& a) {
        rightSelected.push_back(b.selectedFile());
        // The handler checks the selection at the moment the event is raised, which is why it
        // records selectedFile() rather than an argument.
        EXPECT_GT(a.y, 0);
    });
    Bind(kWindow, kList, Event::GotFocus, [&](EventArgs&) { ++focus; });
    w.control(kBox).setFocus();
    qfdtest::settle();

    // A plain click on row 1 both selects b.qfd and brings the focus, which raises GotFocus once.
    QTest::mouseClick(view(b).viewport(), Qt::LeftButton, {}, centreOf(b, 1));
    qfdtest::settle();
    EXPECT_EQ(b.selectedFile(), "b.qfd");
    EXPECT_EQ(focus, 1) << "the focus arrived from the edit box";

    // Row 2 is double-clicked: the event carries index 2 and c.qfd becomes selected.
    QTest::mouseDClick(view(b).viewport(), Qt::LeftButton, {}, centreOf(b, 2));
    qfdtest::settle();
    EXPECT_EQ(doubles, (std::vector<int>{2}));
    EXPECT_EQ(b.selectedFile(), "c.qfd");

    // The item under the pointer is selected before the event is raised, once.
    QTest::mousePress(view(b).viewport(), Qt::RightButton, {}, centreOf(b, 0));
    QTest::mouseRelease(view(b).viewport(), Qt::RightButton, {}, centreOf(b, 0));
    qfdtest::settle();
    EXPECT_EQ(rightSelected, (std::vector<std::string>{"a.qfd"}));

    // A double click below the last item opens nothing.
    QTest::mouseDClick(view(b).viewport(), Qt::LeftButton, {}, QPoint(20, view(b).viewport()->height() - 3));
    qfdtest::settle();
    // The list is still one entry long, holding only the earlier double click on row 2.
    EXPECT_EQ(doubles.size(), 1u);
}

} // namespace
