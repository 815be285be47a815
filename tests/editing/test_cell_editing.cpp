// Editing cells in the grid of the running program, through the view's own
// editor, keys and mouse: what an edit records, marks and reports, the Delete
// key, the click's markers and input hints, and the right-press popup.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "editing/cell_editing.h"
#include "editing/undo_redo.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "tests/support/grid_driver.h"
#include "tests/support/popup_chooser.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"
#include "tests/support/window_system.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <regex>
#include <string>
#include <vector>

namespace mw = resources::main_window;

namespace {

using core::g;
using qfdtest::FinishBy;

// Fixture that starts the program with the settings from settings(), which subclasses override for
// English, and keeps the grid and a copy of the current layout that gives the row and column
// positions of the house regions.
class CellEditing : public ::testing::Test {
protected:
    void SetUp() override {
        // settings() is virtual, so a subclass such as EnglishCellEditing starts the program in
        // English from here.
        w = &qfdtest::StartProgramWith(settings());
        grid = &core::Grid();
        // A copy of the layout taken at start, so the positions stay fixed even if the layout
        // changes later in the test.
        L = core::CurrentLayout();
    }
    virtual std::string settings() const { return "Update=202419"; }

    // Types the text into the cell through the view's editor and ends the edit in the given way,
    // Enter by default.
    void type(int row, int col, const std::string& text, FinishBy how = FinishBy::Enter) {
        qfdtest::testTypeIntoCell(*grid, row, col, text, how);
    }
    // Clicks the cell first, so the Delete key acts on a cell that has the focus.
    void pressDelete(int row, int col) {
        qfdtest::testClickCell(*grid, row, col);
        qfdtest::testPressKey(*grid, platform::kVkDelete);
    }
    // Chooses a menu item as the user would.
    void choose(const std::string& item) {
        // Asserts that the item is enabled, then triggers its action and settles the event queue,
        // as a user choosing it would.
        platform::MenuItem& m = w->menuItem(item);
        ASSERT_FALSE(m.disabled()) << item;
        m.action->trigger();
        qfdtest::settle();
    }
    std::string timingPane() const { return w->statusBar(mw::kStatusBar).text(mw::kTimingPane); }
    // Counts every "*" in the window caption, so a second mark added to the caption would show up
    // as 2.
    int stars() const {
        const std::string& c = w->caption();
        int n = 0;
        for (char ch : c) n += ch == '*';
        return n;
    }
    // The toolbar state is a bit set; only the kDisabled bit is tested.
    bool buttonDisabled(int index) const {
        return (w->toolBar(mw::kToolbar).state(index) & platform::ToolBar::kDisabled) != 0;
    }
    // pop changes the stack it is called on, so it is called on a copy and g.undoStack keeps its
    // records.
    static platform::AttrNode topOf(const platform::AttrStack& s) {
        platform::AttrStack copy = s;
        return *copy.pop();
    }
    // The tip the balloon control holds for the grid. The text is empty once the hint is removed.
    const platform::BalloonTip::Tip* hint() const {
        return w->get<platform::BalloonTip>(mw::kBalloonTip).tipOf(*grid);
    }

