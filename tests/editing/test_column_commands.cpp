// Inserting and deleting a technical requirement column in the running program:
// refusals and limits, the moved heading captions and cells, the re-layout of
// the labels, roof canvas and charts right of the technical columns, the roof
// marks carried over with their columns, and the frame
// (modified mark, Save, undo history, timing texts).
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
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace {

using core::g;

// Menu item names for the two commands under test; runAt finds the command by one of these and
// runs it with the focus on the given row and column.
constexpr const char* kInsert = mw::menu::kInsertColumn;
constexpr const char* kDelete = mw::menu::kDeleteColumn;

// Everything whose place follows the number of technical requirements.
struct RightSide {
    // Left edges of heading labels 22 to 31, read in that order, so index 0 is label 22, which
    // stands over the competitor-A column.
    std::vector<int> labelLefts; // heading labels 22 ... 31
    std::vector<bool> labelVisible;
    int roofLeft = 0, roofWidth = 0, chart1Left = 0, box3Left = 0, chart2Left = 0;
    // The defaulted comparison lets one EXPECT_EQ check the whole right-hand layout at once, with
    // each label and each control compared field by field.
    bool operator==(const RightSide&) const = default;
};

class ColumnCommands : public qfdtest::EditCommandTest {
protected:
    // Caption k of the vector goes to heading label k + 2, so the captions of {"A", "B", "C"} land
    // on labels 2, 3 and 4. An empty vector leaves every caption as it was, which the
    // default-house carry cases rely on.
    void setNames(const std::vector<std::string>& names) {
        for (size_t k = 0; k < names.size(); ++k)
            core::HeadingLabel(static_cast<int>(k) + 2).setCaption(names[k]);
    }
    // The colour of the roof label for requirements a and b is what counts as the pair's mark, so
    // setting its back colour marks the pair.
    void mark(int a, int b, unsigned colour) { roofLabel(a, b).setBackColor(colour); }
    // The marked pairs of the current roof.
    std::map<std::pair<int, int>, unsigned> marks() const {
        // Walks every pair a < b of the current count and keeps only those whose colour differs
        // from the theme background. Four requirements give six pairs, so an empty map means no
        // pair is marked.
        std::map<std::pair<int, int>, unsigned> m;
        const int t = g.technicalCount;
        for (int a = 1; a < t; ++a)
            for (int b = a + 1; b <= t; ++b) {
                const unsigned c = roofLabel(a, b).backColor();
                if (c != g.themeBackColour) m[{a, b}] = c;
            }
        return m;
    }
    // Reads the current places only. It is compared with a snapshot taken before a command, or
    // with the layout of a freshly built house.
    RightSide rightSide() const {
        RightSide r;
        for (int n = 22; n <= 31; ++n) {
            r.labelLefts.push_back(core::HeadingLabel(n).left());
            r.labelVisible.push_back(core::HeadingLabel(n).visible());
        }
        const platform::DrawPanel& roof = w->drawPanel(mw::kRoofCanvas);
        r.roofLeft = roof.left();
        r.roofWidth = roof.width();
        r.chart1Left = w->control(mw::kSatisfactionChart).left();
        r.box3Left = w->control(mw::kDescriptionBox).left();
        r.chart2Left = w->control(mw::kEvaluationChart).left();
        return r;
    }
    // The right side a freshly built house of t requirements has.
    RightSide builtRightSide(int c, int t, int o) {
        // Building replaces the current house, so callers take this layout first and then build
        // the house they edit.
        build(c, t, o);
        return rightSide();
    }
    // What every command leaves, the timing text ending in its unit, and
    // exactly the roof labels of the new count.
    void expectDone(const std::string& timingPrefix, const std::string& unit) {
        expectCommandDone(timingPrefix);
        // The timing text must be long enough to hold both the prefix and the unit before its tail
        // is compared with the unit.
        EXPECT_GE(timingPane().size(), timingPrefix.size() + unit.size());
        EXPECT_EQ(timingPane().substr(timingPane().size() - unit.size()), unit);
        // The roof must have been rebuilt for the new requirement count, not left at the old one.
        EXPECT_EQ(g.roofTechnicalCount, g.technicalCount);
        // Slot s carries tag s + 99, as slot 190 has tag 289 for 20 requirements. So tag
        // RoofSlotCount(t) + 100 would be the first slot past the roof of the new count, and it
        // must not exist.
        EXPECT_EQ(
            platform::WindowFindControlByTag(*w, std::to_string(core::RoofSlotCount(g.technicalCount) + 100)),
            nullptr);
    }
};

// ---- refusals ----------------------------------------------------------------------

struct Refusal {
    const char* name;
    int t, o;
    const char* item;
    int col; // -2: competitor A (t + 7), -3: own company
    const char* message;
};

// Each refusal must answer with its message and change nothing: not the count, columns, cells,
// captions, roof mark, layout, caption bar, Save, timing text or undo history.
TEST_F(ColumnCommands, RefusalsShowTheirMessageAndKeepHouseAndHistory) {
    // The "column check first" cases use a count at the limit together with a forbidden column.
    // They show that the forbidden-column message wins over the limit message.
    const Refusal cases[] = {
        {"insert in the importance", 4, 0, kInsert, 6, "Forbidden to insert one conlumn!"},
        {"insert in competitor A", 4, 0, kInsert, -2, "Forbidden to insert one conlumn!"},
        {"insert in the own company", 4, 1, kInsert, -3, "Forbidden to insert one conlumn!"},
        {"insert at the maximum", 20, 0, kInsert, 7,
         "The number of column reaches a maximum, failed to insert one column!"},
        {"insert at the maximum, column check first", 20, 0, kInsert, 6, "Forbidden to insert one conlumn!"},
        {"delete in the importance", 4, 0, kDelete, 6, "The column is forbidden to be deleted!"},
        {"delete in competitor A", 4, 1, kDelete, -2, "The column is forbidden to be deleted!"},
        {"delete at the minimum", 3, 0, kDelete, 9, "Cannot delete more columns!"},
        {"delete at the minimum, column check first", 3, 0, kDelete, -2,
         "The column is forbidden to be deleted!"},
    };
    for (const Refusal& rc : cases) {
        SCOPED_TRACE(rc.name);
        // Each case starts from a fresh house, so one case's state never leaks into the next.
        build(4, rc.t, rc.o);
        fillUndoHistory();
        setNames({"A", "B", "C"});
        mark(1, 2, core::kPositiveMark);
        grid->setCellText(8, 7, "9");
        prepareUnmodified();
        // The layout, column count and timing text are taken after the house is prepared, so any
        // change made by the refused command would show.
        const RightSide before = rightSide();
        const int columns = grid->columnCount();
        const std::string pane = timingPane();

        // Column 6 holds the importance, and requirement k sits at column k + 6. Competitor A
        // follows the last requirement at t + 7, and the own company sits at t + 9 - o. For t = 4,
        // -2 gives column 11; with o = 1, -3 gives 4 + 9 - 1 = 12.
        const int col = rc.col == -2 ? rc.t + 7 : rc.col == -3 ? rc.t + 9 - rc.o : rc.col;
        // A button is queued before the command runs, so the message box gets its answer.
        qfdtest::dialogs().queueButton(platform::kIdOk);
        runAt(rc.item, 8, col);

        // The message text and the "Message:" title are checked. A fatal failure stops the case
        // before its remaining checks run.
        ASSERT_NO_FATAL_FAILURE(expectOneMessage(rc.message, "Message:"));

        EXPECT_EQ(g.technicalCount, rc.t);
        EXPECT_EQ(g.roofTechnicalCount, rc.t);
        EXPECT_EQ(grid->columnCount(), columns);
        EXPECT_EQ(grid->cellText(8, 7), "9");
        EXPECT_EQ(core::HeadingLabel(2).caption(), "A");
        EXPECT_EQ(core::HeadingLabel(4).caption(), "C");
        EXPECT_EQ(roofLabel(1, 2).backColor(), core::kPositiveMark);
        EXPECT_EQ(rightSide(), before);
        EXPECT_EQ(w->caption(), "QFD - a.qfd");
        EXPECT_TRUE(saveDisabled());
        EXPECT_EQ(timingPane(), pane);
        EXPECT_FALSE(w->disabled());
        EXPECT_FALSE(undoEnabled());
        EXPECT_FALSE(redoEnabled());
        // One entry on each stack is what the prepared history holds, and a refusal must push or
        // pop nothing.
        EXPECT_EQ(g.undoStack.count(), 1);
        EXPECT_EQ(g.redoStack.count(), 1);
    }
}

// ---- insert --------------------------------------------------------------------------

TEST_F(ColumnCommands, InsertAtTheFirstColumnShiftsEverythingRightByOneUnit) {
    // Both house shapes are checked. The shape with o = 1 has one column fewer, as the column
    // count t + 15 - o shows.
    for (int o : {0, 1}) {
        SCOPED_TRACE(o);
        // The goal layout is that of a house built with five requirements from the start.
        // Inserting one column must reach exactly that.
        const RightSide expected = builtRightSide(4, 5, o);
        build(4, 4, o);
        const RightSide before = rightSide();
        fillUndoHistory();
        setNames({"A", "B", "C", "D"});
        // Values are placed in requirement 1 (column 7), requirement 4 (column 10) and competitor
        // A (column 11), so each of them can be seen moving one column right.
        grid->setCellText(0, 7, "+");
        grid->setCellText(7, 7, "9");
        grid->setCellText(7, 10, "3");
        grid->setCellText(7, 11, "2"); // competitor A rating
        prepareUnmodified();

        // Inserting at column 7, which is requirement 1, puts the new empty requirement first and
        // pushes all four others right.
        runAt(kInsert, 8, 7);
        EXPECT_TRUE(qfdtest::dialogs().shown().empty());
        ASSERT_EQ(g.technicalCount, 5);
        // With five requirements this gives 20 columns when o = 0 and 19 when o = 1.
        EXPECT_EQ(grid->columnCount(), 5 + 15 - o);

        // Captions one label to the right, the new heading empty, label 6 shown.
        const std::vector<std::string> captions = {"", "A", "B", "C", "D"};
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(core::HeadingLabel(k + 1).caption(), captions[k - 1]) << k;
            EXPECT_TRUE(core::HeadingLabel(k + 1).visible()) << k;
            // Requirement k sits at column k + 6, so its label's left edge is k + 6 column units
            // from the grid's left edge. For the new requirement 1 that is column 7.
            EXPECT_EQ(core::HeadingLabel(k + 1).left(), grid->left() + (k + 6) * g.columnUnit) << k;
        }
        // Cells move with their requirement; the new column is empty and formatted.
        EXPECT_EQ(grid->cellText(0, 8), "+");
        EXPECT_EQ(grid->cellText(7, 8), "9");
        EXPECT_EQ(grid->cellText(7, 11), "3");
        EXPECT_EQ(grid->cellText(7, 12), "2");
        for (int row : {0, 7, 8, 9, 10, 13, 14 - o}) EXPECT_EQ(grid->cellText(row, 7), "") << row;
        // Row 11 of a new column shows a computed 0.0, not an empty cell. The rows 11 and 12
        // checked below are read-only and take the theme background.
        EXPECT_EQ(grid->cellText(11, 7), "0.0");
        EXPECT_EQ(grid->columnWidth(7), g.columnUnit);
        // The new column's rows 1 to 6 form one merged range that is only one column wide.
        ASSERT_TRUE(grid->mergedRange(3, 7).has_value());
        EXPECT_EQ(grid->mergedRange(3, 7)->row1, 1);
        EXPECT_EQ(grid->mergedRange(3, 7)->row2, 6);
        EXPECT_EQ(grid->mergedRange(3, 7)->col1, 7);
        EXPECT_EQ(grid->mergedRange(3, 7)->col2, 7);
        EXPECT_EQ(grid->alignment(9, 7), 2);
        EXPECT_EQ(grid->fontFace(9, 7), "Arial");
        EXPECT_EQ(grid->fontSize(9, 7), grid->fontSize(0, 0));
        EXPECT_EQ(grid->textColor(0, 7), 0xC080FFu);
        for (int row : {11, 12}) {
            EXPECT_TRUE(grid->isReadOnly(row, 7)) << row;
            EXPECT_EQ(grid->backColor(row, 7), g.themeBackColour) << row;
        }
        // Recomputed in the new layout: the importances of the moved requirement.
        EXPECT_EQ(grid->cellText(11, 8), "0.0");

        // After the insert, the labels, roof canvas and charts must stand exactly where the fresh
        // five-requirement house has them, each moved by one column unit.
        const RightSide after = rightSide();
        EXPECT_EQ(after, expected);
        EXPECT_EQ(after.labelLefts[0], before.labelLefts[0] + g.columnUnit);
        EXPECT_EQ(after.roofWidth, before.roofWidth + g.columnUnit);
        EXPECT_EQ(after.chart1Left, before.chart1Left + g.columnUnit);
        // None of the four requirements was marked, and the inserted column brings no mark of its
        // own.
        EXPECT_TRUE(marks().empty());
        expectDone("Time Comsumption (Insert 1 column): ", " Sec.");
    }
}

