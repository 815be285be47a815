// The Edit menu's row and column commands in the running program: refusals and
// limits, what insert, delete and clear do to the grid, the captions, the roof
// and the heading labels, the recomputation, the timing texts, the modified
// mark and the undo history.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "platform/window_def.h"
#include "tests/support/edit_commands.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAction>
#include <gtest/gtest.h>

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include <string>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace {

using core::g;

// The Edit menu items that each test runs at a chosen cell through runAt.
constexpr const char* kInsert = mw::menu::kInsertRow;
constexpr const char* kDelete = mw::menu::kDeleteRow;
constexpr const char* kClearRow = mw::menu::kClearRow;
constexpr const char* kClearColumn = mw::menu::kClearColumn;

class RowCommands : public qfdtest::EditCommandTest {
protected:
    // The evaluation captions sit c + 9 rows of row 0's height below the grid's top, plus 2. For c
    // = 6 that is the grid's top plus 15 row heights plus 2.
    int evaluationCaptionTop(int c) const { return grid->top() + grid->rowHeight(0) * (c + 9) + 2; }
    int expectedMaxRowHeight(int c) const {
        // The client height left below the roof canvas, shared by all grid rows. For c = 6 and L.o
        // = 0 it is divided by 19, the row count that the insert test asserts.
        return (w->clientHeight() - w->drawPanel(mw::kRoofCanvas).height()) / (c + 13 - L.o);
    }
};

std::string endsWithSec(const std::string& s) {
    // Returns the last five characters, the length of " Sec.". Shorter strings come back whole, so
    // the comparison fails instead of throwing.
    return s.size() >= 5 ? s.substr(s.size() - 5) : s;
}

// ---- refusals ----------------------------------------------------------------------

struct Refusal {
    const char* name;
    int c, t, o;
    const char* item;
    int row, col; // negative: counted from the layout (-1 = c+7, -2 = t+7, -3 = t+8, -4 = t+9-o)
    const char* message;
};

TEST_F(RowCommands, RefusalsShowTheirMessageAndKeepHouseAndHistory) {
    // A house of 15 rows refuses insert and one of 3 refuses delete. The other cases point at
    // cells outside the rows or columns that the command may change.
    const Refusal cases[] = {
        {"insert at the maximum", 15, 4, 0, kInsert, 7, 0,
         "The number of row reaches a maximum, failed to insert one row!"},
        {"insert in the heading", 5, 4, 0, kInsert, 1, 7, "Forbid to insert one row!"},
        {"insert under the requirements", 5, 4, 0, kInsert, -1, 0, "Forbid to insert one row!"},
        {"delete at the minimum", 3, 4, 1, kDelete, 8, 0, "Cannot delete more rows!"},
        {"delete in the direction row", 5, 4, 0, kDelete, 0, 7, "The row is forbidden to be deleted!"},
        {"clear row in an evaluation row", 5, 4, 0, kClearRow, -1, 7, "The row is forbidden to be cleared!"},
        {"clear column in the importance", 5, 4, 0, kClearColumn, 8, 6,
         "The column is forbidden to be cleared!"},
        {"clear column in competitor A", 5, 4, 0, kClearColumn, 8, -2,
         "The column is forbidden to be cleared!"},
        {"clear column in competitor B", 5, 4, 0, kClearColumn, 8, -3,
         "The column is forbidden to be cleared!"},
        {"clear column in the own company", 5, 4, 1, kClearColumn, 8, -4,
         "The column is forbidden to be cleared!"},
        {"clear column in the requirements", 5, 4, 0, kClearColumn, 8, 0,
         "The column is forbidden to be cleared!"},
    };
    for (const Refusal& rc : cases) {
        SCOPED_TRACE(rc.name);
        build(rc.c, rc.t, rc.o);
        // One undo and one redo record exist before the command; the counts at the end prove a
        // refusal keeps them.
        fillUndoHistory();
        prepareUnmodified();
        // Sentinel texts at row 8 would reveal any row shift or clearing done by a refused
        // command.
        grid->setCellText(8, 0, "Kept");
        grid->setCellText(8, 7, "9");
        const int rows = grid->rowCount();
        const int maxRowHeight = g.maxRowHeight;
        const int captionTop = core::HeadingLabel(30).top();
        const std::string caption = w->caption();
        const std::string pane = timingPane();

        // Only code -1 occurs for rows. It gives c + 7, the first row below the requirements,
        // which run from 7 to c + 6; for c = 5 that is row 12.
        const int row = rc.row == -1 ? L.c + 7 : rc.row;
        // For t = 4, code -2 gives column 11 and code -3 gives column 12, the two columns after
        // the technical columns 7 to 10.
        const int col = rc.col == -2 ? L.t + 7 : rc.col == -3 ? L.t + 8 : rc.col == -4 ? L.colOwn() : rc.col;
        qfdtest::dialogs().queueButton(platform::kIdOk);
        runAt(rc.item, row, col);

        // A fatal failure in the message check ends the test here, before the state checks.
        ASSERT_NO_FATAL_FAILURE(expectOneMessage(rc.message, "Message:"));

        EXPECT_EQ(g.customerCount, rc.c);
        EXPECT_EQ(grid->rowCount(), rows);
        EXPECT_EQ(g.maxRowHeight, maxRowHeight);
        EXPECT_EQ(core::HeadingLabel(30).top(), captionTop);
        EXPECT_EQ(grid->cellText(8, 0), "Kept");
        EXPECT_EQ(grid->cellText(8, 7), "9");
        EXPECT_EQ(w->caption(), caption);
        EXPECT_TRUE(buttonDisabled(mw::kSaveButton));
        EXPECT_EQ(timingPane(), pane);
        EXPECT_FALSE(w->disabled());
        // Both items disabled, the records kept.
        EXPECT_FALSE(undoEnabled());
        EXPECT_FALSE(redoEnabled());
        EXPECT_TRUE(buttonDisabled(mw::kRedoButton));
        EXPECT_TRUE(buttonDisabled(mw::kUndoButton));
        EXPECT_EQ(g.undoStack.count(), 1);
        EXPECT_EQ(g.redoStack.count(), 1);
    }
}

TEST_F(RowCommands, EditAfterARefusalEnablesUndoAgain) {
    build(3, 4, 0);
    fillUndoHistory();
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // A house of 3 rows is at the minimum, so this delete is refused and disables undo.
    runAt(kDelete, 7, 0);
    ASSERT_FALSE(undoEnabled());

    // A typed edit pushes a second undo record and enables undo again; undoing it empties the
    // cell.
    type(7, 7, "9");
    EXPECT_TRUE(undoEnabled());
    EXPECT_FALSE(buttonDisabled(mw::kUndoButton));
    EXPECT_EQ(g.undoStack.count(), 2);
    w->menuItem(mw::menu::kUndo).action->trigger();
    qfdtest::settle();
    EXPECT_EQ(grid->cellText(7, 7), "");
}

// ---- insert --------------------------------------------------------------------------

TEST_F(RowCommands, InsertOnRowNineMovesTheRowDownAndFillsTheNewOne) {
    // Both values of L.o are covered; the row count is c + 13 - o.
    for (int o : {0, 1}) {
        SCOPED_TRACE(o);
        build(5, 4, o);
        fillUndoHistory();
        grid->setCellText(8, 0, "Above");
        grid->setCellText(9, 0, "Old nine");
        grid->setCellText(9, 6, "5");
        grid->setCellText(9, 7, "9");
        grid->setCellText(9, L.colOwn(), "2");
        grid->setCellText(9, L.colTarget(), "4");
        grid->setCellText(L.rowTechA(), 7, "3");
        prepareUnmodified();

        runAt(kInsert, 9, 7);
        EXPECT_TRUE(qfdtest::dialogs().shown().empty());
        const core::HouseLayout N = core::CurrentLayout();
        ASSERT_EQ(g.customerCount, 6);
        ASSERT_EQ(grid->rowCount(), 6 + 13 - o);

        EXPECT_EQ(grid->cellText(8, 0), "Above");
        EXPECT_EQ(grid->cellText(10, 0), "Old nine");
        EXPECT_EQ(grid->cellText(10, 7), "9");
        // The moved relationship keeps the colour a "9" gets.
        EXPECT_EQ(grid->backColor(10, 7), 0x0000FFu);
        EXPECT_EQ(grid->cellText(N.rowTechA(), 7), "3");
        // The moved row is recomputed in its new place.
        EXPECT_EQ(grid->cellText(10, N.colRatio()), "2.000");
        EXPECT_EQ(grid->cellText(10, N.colAbsWeight()), "10.0");
        EXPECT_EQ(grid->cellText(10, N.colRelWeight()), "1.000");

        // The new row: empty inputs, the default sales point, computed values.
        for (int col = 0; col <= N.colTarget(); ++col) EXPECT_EQ(grid->cellText(9, col), "") << col;
        EXPECT_EQ(grid->cellText(9, N.colSalesPoint()), "1.0");
        EXPECT_FALSE(grid->isReadOnly(9, N.colSalesPoint()));
        EXPECT_EQ(grid->cellText(9, N.colRatio()), "1.000");
        EXPECT_EQ(grid->cellText(9, N.colAbsWeight()), "0.0");
        EXPECT_EQ(grid->cellText(9, N.colRelWeight()), "0.000");
        for (int col : {N.colRatio(), N.colAbsWeight(), N.colRelWeight()}) {
            EXPECT_TRUE(grid->isReadOnly(9, col)) << col;
            EXPECT_EQ(grid->backColor(9, col), g.themeBackColour) << col;
        }
        for (int col = 0; col <= N.colTarget(); ++col) EXPECT_FALSE(grid->isReadOnly(9, col)) << col;
        for (int col = 6; col <= N.colRelWeight(); ++col) EXPECT_EQ(grid->alignment(9, col), 2) << col;
        for (int col = 0; col <= N.colRelWeight(); ++col) {
            EXPECT_EQ(grid->fontFace(9, col), "Arial") << col;
            // The new row uses the same font size as cell (0, 0).
            EXPECT_EQ(grid->fontSize(9, col), grid->fontSize(0, 0)) << col;
        }
        EXPECT_EQ(grid->rowHeight(9), g.rowHeight);

        // With 6 rows the evaluation captions move one row down and the maximum row height shrinks
        // to fit.
        EXPECT_EQ(core::HeadingLabel(30).top(), evaluationCaptionTop(6));
        EXPECT_EQ(core::HeadingLabel(31).top(), evaluationCaptionTop(6));
        EXPECT_EQ(g.maxRowHeight, expectedMaxRowHeight(6));
        // The timing text is expected exactly as the program writes it.
        expectCommandDone("Time Comsumption (Insert 1 row): ");
        EXPECT_EQ(endsWithSec(timingPane()), " Sec.");
    }
}

TEST_F(RowCommands, InsertOnTheFirstAndLastRequirementRows) {
    build(4, 3, 0);
    grid->setCellText(7, 0, "First");
    grid->setCellText(10, 0, "Last");
    // Rows 7 to 10 are the 4 requirements. After inserting at 7, "Last" moves to row 11, and the
    // second insert at 11 pushes it to 12, leaving 6 rows.
    runAt(kInsert, 7, 0);
    EXPECT_EQ(grid->cellText(7, 0), "");
    EXPECT_EQ(grid->cellText(8, 0), "First");
    EXPECT_EQ(grid->cellText(11, 0), "Last");
    runAt(kInsert, 11, 0);
    EXPECT_EQ(grid->cellText(11, 0), "");
    EXPECT_EQ(grid->cellText(12, 0), "Last");
    EXPECT_EQ(g.customerCount, 6);
    const core::HouseLayout N = core::CurrentLayout();
    // The rows under the requirements stay whole.
    EXPECT_EQ(grid->cellText(N.rowAbsImportance(), 7), "0.0");
    EXPECT_EQ(grid->cellText(N.rowImprovementTarget(), 0), "Design targets");
}

// ---- delete --------------------------------------------------------------------------

TEST_F(RowCommands, DeleteMovesTheRowsBelowUp) {
    build(5, 4, 0);
    fillUndoHistory();
    grid->setCellText(8, 0, "Gone");
    grid->setCellText(8, 6, "5");
    grid->setCellText(8, 7, "9");
    grid->setCellText(9, 0, "Next");
    grid->setCellText(9, 6, "2");
    grid->setCellText(9, 8, "3");
    // The sentinel in the technical rows must move up with them.
    grid->setCellText(L.rowTechA(), 7, "3");
    prepareUnmodified();

    // Deleting row 8 drops importance 5 with relationship 9, so column 7 totals 0.0. Column 8
    // keeps row 9's 2 × 3 = 6.0.
    runAt(kDelete, 8, 0);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    ASSERT_EQ(g.customerCount, 4);
    ASSERT_EQ(grid->rowCount(), 4 + 13);
    const core::HouseLayout N = core::CurrentLayout();
    EXPECT_EQ(grid->cellText(8, 0), "Next");
    EXPECT_EQ(grid->cellText(8, 8), "3");
    // The moved relationship keeps the colour a "3" gets.
    EXPECT_EQ(grid->backColor(8, 8), 0xFF8800u);
    EXPECT_EQ(grid->cellText(N.rowTechA(), 7), "3");
    // The deleted row's relationship no longer counts.
    EXPECT_EQ(grid->cellText(N.rowAbsImportance(), 7), "0.0");
    EXPECT_EQ(grid->cellText(N.rowAbsImportance(), 8), "6.0");
    EXPECT_EQ(core::HeadingLabel(30).top(), evaluationCaptionTop(4));
    EXPECT_EQ(core::HeadingLabel(31).top(), evaluationCaptionTop(4));
    EXPECT_EQ(g.maxRowHeight, expectedMaxRowHeight(4));
    expectCommandDone("Time Comsumption (Delete 1 row): ");
}

TEST_F(RowCommands, DeleteDownToThreeRowsThenRefuses) {
    build(4, 3, 1);
    // Rows 7 to 10 are the requirements, so row 10 is the last one; the delete leaves 3 rows.
    runAt(kDelete, 10, 0);
    ASSERT_EQ(g.customerCount, 3);
    const int maxRowHeight = g.maxRowHeight;
    EXPECT_EQ(maxRowHeight, expectedMaxRowHeight(3));
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // At 3 rows the next delete is refused, and both the row count and the maximum row height
    // stay.
    runAt(kDelete, 7, 0);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown().back().text, "Cannot delete more rows!");
    EXPECT_EQ(g.customerCount, 3);
    EXPECT_EQ(grid->rowCount(), 3 + 13 - 1);
    EXPECT_EQ(g.maxRowHeight, maxRowHeight);
}