    platform::Window* w = nullptr;
    platform::AdvancedGrid* grid = nullptr;
    core::HouseLayout L;
};

// ---- the end of an edit ------------------------------------------------------------

TEST_F(CellEditing, UnchangedEditLeavesEverythingAlone) {
    // Each case starts from "3", so an edit that leaves the text as it was, or is cancelled, must
    // leave no trace.
    grid->setCellText(7, 7, "3");
    const std::string caption = w->caption();
    const std::string pane = timingPane();
    struct Case {
        const char* text;
        FinishBy how;
    };
    // Retyping "3" and ending with Enter or a click, or typing "9" and pressing Escape, all count
    // as no change.
    const Case cases[] = {{"3", FinishBy::Enter}, {"3", FinishBy::ClickElsewhere}, {"9", FinishBy::Escape}};
    // Every case checks the caption, the undo stack, Undo, Redo, Save and the timing pane against
    // their values before the edit.
    for (const Case& c : cases) {
        type(7, 7, c.text, c.how);
        EXPECT_EQ(grid->cellText(7, 7), "3");
        EXPECT_EQ(w->caption(), caption);
        EXPECT_TRUE(g.undoStack.empty());
        EXPECT_TRUE(w->menuItem(mw::menu::kUndo).disabled());
        EXPECT_TRUE(w->menuItem(mw::menu::kRedo).disabled());
        EXPECT_TRUE(buttonDisabled(mw::kSaveButton)) << "Save stays disabled";
        EXPECT_EQ(timingPane(), pane);
    }
}

// Names a test by its FinishBy value used as an index into the array, so the array must list the
// names in the enum's order.
std::string finishName(const ::testing::TestParamInfo<FinishBy>& i) {
    static const char* const names[] = {"Enter", "Tab", "ClickElsewhere", "FocusLoss", "Escape"};
    return names[static_cast<int>(i.param)];
}

class EditFinishedBy : public CellEditing, public ::testing::WithParamInterface<FinishBy> {};

// For each way of ending an edit, a change is recorded once, the caption is marked once and the
// recomputation time is reported.
TEST_P(EditFinishedBy, ChangeRecordsOnceMarksAndReportsTheTime) {
    grid->setCellText(7, 7, "3");
    type(7, 7, "9", GetParam());
    EXPECT_EQ(grid->cellText(7, 7), "9");

    // One change leaves exactly one undo record.
    ASSERT_EQ(g.undoStack.count(), 1);
    const platform::AttrNode rec = topOf(g.undoStack);
    // The record has six fields in this order; the first two hold the edited cell's row and
    // column, 7 and 7.
    EXPECT_EQ(rec.names(),
              (std::vector<std::string>{"开始行", "开始列", "行数量", "列数量", "数据内容", "标志性"}));
    EXPECT_EQ(rec.getInt("开始行"), 7);
    EXPECT_EQ(rec.getInt("开始列"), 7);
    EXPECT_EQ(rec.getInt("行数量"), 0);
    EXPECT_EQ(rec.getInt("列数量"), 0);
    // The content field holds the cell's text before the edit, "3", so undo can restore it.
    EXPECT_EQ(rec.getBytes("数据内容"), "3");
    EXPECT_EQ(rec.getInt("标志性"), 1);

    EXPECT_FALSE(w->menuItem(mw::menu::kUndo).disabled());
    EXPECT_TRUE(w->menuItem(mw::menu::kRedo).disabled());
    EXPECT_FALSE(buttonDisabled(mw::kUndoButton));
    EXPECT_TRUE(buttonDisabled(mw::kRedoButton));
    // Save becomes enabled once the document has changed.
    EXPECT_FALSE(buttonDisabled(mw::kSaveButton)) << "Save enabled";
    EXPECT_EQ(stars(), 1);
    EXPECT_EQ(w->caption().back(), '*');

    const std::string pane = timingPane();
    // The pane matches the full pattern: a number of seconds, with or without a decimal part,
    // between the Chinese prefix and the seconds unit.
    EXPECT_TRUE(std::regex_match(pane, std::regex("耗时（计算）：[0-9]+(\\.[0-9]+)?秒"))) << pane;
    EXPECT_EQ(w->label(mw::kTimingFooter).caption(), pane);
    // After the recomputation the window is enabled again, the busy bar is hidden and the busy
    // timer has period 0.
    EXPECT_FALSE(w->disabled()) << "busy indicator stopped";
    EXPECT_FALSE(w->label(mw::kBusyBar).visible());
    EXPECT_EQ(w->timer(mw::kBusyTimer).period(), 0);

    // A second change: a second record, still one "*".
    type(8, 8, "1", GetParam());
    // A second change pushes a second record, but the caption keeps its single "*".
    EXPECT_EQ(g.undoStack.count(), 2);
    EXPECT_EQ(stars(), 1);
}

// Escape is left out because it cancels the edit; UnchangedEditLeavesEverythingAlone covers it.
INSTANTIATE_TEST_SUITE_P(Ways, EditFinishedBy,
                         ::testing::Values(FinishBy::Enter, FinishBy::Tab, FinishBy::ClickElsewhere,
                                           FinishBy::FocusLoss),
                         finishName);

// Starts the program with Lan=EN added to the settings.
class EnglishCellEditing : public CellEditing {
    std::string settings() const override { return "Update=202419\nLan=EN"; }
};

// In English the pane reads "Time Consumption (Calculation): ", then the seconds and " Sec.", and
// the footer label shows the same text.
TEST_F(EnglishCellEditing, TimingTextInEnglish) {
    type(7, 7, "9");
    const std::string pane = timingPane();
    EXPECT_TRUE(
        std::regex_match(pane, std::regex("Time Consumption \\(Calculation\\): [0-9]+(\\.[0-9]+)? Sec\\.")))
        << pane;
    EXPECT_EQ(w->label(mw::kTimingFooter).caption(), pane);
}

TEST_F(CellEditing, NineInARelationshipCellRecomputesAndUndoPutsItBack) {
    // The 5 typed at (7,6) is shown as "5.0" once the cell is formatted.
    type(7, 6, "5");
    type(7, 7, "9");
    qfdtest::settle();
    EXPECT_EQ(grid->cellText(7, 6), "5.0");
    // After the 9, the cell's back colour and text colour are both 0x0000FF.
    EXPECT_EQ(grid->backColor(7, 7), 0x0000FFu);
    EXPECT_EQ(grid->textColor(7, 7), 0x0000FFu);
    // Column 7 expects 45.0 in the absolute-importance row, which is 5.0 × 9, and 1.000 in the
    // relative-importance row.
    EXPECT_EQ(grid->cellText(L.rowAbsImportance(), 7), "45.0");
    EXPECT_EQ(grid->cellText(L.rowRelImportance(), 7), "1.000");
    EXPECT_EQ(w->caption().back(), '*');

    // One Undo empties (7,7) and enables Redo.
    choose(mw::menu::kUndo);
    EXPECT_EQ(grid->cellText(7, 7), "");
    EXPECT_FALSE(w->menuItem(mw::menu::kRedo).disabled());
}

// A "7" is refused in (7,7): the queued OK closes the single message box, and the cell shows "3"
// again.
TEST_F(CellEditing, InvalidTextIsRefusedAndTheEditedCellGetsItsTextBack) {
    grid->setCellText(7, 7, "3");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    type(7, 7, "7", FinishBy::ClickElsewhere);
    qfdtest::settle();
    EXPECT_EQ(grid->cellText(7, 7), "3");
    // Exactly one dialog is shown for the refused text.
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
}

TEST_F(CellEditing, EditEndedByAClickElsewhereUndoesIntoTheEditedCell) {
    // (8,7) holds "1", so undo can be seen to leave the cell the click landed near.
    grid->setCellText(8, 7, "1");
    type(7, 7, "9", FinishBy::ClickElsewhere);
    // Compares the row and column as one number, row × 100 + column, so any change in the focus
    // cell makes them unequal.
    EXPECT_NE(grid->focusRow() * 100 + grid->focusColumn(), 7 * 100 + 7) << "the click moved the focus";
    ASSERT_EQ(g.undoStack.count(), 1);
    const platform::AttrNode rec = topOf(g.undoStack);
    EXPECT_EQ(rec.getInt("开始行"), 7);
    EXPECT_EQ(rec.getInt("开始列"), 7);

    // Undo restores (7,7), the cell where the edit started, and leaves (8,7) at "1".
    choose(mw::menu::kUndo);
    EXPECT_EQ(grid->cellText(7, 7), "");
    EXPECT_EQ(grid->cellText(8, 7), "1");
}

// StartCellEdit captures (7,7), and the focus moves to (8,7) before FinishCellEdit runs; the
// record and the undo still address (7,7).
TEST_F(CellEditing, FinishAddressesTheCellCapturedAtTheStartNotTheFocusCell) {
    // The end of an edit may be reported after the focus has already moved on.
    qfdtest::testClickCell(*grid, 7, 7);
    editing::StartCellEdit();
    grid->setCellText(7, 7, "9");
    grid->setFocusCell(8, 7);
    // The cell's text is changed directly, not through the editor, and the record still holds the
    // empty text captured at the start.
    editing::FinishCellEdit();
    ASSERT_EQ(g.undoStack.count(), 1);
    const platform::AttrNode rec = topOf(g.undoStack);
    EXPECT_EQ(rec.getInt("开始行"), 7);
    EXPECT_EQ(rec.getBytes("数据内容"), "");
    editing::UndoEdit();
    EXPECT_EQ(grid->cellText(7, 7), "");
}

// ---- the Delete key --------------------------------------------------------------------

TEST_F(CellEditing, DeleteOnAReadOnlyCellChangesNothing) {
    // The absolute-weight column is read-only, so Delete there changes neither the text, the
    // caption, the undo stack nor Save.
    const int col = L.colAbsWeight();
    const std::string before = grid->cellText(7, col);
    const std::string caption = w->caption();
    ASSERT_TRUE(grid->isReadOnly(7, col));
    pressDelete(7, col);
    EXPECT_EQ(grid->cellText(7, col), before);
    EXPECT_EQ(w->caption(), caption);
    EXPECT_TRUE(g.undoStack.empty());
    EXPECT_TRUE(buttonDisabled(mw::kSaveButton));
}

TEST_F(CellEditing, DeleteOnAnEmptyWritableCellMarksAndClearsTheHighlights) {
    // The top-three marking is switched on first, so the test can see that Delete switches it off.
    w->menuItem(mw::menu::kMarkTopThree).setChecked(true);
    const std::string pane = timingPane();
    pressDelete(7, 7);
    EXPECT_EQ(stars(), 1);
    EXPECT_FALSE(buttonDisabled(mw::kSaveButton));
    // Deleting in an empty writable cell marks the document as changed and unchecks the top-three
    // marking, but leaves no undo record and no new timing.
    EXPECT_FALSE(w->menuItem(mw::menu::kMarkTopThree).checked());
    EXPECT_TRUE(g.undoStack.empty());
    EXPECT_EQ(timingPane(), pane);
}

TEST_F(CellEditing, DeleteOnASalesPointLeavesOneAndIsAFinishedEdit) {
    // In the sales-point column, Delete puts back "1.0" and a white background instead of emptying
    // the cell, and it is handled as a finished edit.
    const int col = L.colSalesPoint();
    grid->setCellText(7, col, "1.5");
    grid->setBackColor({7, col, 7, col}, 0x00FFFF);
    pressDelete(7, col);
    EXPECT_EQ(grid->cellText(7, col), "1.0");
    EXPECT_EQ(grid->backColor(7, col), 0xFFFFFFu);
    // The single record holds the cell's earlier "1.5", so Undo puts it back.
    ASSERT_EQ(g.undoStack.count(), 1);
    const platform::AttrNode rec = topOf(g.undoStack);
    EXPECT_EQ(rec.getInt("开始行"), 7);
    EXPECT_EQ(rec.getInt("开始列"), col);
    EXPECT_EQ(rec.getBytes("数据内容"), "1.5");
    EXPECT_EQ(stars(), 1);
    // rfind with position 0 checks that the pane starts with the timing prefix, which shows that a
    // recomputation ran.
    EXPECT_EQ(timingPane().rfind("耗时（计算）：", 0), 0u) << timingPane();

    choose(mw::menu::kUndo);
    EXPECT_EQ(grid->cellText(7, col), "1.5");
}

TEST_F(CellEditing, DeleteCapturesTheFocusCellNotTheLastEditedOne) {
    // The first record comes from this edit of (7,7).
    type(7, 7, "3");
    grid->setCellText(7, 8, "9");
    // Key code 39 moves the focus one cell right, so no click captures (7,8) as the cell being
    // edited.
    qfdtest::testPressKey(*grid, 39); // Right: the focus moves without a click
    ASSERT_EQ(grid->focusColumn(), 8);
    // Delete acts on the focus cell (7,8), not on (7,7), the last cell edited.
    qfdtest::testPressKey(*grid, platform::kVkDelete);
    EXPECT_EQ(grid->cellText(7, 8), "");
    // The text before the edit is taken from the focus cell, "9".
    EXPECT_EQ(g.cellTextBeforeEdit, "9");
    // There are two records: the edit of (7,7) and this Delete on column 8.
    ASSERT_EQ(g.undoStack.count(), 2);
    const platform::AttrNode rec = topOf(g.undoStack);
    EXPECT_EQ(rec.getInt("开始列"), 8);
    EXPECT_EQ(rec.getBytes("数据内容"), "9");

    choose(mw::menu::kUndo);
    EXPECT_EQ(grid->cellText(7, 8), "9");
    // Only the newest record is undone, so (7,7) keeps its "3".
    EXPECT_EQ(grid->cellText(7, 7), "3");
}

TEST_F(CellEditing, DeleteInTheHeadingRowEmptiesTheHeadingAndItsLabel) {
    // Sets a technical heading and a competitor heading, each with a matching label, and also
    // writes the competitor's name in the rowTechA name cell.
    const int compA = L.colRatingA();
    core::HeadingLabel(4).setCaption("Speed");
    grid->setCellText(1, 9, "Speed");
    core::HeadingLabel(22).setCaption("Rival");
    grid->setCellText(1, compA, "Rival");
    grid->setCellText(L.rowTechA(), 0, "Rival");
    const std::string pane = timingPane();

    // Emptying the technical heading leaves the competitor label untouched.
    pressDelete(1, 9);
    EXPECT_EQ(core::HeadingLabel(4).caption(), "");
    EXPECT_EQ(grid->cellText(1, 9), "");
    EXPECT_EQ(core::HeadingLabel(22).caption(), "Rival");

    // Deleting the competitor heading also empties the competitor's name cell in column 0 of
    // rowTechA.
    pressDelete(1, compA);
    EXPECT_EQ(core::HeadingLabel(22).caption(), "");
    EXPECT_EQ(grid->cellText(1, compA), "");
    EXPECT_EQ(grid->cellText(L.rowTechA(), 0), "");

    EXPECT_EQ(stars(), 1);
    // Heading deletes mark the caption but push no undo record and do not recompute, so the timing
    // pane stays as it was.
    EXPECT_TRUE(g.undoStack.empty()) << "no record for a heading";
    EXPECT_EQ(timingPane(), pane) << "no recomputation, no timing text";
}

// ---- the click ---------------------------------------------------------------------------

TEST_F(CellEditing, ClickShowsTheRegionsHint) {
    // Rectangles are measured in column units and row heights. For example, the case (7,6) with
    // width 1 expects left = 6u, top = 7rh, width u and height rh.
    const int u = g.columnUnit, rh = g.rowHeight;
    struct Case {
        int row, col;
        const char* text;
        int width; // in column units; 0 = no rectangle
    };
    // One case per region: the relationship and correlation cells, the ratings, the targets, the
    // competitor name cells (6 columns wide) and the corner cell, whose hint has no rectangle.
    const Case cases[] = {
        {7, 6, "(0-10]", 1},
        {9, 12, "1/3/9", 1},
        {0, 8, "+/-", 1},
        {7, L.colRatingA(), "1/2/3/4/5", 1},
        {8, L.colTarget(), "1/2/3/4/5", 1},
        {L.rowTechA(), 7, "1/2/3/4/5", 1},
        {L.rowImprovementTarget(), L.t + 6, "1/2/3/4/5", 1},
        {L.rowTechA(), 0, "竞争对手", 6},
        {L.rowTechB(), 0, "竞争对手", 6},
        {L.rowTechOwn(), 0, "贵公司", 6},
        {7, L.colSalesPoint(), "1.0/1.2/1.5", 1},
        {L.c + 6, L.colSalesPoint(), "1.0/1.2/1.5", 1},
        {1, 0, "双击可修改", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "/" << c.col);
        // A click moves the focus to the cell, writes "row/column" in the focus box, and sets
        // g.cursorRow and g.cursorColumn.
        qfdtest::testClickCell(*grid, c.row, c.col);
        ASSERT_EQ(grid->focusRow(), c.row);
        EXPECT_EQ(w->editBox(mw::kFocusCellBox).content(),
                  std::to_string(c.row) + "/" + std::to_string(c.col));
        const platform::BalloonTip::Tip* t = hint();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, c.text);
        // The hint shows at once, under the cell.
        EXPECT_EQ(platform::BalloonTip::ShownText(), c.text);
        // The hint is shown with icon -1.
        EXPECT_EQ(t->icon, -1);
        // A rectangle is present only where the case gives a width; the corner cell's hint has
        // none.
        EXPECT_EQ(t->hasRect, c.width != 0);
        if (c.width) {
            EXPECT_EQ(t->left, u * c.col);
            EXPECT_EQ(t->top, rh * c.row);
            EXPECT_EQ(t->width, c.width * u);
            EXPECT_EQ(t->height, rh);
        }
        EXPECT_EQ(g.cursorRow, c.row);
        EXPECT_EQ(g.cursorColumn, c.col);
    }
}