TEST_F(ColumnCommands, InsertWithoutAFocusCellIsRefused) {
    build(4, 4, 0);
    // A freshly built house has no focus column, and that is the state this refusal needs.
    ASSERT_EQ(grid->focusColumn(), -1);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    runAt(kInsert, -1, -1);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown().back().text, "Forbidden to insert one conlumn!");
    EXPECT_EQ(g.technicalCount, 4);
}

TEST_F(ColumnCommands, InsertAtTheLastColumnMovesOnlyTheLastCaption) {
    build(4, 4, 0);
    setNames({"A", "B", "C", "D"});
    grid->setCellText(8, 10, "9");
    // Column 10 is requirement 4, the last one. The new empty requirement takes its place, and
    // only caption D moves to label 6 at column 11.
    runAt(kInsert, 8, 10);
    ASSERT_EQ(g.technicalCount, 5);
    const std::vector<std::string> captions = {"A", "B", "C", "", "D"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(core::HeadingLabel(k + 1).caption(), captions[k - 1]) << k;
    EXPECT_TRUE(core::HeadingLabel(6).visible());
    EXPECT_EQ(core::HeadingLabel(6).left(), grid->left() + 11 * g.columnUnit);
    // Only five requirement headings are shown, so label 7 stays hidden.
    EXPECT_FALSE(core::HeadingLabel(7).visible());
    EXPECT_EQ(grid->cellText(8, 10), "");
    EXPECT_EQ(grid->cellText(8, 11), "9");
    expectDone("Time Comsumption (Insert 1 column): ", " Sec.");
}

TEST_F(ColumnCommands, InsertUpToTwentyColumns) {
    // A house of 19 requirements leaves room for exactly one more before the limit of 20.
    build(3, 19, 0);
    runAt(kInsert, 8, 15);
    ASSERT_EQ(g.technicalCount, 20);
    EXPECT_EQ(g.roofTechnicalCount, 20);
    // Slot 190 is the last roof slot for 20 requirements, and its tag is 289.
    EXPECT_NE(platform::WindowFindControlByTag(*w, "289"), nullptr); // slot 190
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // The second insert uses a column that is allowed, so only the count limit can refuse it.
    runAt(kInsert, 8, 15);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown().back().text,
              "The number of column reaches a maximum, failed to insert one column!");
    EXPECT_EQ(g.technicalCount, 20);
}