// ---- clear row -----------------------------------------------------------------------

TEST_F(RowCommands, ClearRowEmptiesTextsAndTheRecomputationWhitensTheRelationships) {
    build(5, 4, 0);
    fillUndoHistory();
    const int r = 8;
    // type() goes through the cell editor so the values count as edits and get recomputed. The
    // value checked below is 5 × 4/2 × 1.5 = 15.0.
    type(r, 0, "Req");
    type(r, 6, "5");
    type(r, 7, "9");
    type(r, 8, "3");
    type(r, 9, "1");
    type(r, L.colOwn(), "2");
    type(r, L.colTarget(), "4");
    type(r, L.colSalesPoint(), "1.5");
    // Row 9 gets a relationship but no importance, so after the clear column 7's importance is
    // 0.0.
    grid->setCellText(9, 7, "3");
    qfdtest::settle();
    ASSERT_EQ(grid->backColor(r, 7), 0x0000FFu);
    ASSERT_EQ(grid->cellText(r, L.colAbsWeight()), "15.0");
    prepareUnmodified();

    runAt(kClearRow, r, 7);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    for (int col = 0; col <= L.colTarget(); ++col) EXPECT_EQ(grid->cellText(r, col), "") << col;
    // Once the recomputation finds no relationship values, the relationship columns 7 to t + 6
    // turn white with black text.
    for (int col = 7; col <= L.t + 6; ++col) {
        EXPECT_EQ(grid->backColor(r, col), 0xFFFFFFu) << col;
        EXPECT_EQ(grid->textColor(r, col), 0x000000u) << col;
    }
    // The sales point goes back to its default 1.0, and the derived values follow from the emptied
    // inputs.
    EXPECT_EQ(grid->cellText(r, L.colSalesPoint()), "1.0");
    EXPECT_EQ(grid->cellText(r, L.colRatio()), "1.000");
    EXPECT_EQ(grid->cellText(r, L.colAbsWeight()), "0.0");
    EXPECT_EQ(grid->cellText(r, L.colRelWeight()), "0.000");
    // Formats stay; the other rows are untouched.
    EXPECT_TRUE(grid->isReadOnly(r, L.colRatio()));
    EXPECT_EQ(grid->backColor(r, L.colRatio()), g.themeBackColour);
    EXPECT_EQ(grid->alignment(r, 7), 2);
    EXPECT_EQ(grid->cellText(9, 7), "3");
    EXPECT_EQ(g.customerCount, 5);
    EXPECT_EQ(grid->rowCount(), 5 + 13);
    EXPECT_EQ(grid->cellText(L.rowAbsImportance(), 7), "0.0");
    expectCommandDone("Time Comsumption (Clear 1 row): ");
}