// After a click shows the hint, moving the mouse over the grid's viewport empties the held tip and
// the shown text.
TEST_F(CellEditing, MouseMovementRemovesTheHint) {
    qfdtest::testClickCell(*grid, 7, 6);
    ASSERT_EQ(hint()->text, "(0-10]");
    ASSERT_EQ(platform::BalloonTip::ShownText(), "(0-10]");
    QTest::mouseMove(grid->view()->viewport(), QPoint(5, 5));
    qfdtest::settle();
    EXPECT_EQ(hint()->text, "");
    EXPECT_EQ(platform::BalloonTip::ShownText(), "");
}

// ---- the hint takes no input ---------------------------------------------------------

// A click on (7, 6) and an edit ended by Enter leave its hint "(0-10]" shown
// under the cell, over the cells of the next row.
class InputThroughHint : public CellEditing, public ::testing::WithParamInterface<qfdtest::Route> {
protected:
    // After typing 4 at (7,6) and pressing Enter, the "(0-10]" hint stays on screen over the next
    // row. SetUp finds the writable cell under the hint's centre and empties it.
    void SetUp() override {
        CellEditing::SetUp();
        // The 4 is shown as "4.0".
        type(7, 6, "4");
        ASSERT_EQ(grid->cellText(7, 6), "4.0");
        ASSERT_EQ(platform::BalloonTip::ShownText(), "(0-10]");
        // A point inside the shown hint and the cell under it.
        const QRect tip = qfdtest::shownTipRect();
        // An empty rectangle would mean no hint is on screen, and then no point could be chosen.
        ASSERT_FALSE(tip.isEmpty());
        at = tip.center();
        QWidget* viewport = grid->view()->viewport();
        // The hint's centre is in global coordinates, so it is mapped into the viewport before the
        // view looks up the cell at that point.
        const QModelIndex under = grid->view()->indexAt(viewport->mapFromGlobal(at));
        ASSERT_TRUE(under.isValid());
        row = under.row();
        col = under.column();
        // A hint over row 7 would send the input to the edited cell itself and prove nothing.
        ASSERT_NE(row, 7) << "the hint stands over another row";
        // The later typing needs a cell that can be written to and starts empty.
        ASSERT_FALSE(grid->isReadOnly(row, col));
        grid->setCellText(row, col, "");
    }
    QPoint at;
    int row = -1, col = -1;
};

