// Undo and redo in the running program: over real edits from the Edit menu and
// the toolbar, the engine's grid steps for every kind of record, broken
// records, the clipboard, the heading labels and the emptied history.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "editing/undo_redo.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <functional>
#include <ostream>
#include <string>

namespace mw = resources::main_window;

namespace {

using core::g;
using qfdtest::FinishBy;

// Fixture for every undo test here. SetUp pins the clock and writes settings before StartProgram,
// then keeps the main window, its grid and the current house layout in w, grid and L for the
// helpers and tests.
class UndoRedo : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
        qfdtest::WriteSettings("Update=202419");
        w = &qfdtest::StartProgram();
        grid = &core::Grid();
        // L is a copy of the layout as it was at start-up, so positions such as rowAbsImportance
        // are read from that copy and not from the live layout.
        L = core::CurrentLayout();
    }

    // Edits by keyboard and commits with Enter, so the edit is recorded on the undo stack. The
    // tests' grid->setCellText calls change a cell without leaving any record, as the tests that
    // rely on them show.
    void type(int row, int col, const std::string& text) {
        qfdtest::testTypeIntoCell(*grid, row, col, text, FinishBy::Enter);
    }
    void choose(const std::string& item) {
        platform::MenuItem& m = w->menuItem(item);
        // An ASSERT in a void helper fails the test but only returns from the helper, so the
        // caller keeps running past a disabled item.
        ASSERT_FALSE(m.disabled()) << item;
        m.action->trigger();
        qfdtest::settle();
    }
    // Clicks a toolbar button as the user would (index with separators).
    void clickButton(int index) {
        // The toolbar control's widget is taken to be a QToolBar. Its actions() also lists
        // separator actions, which is why indexes count separators.
        auto* tb = static_cast<QToolBar*>(w->toolBar(mw::kToolbar).widget());
        QAction* a = tb->actions().at(index);
        ASSERT_TRUE(a->isEnabled()) << index;
        a->trigger();
        qfdtest::settle();
    }
    bool undoEnabled() const { return !w->menuItem(mw::menu::kUndo).disabled(); }
    bool redoEnabled() const { return !w->menuItem(mw::menu::kRedo).disabled(); }
    // A button counts as enabled when the bit with value 4 in its toolbar state is clear. Button 4
    // is Redo and button 5 is Undo.
    bool buttonEnabled(int i) const { return (w->toolBar(mw::kToolbar).state(i) & 4) == 0; }
    // Each button must agree with its menu item: button 5 with Undo and button 4 with Redo. Called
    // after each step that changes a stack.
    void expectButtonsInStep() const {
        EXPECT_EQ(buttonEnabled(5), undoEnabled());
        EXPECT_EQ(buttonEnabled(4), redoEnabled());
    }

    platform::Window* w = nullptr;
    platform::AdvancedGrid* grid = nullptr;
    core::HouseLayout L;
};

TEST_F(UndoRedo, AfterStartUpItemsAndButtonsAreDisabled) {
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    EXPECT_FALSE(buttonEnabled(4));
    EXPECT_FALSE(buttonEnabled(5));
    EXPECT_TRUE(g.undoStack.empty());
    EXPECT_TRUE(g.redoStack.empty());
}

TEST_F(UndoRedo, UndoUndoRedoOverTwoEdits) {
    // The 3 goes in without a record, so only the two typed edits can be undone. Undoing both
    // brings the 3 back and empties the undo stack.
    grid->setCellText(7, 7, "3");
    type(7, 7, "9");
    type(8, 8, "1"); // an empty cell
    // Taken after the edits, so the later comparison shows only that undo and redo add nothing to
    // the caption.
    const std::string caption = w->caption();
    platform::ClipboardSetText("user's text");

    // The first undo reverts only the latest edit, at 8,8. With one record on each stack, both
    // items are enabled.
    choose(mw::menu::kUndo);
    EXPECT_EQ(grid->cellText(8, 8), "");
    EXPECT_EQ(grid->cellText(7, 7), "9");
    EXPECT_TRUE(undoEnabled());
    EXPECT_TRUE(redoEnabled());
    expectButtonsInStep();

    choose(mw::menu::kUndo);
    EXPECT_EQ(grid->cellText(7, 7), "3");
    EXPECT_FALSE(undoEnabled());
    EXPECT_TRUE(redoEnabled());
    expectButtonsInStep();

    // Redo takes only the top redo record, the 7,7 edit. The 8,8 record stays below it, which
    // keeps Redo enabled and cell 8,8 empty.
    choose(mw::menu::kRedo);
    EXPECT_EQ(grid->cellText(7, 7), "9");
    EXPECT_EQ(grid->cellText(8, 8), "");
    EXPECT_TRUE(undoEnabled());
    EXPECT_TRUE(redoEnabled());
    expectButtonsInStep();

    EXPECT_EQ(w->caption(), caption) << "no modified mark from undo or redo";
    EXPECT_EQ(platform::ClipboardGetText(), "user's text");

    // A new edit drops what could be redone.
    type(9, 9, "3");
    EXPECT_FALSE(redoEnabled());
    EXPECT_TRUE(g.redoStack.empty());
    expectButtonsInStep();
}