// ---- clear column --------------------------------------------------------------------

TEST_F(RowCommands, ClearColumnEmptiesItsCellsHeadingAndRoofPairs) {
    const int t = 5;
    // Columns 1, 3 and 5 cover the first, a middle and the last technical column; grid column k +
    // 6 holds column k.
    for (int k : {1, 3, t}) {
        SCOPED_TRACE(k);
        build(4, t, 0);
        fillUndoHistory();
        for (int a = 1; a < t; ++a)
            for (int b = a + 1; b <= t; ++b) roofLabel(a, b).setBackColor(core::kPositiveMark);
        const int col = k + 6;
        // other is a second technical column that must survive: grid column 8, which is technical
        // column 2, when k is 1, else grid column 7. Its heading label is other - 5.
        const int other = k == 1 ? 8 : 7;
        for (int c2 : {col, other}) {
            grid->setCellText(0, c2, "+");
            grid->setCellText(1, c2, "Heading");
            grid->setCellText(7, c2, "9");
            grid->setCellText(L.rowTechA(), c2, "3");
            grid->setCellText(L.rowImprovementTarget(), c2, "4");
        }
        // Row 7 gets importance 2. The recomputation writes it back as "2.0", and the kept
        // column's importance becomes 2 × 9 = 18.0.
        grid->setCellText(7, 6, "2");
        core::HeadingLabel(k + 1).setCaption("Heading");
        core::HeadingLabel(other - 5).setCaption("Heading");
        prepareUnmodified();

        runAt(kClearColumn, 9, col);
        EXPECT_TRUE(qfdtest::dialogs().shown().empty());
        for (int row : {0, 1, 7, L.rowTechA(), L.rowTechB(), L.rowTechOwn(), L.rowImprovementTarget()})
            EXPECT_EQ(grid->cellText(row, col), "") << row;
        EXPECT_EQ(grid->backColor(7, col), 0xFFFFFFu);
        // The importances are written again by the recomputation.
        EXPECT_EQ(grid->cellText(L.rowAbsImportance(), col), "0.0");
        EXPECT_EQ(core::HeadingLabel(k + 1).caption(), "");

        EXPECT_EQ(grid->cellText(1, other), "Heading");
        EXPECT_EQ(grid->cellText(7, other), "9");
        EXPECT_EQ(grid->cellText(L.rowAbsImportance(), other), "18.0");
        EXPECT_EQ(core::HeadingLabel(other - 5).caption(), "Heading");
        EXPECT_EQ(grid->cellText(7, 6), "2.0");

        for (int a = 1; a < t; ++a)
            for (int b = a + 1; b <= t; ++b) {
                // Only pairs that include column k lose their mark and go back to the theme
                // colour.
                const bool withK = a == k || b == k;
                EXPECT_EQ(roofLabel(a, b).backColor(), withK ? g.themeBackColour : core::kPositiveMark)
                    << a << "," << b;
            }
        expectCommandDone("Time Comsumption (Clear 1 column): ");
    }
}

