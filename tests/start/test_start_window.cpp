// The start window, driven through its widgets: how start-up and File > New
// show it, its controls and texts, the row-height range, the roof and row
// height arrows, Generate and the default template with their save prompt and
// refusals, shrinking and expanding, hiding, the start option, the language
// switch and the theme, and its place above the other windows.
#include "core/document_commands.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/edit_spinner.h"
#include "platform/file_box.h"
#include "platform/group_box.h"
#include "platform/ini_file.h"
#include "platform/qt_support.h"
#include "platform/radio_box.h"
#include "platform/runtime.h"
#include "platform/super_button.h"
#include "platform/text.h"
#include "tests/support/drawn_alone.h"
#include "tests/support/grid_driver.h"
#include "tests/support/places.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include "resources/start_window.h"
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace {

using core::g;
using platform::Window;

// Shorthand for the test support's menu helper.
constexpr auto choose = &qfdtest::ChooseMenuItem;

// Starts the program with these [Settings] keys (the clock fixed as elsewhere).
Window& startWith(const std::vector<std::pair<std::string, std::string>>& settings) {
    // The clock is fixed so that texts holding the time come out the same on every run.
    platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
    // Settings are written before the program starts, so start-up reads them.
    for (const auto& [key, value] : settings) core::WriteSetting(key, value);
    return qfdtest::StartProgram();
}

// The program started without the start option, then File > New.
Window& openedByNew() {
    // Without the start option the window is not shown at start-up; File > New then creates and
    // shows it, found by its resource name.
    startWith({});
    choose(mw::menu::kNew);
    Window* s = platform::FindWindow(sw::kWindow);
    EXPECT_NE(s, nullptr);
    return *s;
}

// Looks the window up each time, so the helpers work whichever test created it.
Window& startWindow() {
    return *platform::FindWindow(sw::kWindow);
}

platform::EditBox& box(const char* name) {
    return startWindow().editBox(name);
}

std::string caption(const char* name) {
    return startWindow().label(name).caption();
}

// Clicks 5 pixels from the left edge at half height, which lands on the box of a check box or
// radio button as well as on a button; settle lets the resulting events run before the caller
// checks.
void click(platform::Control& c) {
    QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, c.height() / 2));
    qfdtest::settle();
}

void clickNamed(const char* name) {
    click(startWindow().control(name));
}

// Replaces the box's text as one edit of the user (a paste over all of it).
void typeInto(const char* name, const std::string& text) {
    // Selecting all and inserting makes one change of the text, so the box's handler sees the
    // whole new value at once rather than key by key; an empty text deletes the selection instead.
    auto* e = qobject_cast<QLineEdit*>(box(name).widget());
    e->selectAll();
    if (text.empty())
        e->del();
    else
        e->insert(QString::fromStdString(text));
    qfdtest::settle();
}

// direction 1 presses the up arrow and -1 the down arrow; the assertion fails the test if the box
// has no spinner arrow.
void pressArrow(const char* name, int direction) {
    QAbstractButton* arrow = platform::SpinnerArrow(box(name), direction);
    ASSERT_NE(arrow, nullptr);
    QTest::mouseClick(arrow, Qt::LeftButton);
    qfdtest::settle();
}

// The rows of a house stand between the roof and the status bar.
int statusBarTop() {
    // The status bar's top edge in the main window, the lowest point rows may reach.
    return core::MainWin().statusBar(mw::kStatusBar).top();
}

// Rebuilds the expected range caption for a roof of 160 and 6 customer rows plus the given other
// rows; with the status bar at 678 and 13 other rows, (678 - 160) / 19 = 27 gives "表格行高（15-27）".
std::string rangeFor(int rowsBesideCustomers) {
    const int n = (statusBarTop() - 160) / (6 + rowsBesideCustomers);
    return "表格行高（15-" + std::to_string(n) + "）";
}

const platform::DialogRequest& lastDialog() {
    return qfdtest::dialogs().shown().back();
}

std::string untitled() {
    return core::MainWindowCaption("");
}

// An undo record: one relationship cell typed through the grid.
void editOneCell() {
    // Types "9" into the first relation cell and presses Enter; the enabled Undo item shows a
    // record was pushed.
    const core::HouseLayout L = core::CurrentLayout();
    qfdtest::testTypeIntoCell(core::Grid(), L.customerRow(1), L.technicalColumn(1), "9",
                              qfdtest::FinishBy::Enter);
    ASSERT_FALSE(core::MainWin().menuItem(mw::menu::kUndo).disabled());
}

// ---- start-up, File > New, the controls -----------------------------------------------------

TEST(StartWindow, StartUpWithTheOptionShowsItWithEveryControlInPlace) {
    // "真" is the value the start option stores when checked, as the start-option test below shows.
    Window& w = startWith({{"Start", "真"}});
    Window* s = platform::FindWindow(sw::kWindow);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->visible());
    EXPECT_TRUE(s->qwindow()->isVisible());
    // Owned by the main window, borderless, always on top and 400 by 250, with a client area as
    // high as the window since it has no border.
    EXPECT_EQ(s->parentWindow(), &w);
    EXPECT_EQ(s->border(), 0);
    EXPECT_TRUE(s->alwaysOnTop());
    EXPECT_EQ(s->width(), 400);
    EXPECT_EQ(s->height(), 250);
    EXPECT_EQ(s->clientHeight(), 250);
    // The start window owns the program's messages while it is open.
    EXPECT_EQ(core::MessageOwner(), s);

    // Every control stands where the definition puts it.
    const platform::WindowDef* def = platform::FindWindowDef(sw::kWindow);
    ASSERT_NE(def, nullptr);
    // Each control's position and size are compared with the window definition.
    qfdtest::ExpectPlaces(*s, qfdtest::DefinedPlaces(*def));
    EXPECT_TRUE(s->control(sw::kShrinkButton).visible());
    EXPECT_FALSE(s->control(sw::kExpandButton).visible());
    EXPECT_FALSE(s->get<platform::SuperButton>(sw::kShrinkButton).picture().empty());
    EXPECT_FALSE(s->get<platform::SuperButton>(sw::kExpandButton).picture().empty());
    EXPECT_EQ(s->find(sw::kBalloonTip)->kind(), platform::Kind::BalloonTip);
    EXPECT_FALSE(s->menuItem(sw::menu::kEditMenu).visible());

    // The creation's values, the first house's counts, the range of start-up.
    EXPECT_EQ(box(sw::kCustomerCountBox).content(), "6");
    // The boxes hold the creation values 6, 6, 160 and 17 with two competitors, while the house
    // that stands still has 15 customer and 20 technical requirements.
    EXPECT_EQ(box(sw::kTechnicalCountBox).content(), "6");
    EXPECT_EQ(box(sw::kRoofHeightBox).content(), "160");
    EXPECT_EQ(box(sw::kRowHeightBox).content(), "17");
    EXPECT_FALSE(s->checkBox(sw::kOneCompetitorRadio).checked());
    EXPECT_TRUE(s->checkBox(sw::kTwoCompetitorsRadio).checked());
    EXPECT_TRUE(s->checkBox(sw::kStartOptionBox).checked());
    EXPECT_EQ(g.customerCount, 15);
    EXPECT_EQ(g.technicalCount, 20);
    EXPECT_EQ(g.singleCompetitor, 0);
    // Two competitors leave 13 rows beside the customer rows.
    EXPECT_EQ(caption(sw::kRowRangeCaption), rangeFor(13));
    // The heights caption shows the current house's roof and row heights, not the boxes' values.
    EXPECT_EQ(caption(sw::kHeightsCaption), "当前屋顶高度：" + std::to_string(g.roofHeight) +
                                                "\r\n当前行高：" + std::to_string(g.rowHeight));
    EXPECT_EQ(caption(sw::kCustomerCountCaption), "客户需求数量（3-15）");
    EXPECT_EQ(s->get<platform::GroupBox>(sw::kTemplateGroup).caption(), "自定义区");
    EXPECT_EQ(s->menuItem(sw::menu::kChangeDirectory).caption(), "&S. 改变目录");
    EXPECT_EQ(s->get<platform::Button>(sw::kShrinkButton).toolTip(), "收缩窗口");
    // The list shows the program's directory.
    EXPECT_EQ(s->get<platform::FileBox>(sw::kFileList).directory(), qfdtest::programDir());
    // The file list shows the program's directory filtered by "*qfd".
    EXPECT_EQ(s->get<platform::FileBox>(sw::kFileList).pattern(), "*qfd");
    EXPECT_FALSE(core::IsModified());
}

