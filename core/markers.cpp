#include "core/markers.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "resources/main_window.h"

namespace mw = resources::main_window;

namespace core {

void ClearTopBottomMarks() {
    platform::Window& w = MainWin();
    w.menuItem(mw::menu::kMarkTopThree).setChecked(false);
    w.menuItem(mw::menu::kMarkBottomThree).setChecked(false);
    platform::AdvancedGrid& grid = Grid();
    const HouseLayout L = CurrentLayout();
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
const char* const kRowMarker[4] = {mw::kRowMarkerTop, mw::kRowMarkerBottom, mw::kRowMarkerLeft,
                                   mw::kRowMarkerRight};
const char* const kColumnMarker[4] = {mw::kColumnMarkerLeft, mw::kColumnMarkerRight, mw::kColumnMarkerTop,
                                      mw::kColumnMarkerBottom};

void showAll(const char* const names[4], bool v) {
    for (int i = 0; i < 4; ++i) MainWin().control(names[i]).setVisible(v);
}
} // namespace

void SelectColumnByHeading(int n) {
    platform::Window& w = MainWin();
    platform::AdvancedGrid& grid = Grid();
    const HouseLayout L = CurrentLayout();
    CaptureCellBeforeEdit();
    showAll(kRowMarker, false);
    grid.setFocus();
    int col;
    if (n <= 21)
        col = n + 5;
    else if (n <= 24 - L.o)
        col = L.t + n - 15;
    else
        col = L.t + n - 15 - L.o;
    grid.setFocusCell(1, col);
    const int u = g.columnUnit;
    auto& left = w.control(mw::kColumnMarkerLeft);
    auto& right = w.control(mw::kColumnMarkerRight);
    left.setLeft(grid.left() + col * u - 1);
    right.setLeft(grid.left() + (col + 1) * u - 1);
    if (!w.menuItem(mw::menu::kMarkColumn).checked()) {
        showAll(kColumnMarker, false);
        return;
    }
    showAll(kColumnMarker, true);
    auto& top = w.control(mw::kColumnMarkerTop);
    auto& bottom = w.control(mw::kColumnMarkerBottom);
    top.setLeft(left.left() + 1);
    bottom.setLeft(left.left() + 1);
    left.setTop(grid.top() + 1);
    right.setTop(grid.top() + 1);
    top.setTop(grid.top() + 1);
    int h = grid.rowCount() * grid.rowHeight(0);
    left.setHeight(h);
    right.setHeight(h);
    bottom.setTop(grid.top() + h);
}

void HideSelectionMarkers() {
    platform::Window& w = MainWin();
    for (const char* n : {mw::kRowMarkerTop, mw::kRowMarkerBottom, mw::kColumnMarkerLeft,
                          mw::kColumnMarkerRight, mw::kRowMarkerLeft, mw::kRowMarkerRight})
        w.control(n).setVisible(false);
    w.control(mw::kColumnMarkerTop).setVisible(false);
    w.control(mw::kColumnMarkerBottom).setVisible(false);
}

void ToggleRowMarking() {
    platform::MenuItem& item = MainWin().menuItem(mw::menu::kMarkRow);
    if (!item.checked()) {
        item.setChecked(true);
        return;
    }
    item.setChecked(false);
    showAll(kRowMarker, false);
}

void ToggleColumnMarking() {
    platform::MenuItem& item = MainWin().menuItem(mw::menu::kMarkColumn);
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
    for (int n = 1; n <= 29; ++n)
        Bind(mw::kWindow, mw::HeadingLabelName(n), Event::LeftButtonDown,
             [n](platform::EventArgs&) { SelectColumnByHeading(n); });
    Bind(mw::kWindow, mw::kGrid, Event::LostFocus, [](platform::EventArgs&) { HideSelectionMarkers(); });
    Bind(mw::kWindow, mw::menu::kMarkRow, Event::Selected, [](platform::EventArgs&) { ToggleRowMarking(); });
    Bind(mw::kWindow, mw::menu::kMarkColumn, Event::Selected,
         [](platform::EventArgs&) { ToggleColumnMarking(); });
}

} // namespace core
