#include "core/markers.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"

namespace core {

void ClearTopBottomMarks() {
    platform::Window& w = MainWin();
    w.menuItem("&T. 标记前三").setChecked(false);
    w.menuItem("&L. 标记后三").setChecked(false);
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
const char* const kRowMarker[4] = {"外形框1", "外形框2", "外形框5", "外形框6"};
const char* const kColumnMarker[4] = {"外形框3", "外形框4", "外形框7", "外形框8"};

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
    auto& left = w.control("外形框3");
    auto& right = w.control("外形框4");
    left.setLeft(grid.left() + col * u - 1);
    right.setLeft(grid.left() + (col + 1) * u - 1);
    if (!w.menuItem("&V. 标记整列").checked()) {
        showAll(kColumnMarker, false);
        return;
    }
    showAll(kColumnMarker, true);
    auto& top = w.control("外形框7");
    auto& bottom = w.control("外形框8");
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
    for (const char* n : {"外形框1", "外形框2", "外形框3", "外形框4", "外形框5", "外形框6"})
        w.control(n).setVisible(false);
    w.control("外形框7").setVisible(false);
    w.control("外形框8").setVisible(false);
}

void ToggleRowMarking() {
    platform::MenuItem& item = MainWin().menuItem("&H. 标记整行");
    if (!item.checked()) {
        item.setChecked(true);
        return;
    }
    item.setChecked(false);
    showAll(kRowMarker, false);
}

void ToggleColumnMarking() {
    platform::MenuItem& item = MainWin().menuItem("&V. 标记整列");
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
        Bind("MainWindow", "标签" + std::to_string(n), Event::LeftButtonDown,
             [n](platform::EventArgs&) { SelectColumnByHeading(n); });
    Bind("MainWindow", "高级表格1", Event::LostFocus, [](platform::EventArgs&) { HideSelectionMarkers(); });
    Bind("MainWindow", "&H. 标记整行", Event::Selected, [](platform::EventArgs&) { ToggleRowMarking(); });
    Bind("MainWindow", "&V. 标记整列", Event::Selected, [](platform::EventArgs&) { ToggleColumnMarking(); });
}

} // namespace core