TEST(StartWindow, StartUpInEnglish) {
    // English is set at start-up through the Lan setting.
    startWith({{"Start", "真"}, {"Lan", "EN"}});
    Window& s = startWindow();
    EXPECT_EQ(caption(sw::kTitle), "NEW");
    EXPECT_EQ(s.get<platform::Button>(sw::kGenerateButton).caption(), "Generate QFD Template");
    EXPECT_EQ(s.checkBox(sw::kStartOptionBox).caption(), "Start with main interface");
    EXPECT_EQ(s.get<platform::GroupBox>(sw::kFilesGroup).caption(), "QFD Files");
    EXPECT_EQ(s.menuItem(sw::menu::kRename).caption(), "&R. Rename");
    EXPECT_EQ(s.get<platform::Button>(sw::kExpandButton).toolTip(), "Expand window");
    // 19 rows: the 6 customer rows of the creation value plus 13 for two competitors.
    const int n = (statusBarTop() - 160) / 19;
    EXPECT_EQ(caption(sw::kRowRangeCaption), "Row Height (15-" + std::to_string(n) + "）");
}

TEST(StartWindow, NewAndToolbarButtonOneShowItAgainAfterX) {
    // Opened by File > New, so the start option stays unchecked.
    Window& s = openedByNew();
    Window& w = core::MainWin();
    EXPECT_TRUE(s.visible());
    EXPECT_FALSE(s.checkBox(sw::kStartOptionBox).checked());
    EXPECT_EQ(caption(sw::kRowRangeCaption), rangeFor(13));
    // The counts still describe the house that stands.
    EXPECT_EQ(g.customerCount, 15);
    EXPECT_EQ(g.technicalCount, 20);

    // Hiding keeps the window and its contents, and it stays the messages' owner.
    clickNamed(sw::kHideButton);
    EXPECT_FALSE(s.visible());
    EXPECT_FALSE(s.qwindow()->isVisible());
    EXPECT_EQ(core::MessageOwner(), &s) << "hidden, it still owns the messages";
    // A value set while hidden must survive the next File > New.
    box(sw::kCustomerCountBox).setContent("9");

    choose(mw::menu::kNew);
    EXPECT_EQ(platform::FindWindow(sw::kWindow), &s);
    EXPECT_TRUE(s.visible());
    EXPECT_EQ(box(sw::kCustomerCountBox).content(), "9") << "the same window, its contents kept";

    clickNamed(sw::kHideButton);
    // Raises the toolbar's click event for button index 1 directly, and the hidden window shows
    // again.
    platform::EventArgs a;
    a.index = 1;
    platform::RaiseControlEvent(w.control(mw::kToolbar), platform::Event::ButtonClicked, a);
    qfdtest::settle();
    EXPECT_TRUE(s.visible());
}

// ---- the row-height range and the arrows ----------------------------------------------------------

TEST(StartWindow, RangeForAClientHeightOf700) {
    openedByNew();
    Window& w = core::MainWin();
    // A screen on which the full-screen main window's client area is 700 high.
    platform::SetScreenForTesting(1920, 700 + w.menuBarHeight(), 23, 4, 4);
    // The screen is made as high as a client area of 700 plus the menu bar; leaving and
    // re-entering full screen makes the main window take the new size.
    w.setFullScreen(false);
    w.setFullScreen(true);
    qfdtest::settle();
    ASSERT_EQ(w.clientHeight(), 700);
    ASSERT_EQ(statusBarTop(), 678) << "a status bar 22 high";
    // The box already holds "6", so it is cleared first to make typing "6" a change that
    // recomputes the range.
    typeInto(sw::kCustomerCountBox, "");
    typeInto(sw::kCustomerCountBox, "6");
    // (678 - 160) / 19 = 518 / 19 = 27, for 6 customer rows and 13 others.
    EXPECT_EQ(caption(sw::kRowRangeCaption), "表格行高（15-27）"); // 518 / 19
    EXPECT_EQ(g.maxRowHeight, 27);
    EXPECT_EQ(box(sw::kRowHeightBox).content(), "21");
    EXPECT_EQ(box(sw::kRowHeightBox).spinnerMax(), 27);

    // The number of competitors alone changes nothing until a count or the roof is typed.
    click(startWindow().control(sw::kOneCompetitorRadio));
    // Choosing one competitor alone does not recompute the range.
    EXPECT_TRUE(startWindow().checkBox(sw::kOneCompetitorRadio).checked());
    EXPECT_FALSE(startWindow().checkBox(sw::kTwoCompetitorsRadio).checked());
    EXPECT_EQ(caption(sw::kRowRangeCaption), "表格行高（15-27）");
    EXPECT_EQ(box(sw::kRowHeightBox).content(), "21");
    typeInto(sw::kCustomerCountBox, "");
    typeInto(sw::kCustomerCountBox, "6");
    // With one competitor 12 rows stand beside the customer rows, so 518 / 18 = 28.
    EXPECT_EQ(caption(sw::kRowRangeCaption), "表格行高（15-28）"); // 518 / 18
    EXPECT_EQ(box(sw::kRowHeightBox).content(), "21");

    // The customer count's own arrows step within 3 to 15, and the range follows.
    typeInto(sw::kCustomerCountBox, "14");
    // From 14 the first up press gives 15 and the second stays at 15; with one competitor the
    // range becomes 518 / (15 + 12) = 19.
    pressArrow(sw::kCustomerCountBox, 1);
    pressArrow(sw::kCustomerCountBox, 1);
    EXPECT_EQ(box(sw::kCustomerCountBox).content(), "15");
    EXPECT_EQ(caption(sw::kRowRangeCaption), "表格行高（15-" + std::to_string(518 / 27) + "）");
}

