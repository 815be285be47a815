/*
 * Draws the row and column selection markers on the main window. Each marker is four line controls
 * (top, bottom, left and right) positioned around the focus row or column from a HouseGeometry,
 * which is built from the current layout, the grid's position, the column unit and a row height.
 * The Mark Row and Mark Column menu items switch marking on and off. Clicking a heading label
 * selects its column, and the grid losing focus hides every marker. The file also clears the
 * top-three and bottom-three highlighting, and RegisterMarkerBindings wires these handlers to the
 * window's events.
 */
#include "core/markers.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "resources/main_window.h"

namespace mw = resources::main_window;

namespace core {

// Unchecks both mark menu items. It turns the first-column text of each customer row black, sets
// the weight and importance cells to the theme colour, and turns heading labels 2 to 21 black.
void ClearTopBottomMarks() {
    platform::Window& w = MainWin();
    w.menuItem(mw::menu::kMarkTopThree).setChecked(false);
    w.menuItem(mw::menu::kMarkBottomThree).setChecked(false);
    platform::AdvancedGrid& grid = Grid();
    const HouseLayout L = CurrentLayout();
    // Customers are numbered from 1 to L.c, and technical columns from 1 to L.t.
    for (int j = 1; j <= L.c; ++j) {
        int r = L.customerRow(j);
        grid.setTextColor({r, 0, r, 0}, 0x000000);
        grid.setTextColor({r, L.colAbsWeight(), r, L.colAbsWeight()}, g.themeTextColour);
        grid.setTextColor({r, L.colRelWeight(), r, L.colRelWeight()}, g.themeTextColour);
    }
    for (int k = 1; k <= L.t; ++k) {
        int col = L.technicalColumn(k);
        grid.setTextColor({L.rowAbsImportance(), col, L.rowAbsImportance(), col}, g.themeTextColour);
        grid.setTextColor({L.rowRelImportance(), col, L.rowRelImportance(), col}, g.themeTextColour);
    }
    for (int n = 2; n <= 21; ++n) HeadingLabel(n).setTextColor(0x000000);
}

namespace {
// The four parts of each marker, handed to showAll as a group to show or hide together.
const char* const kRowMarker[4] = {mw::kRowMarkerTop, mw::kRowMarkerBottom, mw::kRowMarkerLeft,
                                   mw::kRowMarkerRight};
const char* const kColumnMarker[4] = {mw::kColumnMarkerLeft, mw::kColumnMarkerRight, mw::kColumnMarkerTop,
                                      mw::kColumnMarkerBottom};

// Expects exactly four names.
void showAll(const char* const names[4], bool v) {
    for (int i = 0; i < 4; ++i) MainWin().control(names[i]).setVisible(v);
}
} // namespace

void PlaceRowMarker(int row, int col) {
    platform::Window& w = MainWin();
    const platform::AdvancedGrid& grid = Grid();
    const HouseLayout L = CurrentLayout();
    // The row heights the grid holds (all rows have one height).
    const HouseGeometry G{L, grid.left(), grid.top(), g.columnUnit, grid.rowHeight(row)};
    const HouseGeometry Gside{L, grid.left(), grid.top(), g.columnUnit,
                              grid.rowHeight(L.rowImprovementTarget())};
    // The heading cell of the name column is passed as a corner case to the bottom-line and
    // side-height calculations.
    const bool corner = row == HouseLayout::headingRow() && col == HouseLayout::nameColumn();
    showAll(kRowMarker, true);
    auto& top = w.control(mw::kRowMarkerTop);
    auto& bottom = w.control(mw::kRowMarkerBottom);
    auto& left = w.control(mw::kRowMarkerLeft);
    auto& right = w.control(mw::kRowMarkerRight);
    top.setTop(G.rowMarkerTop(row));
    // The side lines start one pixel below the top line, so the top must be placed first.
    left.setTop(top.top() + 1);
    right.setTop(top.top() + 1);
    bottom.setTop(G.rowMarkerBottom(row, corner));
    left.setHeight(Gside.rowMarkerSideHeight(corner));
    right.setHeight(Gside.rowMarkerSideHeight(corner));
    top.setWidth(G.rowMarkerWidth(grid.columnCount()));
    bottom.setWidth(top.width());
    // The right line sits at the top line's width, so it depends on the width set just above.
    right.setLeft(top.width());
}

void PlaceColumnMarker(int col) {
    platform::Window& w = MainWin();
    const platform::AdvancedGrid& grid = Grid();
    // The column marker is computed with the height of row 0.
    const HouseGeometry G{CurrentLayout(), grid.left(), grid.top(), g.columnUnit, grid.rowHeight(0)};
    showAll(kColumnMarker, true);
    auto& left = w.control(mw::kColumnMarkerLeft);
    auto& right = w.control(mw::kColumnMarkerRight);
    auto& top = w.control(mw::kColumnMarkerTop);
    auto& bottom = w.control(mw::kColumnMarkerBottom);
    left.setLeft(G.columnMarkerLeft(col));
    right.setLeft(G.columnMarkerRight(col));
    // The short top and bottom pieces start one pixel right of the left line, so the left line is
    // placed first.
    top.setLeft(left.left() + 1);
    bottom.setLeft(left.left() + 1);
    left.setTop(G.columnMarkerTop());
    right.setTop(G.columnMarkerTop());
    top.setTop(G.columnMarkerTop());
    left.setHeight(G.columnMarkerHeight(grid.rowCount()));
    // The right line copies the left line's height, which must already be set.
    right.setHeight(left.height());
    bottom.setTop(G.columnMarkerBottom(grid.rowCount()));
}

void SizeMarkersForLargestGrid() {
    platform::Window& w = MainWin();
    const platform::AdvancedGrid& grid = Grid();
    // h is the height of the last row the layout allows, and it is used for every row in this
    // sizing.
    const int u = g.columnUnit, h = grid.rowHeight(HouseLayout::kMaxRows - 1), top = grid.top();
    // The markers are sized for the widest possible grid, kMaxColumns times the column unit,
    // before any particular grid is shown.
    const int width = HouseLayout::kMaxColumns * u;
    for (const char* n : {mw::kRowMarkerTop, mw::kRowMarkerBottom}) {
        w.control(n).setLeft(1);
        w.control(n).setWidth(width - 1);
    }
    w.control(mw::kRowMarkerLeft).setLeft(2);
    w.control(mw::kRowMarkerRight).setLeft(width);
    w.control(mw::kRowMarkerLeft).setHeight(h + 1);
    w.control(mw::kRowMarkerRight).setHeight(h + 1);
    for (const char* n : {mw::kColumnMarkerLeft, mw::kColumnMarkerRight}) {
        w.control(n).setTop(top + 1);
        w.control(n).setHeight(HouseLayout::kMaxRows * h - 1);
    }
    w.control(mw::kColumnMarkerTop).setTop(top + 1);
    w.control(mw::kColumnMarkerBottom).setTop(top + HouseLayout::kMaxRows * h);
    w.control(mw::kColumnMarkerTop).setWidth(u + 1);
    w.control(mw::kColumnMarkerBottom).setWidth(u + 1);
}

void SelectColumnByHeading(int n) {
    platform::Window& w = MainWin();
    platform::AdvancedGrid& grid = Grid();
    // Runs before the focus moves to the heading cell, so it records the cell that was focused
    // until now.
    CaptureCellBeforeEdit();
    showAll(kRowMarker, false);
    grid.setFocus();
    const int col = CurrentLayout().headingColumn(n);
    grid.setFocusCell(HouseLayout::headingRow(), col);
    // With column marking off, the side lines are still moved to the new column but all four parts
    // stay hidden.
    if (!w.menuItem(mw::menu::kMarkColumn).checked()) {
        // The side lines still follow the column, hidden.
        const HouseGeometry G = CurrentGeometry();
        w.control(mw::kColumnMarkerLeft).setLeft(G.columnMarkerLeft(col));
        w.control(mw::kColumnMarkerRight).setLeft(G.columnMarkerRight(col));
        showAll(kColumnMarker, false);
        return;
    }
    // With column marking on, the full placement both positions and shows the marker.
    PlaceColumnMarker(col);
}

void HideSelectionMarkers() {
    platform::Window& w = MainWin();
    // Together with the two lines below, this hides all eight marker controls.
    for (const char* n : {mw::kRowMarkerTop, mw::kRowMarkerBottom, mw::kColumnMarkerLeft,
                          mw::kColumnMarkerRight, mw::kRowMarkerLeft, mw::kRowMarkerRight})
        w.control(n).setVisible(false);
    w.control(mw::kColumnMarkerTop).setVisible(false);
    w.control(mw::kColumnMarkerBottom).setVisible(false);
}

void ToggleRowMarking() {
    platform::MenuItem& item = MainWin().menuItem(mw::menu::kMarkRow);
    // Switching on only sets the check mark; the marker appears at the next placement. Switching
    // off also hides the marker at once.
    if (!item.checked()) {
        item.setChecked(true);
        return;
    }
    item.setChecked(false);
    showAll(kRowMarker, false);
}

void ToggleColumnMarking() {
    platform::MenuItem& item = MainWin().menuItem(mw::menu::kMarkColumn);
    // Switching on only sets the check mark; switching off also hides the column marker at once.
    if (!item.checked()) {
        item.setChecked(true);
        return;
    }
    item.setChecked(false);
    showAll(kColumnMarker, false);
}

void RegisterMarkerBindings() {
    using platform::Bind;
    using platform::Event;
    // Heading labels 1 to 29 each get their own handler, and each lambda captures its own n.
    for (int n = 1; n <= 29; ++n)
        Bind(mw::kWindow, mw::HeadingLabelName(n), Event::LeftButtonDown,
             [n](platform::EventArgs&) { SelectColumnByHeading(n); });
    // The grid losing focus hides every marker, whatever the menu settings are.
    Bind(mw::kWindow, mw::kGrid, Event::LostFocus, [](platform::EventArgs&) { HideSelectionMarkers(); });
    platform::BindSelected(mw::kWindow, mw::menu::kMarkRow, ToggleRowMarking);
    platform::BindSelected(mw::kWindow, mw::menu::kMarkColumn, ToggleColumnMarking);
}

} // namespace core