// ---- carrying the roof marks -----------------------------------------------------------

struct Carry {
    const char* name;
    const char* item;
    int t;
    std::vector<std::string> names;
    // Pairs are given as (requirement a, requirement b) with a < b, together with the colour each
    // one is marked with.
    std::vector<std::pair<std::pair<int, int>, unsigned>> marked;
    // The column the command runs at is requirement col - 6. For example, 9 is requirement 3.
    int col;
    std::map<std::pair<int, int>, unsigned> expected;
};

// Marks move with their requirements, not with names. Inserting before requirement k adds one to
// each index of k or above. Deleting k drops every pair holding k and takes one from each index
// above k. For example, deleting at column 9 turns (2,4) into (2,3) and drops (1,3).
TEST_F(ColumnCommands, MarksFollowTheirColumns) {
    constexpr unsigned P = core::kPositiveMark, N = core::kNegativeMark;
    const Carry cases[] = {
        {"insert before requirement 3, distinct names",
         kInsert,
         5,
         {"A", "B", "C", "D", "E"},
         {{{2, 3}, P}, {{1, 4}, N}},
         9,
         {{{2, 4}, P}, {{1, 5}, N}}},
        {"insert before two unnamed requirements marked",
         kInsert,
         4,
         {"A", "", "", "D"},
         {{{2, 3}, P}},
         8,
         {{{3, 4}, P}}},
        {"insert with equal names: marks stay with their columns",
         kInsert,
         4,
         {"X", "X", "X", "D"},
         {{{1, 2}, N}, {{1, 3}, P}},
         10,
         {{{1, 2}, N}, {{1, 3}, P}}},
        {"insert into the unnamed default house",
         kInsert,
         20 - 1,
         {},
         {{{1, 2}, P}, {{5, 9}, N}},
         9,
         {{{1, 2}, P}, {{6, 10}, N}}},
        {"delete requirement 3, distinct names",
         kDelete,
         5,
         {"A", "B", "C", "D", "E"},
         {{{1, 2}, P}, {{2, 4}, N}, {{1, 3}, P}},
         9,
         {{{1, 2}, P}, {{2, 3}, N}}},
        {"delete requirement 1 named like requirement 3: its pairs go",
         kDelete,
         4,
         {"X", "B", "X", "Y"},
         {{{1, 4}, P}},
         7,
         {}},
        {"delete from the unnamed default house",
         kDelete,
         20,
         {},
         {{{1, 2}, P}, {{5, 9}, N}, {{3, 7}, P}},
         9,
         {{{1, 2}, P}, {{4, 8}, N}}},
        {"delete the last requirement",
         kDelete,
         4,
         {"A", "B", "C", "D"},
         {{{1, 4}, P}, {{2, 3}, N}},
         10,
         {{{2, 3}, N}}},
    };
    // Each case starts from a fresh house with only the listed names and marks.
    for (const Carry& cc : cases) {
        SCOPED_TRACE(cc.name);
        build(4, cc.t, 0);
        setNames(cc.names);
        for (const auto& [pair, colour] : cc.marked) mark(pair.first, pair.second, colour);
        runAt(cc.item, 8, cc.col);
        EXPECT_TRUE(qfdtest::dialogs().shown().empty());
        // The whole mark map is compared, so a dropped pair, a stray pair or a changed colour all
        // fail the check.
        EXPECT_EQ(marks(), cc.expected);
    }
}