// With two competitors 13 rows stand beside the customers, so "-13" makes the row count 0 and
// "-20" makes it -7; neither, nor the fraction "-13.5", changes the caption, the row height or the
// largest height.
TEST(StartWindow, ACountThatLeavesNoRowsLeavesTheRangeAsItWas) {
    openedByNew();
    typeInto(sw::kCustomerCountBox, "7");
    const std::string range = caption(sw::kRowRangeCaption);
    const std::string row = box(sw::kRowHeightBox).content();
    const int max = g.maxRowHeight;
    for (const char* typed : {"-13", "-20", "-13.5"}) {
        SCOPED_TRACE(typed);
        typeInto(sw::kCustomerCountBox, typed);
        EXPECT_EQ(caption(sw::kRowRangeCaption), range);
        EXPECT_EQ(box(sw::kRowHeightBox).content(), row);
        EXPECT_EQ(g.maxRowHeight, max);
    }
}

// Each typed value is checked at once: above 250 it becomes 100, below 100 or not a number it
// becomes 250, and "250.5" counts as above 250.
TEST(StartWindow, RoofHeightWrapsAroundAtOnce) {
    openedByNew();
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"251", "100"}, {"250", "250"}, {"99", "250"},    {"", "250"},
                          {"100", "100"}, {"abc", "250"}, {"250.5", "100"}, {"175", "175"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(sw::kRoofHeightBox, c.typed);
        EXPECT_EQ(box(sw::kRoofHeightBox).content(), c.shown);
    }
    // Typed key by key, the first digit of a new value is below 100 already.
    auto* e = qobject_cast<QLineEdit*>(box(sw::kRoofHeightBox).widget());
    // A single key "1" is already below 100, so it wraps to 250 before a second digit can be
    // typed.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_1);
    qfdtest::settle();
    EXPECT_EQ(box(sw::kRoofHeightBox).content(), "250");
    // The arrows: ten per press, wrapped by the same rule.
    typeInto(sw::kRoofHeightBox, "160");
    // Each press moves by ten: 160 up gives 170, 100 down would give 90 and wraps to 250, and 250
    // up wraps to 100.
    pressArrow(sw::kRoofHeightBox, 1);
    EXPECT_EQ(box(sw::kRoofHeightBox).content(), "170");
    typeInto(sw::kRoofHeightBox, "100");
    pressArrow(sw::kRoofHeightBox, -1);
    EXPECT_EQ(box(sw::kRoofHeightBox).content(), "250");
    pressArrow(sw::kRoofHeightBox, 1);
    EXPECT_EQ(box(sw::kRoofHeightBox).content(), "100");
    // Each write recomputes the range for the roof shown.
    const int n = (statusBarTop() - 100) / 19;
    // The roof now shows 100, so the largest row height is (status bar top - 100) / 19 for 6
    // customer rows and 13 others.
    EXPECT_EQ(g.maxRowHeight, n);
}

TEST(StartWindow, RowHeightArrowsCycleFromFifteenToTheLargest) {
    openedByNew();
    // The largest row height offered, the top of the arrows' cycle.
    const std::string max = std::to_string(g.maxRowHeight);
    ASSERT_GT(g.maxRowHeight, 17);
    typeInto(sw::kRowHeightBox, "17");
    pressArrow(sw::kRowHeightBox, 1);
    EXPECT_EQ(box(sw::kRowHeightBox).content(), "18");
    typeInto(sw::kRowHeightBox, max);
    // Up from the largest wraps to 15, and down from 15 wraps back to the largest.
    pressArrow(sw::kRowHeightBox, 1);
    EXPECT_EQ(box(sw::kRowHeightBox).content(), "15");
    pressArrow(sw::kRowHeightBox, -1);
    EXPECT_EQ(box(sw::kRowHeightBox).content(), max);
    // Typing is not checked.
    typeInto(sw::kRowHeightBox, "99");
    EXPECT_EQ(box(sw::kRowHeightBox).content(), "99");
}

// ---- Generate and the default template -------------------------------------------------------------

TEST(StartWindow, GenerateBuildsTheBoxesHouseUntitled) {
    openedByNew();
    Window& w = core::MainWin();
    // The old house gets an undo record, an enabled Save, a description, a path and a last-save
    // text, so the test can show which of them Generate resets.
    editOneCell();
    core::SetSaveEnabled(true);
    w.editBox(mw::kDescriptionBox).setContent("a description");
    g.documentPath = qfdtest::programDir() + "/old.qfd";
    w.setCaption(core::MainWindowCaption(g.documentPath));
    core::WritePane(mw::kLastSavePane, "Last time (Manual): 08:00:00");

    clickNamed(sw::kGenerateButton);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty()) << "not modified: no prompt";
    // The new house takes the boxes' creation values.
    EXPECT_EQ(g.customerCount, 6);
    EXPECT_EQ(g.technicalCount, 6);
    EXPECT_EQ(g.singleCompetitor, 0);
    EXPECT_EQ(g.roofHeight, 160);
    EXPECT_EQ(g.rowHeight, 17);
    // Grid rows are the customers plus 13 and columns the technical requirements plus 15, so 19 by
    // 21 here.
    EXPECT_EQ(core::Grid().rowCount(), 6 + 13);
    EXPECT_EQ(core::Grid().columnCount(), 6 + 15);
    EXPECT_EQ(core::Grid().rowHeight(core::CurrentLayout().customerRow(1)), 17);
    EXPECT_EQ(w.control(mw::kRoofCanvas).height(), 160);
    EXPECT_EQ(w.caption(), untitled());
    EXPECT_TRUE(g.documentPath.empty());
    EXPECT_TRUE(w.menuItem(mw::menu::kUndo).disabled()) << "the undo history belongs to the old house";
    EXPECT_FALSE(w.toolBar(mw::kToolbar).state(mw::kSaveButton) & platform::ToolBar::kDisabled)
        << "Save is left as it was";
    // The description and corner captions are reset to their Chinese templates.
    EXPECT_EQ(w.editBox(mw::kDescriptionBox).content(),
              "项目名称：\r\n\r\n项目描述：\r\n\r\n制作人：\r\n\r\n日期：\r\n\r\n备注：");
    EXPECT_EQ(w.label(mw::kTechnicalCornerCaption).caption(), "技术\r\n需求");
    EXPECT_EQ(w.label(mw::kCustomerCornerCaption).caption(), "客户\r\n需求");
    EXPECT_TRUE(w.label(mw::kTechnicalCornerCaption).visible());
    EXPECT_TRUE(w.label(mw::kCustomerCornerCaption).visible());
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(mw::kTimingPane).rfind("耗时（生成QFD模板）：", 0), 0u);
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(mw::kLastSavePane), "");
    EXPECT_EQ(w.label(mw::kLastSaveFooter).caption(), "");
    // The heights caption now shows the new house's heights.
    EXPECT_EQ(caption(sw::kHeightsCaption), "当前屋顶高度：160\r\n当前行高：17");
    EXPECT_EQ(caption(sw::kRowRangeCaption), "表格行高（15-" + std::to_string(g.maxRowHeight) + "）");
    EXPECT_FALSE(w.disabled());

    // Untitled: File > Save asks for a file name.
    qfdtest::dialogs().queueText(std::nullopt);
    // The cancelled file dialog shows that Save on the untitled house asks for a name.
    choose(mw::menu::kSave);
    EXPECT_EQ(lastDialog().kind, "file");
}

