/*
 * Carries out four Edit menu commands at the house grid's focus cell: inserting, deleting and
 * clearing a customer requirement row, and clearing a technical requirement column. Each command
 * disables Undo and Redo and copies the focus cell into the globals. It then refuses with a
 * message when that cell lies outside its rows or columns, or when an insert or delete would pass
 * the row count limits. An accepted command edits the grid between BusyStart and BusyStop, clears
 * the top and bottom marks, marks the document modified, empties the undo history, recomputes the
 * house and writes its timing entry.
 */
#include "editing/row_commands.h"

#include "core/frame.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "core/recompute.h"
#include "editing/undo_redo.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/grid.h"
#include "platform/runtime.h"

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include <string>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace editing {
using core::g;

namespace {

// Bounds of g.customerCount: DeleteCustomerRow refuses at 3 rows and InsertCustomerRow at 15, so a
// count that starts inside 3 to 15 stays there.
constexpr int kMinCustomers = 3;
constexpr int kMaxCustomers = 15;

bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Every command disables both items first, also when it is refused; the
// records stay on their stacks, and the next edit enables Undo again.
void disableUndoRedo() {
    platform::Window& w = core::MainWin();
    w.menuItem(mw::menu::kUndo).setDisabled(true);
    w.menuItem(mw::menu::kRedo).setDisabled(true);
    // The toolbar copies the items' disabled state, so this must follow both setDisabled calls.
    SyncUndoToolbarButtons();
}

// Every check and edit after this reads g.cursorRow and g.cursorColumn, so this snapshot has to be
// taken before the range checks.
void captureFocusCell() {
    platform::AdvancedGrid& grid = core::Grid();
    g.cursorRow = grid.focusRow();
    g.cursorColumn = grid.focusColumn();
}

bool isCustomerRow(int row) {
    // Customer requirements fill rows 7 to customerCount + 6; with 3 customers that is rows 7, 8
    // and 9, and every other row is refused.
    return inRange(row, 7, g.customerCount + 6);
}

// The largest row height the grid can take with the current number of rows.
void updateMaxRowHeight() {
    platform::Window& w = core::MainWin();
    // With 15 customers and two competitors (singleCompetitor 0) rows is 28; a client height of
    // 700 less a roof canvas of 140 gives 560 / 28 = 20, with the integer division truncating.
    const int rows = g.customerCount + 13 - g.singleCompetitor;
    g.maxRowHeight = (w.clientHeight() - w.drawPanel(mw::kRoofCanvas).height()) / rows;
}

// The two captions over the technical-evaluation rows follow the row count.
void placeEvaluationCaptions() {
    platform::AdvancedGrid& grid = core::Grid();
    // Row 0's height stands for every row: with the grid at top 10, rows of 20 and 4 customers the
    // captions go to 10 + 20 × 13 + 2 = 272, so they move with each insert or delete.
    const int top = grid.top() + grid.rowHeight(0) * (g.customerCount + 9) + 2;
    using core::HouseLayout;
    core::HeadingLabel(HouseLayout::headingEvaluationLeft()).setTop(top);
    core::HeadingLabel(HouseLayout::headingEvaluationRight())
        .setTop(core::HeadingLabel(HouseLayout::headingEvaluationLeft()).top());
}

void markModified() {
    core::MarkModified();
    core::SetSaveEnabled(true);
}

void closeAllCorrelationsWindow() {
    // Its lists name the technical requirements as they were when it opened.
    if (platform::Window* win = platform::FindWindow(corrw::kWindow)) platform::WindowDestroy(win);
}

void clearRoofMark(int a, int b, int t) {
    // RoofSlot takes the lower index and the distance to the higher one, so a must be below b; a
    // control that is missing or is not a Label is skipped.
    const int slot = core::RoofSlot(a, b - a, t);
    platform::Control* c = platform::WindowFindControlByTag(core::MainWin(), core::RoofLabelTag(slot));
    if (auto* label = dynamic_cast<platform::Label*>(c)) label->setBackColor(g.themeBackColour);
}

} // namespace

void InsertCustomerRow() {
    platform::AdvancedGrid& grid = core::Grid();
    disableUndoRedo();
    captureFocusCell();
    if (!isCustomerRow(g.cursorRow)) {
        core::ShowStopMessage("Forbid to insert one row!", "禁止插入一行！");
        return;
    }
    if (g.customerCount >= kMaxCustomers) {
        core::ShowStopMessage("The number of row reaches a maximum, failed to insert one row!",
                              "行数达到最大值，插入一行失败！");
        return;
    }
    // The count is raised before updateMaxRowHeight so the height bound is divided among the new
    // number of rows.
    ++g.customerCount;
    updateMaxRowHeight();

    core::BusyStart();
    g.operationStartTick = platform::SystemGetTickCount();
    core::HideSelectionMarkers();
    platform::AppProcessEvents();

    // The new row takes the focus row's index; the requirement there moves down.
    grid.insertRow(g.cursorRow);
    placeEvaluationCaptions();

    const core::HouseLayout L = core::CurrentLayout();
    const int r = g.cursorRow;
    // The ratio and both weight columns of the new row take the theme colours and become
    // read-only, so the user cannot type into them.
    for (int col : {L.colRatio(), L.colAbsWeight(), L.colRelWeight()}) {
        grid.setBackColor({r, col, r, col}, g.themeBackColour);
        grid.setTextColor({r, col, r, col}, g.themeTextColour);
        grid.setReadOnly({r, col, r, col}, true);
    }
    grid.setCellText(r, L.colSalesPoint(), "1.0");
    grid.setAlignment({r, 6, r, L.colRelWeight()}, 2);
    grid.setFontFace({r, 0, r, L.colRelWeight()}, core::IsEnglish() ? "Arial" : "宋体");
    grid.setFontSize({r, 0, r, L.colRelWeight()}, grid.fontSize(0, 0));
    platform::AppProcessEvents();

    core::ClearTopBottomMarks();
    core::MarkModified();
    platform::AppProcessEvents();
    core::SetSaveEnabled(true);
    // Records below the new row would now address the wrong cells.
    ResetUndoHistory();
    core::RecomputeHouse();
    platform::AppProcessEvents();

    core::BusyStop();
    core::WriteTimingPane(core::Operation::InsertRow);
}

void DeleteCustomerRow() {
    platform::AdvancedGrid& grid = core::Grid();
    disableUndoRedo();
    g.operationStartTick = platform::SystemGetTickCount();
    core::HideSelectionMarkers();
    captureFocusCell();
    platform::AppProcessEvents();
    if (!isCustomerRow(g.cursorRow)) {
        core::ShowStopMessage("The row is forbidden to be deleted!", "禁止删除该行！");
        return;
    }
    // At 3 customers the delete is refused, so this command never takes the count below
    // kMinCustomers.
    if (g.customerCount <= kMinCustomers) {
        core::ShowStopMessage("Cannot delete more rows!", "不能删除更多行！");
        return;
    }
    --g.customerCount;
    updateMaxRowHeight();

    core::BusyStart();
    // Rows below the deleted one move up a row, which is why the captions are placed again and the
    // undo history is dropped.
    grid.deleteRow(g.cursorRow);
    placeEvaluationCaptions();

    core::ClearTopBottomMarks();
    markModified();
    ResetUndoHistory();
    core::RecomputeHouse();

    core::BusyStop();
    core::WriteTimingPane(core::Operation::DeleteRow);
}

void ClearCustomerRow() {
    platform::AdvancedGrid& grid = core::Grid();
    g.operationStartTick = platform::SystemGetTickCount();
    core::HideSelectionMarkers();
    disableUndoRedo();
    captureFocusCell();
    platform::AppProcessEvents();
    if (!isCustomerRow(g.cursorRow)) {
        core::ShowStopMessage("The row is forbidden to be cleared!", "禁止清空该行！");
        return;
    }

    core::BusyStart();
    const core::HouseLayout L = core::CurrentLayout();
    const int r = g.cursorRow;
    // Texts only: the recomputation recolours the emptied relationship cells.
    grid.clearCells({r, 0, r, L.colRelWeight()});
    // The row keeps its place; its ratio becomes 1 and its sales point 1.0, the sales point an
    // inserted row also gets.
    grid.setCellText(r, L.colRatio(), "1");
    grid.setCellText(r, L.colSalesPoint(), "1.0");
    ResetUndoHistory();

    core::RecomputeHouse();
    core::ClearTopBottomMarks();
    markModified();

    core::WriteTimingPane(core::Operation::ClearRow);
    core::BusyStop();
}

void ClearTechnicalColumn() {
    platform::AdvancedGrid& grid = core::Grid();
    g.operationStartTick = platform::SystemGetTickCount();
    core::HideSelectionMarkers();
    disableUndoRedo();
    captureFocusCell();
    platform::AppProcessEvents();
    const core::HouseLayout L = core::CurrentLayout();
    const int t = L.t;
    if (!L.isTechnicalColumn(g.cursorColumn)) {
        core::ShowStopMessage("The column is forbidden to be cleared!", "禁止清空该列！");
        return;
    }

    core::BusyStart();
    closeAllCorrelationsWindow();
    // k is the technical requirement's index, 1 to t, and addresses the column, its heading label
    // and its roof pairs.
    const int k = L.requirementOfColumn(g.cursorColumn);
    // Direction, heading, relationships, importances and evaluation ratings.
    grid.clearCells({0, L.technicalColumn(k), grid.rowCount() - 1, L.technicalColumn(k)});
    core::HeadingLabel(L.technicalHeading(k)).setCaption("");

    // Every roof pair that contains requirement k loses its mark.
    for (int a = k - 1; a >= 1; --a) clearRoofMark(a, k, t);
    platform::AppProcessEvents();
    // With k = 3 and t = 5 the first loop clears (2,3) and (1,3) and this one (3,4) and (3,5), t −
    // 1 = 4 pairs in all, each passed lower index first.
    for (int b = k + 1; b <= t; ++b) clearRoofMark(k, b, t);
    platform::AppProcessEvents();
    ResetUndoHistory();

    core::RecomputeHouse();
    core::ClearTopBottomMarks();
    markModified();

    core::BusyStop();
    core::WriteTimingPane(core::Operation::ClearColumn);
}

void RegisterRowCommandBindings() {
    platform::BindSelected(mw::kWindow, mw::menu::kInsertRow, InsertCustomerRow);
    platform::BindSelected(mw::kWindow, mw::menu::kDeleteRow, DeleteCustomerRow);
    platform::BindSelected(mw::kWindow, mw::menu::kClearRow, ClearCustomerRow);
    platform::BindSelected(mw::kWindow, mw::menu::kClearColumn, ClearTechnicalColumn);
}

} // namespace editing