// ---- delete --------------------------------------------------------------------------

TEST_F(ColumnCommands, DeleteTheFirstColumnShiftsEverythingLeftByOneUnit) {
    for (int o : {0, 1}) {
        SCOPED_TRACE(o);
        // The goal layout is that of a fresh four-requirement house, taken before the
        // five-requirement house is built.
        const RightSide expected = builtRightSide(4, 4, o);
        build(4, 5, o);
        const RightSide before = rightSide();
        fillUndoHistory();
        setNames({"A", "B", "C", "D", "E"});
        // Column 6 holds the importance 2, and requirements 1 and 2 hold 9 and 3. After
        // requirement 1 is deleted, row 11 of the new column 7 shows 2 × 3 = 6.0.
        grid->setCellText(7, 6, "2");
        grid->setCellText(7, 7, "9");
        grid->setCellText(7, 8, "3");
        grid->setCellText(7, 12, "2"); // competitor A rating
        prepareUnmodified();

        // Column 7 is requirement 1, so every remaining requirement and everything to its right
        // moves one column left.
        runAt(kDelete, 8, 7);
        EXPECT_TRUE(qfdtest::dialogs().shown().empty());
        ASSERT_EQ(g.technicalCount, 4);
        // With four requirements this gives 19 columns when o = 0 and 18 when o = 1.
        EXPECT_EQ(grid->columnCount(), 4 + 15 - o);
        const std::vector<std::string> captions = {"B", "C", "D", "E"};
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(core::HeadingLabel(k + 1).caption(), captions[k - 1]) << k;
            EXPECT_TRUE(core::HeadingLabel(k + 1).visible()) << k;
        }
        EXPECT_EQ(core::HeadingLabel(6).caption(), "");
        EXPECT_FALSE(core::HeadingLabel(6).visible());
        EXPECT_EQ(grid->cellText(7, 7), "3");
        EXPECT_EQ(grid->cellText(7, 11), "2");
        // The deleted relationship no longer counts.
        EXPECT_EQ(grid->cellText(11, 7), "6.0");

        // The labels, roof canvas and charts must now stand where the fresh four-requirement house
        // has them, each one column unit further left.
        const RightSide after = rightSide();
        EXPECT_EQ(after, expected);
        EXPECT_EQ(after.labelLefts[0], before.labelLefts[0] - g.columnUnit);
        EXPECT_EQ(after.roofWidth, before.roofWidth - g.columnUnit);
        EXPECT_EQ(after.chart1Left, before.chart1Left - g.columnUnit);
        EXPECT_TRUE(marks().empty());
        expectDone("Time Comsumption (Delete 1 column): ", " Sec.");
    }
}