TEST(StartWindow, GenerateWithOneCompetitorAndOtherHeights) {
    openedByNew();
    // With one competitor 12 rows stand beside the customers, so 3 customers give 15 grid rows.
    typeInto(sw::kCustomerCountBox, "3");
    typeInto(sw::kTechnicalCountBox, "20");
    click(startWindow().control(sw::kOneCompetitorRadio));
    typeInto(sw::kRoofHeightBox, "200");
    typeInto(sw::kRowHeightBox, "16");
    clickNamed(sw::kGenerateButton);
    EXPECT_EQ(g.customerCount, 3);
    EXPECT_EQ(g.technicalCount, 20);
    EXPECT_EQ(g.singleCompetitor, 1);
    EXPECT_EQ(g.roofHeight, 200);
    EXPECT_EQ(g.rowHeight, 16);
    EXPECT_EQ(core::Grid().rowCount(), 3 + 12);
    EXPECT_EQ(caption(sw::kHeightsCaption), "当前屋顶高度：200\r\n当前行高：16");
}

// The largest row height the start window offers builds a house whose last
// row ends above the status bar, and the range stays what it offered.
TEST(StartWindow, TheLargestOfferedRowHeightFitsAboveTheStatusBar) {
    openedByNew();
    for (const char* customers : {"3", "15"}) {
        typeInto(sw::kCustomerCountBox, customers);
        const std::string offered = caption(sw::kRowRangeCaption);
        typeInto(sw::kRowHeightBox, std::to_string(g.maxRowHeight));
        clickNamed(sw::kGenerateButton);
        const platform::AdvancedGrid& grid = core::Grid();
        // The last row ends at the grid's top plus rows times row height; at the largest offered
        // height it must not pass the status bar's top, for both 3 and 15 customers.
        EXPECT_LE(grid.top() + grid.rowCount() * g.rowHeight, statusBarTop()) << customers;
        // Generate leaves the offered range as it was before the house was built.
        EXPECT_EQ(caption(sw::kRowRangeCaption), offered) << customers;
    }
}

TEST(StartWindow, GenerateRefusesWhatTheHouseCannotHold) {
    openedByNew();
    Window& w = core::MainWin();
    // The document is modified, so each refusal must come before any save prompt.
    core::MarkModified();
    const std::string before = w.caption();
    const std::string max = std::to_string(g.maxRowHeight);
    struct Case {
        const char* box;
        std::string typed;
        std::string message;
    };
    // Each case puts one box outside its range or makes it not a whole number; a form such as
    // "1e1" is refused too.
    const std::vector<Case> cases = {
        {sw::kCustomerCountBox, "16", "客户需求数量请输入一个整数：‘[3-15]’"},
        {sw::kCustomerCountBox, "2", "客户需求数量请输入一个整数：‘[3-15]’"},
        {sw::kCustomerCountBox, "6.5", "客户需求数量请输入一个整数：‘[3-15]’"},
        {sw::kCustomerCountBox, "", "客户需求数量请输入一个整数：‘[3-15]’"},
        {sw::kTechnicalCountBox, "21", "技术需求数量请输入一个整数：‘[3-20]’"},
        {sw::kTechnicalCountBox, "x", "技术需求数量请输入一个整数：‘[3-20]’"},
        {sw::kRoofHeightBox, "150.5", "屋顶高度请输入一个整数：‘[100-250]’"},
        {sw::kRowHeightBox, "14", "表格行高请输入一个整数：‘[15-" + max + "]’"},
        {sw::kRowHeightBox, std::to_string(g.maxRowHeight + 1), "表格行高请输入一个整数：‘[15-" + max + "]’"},
        {sw::kRowHeightBox, "1e1", "表格行高请输入一个整数：‘[15-" + max + "]’"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        // The box's value is restored after each case, so each refusal comes from one box only.
        const std::string kept = box(c.box).content();
        typeInto(c.box, c.typed);
        qfdtest::dialogs().clearShown();
        // OK answers the refusal message.
        qfdtest::dialogs().queueButton(platform::kIdOk);
        clickNamed(sw::kGenerateButton);
        // Exactly one dialog: the refusal, with no save prompt before it.
        ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u) << "the refusal, no save prompt";
        EXPECT_EQ(lastDialog().text, c.message);
        EXPECT_EQ(lastDialog().caption, "信息：");
        EXPECT_EQ(lastDialog().style, 16);
        EXPECT_EQ(lastDialog().owner, sw::kWindow);
        // The house keeps its 15 by 20 shape and its caption.
        EXPECT_EQ(g.customerCount, 15);
        EXPECT_EQ(g.technicalCount, 20);
        EXPECT_EQ(w.caption(), before);
        EXPECT_FALSE(w.disabled());
        box(c.box).setContent(kept);
    }
    // Full-width digits and blanks around them are a whole number.
    typeInto(sw::kCustomerCountBox, " ５ ");
    // Full-width digits with blanks around them read as a whole number, so " ５ " builds five
    // customer rows; the queued No answers the save prompt of the modified document.
    qfdtest::dialogs().queueButton(platform::kIdNo);
    clickNamed(sw::kGenerateButton);
    EXPECT_EQ(g.customerCount, 5);
}

TEST(StartWindow, GenerateRefusalsInEnglish) {
    openedByNew();
    // After switching to English the refusal's text and caption are English.
    choose(mw::menu::kEnglish);
    typeInto(sw::kTechnicalCountBox, "2");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickNamed(sw::kGenerateButton);
    EXPECT_EQ(lastDialog().text, "Please input an integer for the technical requirements: '[3-20]'");
    EXPECT_EQ(lastDialog().caption, "Message:");
}