TEST_F(UndoRedo, MenuUndoLeavesDerivedValuesToolbarUndoRecomputesThem) {
    type(7, 6, "5");
    type(7, 7, "9");
    qfdtest::settle();
    // With 5 at 7,6 and 9 at 7,7, the column-7 value in the absolute-importance row is 45.0, which
    // equals 5 × 9.
    ASSERT_EQ(grid->cellText(L.rowAbsImportance(), 7), "45.0");

    // A menu undo puts back only the text: the cell keeps the colour the typed 9 gave it, and the
    // column-7 total stays at 45.0.
    choose(mw::menu::kUndo);
    EXPECT_EQ(grid->cellText(7, 7), "");
    EXPECT_EQ(grid->backColor(7, 7), 0x0000FFu) << "not recoloured";
    EXPECT_EQ(grid->cellText(L.rowAbsImportance(), 7), "45.0") << "not recomputed";

    // Redo by button first, so the toolbar Undo below has a record to undo.
    clickButton(4); // Redo
    EXPECT_EQ(grid->cellText(7, 7), "9");
    // The toolbar Undo also resets the cell's colours and recomputes the total: with 7,7 empty, it
    // drops from 45.0 to 0.0.
    clickButton(5); // Undo
    EXPECT_EQ(grid->cellText(7, 7), "");
    EXPECT_EQ(grid->backColor(7, 7), 0xFFFFFFu);
    EXPECT_EQ(grid->textColor(7, 7), 0x000000u);
    EXPECT_EQ(grid->cellText(L.rowAbsImportance(), 7), "0.0");
    expectButtonsInStep();
    EXPECT_EQ(grid->cellText(7, 6), "5.0") << "the earlier edit stays";
}

TEST_F(UndoRedo, ToolbarUndoRevalidatesTheHouse) {
    // A record can bring back a text that no longer passes (here: put there
    // without an edit), and the toolbar's run reports it.
    grid->setCellText(7, 7, "4");
    // The 4 went in without an edit, so the typed 9 is recorded with 4 as its old text. The
    // toolbar undo puts that 4 back, and its check shows one message.
    type(7, 7, "9");
    // Queued before the click so the single message box gets an answer. Only its style is
    // compared.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickButton(5);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown().front().style, 16);
}

TEST_F(UndoRedo, UndoOfAHeadingCellRefreshesItsLabel) {
    const int compA = L.colRatingA();
    type(1, compA, "Rival");
    type(1, 8, "Speed");
    // Captions are set by hand to known texts, so each check shows what the step itself did. The
    // checks show that label 22 follows column compA, label 3 follows column 8 and label 4 follows
    // column 9.
    core::HeadingLabel(22).setCaption("Rival");
    core::HeadingLabel(3).setCaption("Speed");

    choose(mw::menu::kUndo);
    EXPECT_EQ(core::HeadingLabel(3).caption(), "");
    EXPECT_EQ(core::HeadingLabel(22).caption(), "Rival");
    choose(mw::menu::kUndo);
    EXPECT_EQ(core::HeadingLabel(22).caption(), "");
    choose(mw::menu::kRedo);
    EXPECT_EQ(core::HeadingLabel(22).caption(), "Rival");

    // Also after a step that found its stack empty.
    grid->setCellText(1, 9, "Weight");
    editing::UndoEdit();
    editing::UndoEdit();
    EXPECT_FALSE(undoEnabled());
    EXPECT_EQ(core::HeadingLabel(4).caption(), "Weight");
}

TEST_F(UndoRedo, ResetEmptiesBothStacksAndDisablesEverything) {
    // Two edits and one undo leave one record on each stack, so the reset has both stacks to
    // empty.
    type(7, 7, "9");
    type(8, 8, "3");
    choose(mw::menu::kUndo);
    ASSERT_TRUE(undoEnabled());
    ASSERT_TRUE(redoEnabled());

    editing::ResetUndoHistory();
    EXPECT_TRUE(g.undoStack.empty());
    EXPECT_TRUE(g.redoStack.empty());
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    EXPECT_FALSE(buttonEnabled(4));
    EXPECT_FALSE(buttonEnabled(5));

    // After the reset, a new edit is recorded as the only record.
    type(9, 9, "1");
    EXPECT_TRUE(undoEnabled());
    EXPECT_EQ(g.undoStack.count(), 1);
}