TEST_P(InputThroughHint, AClickSelectsTheCellUnderTheHint) {
    // Sends the click at the hint's centre through each route given by the parameter. The focus
    // must land on the cell under the hint.
    qfdtest::systemClick(at, GetParam());
    EXPECT_EQ(grid->focusRow(), row);
    EXPECT_EQ(grid->focusColumn(), col);
    // Typing 3 fills the cell under the hint with "3.0", and (7,6) keeps its "4.0".
    qfdtest::systemTypeAndEnter("3");
    EXPECT_EQ(grid->cellText(row, col), "3.0");
    EXPECT_EQ(grid->cellText(7, 6), "4.0");
}

TEST_P(InputThroughHint, ADoubleClickOpensTheEditorOnTheCellUnderTheHint) {
    qfdtest::systemDoubleClick(at, GetParam());
    // A double click opens the editor, and the cursor globals then name the cell under the hint.
    ASSERT_NE(grid->editorWidget(), nullptr);
    EXPECT_EQ(g.cursorRow, row);
    EXPECT_EQ(g.cursorColumn, col);
    qfdtest::systemTypeAndEnter("3");
    // Enter closes the editor.
    EXPECT_EQ(grid->editorWidget(), nullptr);
    EXPECT_EQ(grid->cellText(row, col), "3.0");
    EXPECT_EQ(grid->cellText(7, 6), "4.0");
}