TEST_F(RowCommands, ClearColumnClosesTheAllCorrelationsWindow) {
    build(4, 4, 0);
    ASSERT_NE(platform::WindowLoad(corrw::kWindow, w), nullptr);

    // A refused command leaves it open.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // Column 6 is the importance column, so this clear is refused and the window stays open.
    runAt(kClearColumn, 8, 6);
    EXPECT_NE(platform::FindWindow(corrw::kWindow), nullptr);
    // The row commands do not touch it.
    runAt(kClearRow, 8, 7);
    EXPECT_NE(platform::FindWindow(corrw::kWindow), nullptr);

    // Column 8 is a technical column, so the clear runs and closes the window.
    runAt(kClearColumn, 8, 8);
    EXPECT_EQ(platform::FindWindow(corrw::kWindow), nullptr);
}

// ---- the frame stays where it is ------------------------------------------------------

TEST_F(RowCommands, NoCommandMovesTheWindowOrItsFrame) {
    build(6, 5, 0);
    // Each entry runs one command at the given row and column.
    expectFrameKeptBy({{kInsert, 8, 0}, {kDelete, 8, 0}, {kClearRow, 8, 0}, {kClearColumn, 8, 7}});
}

// ---- Chinese -------------------------------------------------------------------------

using RowCommandsChinese = qfdtest::InChinese<RowCommands>;