TEST_F(ColumnCommands, DeleteTheLastColumnHidesItsHeading) {
    build(4, 5, 0);
    setNames({"A", "B", "C", "D", "E"});
    // Column 11 is requirement 5, the last one, so only caption E goes and label 6 is hidden.
    runAt(kDelete, 8, 11);
    ASSERT_EQ(g.technicalCount, 4);
    const std::vector<std::string> captions = {"A", "B", "C", "D"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(core::HeadingLabel(k + 1).caption(), captions[k - 1]) << k;
    EXPECT_EQ(core::HeadingLabel(6).caption(), "");
    EXPECT_FALSE(core::HeadingLabel(6).visible());
    // Only the competitor-A heading stands over the column after the technical ones.
    EXPECT_TRUE(core::HeadingLabel(22).visible());
    // With four requirements, competitor A is at column 4 + 7 = 11, and its label 22 moves there.
    EXPECT_EQ(core::HeadingLabel(22).left(), grid->left() + 11 * g.columnUnit);

    // Down to three, then refused.
    runAt(kDelete, 8, 7);
    ASSERT_EQ(g.technicalCount, 3);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    // At three requirements even column 7, a requirement column, is refused, because the house is
    // at its minimum.
    runAt(kDelete, 8, 7);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown().back().text, "Cannot delete more columns!");
    EXPECT_EQ(g.technicalCount, 3);
    // Caption B now leads because the earlier delete at column 7 removed A.
    EXPECT_EQ(core::HeadingLabel(2).caption(), "B");
}