// The pointer moving over the hint moves over the grid: the hint goes.
TEST_P(InputThroughHint, AMoveOverTheHintIsAMoveOverTheGrid) {
    // Moving the pointer over the hint removes the hint, as a move over the grid does.
    qfdtest::systemMove(at, GetParam());
    EXPECT_EQ(hint()->text, "");
    EXPECT_EQ(platform::BalloonTip::ShownText(), "");
}

// Records the wheel events that reach a widget, at their position in it.
class WheelSpy : public QObject {
public:
    // Parenting the spy to the widget ties their lifetimes together, and the event filter is
    // installed on that same widget.
    explicit WheelSpy(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    // Records only wheel events and returns false, so every event still reaches the widget.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Wheel) at.push_back(static_cast<QWheelEvent*>(e)->position().toPoint());
        return false;
    }
    std::vector<QPoint> at;
};

// One wheel turn through the hint reaches the grid's viewport exactly once, at the point under the
// hint's centre.
TEST_P(InputThroughHint, AWheelTurnReachesTheGridUnderTheHint) {
    QWidget* viewport = grid->view()->viewport();
    auto* spy = new WheelSpy(viewport);
    qfdtest::systemWheel(at, GetParam(), 1);
    EXPECT_EQ(spy->at, std::vector<QPoint>{viewport->mapFromGlobal(at)});
    // Deleted by hand before the fixture ends, so later events in the same viewport are not
    // recorded.
    delete spy;
}

