/*
 * Handles the main grid's cell editing. StartCellEdit stores the focus cell and its text when an
 * edit begins. FinishCellEdit then compares that cell's text with the stored one and, on a change,
 * pushes an undo record and queues a recompute that knows the edited cell. The Delete key wraps
 * its own write in the same pair. A click on the grid moves the row and column frames, attaches
 * the focus cell's input hint and picks the selected text colour, and a mouse move empties the
 * hint.
 */
#include "editing/cell_editing.h"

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

#include "resources/main_window.h"
#include <string>

namespace mw = resources::main_window;

namespace editing {
using core::g;

namespace {

const char* const kRowMarker[4] = {mw::kRowMarkerTop, mw::kRowMarkerBottom, mw::kRowMarkerLeft,
                                   mw::kRowMarkerRight}; // top, bottom, left, right
const char* const kColumnMarker[4] = {mw::kColumnMarkerLeft, mw::kColumnMarkerRight, mw::kColumnMarkerTop,
                                      mw::kColumnMarkerBottom}; // left, right, top, bottom

// Shows or hides all four shapes of one frame, named by kRowMarker or kColumnMarker.
void showShapes(const char* const names[4], bool v) {
    for (int i = 0; i < 4; ++i) core::MainWin().control(names[i]).setVisible(v);
}

// Both bounds are inclusive: inRange(5, 5, 7) is true.
bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The row frame around the focus row.
void placeRowMarker(int row, int col) {
    platform::Window& w = core::MainWin();
    // With the row-marking menu item unchecked, or with no focus cell (a negative row or column),
    // the row frame is hidden instead of placed.
    if (!w.menuItem(mw::menu::kMarkRow).checked() || row < 0 || col < 0) {
        showShapes(kRowMarker, false);
        return;
    }
    core::PlaceRowMarker(row, col);
}

// The column frame around the focus column.
void placeColumnMarker(int row, int col, const core::HouseLayout& L) {
    platform::Window& w = core::MainWin();
    if (!w.menuItem(mw::menu::kMarkColumn).checked()) {
        showShapes(kColumnMarker, false);
        return;
    }
    // Only columns from the importance column to the relative weight column get a column frame;
    // for any other column except the name column, the frame stays where an earlier click left it.
    if (inRange(col, L.colImportance(), L.colRelWeight())) core::PlaceColumnMarker(col);
    if (col == L.nameColumn()) showShapes(kColumnMarker, false);
    // This hides the row frame on the importance cell of the absolute-importance row, overriding
    // what placeRowMarker has just placed.
    if (row == L.rowAbsImportance() && col == L.colImportance()) showShapes(kRowMarker, false);
}

// Attaches the input hint of the focus cell; returns whether it was the
// relationship hint.
bool attachInputHint(platform::AdvancedGrid& grid, int row, int col, const core::HouseLayout& L) {
    platform::Window& w = core::MainWin();
    auto& tip = w.get<platform::BalloonTip>(mw::kBalloonTip);
    const bool zh = core::IsChinese();
    // Most hints are one column unit wide; the competitor and company name hints take six.
    const int u = g.columnUnit;
    const core::HouseGeometry::Rect cell = core::CurrentGeometry().cellInGrid(row, col);
    auto attach = [&](const std::string& text, int width) {
        tip.attach(grid, text, -1, cell.left, cell.top, width, cell.height);
    };
    const bool customerRow = inRange(row, L.firstCustomerRow(), L.lastCustomerRow());
    bool relationship = false;

    // Several tests can match one cell, each calling attach in turn; relationship becomes true
    // only for a customer row in a technical column.
    if (customerRow && col == L.colImportance()) attach("(0-10]", u);
    if (customerRow && L.isTechnicalColumn(col)) {
        attach("1/3/9", u);
        relationship = true;
    }
    if (customerRow && inRange(col, L.colRatingA(), L.colTarget())) attach("1/2/3/4/5", u);
    if (row == L.directionRow() && L.isTechnicalColumn(col)) attach("+/-", u);
    if (inRange(row, L.rowTechA(), L.rowImprovementTarget()) && L.isTechnicalColumn(col))
        attach("1/2/3/4/5", u);
    const std::string competitor = zh ? "竞争对手" : "Competitor";
    const bool nameColumn = col == L.nameColumn();
    if (row == L.rowTechA() && nameColumn) attach(competitor, 6 * u);
    if (row == L.rowLastCompetitor() && nameColumn) attach(competitor, 6 * u);
    if (row == L.rowTechOwn() && nameColumn) attach(zh ? "贵公司" : "Your company", 6 * u);
    // The heading row's name cell gets its hint without a position or width.
    if (row == L.headingRow() && nameColumn)
        tip.attach(grid, zh ? "双击可修改" : "double click to modify", -1);
    // The sales point hint reaches down to lastRow, past the customer rows.
    if (inRange(row, L.firstCustomerRow(), L.lastRow()) && col == L.colSalesPoint()) attach("1.0/1.2/1.5", u);
    return relationship;
}

} // namespace

void StartCellEdit() {
    // CaptureCellBeforeEdit runs first; the text and focus position stored next are what
    // FinishCellEdit compares against and what a refused value gets back.
    core::CaptureCellBeforeEdit();
    platform::AdvancedGrid& grid = core::Grid();
    const int r = grid.focusRow(), c = grid.focusColumn();
    g.cellTextBeforeEdit = grid.cellText(r, c);
    g.cursorRow = r;
    g.cursorColumn = c;
}

void RecordCellEdit(int row, int col) {
    // The undo record comes from the grid that g.undoGrid refers to; when that reference is not an
    // AdvancedGrid, nothing is recorded.
    auto* grid = dynamic_cast<platform::AdvancedGrid*>(platform::ControlFromRef(g.undoGrid));
    if (!grid) return;
    g.cellBytesAfterEdit = grid->cellText(row, col);
    // Only a byte change gets an undo record, which holds the bytes from before the edit.
    if (g.cellBytesAfterEdit != g.cellBytesBeforeEdit)
        PushUndoRecord(row, col, 0, 0, g.cellBytesBeforeEdit, kCellText);
}

void FinishCellEdit() {
    // The edited cell is the one captured when the edit began: an edit ended by
    // a click elsewhere has already moved the focus on by the time it is recorded.
    const int row = g.cursorRow, col = g.cursorColumn;
    platform::AdvancedGrid& grid = core::Grid();
    // An unchanged text ends here: no undo record, no modified mark and no recompute.
    if (grid.cellText(row, col) == g.cellTextBeforeEdit) return;

    // operationStartTick is taken before the undo record and the queued recompute, and
    // WriteTimingPane runs only after AppProcessEvents has let pending events through.
    g.operationStartTick = platform::SystemGetTickCount();
    RecordCellEdit(row, col);
    SyncUndoToolbarButtons();
    core::BusyStart();
    // The run is queued rather than done here; passing (row, col) lets a refused value in this
    // cell get cellTextBeforeEdit back.
    core::RecomputeAfterCellEdit(row, col);
    core::MarkModified();
    core::SetSaveEnabled(true);
    platform::AppProcessEvents();
    core::WriteTimingPane(core::Operation::Calculation);
    core::BusyStop();
}

void DeleteCellContent(int keyCode, int /*keyState*/) {
    // Only the Delete key acts; keyState is ignored.
    if (keyCode != platform::kVkDelete) return;
    platform::AdvancedGrid& grid = core::Grid();
    const int row = grid.focusRow(), col = grid.focusColumn();
    if (row < 0 || col < 0 || grid.isReadOnly(row, col)) return;
    const core::HouseLayout L = core::CurrentLayout();

    // The document is marked modified and the top/bottom marks are cleared before the cell is
    // tested, so this happens even for a heading or an already empty cell.
    core::MarkModified();
    core::SetSaveEnabled(true);
    core::ClearTopBottomMarks();

    // Heading cells return without an undo record or a recompute.
    if (row == L.headingRow()) {
        // A heading cell: the heading label over it is emptied with it.
        if (L.isTechnicalColumn(col)) {
            core::HeadingLabel(L.technicalHeading(L.requirementOfColumn(col))).setCaption("");
            grid.setCellText(row, col, "");
        } else if (inRange(col, L.colRatingA(), L.colOwn())) {
            // e counts the evaluation columns from 1: the column two to the right of colRatingA
            // gives e = 3, so evaluation row 3's name cell receives the now empty caption.
            const int e = col - L.colRatingA() + 1;
            platform::Label& label = core::HeadingLabel(L.competitorHeading(e));
            label.setCaption("");
            grid.setCellText(row, col, "");
            grid.setCellText(L.evaluationRow(e), L.nameColumn(), label.caption());
        }
        return;
    }

    if (grid.cellText(row, col).empty()) return;
    // The text and bytes the key is about to remove, as an edit start captures them.
    StartCellEdit();
    // A sales point cell falls back to "1.0" rather than empty; if it already read "1.0",
    // FinishCellEdit finds no change and returns, although the background has already been set
    // white.
    grid.setCellText(row, col, col == L.colSalesPoint() ? "1.0" : "");
    grid.setBackColor({row, col, row, col}, 0xFFFFFF);
    FinishCellEdit();
}

void TrackFocusCell(int /*x*/, int /*y*/) {
    platform::Window& w = core::MainWin();
    platform::AdvancedGrid& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    const int row = grid.focusRow(), col = grid.focusColumn();

    g.cursorRow = row;
    g.cursorColumn = col;
    // The focus box shows row/column, for instance 4/7.
    w.editBox(mw::kFocusCellBox).setContent(std::to_string(row) + "/" + std::to_string(col));
    // This is 0 only when the focus is on a name cell in the rows rowTechA to rowTechOwn, and 1
    // for every other cell; CopyCompetitorNames reads it for the direction of its copy.
    g.competitorNamesFromLabels =
        (col == L.nameColumn() && inRange(row, L.rowTechA(), L.rowTechOwn())) ? 0 : 1;

    // placeRowMarker must run first, because placeColumnMarker may hide the row frame it placed.
    placeRowMarker(row, col);
    placeColumnMarker(row, col, L);
    // Moves the pointer one pixel left of where it stands.
    platform::SetCursorPos(platform::MouseGetX() - 1, platform::MouseGetY());

    const bool relationship = attachInputHint(grid, row, col, L);
    // The selected text turns white on a relationship cell coloured weak, moderate or strong, and
    // takes the theme line colour on a white or theme-coloured cell; otherwise it keeps its
    // previous colour.
    const platform::Colour back = grid.backColor(row, col);
    if (relationship &&
        (back == core::kWeakColour || back == core::kModerateColour || back == core::kStrongColour))
        grid.setSelectedTextColor(0xFFFFFF);
    if (back == 0xFFFFFF || back == g.themeBackColour) grid.setSelectedTextColor(g.themeLineColour);
}

void ClearGridHint(int /*x*/, int /*y*/, int /*keyState*/) {
    // Any mouse move over the grid replaces the hint with an empty one.
    core::MainWin().get<platform::BalloonTip>(mw::kBalloonTip).attach(core::Grid(), "", -1);
}

void ShowGridEditPopup(int /*x*/, int /*y*/, int /*keyState*/) {
    platform::AdvancedGrid& grid = core::Grid();
    // The focus cell is stored before the edit menu pops up at the pointer.
    g.cursorRow = grid.focusRow();
    g.cursorColumn = grid.focusColumn();
    platform::MenuShowPopup(core::MainWin(), mw::menu::kEditMenu, platform::MouseGetX(),
                            platform::MouseGetY());
}

void RegisterCellEditingBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    // EditStarted and EditFinished work as a pair: FinishCellEdit relies on the cell and text that
    // StartCellEdit stored.
    Bind(mw::kWindow, mw::kGrid, Event::EditStarted, [](EventArgs&) { StartCellEdit(); });
    Bind(mw::kWindow, mw::kGrid, Event::EditFinished, [](EventArgs&) { FinishCellEdit(); });
    Bind(mw::kWindow, mw::kGrid, Event::KeyDown,
         [](EventArgs& a) { DeleteCellContent(a.keyCode, a.keyState); });
    Bind(mw::kWindow, mw::kGrid, Event::GridClicked, [](EventArgs& a) { TrackFocusCell(a.x, a.y); });
    Bind(mw::kWindow, mw::kGrid, Event::MouseMoved,
         [](EventArgs& a) { ClearGridHint(a.x, a.y, a.keyState); });
    Bind(mw::kWindow, mw::kGrid, Event::RightButtonDown,
         [](EventArgs& a) { ShowGridEditPopup(a.x, a.y, a.keyState); });
}

} // namespace editing
