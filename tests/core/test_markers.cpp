// Clearing of the top/bottom highlight, column selection from the heading
// labels, and the row and column marker frames.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "platform/controls.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <string>

namespace mw = resources::main_window;

namespace {

using core::g;

// These are the four edge controls of each marker frame, in the order setFrame and expectFrame
// walk them.
const char* const kRowFrame[4] = {mw::kRowMarkerTop, mw::kRowMarkerBottom, mw::kRowMarkerLeft,
                                  mw::kRowMarkerRight};
const char* const kColumnFrame[4] = {mw::kColumnMarkerLeft, mw::kColumnMarkerRight, mw::kColumnMarkerTop,
                                     mw::kColumnMarkerBottom};

void build(int c, int t, int o) {
    qfdtest::StartProgram();
    ASSERT_TRUE(qfdtest::BuildHouseOf(c, t, o));
    qfdtest::settle();
}

platform::Control& ctl(const char* name) {
    return core::MainWin().control(name);
}

void setFrame(const char* const names[4], bool visible) {
    for (int i = 0; i < 4; ++i) ctl(names[i]).setVisible(visible);
}
void expectFrame(const char* const names[4], bool visible) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ctl(names[i]).visible(), visible) << names[i];
}

constexpr auto chooseMenuItem = &qfdtest::ChooseMenuItem;

// Raises a left-button press at (3, 4) on heading label n, then settles so its handler has run
// before the checks.
void pressHeading(int n) {
    platform::EventArgs args;
    args.x = 3;
    args.y = 4;
    platform::RaiseControlEvent(core::HeadingLabel(n), platform::Event::LeftButtonDown, args);
    qfdtest::settle();
}

class ClearMarks : public ::testing::TestWithParam<int> {};

TEST_P(ClearMarks, RemovesTheHighlightAndNothingElse) {
    const int o = GetParam(), c = 3, t = 4;
    build(c, t, o);
    const core::HouseLayout L = core::CurrentLayout();
    platform::Window& w = core::MainWin();
    auto& grid = core::Grid();
    // The two colours only need to differ, so the checks can tell cells the clear recoloured from
    // cells it left alone.
    constexpr unsigned kMark = 0x00FF00, kTheme = 0x123456;
    g.themeTextColour = kTheme;
    w.menuItem(mw::menu::kMarkTopThree).setChecked(true);
    w.menuItem(mw::menu::kMarkBottomThree).setChecked(true);
    const int rows = grid.rowCount(), cols = grid.columnCount();
    // Every cell's text gets the mark colour. The rows from 7 to 9 get a back colour, and one
    // weight cell gets a text, so the checks can see what the clear touches and what it must
    // leave.
    grid.setTextColor({0, 0, rows - 1, cols - 1}, kMark);
    grid.setBackColor({7, 0, 9, cols - 1}, 0x0000FF);
    for (int n = 1; n <= 31; ++n) core::HeadingLabel(n).setTextColor(kMark);
    grid.setCellText(7, L.colAbsWeight(), "8.0");

    core::ClearTopBottomMarks();

    EXPECT_FALSE(w.menuItem(mw::menu::kMarkTopThree).checked());
    EXPECT_FALSE(w.menuItem(mw::menu::kMarkBottomThree).checked());
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col) {
            // Only three areas are reset: column 0 of rows 7 to c + 6, the two weight columns of
            // those rows, and columns 7 to t + 6 of rows c + 7 and c + 8. With c = 3 and t = 4,
            // that last area is rows 10 and 11 over columns 7 to 10.
            unsigned expected = kMark;
            if (r >= 7 && r <= c + 6 && col == 0) expected = 0x000000; // names black, not the theme colour
            if (r >= 7 && r <= c + 6 && (col == L.colAbsWeight() || col == L.colRelWeight()))
                expected = kTheme;
            if ((r == c + 7 || r == c + 8) && col >= 7 && col <= t + 6) expected = kTheme;
            EXPECT_EQ(grid.textColor(r, col), expected) << "cell (" << r << ", " << col << ")";
        }
    for (int n = 1; n <= 31; ++n)
        EXPECT_EQ(core::HeadingLabel(n).textColor(), n >= 2 && n <= 21 ? 0x000000u : kMark) << "label " << n;
    // Back colours and cell texts lie outside what the clear resets.
    EXPECT_EQ(grid.backColor(7, L.colAbsWeight()), 0x0000FFu);
    EXPECT_EQ(grid.cellText(7, L.colAbsWeight()), "8.0");
}

INSTANTIATE_TEST_SUITE_P(BothCompetitorModes, ClearMarks, ::testing::Values(0, 1));

struct HeadingCase {
    int c, t, o;
    int label;
    int column;
};

class SelectColumn : public ::testing::TestWithParam<bool> {};