// Each hint test runs once for each route: WindowAtPoint and ShownTip.
INSTANTIATE_TEST_SUITE_P(Routes, InputThroughHint,
                         ::testing::Values(qfdtest::Route::WindowAtPoint, qfdtest::Route::ShownTip),
                         qfdtest::routeName);

class EnglishClick : public CellEditing {
    std::string settings() const override { return "Update=202419\nLan=EN"; }
};

// Clicks on the competitor and own-company name cells leave g.competitorNamesFromLabels at 0, and
// the corner click sets it to 1. The later clicks on the own-company row and on (7,7) leave it at
// 1.
TEST_F(EnglishClick, CompetitorNameCellsSetTheNameDirection) {
    qfdtest::testClickCell(*grid, L.rowTechB(), 0);
    EXPECT_EQ(hint()->text, "Competitor");
    EXPECT_EQ(g.competitorNamesFromLabels, 0);
    qfdtest::testClickCell(*grid, L.rowTechOwn(), 0);
    EXPECT_EQ(hint()->text, "Your company");
    EXPECT_EQ(g.competitorNamesFromLabels, 0);
    qfdtest::testClickCell(*grid, 1, 0);
    EXPECT_EQ(hint()->text, "double click to modify");
    EXPECT_EQ(g.competitorNamesFromLabels, 1);
    qfdtest::testClickCell(*grid, L.rowTechOwn(), 0);
    qfdtest::testClickCell(*grid, 7, 7);
    EXPECT_EQ(g.competitorNamesFromLabels, 1);
}