TEST_F(UndoRedo, EmptyStackDisablesItsItemAndChangesNothing) {
    // Enabled by hand so the call meets an empty stack while Undo shows enabled. It must disable
    // the item and leave the 3 alone.
    w->menuItem(mw::menu::kUndo).setDisabled(false);
    grid->setCellText(7, 7, "3");
    editing::UndoEdit();
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(redoEnabled());
    EXPECT_EQ(grid->cellText(7, 7), "3");
}

TEST_F(UndoRedo, BrokenRecordEmptiesItsStackOnly) {
    // Undoing this kind-1 record through the menu moves it to the redo stack, which then holds one
    // record.
    editing::PushUndoRecord(7, 7, 0, 0, "3", 1);
    choose(mw::menu::kUndo); // one record on the redo stack
    platform::ClipboardSetText("kept");
    grid->setCellText(7, 7, "9");
    // Has every field a record has except 数据内容, the one that holds content.
    platform::AttrNode broken;
    broken.addInt("开始行", 7);
    broken.addInt("开始列", 7);
    broken.addInt("行数量", 0);
    broken.addInt("列数量", 0);
    broken.addInt("标志性", 1); // no content
    g.undoStack.push(editing::MakeUndoRecord(8, 8, 0, 0, "1", 1));
    g.undoStack.push(broken);
    // The earlier undo emptied the undo stack and disabled the item, so the item is enabled by
    // hand to keep choose from failing its assert.
    w->menuItem(mw::menu::kUndo).setDisabled(false);

    // Meeting the broken record empties the whole undo stack, the valid 8,8 record below it
    // included, and applies neither record. The redo stack keeps its one record.
    choose(mw::menu::kUndo);
    EXPECT_TRUE(g.undoStack.empty());
    EXPECT_FALSE(undoEnabled());
    EXPECT_EQ(g.redoStack.count(), 1);
    EXPECT_TRUE(redoEnabled());
    EXPECT_EQ(grid->cellText(7, 7), "9");
    EXPECT_EQ(grid->cellText(8, 8), "");
    EXPECT_EQ(platform::ClipboardGetText(), "kept");
}

TEST_F(UndoRedo, UnknownKindMovesWithoutContentAndIsDroppedFromThere) {
    // Kind 11 is none of the ten kinds below. Undoing it leaves the cell at 9 but still moves a
    // record to the redo stack.
    editing::PushUndoRecord(7, 7, 0, 0, "3", 11);
    grid->setCellText(7, 7, "9");
    choose(mw::menu::kUndo);
    EXPECT_EQ(grid->cellText(7, 7), "9");
    ASSERT_EQ(g.redoStack.count(), 1);
    platform::AttrStack copy = g.redoStack;
    platform::AttrNode moved = *copy.pop();
    EXPECT_FALSE(moved.has("数据内容"));
    EXPECT_EQ(moved.getInt("标志性"), 11);

    // Redoing such a record drops it, so it reaches neither stack.
    choose(mw::menu::kRedo);
    EXPECT_TRUE(g.redoStack.empty());
    EXPECT_FALSE(redoEnabled());
    EXPECT_TRUE(g.undoStack.empty());
}

// ---- the engine's grid steps, kind by kind -------------------------------------------------

using G = platform::AdvancedGrid;
using Check = std::function<void(G&)>;
using Content = std::function<std::string(G&)>; // evaluated on the grid before the step

Content literal(std::string s) {
    return [s](G&) { return s; };
}
// Takes the text of the row from column 1 to the last column as one block, reading the grid model
// at call time.
Content rowBlock(int row) {
    return [row](G& grid) { return grid.model().blockText({row, 1, row, grid.columnCount() - 1}); };
}
Content columnBlock(int col) {
    return [col](G& grid) { return grid.model().blockText({1, col, grid.rowCount() - 1, col}); };
}

// One case per record kind: the record to push, the setup run before the push, the check after
// each step, and the content each step's new record must hold.
struct KindCase {
    const char* name;
    int kind, row, col, rows, cols;
    const char* content;
    Check setup;
    Check afterUndo;
    Content redoContent; // content of the record the undo pushes
    Check afterRedo;
    Content undoContent; // content of the record the redo pushes
};