struct PromptCase {
    const char* name;
    // The start-window button clicked: Generate or the default template.
    const char* button;
    int answer;
    // Whether the document has a path, so Yes saves without asking for a name.
    bool titled;
    // Whether a new house is expected after the answers.
    bool builds;
};
void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name;
}

class TemplatePrompt : public ::testing::TestWithParam<PromptCase> {};

// The save prompt of both templates, owned by the start window: Cancel, and a
// Yes whose Save as is cancelled, change nothing; Yes on a titled document
// saves first; No discards.
TEST_P(TemplatePrompt, ChangesNothingUnlessTheUnsavedHouseIsSavedOrDiscarded) {
    const PromptCase k = GetParam();
    openedByNew();
    Window& w = core::MainWin();
    // A 4 by 5 one-competitor house differs from both templates, so any build shows in the counts.
    ASSERT_TRUE(qfdtest::BuildHouseOf(4, 5, 1));
    const std::string path = qfdtest::programDir() + "/titled.qfd";
    if (k.titled) {
        g.documentPath = path;
        w.setCaption(core::MainWindowCaption(path));
    }
    // The description is the text looked for in the saved file.
    w.editBox(mw::kDescriptionBox).setContent("mine");
    core::MarkModified();
    const std::string before = w.caption();
    qfdtest::dialogs().queueButton(k.answer);
    // Untitled, Yes opens Save as, answered as cancelled; titled, Yes saves and the OK answers the
    // message that follows.
    if (k.answer == platform::kIdYes && !k.titled) qfdtest::dialogs().queueText(std::nullopt);
    if (k.answer == platform::kIdYes && k.titled) qfdtest::dialogs().queueButton(platform::kIdOk); // saved
    clickNamed(k.button);

    // The first dialog is the prompt; any later ones belong to saving.
    const platform::DialogRequest& prompt = qfdtest::dialogs().shown().front();
    EXPECT_EQ(prompt.text, "是否保存修改？");
    EXPECT_EQ(prompt.style, 51);
    EXPECT_EQ(prompt.owner, sw::kWindow);
    EXPECT_FALSE(w.disabled());
    // Every queued answer was used.
    EXPECT_EQ(qfdtest::dialogs().pending(), 0u);
    // Without a build the counts, caption, description and corner caption stay as they were.
    if (!k.builds) {
        EXPECT_EQ(g.customerCount, 4);
        EXPECT_EQ(g.technicalCount, 5);
        EXPECT_EQ(g.singleCompetitor, 1);
        EXPECT_EQ(w.caption(), before);
        EXPECT_EQ(w.editBox(mw::kDescriptionBox).content(), "mine");
        EXPECT_TRUE(w.label(mw::kTechnicalCornerCaption).visible());
        return;
    }
    EXPECT_EQ(w.caption(), untitled());
    EXPECT_NE(g.customerCount, 4);
    if (k.answer == platform::kIdYes) {
        // The saved file holds the description under the Title section's Content key.
        EXPECT_EQ(platform::IniReadValue(path, "Title", "Content"), "mine");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TemplatePrompt,
    ::testing::Values(
        PromptCase{"GenerateCancel", sw::kGenerateButton, platform::kIdCancel, true, false},
        PromptCase{"GenerateYesSaveAsCancelled", sw::kGenerateButton, platform::kIdYes, false, false},
        PromptCase{"GenerateYesTitled", sw::kGenerateButton, platform::kIdYes, true, true},
        PromptCase{"GenerateNo", sw::kGenerateButton, platform::kIdNo, false, true},
        PromptCase{"DefaultCancel", sw::kDefaultTemplateButton, platform::kIdCancel, true, false},
        PromptCase{"DefaultYesSaveAsCancelled", sw::kDefaultTemplateButton, platform::kIdYes, false, false},
        PromptCase{"DefaultYesTitled", sw::kDefaultTemplateButton, platform::kIdYes, true, true},
        PromptCase{"DefaultNo", sw::kDefaultTemplateButton, platform::kIdNo, false, true}),
    [](const ::testing::TestParamInfo<PromptCase>& i) { return std::string(i.param.name); });

TEST(StartWindow, DefaultTemplateKeepsTheBoxesAndTheDocumentTexts) {
    openedByNew();
    Window& w = core::MainWin();
    ASSERT_TRUE(qfdtest::BuildHouseOf(4, 5, 1));
    // Heights set directly, differing from the template's 160 and 17.
    g.roofHeight = 200;
    g.rowHeight = 20;
    editOneCell();
    w.editBox(mw::kDescriptionBox).setContent("mine");
    w.label(mw::kTechnicalCornerCaption).setCaption("tech");
    core::WritePane(mw::kLastSavePane, "最近保存（手动）：08:00:00");
    // Typing a count changes the box and the range; the default template must leave both.
    typeInto(sw::kCustomerCountBox, "9");
    const std::string range = caption(sw::kRowRangeCaption);
    qfdtest::dialogs().queueButton(platform::kIdNo);

    clickNamed(sw::kDefaultTemplateButton);
    // The default template builds 15 by 20 with two competitors and heights 160 and 17, whatever
    // the boxes hold.
    EXPECT_EQ(g.customerCount, 15);
    EXPECT_EQ(g.technicalCount, 20);
    EXPECT_EQ(g.singleCompetitor, 0);
    EXPECT_EQ(g.roofHeight, 160);
    EXPECT_EQ(g.rowHeight, 17);
    // 15 customer rows plus 13 make 28 grid rows.
    EXPECT_EQ(core::Grid().rowCount(), 28);
    EXPECT_EQ(w.caption(), untitled());
    EXPECT_TRUE(w.menuItem(mw::menu::kUndo).disabled());
    // Unlike Generate, it keeps the description, the corner caption and the last-save text.
    EXPECT_EQ(w.editBox(mw::kDescriptionBox).content(), "mine");
    EXPECT_EQ(w.label(mw::kTechnicalCornerCaption).caption(), "tech");
    EXPECT_EQ(box(sw::kCustomerCountBox).content(), "9");
    EXPECT_EQ(caption(sw::kRowRangeCaption), range);
    EXPECT_EQ(caption(sw::kHeightsCaption), "当前屋顶高度：160\r\n当前行高：17");
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(mw::kTimingPane).rfind("耗时（默认模板）：", 0), 0u);
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(mw::kLastSavePane), "最近保存（手动）：08:00:00");
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), w.statusBar(mw::kStatusBar).text(mw::kTimingPane));
    EXPECT_FALSE(w.disabled());
    qfdtest::dialogs().queueText(std::nullopt);
    choose(mw::menu::kSave);
    EXPECT_EQ(lastDialog().kind, "file");
}