// When the clicked relationship cell has back colour 0x0000FF, the selected text turns white. A
// white cell gives the theme's line colour, and any other colour keeps the previous value.
TEST_F(CellEditing, SelectedTextColourFollowsTheBackground) {
    grid->setBackColor({7, 7, 7, 7}, 0x0000FF);
    grid->setSelectedTextColor(0x123456);
    qfdtest::testClickCell(*grid, 7, 7);
    EXPECT_EQ(grid->selectedTextColor(), 0xFFFFFFu);
    qfdtest::testClickCell(*grid, 7, 8); // white
    EXPECT_EQ(grid->selectedTextColor(), g.themeLineColour);
    grid->setBackColor({7, 9, 7, 9}, 0x00FF00);
    qfdtest::testClickCell(*grid, 7, 9); // another colour keeps it
    EXPECT_EQ(grid->selectedTextColor(), g.themeLineColour);
    // A rating cell with the same back colour keeps 0x123456, so the rule above applies only to
    // relationship cells.
    grid->setBackColor({7, L.colRatingA(), 7, L.colRatingA()}, 0x0000FF);
    grid->setSelectedTextColor(0x123456);
    qfdtest::testClickCell(*grid, 7, L.colRatingA()); // red, but no relationship cell
    EXPECT_EQ(grid->selectedTextColor(), 0x123456u);
}