TEST_F(ColumnCommands, BothCommandsCloseTheAllCorrelationsWindow) {
    build(4, 4, 0);
    // The insert leaves five requirements, so the delete that follows also succeeds.
    for (const char* item : {kInsert, kDelete}) {
        SCOPED_TRACE(item);
        ASSERT_NE(platform::WindowLoad(corrw::kWindow, w), nullptr);
        qfdtest::dialogs().queueButton(platform::kIdOk);
        // Column 6 is the importance, so this run is refused and must leave the correlations
        // window open.
        runAt(item, 8, 6);
        EXPECT_NE(platform::FindWindow(corrw::kWindow), nullptr);
        // Column 7 is allowed, and a command that goes through closes the window.
        runAt(item, 8, 7);
        EXPECT_EQ(platform::FindWindow(corrw::kWindow), nullptr);
    }
}

// ---- the frame stays where it is ------------------------------------------------------

TEST_F(ColumnCommands, NeitherCommandMovesTheWindowOrItsFrame) {
    build(6, 5, 0);
    // Each command runs at column 8, requirement 2 of the six-column house, and must leave the
    // window and its frame in place.
    expectFrameKeptBy({{kInsert, 8, 8}, {kDelete, 8, 8}});
}

// ---- Chinese -------------------------------------------------------------------------

using ColumnCommandsChinese = qfdtest::InChinese<ColumnCommands>;

TEST_F(ColumnCommandsChinese, TimingTextsAndMessagesInChinese) {
    build(4, 4, 0);
    // Column 8 is requirement 2, so the insert brings the house to five requirements and the
    // delete that follows brings it back to four.
    runAt(kInsert, 8, 8);
    expectDone("耗时（插入一列）：", "秒");
    // The new column's row 9 takes the Chinese font face in place of "Arial".
    EXPECT_EQ(grid->fontFace(9, 8), "宋体");
    runAt(kDelete, 8, 8);
    expectDone("耗时（删除一列）：", "秒");

    struct Case {
        const char* item;
        int t, col;
        const char* message;
    };
    // These mirror the English refusals: the importance column, the limit of 20, the competitor-A
    // column at 4 + 7 = 11, and the minimum of three.
    const Case cases[] = {
        {kInsert, 4, 6, "禁止插入一列！"},
        {kInsert, 20, 7, "列数达到最大值，插入一列失败！"},
        {kDelete, 4, 11, "禁止删除该列！"},
        {kDelete, 3, 7, "不能删除更多列！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        build(4, c.t, 0);
        qfdtest::dialogs().queueButton(platform::kIdOk);
        runAt(c.item, 8, c.col);
        // Only the message text and its title change with the language.
        ASSERT_NO_FATAL_FAILURE(expectOneMessage(c.message, "信息："));
    }
}

} // namespace