TEST_F(RowCommandsChinese, TimingTextsAndMessagesInChinese) {
    build(5, 4, 0);
    struct Case {
        const char* item;
        int row, col;
        const char* timing;
    };
    const Case cases[] = {
        {kInsert, 8, 0, "耗时（插入一行）："},
        {kDelete, 8, 0, "耗时（删除一行）："},
        {kClearRow, 8, 7, "耗时（清空一行）："},
        {kClearColumn, 8, 7, "耗时（清空一列）："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timing);
        runAt(c.item, c.row, c.col);
        // rfind from position 0 returning 0 means the pane starts with the timing text.
        EXPECT_EQ(timingPane().rfind(c.timing, 0), 0u) << timingPane();
        // "秒" takes 3 bytes in UTF-8, so the last 3 bytes hold the unit.
        EXPECT_EQ(timingPane().substr(timingPane().size() - 3), "秒");
        // The footer label shows the same text as the timing pane.
        EXPECT_EQ(w->label(mw::kTimingFooter).caption(), timingPane());
    }
    // The inserted row is drawn in the Chinese face.
    runAt(kInsert, 9, 0);
    EXPECT_EQ(grid->fontFace(9, 0), "宋体");

    qfdtest::dialogs().queueButton(platform::kIdOk);
    // Column t + 7 is the first column after the technical columns, so the clear is refused with
    // the Chinese message and caption.
    runAt(kClearColumn, 8, L.t + 7);
    expectOneMessage("禁止清空该列！", "信息：");
}

} // namespace