// ---- shrink, expand, the start option ----------------------------------------------------------------

TEST(StartWindow, ShrinksToTheScreenEdgeAndExpandsBack) {
    Window& s = openedByNew();
    // The position before shrinking, which expanding must restore.
    const int left = s.left(), top = s.top();
    clickNamed(sw::kShrinkButton);
    auto& expand = s.get<platform::SuperButton>(sw::kExpandButton);
    // Shrunk, the window is 29 by 29 and stands 30 pixels from the screen's right edge at its old
    // top.
    EXPECT_EQ(s.width(), 29);
    EXPECT_EQ(s.height(), 29);
    EXPECT_EQ(s.left(), platform::ScreenGetWidth() - 30);
    EXPECT_EQ(s.top(), top);
    EXPECT_EQ(s.clientWidth(), 29);
    EXPECT_FALSE(s.control(sw::kShrinkButton).visible());
    EXPECT_TRUE(expand.visible());
    // The expand button sits at 8,8 inside the 28-pixel frame and 18-pixel panel, its ground the
    // theme colour whether or not the pointer is over it.
    EXPECT_EQ(expand.left(), 8);
    EXPECT_EQ(expand.top(), 8);
    EXPECT_EQ(expand.bkColorOut(), g.themeBackColour);
    EXPECT_EQ(expand.bkColorHot(), g.themeBackColour);
    EXPECT_EQ(s.control(sw::kOuterFrame).width(), 28);
    EXPECT_EQ(s.control(sw::kOuterFrame).height(), 28);
    EXPECT_EQ(s.control(sw::kInnerPanel).width(), 18);
    EXPECT_EQ(s.control(sw::kInnerPanel).height(), 18);
    // The old position is kept in the globals for expanding.
    EXPECT_EQ(g.startWindowSavedPos[0], left);
    EXPECT_EQ(g.startWindowSavedPos[1], top);

    // Expanding restores the position, the size and the shrink button.
    click(expand);
    EXPECT_EQ(s.left(), left);
    EXPECT_EQ(s.top(), top);
    EXPECT_EQ(s.width(), 400);
    EXPECT_EQ(s.height(), 250);
    EXPECT_TRUE(s.control(sw::kShrinkButton).visible());
    EXPECT_FALSE(expand.visible());
    EXPECT_EQ(s.control(sw::kShrinkButton).left(), 11);
    EXPECT_EQ(s.control(sw::kOuterFrame).width(), 398);
    EXPECT_EQ(s.control(sw::kInnerPanel).height(), 238);
}

TEST(StartWindow, ExpandsInsideANarrowerScreen) {
    Window& s = openedByNew();
    // Placed near the right and bottom of the 1920 by 1080 screen.
    s.move(1500, 800, 400, 250);
    clickNamed(sw::kShrinkButton);
    // A smaller screen set while the window is shrunk.
    platform::SetScreenForTesting(1024, 768, 23, 4, 4);
    click(s.control(sw::kExpandButton));
    // Expanded, the window moves inside the screen: left 1024 - 401 = 623 puts its right edge at
    // 1023, and top 768 - 251 = 517 puts its bottom at 767.
    EXPECT_EQ(s.left(), 1024 - 401);
    EXPECT_EQ(s.top(), 768 - 251);
    // The default screen is put back for later tests.
    platform::SetScreenForTesting(1920, 1080, 23, 4, 4);
}

struct ShrinkFrom {
    const char* name;
    // At the click; else another program's window is, and the small window is activated afterwards.
    bool startWindowActive;
};
void PrintTo(const ShrinkFrom& c, std::ostream* os) {
    *os << c.name;
}

class ExpandButtonAfterShrink : public ::testing::TestWithParam<ShrinkFrom> {};

// The colour drawn just inside the button's edge, beside its picture.
QColor drawnGround(platform::SuperButton& b) {
    // The pixel at 1,1 of the grabbed button, inside its edge and outside its picture.
    return b.widget()->grab().toImage().pixelColor(1, 1);
}

TEST_P(ExpandButtonAfterShrink, ShowsTheThemeGroundBeforeAndAfterThePointerPasses) {
    Window& s = openedByNew();
    QWidget elsewhere; // a window of another program
    elsewhere.resize(100, 100);
    elsewhere.show();
    // Which window is active at the shrink click depends on the case; the small window is
    // activated afterwards in both.
    QWidget* active = GetParam().startWindowActive ? s.qwindow() : &elsewhere;
    active->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(active));
    clickNamed(sw::kShrinkButton);
    s.qwindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.qwindow()));
    qfdtest::settle();

    auto& expand = s.get<platform::SuperButton>(sw::kExpandButton);
    // The theme colour keeps red in its lowest byte, then green, then blue, so it is unpacked in
    // that order for QColor.
    const QColor theme(g.themeBackColour & 0xFF, (g.themeBackColour >> 8) & 0xFF,
                       (g.themeBackColour >> 16) & 0xFF);
    // The focus colour must differ from the theme, or the drawn checks could not tell them apart.
    ASSERT_NE(expand.bkColorFocus(), g.themeBackColour);
    EXPECT_FALSE(expand.widget()->hasFocus());
    EXPECT_EQ(expand.shownBackColor(), g.themeBackColour);
    EXPECT_EQ(drawnGround(expand), theme);

    // The pointer passes over the button to the window's corner.
    QWindow* small = s.qwindow()->windowHandle();
    // Moves the pointer to the button's centre, mapped into the window, making it hot; its ground
    // must stay the theme colour.
    QTest::mouseMove(small,
                     expand.widget()->mapTo(s.qwindow(), QPoint(expand.width() / 2, expand.height() / 2)));
    qfdtest::settle();
    EXPECT_TRUE(expand.hot());
    EXPECT_EQ(drawnGround(expand), theme);
    // 2,2 lies outside the button placed at 8,8, so the pointer leaves it.
    QTest::mouseMove(small, QPoint(2, 2));
    qfdtest::settle();
    EXPECT_FALSE(expand.hot());
    EXPECT_EQ(expand.shownBackColor(), g.themeBackColour);
    EXPECT_EQ(drawnGround(expand), theme);

    // The button still expands after the pointer has passed.
    click(expand);
    EXPECT_EQ(s.width(), 400);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ExpandButtonAfterShrink,
                         ::testing::Values(ShrinkFrom{"InTheActiveStartWindow", true},
                                           ShrinkFrom{"InAnInactiveStartWindow", false}),
                         [](const ::testing::TestParamInfo<ShrinkFrom>& i) {
                             return std::string(i.param.name);
                         });