TEST_F(CellEditing, ClickPlacesTheMarkerFrames) {
    // gt and gl are the grid's offsets in the window and u is the column width. Row 9 has row
    // height h, and hl is the improvement-target row's height, which gives the side frames their
    // height.
    const int gt = grid->top(), gl = grid->left(), u = g.columnUnit;
    const int h = grid->rowHeight(9), hl = grid->rowHeight(L.rowImprovementTarget());
    // With the focus on (9,12) all eight frames show. The row frames lie at gt + 9h and gt + 10h,
    // and the column frames at gl + 12u - 1 and gl + 13u - 1.
    qfdtest::testClickCell(*grid, 9, 12);
    for (const char* n :
         {mw::kRowMarkerTop, mw::kRowMarkerBottom, mw::kColumnMarkerLeft, mw::kColumnMarkerRight,
          mw::kRowMarkerLeft, mw::kRowMarkerRight, mw::kColumnMarkerTop, mw::kColumnMarkerBottom})
        EXPECT_TRUE(w->control(n).visible()) << n;
    EXPECT_EQ(w->control(mw::kRowMarkerTop).top(), gt + 9 * h);
    EXPECT_EQ(w->control(mw::kRowMarkerBottom).top(), gt + 10 * h);
    // The side frames start one pixel below the top frame.
    EXPECT_EQ(w->control(mw::kRowMarkerLeft).top(), gt + 9 * h + 1);
    EXPECT_EQ(w->control(mw::kRowMarkerRight).height(), hl + 1);
    EXPECT_EQ(w->control(mw::kRowMarkerTop).width(), u * grid->columnCount());
    EXPECT_EQ(w->control(mw::kRowMarkerRight).left(), u * grid->columnCount());
    EXPECT_EQ(w->control(mw::kColumnMarkerLeft).left(), gl + 12 * u - 1);
    EXPECT_EQ(w->control(mw::kColumnMarkerRight).left(), gl + 13 * u - 1);
    EXPECT_EQ(w->control(mw::kColumnMarkerTop).left(), gl + 12 * u);
    // The column frames run over every row of the grid, so their height is the row count times row
    // 0's height.
    EXPECT_EQ(w->control(mw::kColumnMarkerLeft).height(), grid->rowCount() * grid->rowHeight(0));
    EXPECT_EQ(w->control(mw::kColumnMarkerBottom).top(), gt + grid->rowCount() * grid->rowHeight(0));

    // The corner cell spans six rows, so the bottom frame sits at gt + 7 rows, and it gets no
    // column frame.
    qfdtest::testClickCell(*grid, 1, 0); // the corner cell: six rows high, no column frame
    EXPECT_EQ(w->control(mw::kRowMarkerBottom).top(), gt + 7 * grid->rowHeight(1));
    EXPECT_EQ(w->control(mw::kRowMarkerLeft).height(), 6 * hl + 1);
    EXPECT_FALSE(w->control(mw::kColumnMarkerLeft).visible());
    EXPECT_TRUE(w->control(mw::kRowMarkerTop).visible());

    // The absolute-importance row gets a column frame but no row frame.
    qfdtest::testClickCell(*grid, L.rowAbsImportance(), 6); // no row frame here
    EXPECT_FALSE(w->control(mw::kRowMarkerTop).visible());
    EXPECT_TRUE(w->control(mw::kColumnMarkerLeft).visible());

    // After both marking items are chosen, a click shows none of the eight frames.
    choose(mw::menu::kMarkRow);
    choose(mw::menu::kMarkColumn);
    qfdtest::testClickCell(*grid, 9, 12);
    for (const char* n :
         {mw::kRowMarkerTop, mw::kRowMarkerBottom, mw::kColumnMarkerLeft, mw::kColumnMarkerRight,
          mw::kRowMarkerLeft, mw::kRowMarkerRight, mw::kColumnMarkerTop, mw::kColumnMarkerBottom})
        EXPECT_FALSE(w->control(n).visible()) << n;
}

// ---- the right press ---------------------------------------------------------------------

TEST_F(CellEditing, RightPressOpensTheEditMenuAtThePointer) {
    type(7, 7, "9");
    // The chooser picks the item with this caption when the popup opens.
    qfdtest::PopupChooser chooser(QStringLiteral("&U. 撤销"));
    // A right press at (10,9) moves the cursor globals to that cell before the menu opens.
    qfdtest::testRightPress(*grid, 10, 9);
    qfdtest::settle();
    EXPECT_EQ(g.cursorRow, 10);
    EXPECT_EQ(g.cursorColumn, 9);
    const std::vector<std::string>& items = chooser.captions();
    ASSERT_FALSE(items.empty());
    // The edit menu's first item is Undo.
    EXPECT_EQ(items.front(), mw::menu::kUndo);
    // Undo ran and removed the 9 typed earlier at (7,7).
    EXPECT_EQ(grid->cellText(7, 7), "") << "the chosen item ran";
}

} // namespace

// A NUL character pasted into a cell's editor or typed into an input box never
// enters the house: the saved document could not be read back.
TEST_F(CellEditing, NulCharactersNeverEnterACellOrACaption) {
    // Focuses the first cell of row 7 before opening the editor.
    qfdtest::testClickCell(*grid, 7, 0);
    // Key code 113 is F2, which opens the editor on the focus cell.
    qfdtest::testPressKey(*grid, 113); // F2 opens the editor
    auto* editor = qobject_cast<QLineEdit*>(grid->editorWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // The explicit length 6 keeps the NUL inside the inserted text, so the editor receives "pa",
    // NUL, "ste".
    editor->insert(QString::fromUtf8("pa\0ste", 6));
    QTest::keyClick(editor, Qt::Key_Return);
    qfdtest::settle();
    // The cell keeps "paste", with the NUL removed.
    EXPECT_EQ(grid->cellText(7, 0), "paste");

    // The std::string length 5 keeps the NUL inside the queued text, "na", NUL, "me".
    qfdtest::dialogs().queueText(std::string("na\0me", 5));
    // The input box returns "name", so its caption text loses the NUL as well.
    EXPECT_EQ(platform::InputBoxShow("", "title", "", w), std::optional<std::string>("name"));
}