// Pressing a heading label selects the column under it and frames it.
TEST_P(SelectColumn, FocusAndColumnFrameForEveryKindOfHeading) {
    const bool columnMarking = GetParam();
    // Each case gives counts, the label pressed and the column it must select. Labels up to 21 map
    // to n + 5, and labels 22 onward map to t + n - 15, less o from label 25 on. With t = 20,
    // label 25 selects column 30, or 29 when o = 1.
    const HeadingCase cases[] = {
        {15, 20, 0, 1, 6},   {15, 20, 0, 2, 7},   {15, 20, 0, 21, 26}, {15, 20, 0, 22, 27},
        {15, 20, 0, 24, 29}, {15, 20, 0, 25, 30}, {15, 20, 0, 29, 34}, {15, 20, 1, 22, 27},
        {15, 20, 1, 23, 28}, {15, 20, 1, 25, 29}, {15, 20, 1, 29, 33}, {3, 3, 0, 4, 9},
        {3, 3, 0, 22, 10},   {3, 3, 0, 23, 11},   {3, 3, 0, 24, 12},   {3, 3, 0, 25, 13},
        {3, 3, 0, 28, 16},   {3, 3, 1, 22, 10},   {3, 3, 1, 23, 11},   {3, 3, 1, 25, 12},
        {3, 3, 1, 27, 14},   {3, 3, 1, 29, 16},
    };
    for (const HeadingCase& k : cases) {
        SCOPED_TRACE("house " + std::to_string(k.c) + "x" + std::to_string(k.t) +
                     " o=" + std::to_string(k.o) + ", label " + std::to_string(k.label));
        build(k.c, k.t, k.o);
        core::MainWin().menuItem(mw::menu::kMarkColumn).setChecked(columnMarking);
        auto& grid = core::Grid();
        // A known focus cell and known values are set up so the press can be seen to capture the
        // old cell's text, move the focus and leave the three values set below untouched.
        grid.setCellText(8, 7, "3");
        grid.setFocusCell(8, 7);
        g.cellBytesBeforeEdit.clear();
        g.cursorRow = 5;
        g.cursorColumn = 9;
        g.competitorNamesFromLabels = 0;
        setFrame(kRowFrame, true);
        // The column frame starts opposite to the marking choice, so the check after the press
        // proves the press set its visibility either way.
        setFrame(kColumnFrame, !columnMarking);

        pressHeading(k.label);

        EXPECT_EQ(g.cellBytesBeforeEdit, "3") << "the old focus cell is captured before the focus moves";
        // The press moves the focus to row 1 of the label's column.
        EXPECT_EQ(grid.focusRow(), 1);
        EXPECT_EQ(grid.focusColumn(), k.column);
        expectFrame(kRowFrame, false);
        const int u = g.columnUnit;
        // The side edges are placed even when column marking is off. For label 2 over column 7,
        // they sit 7 * u - 1 and 8 * u - 1 right of the grid's left edge.
        EXPECT_EQ(ctl(mw::kColumnMarkerLeft).left(), grid.left() + k.column * u - 1);
        EXPECT_EQ(ctl(mw::kColumnMarkerRight).left(), grid.left() + (k.column + 1) * u - 1);
        expectFrame(kColumnFrame, columnMarking);
        if (columnMarking) {
            // The frame's height is the row count times the height of row 0.
            const int height = grid.rowCount() * grid.rowHeight(0);
            EXPECT_EQ(ctl(mw::kColumnMarkerTop).left(), ctl(mw::kColumnMarkerLeft).left() + 1);
            EXPECT_EQ(ctl(mw::kColumnMarkerBottom).left(), ctl(mw::kColumnMarkerLeft).left() + 1);
            for (const char* n : {mw::kColumnMarkerLeft, mw::kColumnMarkerRight, mw::kColumnMarkerTop})
                EXPECT_EQ(ctl(n).top(), grid.top() + 1) << n;
            EXPECT_EQ(ctl(mw::kColumnMarkerLeft).height(), height);
            EXPECT_EQ(ctl(mw::kColumnMarkerRight).height(), height);
            EXPECT_EQ(ctl(mw::kColumnMarkerBottom).top(), grid.top() + height);
        }
        // The values set before the press must come through it unchanged.
        EXPECT_EQ(g.cursorRow, 5);
        EXPECT_EQ(g.cursorColumn, 9);
        EXPECT_EQ(g.competitorNamesFromLabels, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ColumnMarking, SelectColumn, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "On" : "Off"; });

TEST(Markers, LosingTheFocusHidesBothFramesButTheGridsEditorDoesNot) {
    build(3, 3, 0);
    auto& grid = core::Grid();
    // Clicking (7, 7) gives the grid the focus before both frames are forced on.
    qfdtest::testClickCell(grid, 7, 7);
    setFrame(kRowFrame, true);
    setFrame(kColumnFrame, true);

    qfdtest::testPressKey(grid, 113); // F2 opens the in-place editor
    ASSERT_NE(grid.editorWidget(), nullptr);
    expectFrame(kRowFrame, true);
    expectFrame(kColumnFrame, true);

    // Focus leaving for outside the grid is what hides both frames; the editor opened above did
    // not.
    qfdtest::testFocusAway(grid);
    expectFrame(kRowFrame, false);
    expectFrame(kColumnFrame, false);
}

// frame holds the toggled item's own edges; other holds the edges that must stay as they were.
struct ToggleCase {
    const char* item;
    const char* const* frame;
    const char* const* other;
};

TEST(Markers, MarkingTogglesHideTheirFrameWhenSwitchedOff) {
    build(3, 3, 0);
    const ToggleCase cases[] = {{mw::menu::kMarkRow, kRowFrame, kColumnFrame},
                                {mw::menu::kMarkColumn, kColumnFrame, kRowFrame}};
    for (const ToggleCase& k : cases) {
        SCOPED_TRACE(k.item);
        platform::MenuItem& item = core::MainWin().menuItem(k.item);
        // Both items start checked, so the first choice of each switches it off.
        ASSERT_TRUE(item.checked()) << "both start with the mark";
        setFrame(k.frame, true);
        setFrame(k.other, true);
        chooseMenuItem(k.item);
        EXPECT_FALSE(item.checked());
        expectFrame(k.frame, false);
        expectFrame(k.other, true);

        // Switching on does not show the frame; the next grid click does.
        chooseMenuItem(k.item);
        EXPECT_TRUE(item.checked());
        expectFrame(k.frame, false);
        expectFrame(k.other, true);
    }
}

} // namespace