TEST(StartWindow, TheStartOptionIsStoredAtEveryClick) {
    Window& s = openedByNew();
    auto& option = s.checkBox(sw::kStartOptionBox);
    // Each click writes the option at once: "真" when checked, "假" when not.
    click(option);
    EXPECT_TRUE(option.checked());
    EXPECT_EQ(core::ReadSetting("Start"), "真");
    click(option);
    EXPECT_FALSE(option.checked());
    EXPECT_EQ(core::ReadSetting("Start"), "假");
}

// ---- language, theme, the place above the dialogs ------------------------------------------------------

TEST(StartWindow, TheLanguageSwitchRecaptionsIt) {
    Window& s = openedByNew();
    choose(mw::menu::kEnglish);
    // The switch keeps the same window object and recaptions it.
    ASSERT_EQ(platform::FindWindow(sw::kWindow), &s) << "the switch keeps it";
    for (const auto& [name, text] : std::vector<std::pair<const char*, std::string>>{
             {sw::kTitle, "NEW"},
             {sw::kCustomerCountCaption, "Customer Requirements (3-15)"},
             {sw::kRoofHeightCaption, "Roof Height (100-250)"},
             {sw::kRowRangeCaption, "Row Height (15-" + std::to_string(g.maxRowHeight) + ")"},
             {sw::kHeightsCaption, "Current Roof Height: " + std::to_string(g.roofHeight) +
                                       "\r\nCurrent Row Height: " + std::to_string(g.rowHeight)}})
        EXPECT_EQ(caption(name), text) << name;
    EXPECT_EQ(s.get<platform::GroupBox>(sw::kTemplateGroup).caption(), "Custom Field");
    EXPECT_EQ(s.get<platform::Button>(sw::kDefaultTemplateButton).caption(), "Default Template (15*20)");
    EXPECT_EQ(s.menuItem(sw::menu::kChangeDirectory).caption(), "&S. Change Directory");
    EXPECT_EQ(s.get<platform::Button>(sw::kShrinkButton).toolTip(), "Shrink window");
    // The English face, at the window's own size.
    EXPECT_EQ(s.label(sw::kCustomerCountCaption).font().face, "Arial");
    // English captions use Arial at size 8, the window's own size.
    EXPECT_EQ(s.get<platform::Button>(sw::kGenerateButton).font().face, "Arial");
    EXPECT_EQ(s.get<platform::Button>(sw::kGenerateButton).font().size, 8);
    EXPECT_EQ(s.get<platform::FileBox>(sw::kFileList).font().face, "Arial");
    EXPECT_EQ(s.get<platform::GroupBox>(sw::kTemplateGroup).font().face, "Arial");
    // Switching back to Chinese brings back the Chinese face and texts.
    choose(mw::menu::kChinese);
    EXPECT_EQ(s.checkBox(sw::kStartOptionBox).font().face, "宋体");
    EXPECT_EQ(s.get<platform::GroupBox>(sw::kFilesGroup).caption(), "QFD文件");
    EXPECT_EQ(s.menuItem(sw::menu::kOpen).caption(), "&O. 打开");
}

// Every caption of the start window is drawn whole, the two-line heights text
// on its two lines, in both languages.
TEST(StartWindow, ItsCaptionsShowWholeInBothLanguages) {
    Window& s = openedByNew();
    for (const char* language : {mw::menu::kEnglish, mw::menu::kChinese}) {
        choose(language);
        // Only labels with a caption are checked.
        for (const auto& c : s.controls()) {
            auto* l = dynamic_cast<platform::Label*>(c.get());
            if (!l || l->caption().empty()) continue;
            EXPECT_TRUE(l->captionShownWhole()) << language << " " << l->name() << ": " << l->caption();
            // A two-line caption stored with "\r\n" must be shown with its line break.
            EXPECT_EQ(l->shownCaption(), platform::TextReplace(l->caption(), "\r\n", "\n"))
                << language << " " << l->name() << " keeps its lines";
        }
    }
}

// The white panel's frame line is seen whole on all four sides, in both
// languages: no control inside the panel covers it.
TEST(StartWindow, ThePanelsFrameIsSeenWhole) {
    Window& s = openedByNew();
    for (const char* language : {mw::menu::kEnglish, mw::menu::kChinese}) {
        choose(language);
        qfdtest::settle();
        const platform::ShapeBox& panel = s.shape(sw::kInnerPanel);
        // The panel's line colour, which every pixel of its edge must show.
        const QColor line = platform::ToQColor(panel.lineColor());
        const QImage seen = s.client()->grab().toImage();
        // The panel's rectangle in the client's coordinates, so it indexes the grabbed image.
        const QRect frame(panel.widget()->mapTo(s.client(), QPoint(0, 0)), panel.widget()->size());
        std::vector<std::string> covered;
        auto check = [&](const char* side, int x, int y) {
            if (seen.pixelColor(x, y) != line)
                covered.push_back(std::string(side) + " " + std::to_string(x) + "," + std::to_string(y));
        };
        // Top and bottom rows, then left and right columns, corners included; each pixel that
        // differs from the line colour is recorded.
        for (int x = frame.left(); x <= frame.right(); ++x) {
            check("top", x, frame.top());
            check("bottom", x, frame.bottom());
        }
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            check("left", frame.left(), y);
            check("right", frame.right(), y);
        }
        // The failure message gives the count and the first covered pixel.
        EXPECT_TRUE(covered.empty()) << language << ": " << covered.size()
                                     << " pixels of the frame covered, from "
                                     << (covered.empty() ? "" : covered.front());
    }
}

struct GroupCaptionCase {
    const char* name;
    const char* language; // [Settings] Lan at start-up
    bool byNew;           // opened by File > New instead of at start-up
    const char* switchTo; // a Language menu item chosen after it opened, or nullptr
    bool english;         // the language it then shows
};
void PrintTo(const GroupCaptionCase& c, std::ostream* os) {
    *os << c.name;
}

class StartWindowGroupCaptions : public ::testing::TestWithParam<GroupCaptionCase> {};

