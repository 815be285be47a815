#include "analysis/top_bottom.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "core/notifications.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/number.h"

#include "resources/main_window.h"
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace mw = resources::main_window;

namespace analysis {

namespace {

using core::g;

constexpr platform::Colour kMarked = 0x0000FF;
constexpr platform::Colour kBlack = 0x000000;
constexpr const char* kTopItem = mw::menu::kMarkTopThree;
constexpr const char* kBottomItem = mw::menu::kMarkBottomThree;

// Values of the named entries, in order, with their total. The total is added
// up in double precision from the texts; the entries are single precision.
struct ValueList {
    std::vector<float> values;
    double total = 0;
    void add(const std::string& text) {
        values.push_back(platform::ValueToFloat(text));
        total += platform::ValueToNumber(text);
    }
};

// Whether v equals one of the first three entries of the sorted list (all of
// them when it holds fewer). Exact single-precision equality.
bool amongFirstThree(const std::vector<float>& sorted, float v) {
    const std::size_t n = std::min<std::size_t>(3, sorted.size());
    for (std::size_t i = 0; i < n; ++i)
        if (sorted[i] == v) return true;
    return false;
}

// The absolute weights and importances as the grid shows them, joined.
std::string extremesValues() {
    const platform::AdvancedGrid& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    std::string v;
    for (int j = 1; j <= L.c; ++j) v += grid.cellText(L.customerRow(j), L.colAbsWeight()) + "\n";
    for (int k = 1; k <= L.t; ++k) v += grid.cellText(L.rowAbsImportance(), L.technicalColumn(k)) + "\n";
    return v;
}

// Marks made for values that a recomputation has changed since are stale:
// they go, as after a cell edit.
void dropStaleMarks() {
    platform::Window& w = core::MainWin();
    if (!w.menuItem(kTopItem).checked() && !w.menuItem(kBottomItem).checked()) return;
    if (extremesValues() != g.markedExtremesValues) core::ClearTopBottomMarks();
}

void setCellColour(platform::AdvancedGrid& grid, int row, int col, platform::Colour colour) {
    grid.setTextColor({row, col, row, col}, colour);
}

void markExtremes(bool top) {
    platform::Window& w = core::MainWin();
    platform::AdvancedGrid& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    platform::MenuItem& own = w.menuItem(top ? kTopItem : kBottomItem);
    platform::MenuItem& other = w.menuItem(top ? kBottomItem : kTopItem);

    ValueList customers, technicals;
    for (int j = 1; j <= L.c; ++j) {
        const int r = L.customerRow(j);
        if (!grid.cellText(r, L.nameColumn()).empty()) customers.add(grid.cellText(r, L.colAbsWeight()));
    }
    for (int k = 1; k <= L.t; ++k) {
        const int col = L.technicalColumn(k);
        if (!grid.cellText(L.headingRow(), col).empty())
            technicals.add(grid.cellText(L.rowAbsImportance(), col));
    }
    for (ValueList* list : {&customers, &technicals}) {
        if (top)
            std::sort(list->values.begin(), list->values.end(), std::greater<float>());
        else
            std::sort(list->values.begin(), list->values.end());
    }

    // Choosing the marking in force switches it off.
    if (own.checked()) {
        own.setChecked(false);
        core::ClearTopBottomMarks();
        return;
    }

    if (customers.total > 0) {
        own.setChecked(true);
        other.setChecked(false);
        // Every row is compared, named or not.
        for (int j = 1; j <= L.c; ++j) {
            const int r = L.customerRow(j);
            const bool marked =
                amongFirstThree(customers.values, platform::ValueToFloat(grid.cellText(r, L.colAbsWeight())));
            setCellColour(grid, r, 0, marked ? kMarked : kBlack);
            setCellColour(grid, r, L.colAbsWeight(), marked ? kMarked : g.themeTextColour);
            setCellColour(grid, r, L.colRelWeight(), marked ? kMarked : g.themeTextColour);
        }
    }
    if (technicals.total > 0) {
        own.setChecked(true);
        other.setChecked(false);
        for (int k = 1; k <= L.t; ++k) {
            const int col = L.technicalColumn(k);
            const bool marked = amongFirstThree(
                technicals.values, platform::ValueToFloat(grid.cellText(L.rowAbsImportance(), col)));
            setCellColour(grid, L.rowAbsImportance(), col, marked ? kMarked : g.themeTextColour);
            setCellColour(grid, L.rowRelImportance(), col, marked ? kMarked : g.themeTextColour);
            // The heading label of requirement k carries the tag k + 1.
            core::HeadingLabel(core::HouseLayout::technicalHeading(k))
                .setTextColor(marked ? kMarked : kBlack);
        }
    }
    if (!(customers.total > 0) && !(technicals.total > 0))
        core::ShowStopMessage("Please input data!", "请填入数据！");
    g.markedExtremesValues = extremesValues();
}

} // namespace

void RegisterTopBottomSubscriptions() {
    core::Subscribe(core::Notice::DerivedValuesWritten, dropStaleMarks);
}

void MarkTopThree() {
    markExtremes(true);
}
void MarkBottomThree() {
    markExtremes(false);
}

} // namespace analysis