// googletest prints a parameter through this overload. Printing only the name keeps the
// std::function members out of test output.
void PrintTo(const KindCase& k, std::ostream* os) {
    *os << k.name;
}

std::string bytesOfTop(const platform::AttrStack& s) {
    platform::AttrStack copy = s;
    return copy.pop()->getBytes("数据内容").value_or("<none>");
}

class EngineKinds : public UndoRedo, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EngineKinds, UndoThenRedo) {
    const KindCase& k = GetParam();
    k.setup(*grid);
    // Pushed straight onto the undo stack after setup, whose setCellText calls leave no record of
    // their own.
    editing::PushUndoRecord(k.row, k.col, k.rows, k.cols, k.content, k.kind);
    platform::ClipboardSetText("user's text");

    // Computed before the undo, because rowBlock and columnBlock read the grid and the undo
    // changes it.
    const std::string redoContent = k.redoContent(*grid);
    choose(mw::menu::kUndo);
    k.afterUndo(*grid);
    ASSERT_EQ(g.redoStack.count(), 1);
    EXPECT_EQ(bytesOfTop(g.redoStack), redoContent);
    EXPECT_EQ(platform::ClipboardGetText(), "user's text");

    const std::string undoContent = k.undoContent(*grid);
    choose(mw::menu::kRedo);
    k.afterRedo(*grid);
    ASSERT_EQ(g.undoStack.count(), 1);
    EXPECT_EQ(bytesOfTop(g.undoStack), undoContent);
    EXPECT_EQ(platform::ClipboardGetText(), "user's text");

    // Redo must push a record with the same position, size and kind as the one pushed at the
    // start.
    platform::AttrStack copy = g.undoStack;
    platform::AttrNode rec = *copy.pop();
    EXPECT_EQ(rec.getInt("开始行"), k.row);
    EXPECT_EQ(rec.getInt("开始列"), k.col);
    EXPECT_EQ(rec.getInt("行数量"), k.rows);
    EXPECT_EQ(rec.getInt("列数量"), k.cols);
    EXPECT_EQ(rec.getInt("标志性"), k.kind);
}

const int kRows = 28, kCols = 35; // the default house