// Each group's caption is seen whole over its frame: the controls it holds
// right under it (the file list, the customer-count caption) neither draw over
// its letters nor lie right against them, in both languages and at every font
// preset (the window keeps its own size).
TEST_P(StartWindowGroupCaptions, AreSeenWholeAtEveryFontPreset) {
    const GroupCaptionCase& c = GetParam();
    // Opened by File > New after a start without the option, or shown at start-up with it.
    if (c.byNew) {
        startWith({{"Lan", c.language}});
        choose(mw::menu::kNew);
    } else {
        startWith({{"Start", "真"}, {"Lan", c.language}});
    }
    Window& s = startWindow();
    ASSERT_TRUE(s.visible());
    if (c.switchTo) choose(c.switchTo);
    // The caption each group must show in the language the window ends in.
    const std::pair<const char*, const char*> groups[] = {
        {sw::kTemplateGroup, c.english ? "Custom Field" : "自定义区"},
        {sw::kFilesGroup, c.english ? "QFD Files" : "QFD文件"},
    };
    for (const char* preset : {mw::menu::kFontSmaller, mw::menu::kFontDefault, mw::menu::kFontLarger,
                               mw::menu::kFontMuchLarger, mw::menu::kFontLargest}) {
        // A preset whose item is disabled is not chosen; the checks then run at the size that
        // stands.
        if (!core::MainWin().menuItem(preset).disabled()) choose(preset);
        qfdtest::settle();
        // The client area as drawn at this preset, compared below with what the group draws alone.
        const QImage seen = s.client()->grab().toImage();
        for (const auto& [name, text] : groups) {
            auto& group = s.get<platform::GroupBox>(name);
            EXPECT_EQ(group.shownCaption(), text) << preset << " " << name;
            EXPECT_TRUE(group.captionShownWhole()) << preset << " " << name;
            // The group's font size stays 8 whatever preset the main window uses.
            EXPECT_EQ(group.shownFontSize(), 8) << preset << " " << name << ": the window's own size";
            // The letters: what the group draws that is neither its white
            // ground nor its grey frame, their soft edges included.
            QRect letters;
            // The pixels the group draws by itself, without the controls it holds.
            const std::vector<std::pair<QPoint, QRgb>> caption = qfdtest::DrawnAlone(s, group);
            // Letters are the pixels that are neither the white ground nor the frame grey
            // 160,160,160; their bounding box collects them.
            for (const auto& [at, rgb] : caption)
                if (rgb != qRgb(255, 255, 255) && rgb != qRgb(160, 160, 160))
                    letters |= QRect(at, QSize(1, 1));
            ASSERT_FALSE(letters.isEmpty()) << preset << " " << name << ": the caption is drawn";
            const int groupTop = group.widget()->mapTo(s.client(), QPoint(0, 0)).y();
            // The letters must lie within 20 pixels of the group's top, where its caption stands.
            EXPECT_LT(letters.bottom(), groupTop + 20) << name << ": the letters are the caption's";
            // Seen as drawn, with the blank pixel around them that keeps them
            // apart from what lies beside: a held control's edge against them
            // cuts them off.
            const QRect whole = letters.adjusted(-1, -1, 1, 1);
            // One pixel around the letters is included, so a control touching them counts as
            // covering.
            int covered = 0;
            // A pixel counts as covered when the window shows something other than what the group
            // drew alone.
            for (const auto& [at, rgb] : caption)
                if (whole.contains(at) && seen.pixel(at) != rgb) ++covered;
            EXPECT_EQ(covered, 0) << preset << " " << name << ": pixels of the caption drawn over, in "
                                  << whole.x() << "," << whole.y() << " " << whole.width() << "x"
                                  << whole.height();
        }
    }
}

// Both start-up languages, opening by File > New, and switching either way after opening.
INSTANTIATE_TEST_SUITE_P(
    Languages, StartWindowGroupCaptions,
    ::testing::Values(GroupCaptionCase{"ChineseAtStartUp", "CN", false, nullptr, false},
                      GroupCaptionCase{"EnglishAtStartUp", "EN", false, nullptr, true},
                      GroupCaptionCase{"ChineseByNew", "CN", true, nullptr, false},
                      GroupCaptionCase{"SwitchedToEnglish", "CN", false, mw::menu::kEnglish, true},
                      GroupCaptionCase{"SwitchedToChinese", "EN", true, mw::menu::kChinese, false}),
    [](const ::testing::TestParamInfo<GroupCaptionCase>& i) { return std::string(i.param.name); });

TEST(StartWindow, TheThemeColoursIt) {
    Window& s = openedByNew();
    // The blue theme colours the window and the outer frame, while the inner panel, the group and
    // its controls stay white with the theme's line colour on the panel.
    choose(mw::menu::kThemeBlue);
    EXPECT_EQ(s.backColor(), g.themeBackColour);
    EXPECT_EQ(s.shape(sw::kOuterFrame).fillColor(), g.themeBackColour);
    EXPECT_EQ(s.shape(sw::kOuterFrame).lineColor(), g.themeLineColour);
    EXPECT_EQ(s.shape(sw::kInnerPanel).fillColor(), 0xFFFFFFu);
    EXPECT_EQ(s.shape(sw::kInnerPanel).lineColor(), g.themeLineColour);
    EXPECT_EQ(s.get<platform::GroupBox>(sw::kTemplateGroup).backColor(), 0xFFFFFFu);
    EXPECT_EQ(s.checkBox(sw::kOneCompetitorRadio).backColor(), 0xFFFFFFu);
    EXPECT_EQ(s.label(sw::kRowRangeCaption).backColor(), 0xFFFFFFu);
    // As drawn: the captions' ground is white inside the group.
    const QImage group = s.control(sw::kTemplateGroup).widget()->grab().toImage();
    // A pixel 20 from the right and 12 from the bottom of the group, where only ground is drawn,
    // must be white.
    EXPECT_EQ(group.pixelColor(group.width() - 20, group.height() - 12), QColor(255, 255, 255));
}

TEST(StartWindow, StepsBelowTheDialogsAndBackOnTop) {
    Window& s = openedByNew();
    std::vector<bool> onTopDuring;
    // Each unplanned dialog records whether the start window is on top at that moment.
    qfdtest::dialogs().onUnexpected = [&](const std::string&) { onTopDuring.push_back(s.alwaysOnTop()); };
    // Save as and Open show file dialogs no answer was queued for, each counted by the handler.
    choose(mw::menu::kSaveAs); // the file dialog, cancelled
    choose(mw::menu::kOpen);
    // A refused cell: the recomputation's message.
    const core::HouseLayout L = core::CurrentLayout();
    // "7" is not a relation value, so the recomputation shows a message, the third dialog.
    qfdtest::testTypeIntoCell(core::Grid(), L.customerRow(1), L.technicalColumn(1), "7",
                              qfdtest::FinishBy::Enter);
    // The window steps below each of the three dialogs and is on top again afterwards.
    EXPECT_EQ(onTopDuring, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(s.alwaysOnTop());
    // Hidden, it stays hidden.
    clickNamed(sw::kHideButton);
    // Hidden, a fourth dialog is shown; the window keeps its on-top setting and does not reappear.
    choose(mw::menu::kSaveAs);
    EXPECT_EQ(onTopDuring.size(), 4u);
    EXPECT_TRUE(s.alwaysOnTop());
    EXPECT_FALSE(s.visible());
    EXPECT_FALSE(s.qwindow()->isVisible());
    // Puts back a handler that fails on any unplanned dialog, so later tests do not write to this
    // test's vector.
    qfdtest::dialogs().onUnexpected = [](const std::string& what) {
        ADD_FAILURE() << "unexpected dialog: " << what;
    };
}

} // namespace