INSTANTIATE_TEST_SUITE_P(
    AllKinds, EngineKinds,
    ::testing::Values(
        KindCase{"CellText", 1, 7, 7, 0, 0, "3", [](G& grid) { grid.setCellText(7, 7, "9"); },
                 [](G& grid) { EXPECT_EQ(grid.cellText(7, 7), "3"); }, literal("9"),
                 [](G& grid) { EXPECT_EQ(grid.cellText(7, 7), "9"); }, literal("3")},
        KindCase{"RowsInserted", 2, 10, 0, 2, 0, "", [](G& grid) { grid.setCellText(12, 0, "below"); },
                 [](G& grid) {
                     // Undoing kind 2 deletes 2 rows from row 10, so the text set at row 12 moves
                     // up to row 10.
                     EXPECT_EQ(grid.rowCount(), kRows - 2);
                     EXPECT_EQ(grid.cellText(10, 0), "below");
                 },
                 literal(""),
                 [](G& grid) {
                     // Redo inserts the 2 rows back empty, and the text returns to row 12.
                     EXPECT_EQ(grid.rowCount(), kRows);
                     EXPECT_EQ(grid.cellText(10, 0), "");
                     EXPECT_EQ(grid.cellText(12, 0), "below");
                 },
                 literal("")},
        KindCase{"RowsDeleted", 3, 10, 1, 1, 0, "p\tq", [](G&) {},
                 [](G& grid) {
                     // Undoing kind 3 inserts one row at 10 and fills it from column 1, one cell
                     // per tab-separated part.
                     EXPECT_EQ(grid.rowCount(), kRows + 1);
                     EXPECT_EQ(grid.cellText(10, 1), "p");
                     EXPECT_EQ(grid.cellText(10, 2), "q");
                 },
                 literal(""),
                 [](G& grid) {
                     // Redo deletes that row again. Its new record holds the row as rowBlock(10)
                     // read it just before.
                     EXPECT_EQ(grid.rowCount(), kRows);
                     EXPECT_EQ(grid.cellText(10, 1), "");
                 },
                 rowBlock(10)},
        KindCase{"ColumnsInserted", 4, 0, 9, 0, 1, "", [](G& grid) { grid.setCellText(0, 10, "right"); },
                 [](G& grid) {
                     // Undoing kind 4 deletes column 9, so the text at column 10 moves to column
                     // 9.
                     EXPECT_EQ(grid.columnCount(), kCols - 1);
                     EXPECT_EQ(grid.cellText(0, 9), "right");
                 },
                 literal(""),
                 [](G& grid) {
                     EXPECT_EQ(grid.columnCount(), kCols);
                     EXPECT_EQ(grid.columnWidth(9), 60);
                     EXPECT_EQ(grid.cellText(0, 10), "right");
                 },
                 literal("")},
        KindCase{"ColumnsDeleted", 5, 1, 9, 0, 1, "a\r\nb", [](G&) {},
                 [](G& grid) {
                     // Undoing kind 5 inserts column 9 at width 60 and fills it down from row 1,
                     // one cell per CRLF-separated line.
                     EXPECT_EQ(grid.columnCount(), kCols + 1);
                     EXPECT_EQ(grid.columnWidth(9), 60);
                     EXPECT_EQ(grid.cellText(1, 9), "a");
                     EXPECT_EQ(grid.cellText(2, 9), "b");
                 },
                 literal(""), [](G& grid) { EXPECT_EQ(grid.columnCount(), kCols); }, columnBlock(9)},
        KindCase{"BlockReplaced", 6, 7, 7, 1, 2, "x\ty",
                 [](G& grid) {
                     // For this 1×2 block, kind 6 swaps the cells with the record's content on
                     // each step, and each new record holds the overwritten text.
                     grid.setCellText(7, 7, "a");
                     grid.setCellText(7, 8, "b");
                 },
                 [](G& grid) {
                     EXPECT_EQ(grid.cellText(7, 7), "x");
                     EXPECT_EQ(grid.cellText(7, 8), "y");
                 },
                 literal("a\tb"),
                 [](G& grid) {
                     EXPECT_EQ(grid.cellText(7, 7), "a");
                     EXPECT_EQ(grid.cellText(7, 8), "b");
                 },
                 literal("x\ty")},
        KindCase{"BlockCut", 7, 7, 7, 2, 1, "c\r\nd", [](G&) {},
                 [](G& grid) {
                     // Undoing kind 7 writes the two lines back into rows 7 and 8 of column 7.
                     // Redo empties them and records them as c\r\nd.
                     EXPECT_EQ(grid.cellText(7, 7), "c");
                     EXPECT_EQ(grid.cellText(8, 7), "d");
                 },
                 literal(""),
                 [](G& grid) {
                     EXPECT_EQ(grid.cellText(7, 7), "");
                     EXPECT_EQ(grid.cellText(8, 7), "");
                 },
                 literal("c\r\nd")},
        KindCase{"BlockCleared", 8, 7, 7, 1, 1, "e", [](G&) {},
                 [](G& grid) { EXPECT_EQ(grid.cellText(7, 7), "e"); }, literal(""),
                 [](G& grid) { EXPECT_EQ(grid.cellText(7, 7), ""); }, literal("e")},
        KindCase{"RowsInsertedWithContent", 9, 10, 1, 1, 0, "", [](G& grid) { grid.setCellText(10, 1, "r"); },
                 [](G& grid) {
                     // Undoing kind 9 deletes row 10, so r is gone from there. The record it
                     // pushes holds the whole row, read beforehand.
                     EXPECT_EQ(grid.rowCount(), kRows - 1);
                     EXPECT_NE(grid.cellText(10, 1), "r");
                 },
                 rowBlock(10),
                 [](G& grid) {
                     EXPECT_EQ(grid.rowCount(), kRows);
                     EXPECT_EQ(grid.cellText(10, 1), "r");
                     EXPECT_EQ(grid.cellText(10, kCols - 3), "1.0") << "the whole row is back";
                 },
                 literal("")},
        KindCase{"ColumnsInsertedWithContent", 10, 1, 9, 0, 1, "",
                 [](G& grid) { grid.setCellText(1, 9, "k"); },
                 [](G& grid) {
                     // Kind 10 works like kind 9 for a column: undo deletes column 9 and records
                     // all of it.
                     EXPECT_EQ(grid.columnCount(), kCols - 1);
                     EXPECT_NE(grid.cellText(1, 9), "k");
                 },
                 columnBlock(9),
                 [](G& grid) {
                     EXPECT_EQ(grid.columnCount(), kCols);
                     EXPECT_EQ(grid.columnWidth(9), 60);
                     EXPECT_EQ(grid.cellText(1, 9), "k");
                     EXPECT_EQ(grid.cellText(kRows - 6, 9), "0") << "the whole column is back";
                 },
                 literal("")}),
    [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

} // namespace
