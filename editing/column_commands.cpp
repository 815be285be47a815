#include "editing/column_commands.h"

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
#include <cmath>
#include <string>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace editing {
using core::g;

namespace {

constexpr int kMinTechnicals = 3;
constexpr int kMaxTechnicals = 20;
using core::kDirectionColour;

platform::Label* roofLabel(int slot) {
    return dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(slot)));
}

// Both items are disabled first, also when the command is refused; the records
// stay on their stacks until the house actually changes.
void disableUndoRedo() {
    platform::Window& w = core::MainWin();
    w.menuItem(mw::menu::kUndo).setDisabled(true);
    w.menuItem(mw::menu::kRedo).setDisabled(true);
    SyncUndoToolbarButtons();
}

bool isTechnicalColumn(int col) {
    return core::CurrentLayout().isTechnicalColumn(col);
}

// Steps shared by both commands up to the refusals: the focus cell and the roof
// marks are taken before anything changes.
SavedRoofMarks beginColumnCommand() {
    disableUndoRedo();
    g.operationStartTick = platform::SystemGetTickCount();
    core::HideSelectionMarkers();
    platform::AdvancedGrid& grid = core::Grid();
    g.cursorRow = grid.focusRow();
    g.cursorColumn = grid.focusColumn();
    platform::AppProcessEvents();
    SavedRoofMarks saved = SaveRoofMarks();
    platform::AppProcessEvents();
    return saved;
}

// Everything right of the technical columns follows the new count: the
// competitor and right-hand heading labels, the roof canvas with its lattice and
// labels, and the charts beside it. Then the marks come back by name.
void relayoutForCount(const SavedRoofMarks& saved, const std::function<int(int)>& newPosition) {
    platform::Window& w = core::MainWin();
    const int t = g.technicalCount;

    core::PlaceHeadingColumns();
    core::PlaceRoofCanvas();
    core::PlaceChartColumns();
    platform::DrawPanel& roof = w.drawPanel(mw::kRoofCanvas);
    roof.setBackColor(g.themeBackColour);
    roof.setPenColor(g.themeLineColour);
    roof.clear();
    core::DrawRoofLattice();
    platform::AppProcessEvents();

    core::RebuildRoofLabels(t);
    platform::AppProcessEvents();
    CarryRoofMarks(saved, newPosition);
    platform::AppProcessEvents();
}

void finishColumnCommand(core::Operation op) {
    core::ClearTopBottomMarks();
    core::MarkModified();
    core::SetSaveEnabled(true);
    // Undo records address cells by column; after the shift they would hit the wrong ones.
    ResetUndoHistory();
    core::RecomputeHouse();
    core::BusyStop();
    core::WriteTimingPane(op);
    // Its lists name the technical requirements as they were when it opened.
    if (platform::Window* win = platform::FindWindow(corrw::kWindow)) platform::WindowDestroy(win);
}

} // namespace

SavedRoofMarks SaveRoofMarks() {
    SavedRoofMarks saved;
    saved.t = g.technicalCount;
    saved.marks.assign(static_cast<std::size_t>(core::RoofSlotCount(saved.t)), 0);
    for (int m = 1; m <= core::RoofSlotCount(saved.t); ++m) {
        platform::Label* l = roofLabel(m);
        if (!l) continue;
        if (l->backColor() == core::kPositiveMark)
            saved.marks[static_cast<std::size_t>(m - 1)] = 'B';
        else if (l->backColor() == core::kNegativeMark)
            saved.marks[static_cast<std::size_t>(m - 1)] = 'Y';
    }
    return saved;
}

void CarryRoofMarks(const SavedRoofMarks& saved, const std::function<int(int)>& newPosition) {
    const int t = g.technicalCount;
    for (int d = 1; d <= saved.t - 1; ++d) {
        for (int a = 1; a <= saved.t - d; ++a) {
            const char mark = saved.marks[static_cast<std::size_t>(core::RoofSlot(a, d, saved.t) - 1)];
            if (mark == 0) continue;
            const int na = newPosition(a), nb = newPosition(a + d);
            if (na < 1 || nb < 1 || na >= nb || nb > t) continue;
            if (platform::Label* label = roofLabel(core::RoofSlot(na, nb - na, t)))
                label->setBackColor(mark == 'B' ? core::kPositiveMark : core::kNegativeMark);
        }
    }
}

void InsertTechnicalColumn() {
    const SavedRoofMarks saved = beginColumnCommand();
    const int t = g.technicalCount;
    if (!isTechnicalColumn(g.cursorColumn)) {
        core::ShowStopMessage("Forbidden to insert one conlumn!", "禁止插入一列！");
        return;
    }
    if (t >= kMaxTechnicals) {
        core::ShowStopMessage("The number of column reaches a maximum, failed to insert one column!",
                              "列数达到最大值，插入一列失败！");
        return;
    }
    core::BusyStart();

    platform::AdvancedGrid& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout(); // the house before the insertion
    const int col = g.cursorColumn;
    grid.insertColumn(col);
    const int last = grid.rowCount() - 1;
    const platform::GridRange newColumn{0, col, last, col};
    grid.setAlignment(newColumn, 2);
    grid.setColumnWidth(col, g.columnUnit);
    grid.mergeCells(L.headingCells(col));
    // The ranges end at the old last technical column: the new column and every
    // technical column but the last, which keeps the format it already had.
    grid.setFontFace({0, L.firstTechnicalColumn(), last, L.lastTechnicalColumn()},
                     core::IsEnglish() ? "Arial" : "宋体");
    grid.setFontStyle(L.directionCells(), true);
    grid.setFontSize(newColumn, grid.fontSize(0, 0));
    grid.setFontSize(L.directionCells(), grid.fontSize(0, L.colPositiveSymbol()));
    grid.setTextColor(L.directionCells(), kDirectionColour);
    const platform::GridRange importance{L.rowAbsImportance(), col, L.rowRelImportance(), col};
    grid.setBackColor(importance, g.themeBackColour);
    grid.setTextColor(importance, g.themeTextColour);
    grid.setReadOnly(importance, true);

    // The captions of the requirements from the focus column on move one label
    // to the right; the new requirement's heading is empty.
    for (int k = t; k >= core::HouseLayout::requirementOfColumn(col); --k) {
        core::HeadingLabel(core::HouseLayout::technicalHeading(k + 1))
            .setCaption(core::HeadingLabel(core::HouseLayout::technicalHeading(k)).caption());
        core::HeadingLabel(core::HouseLayout::technicalHeading(k)).setCaption("");
    }
    g.technicalCount = t + 1;
    platform::AppProcessEvents();

    // Requirements from the focus column on move one place right.
    const int inserted = core::HouseLayout::requirementOfColumn(col);
    relayoutForCount(saved, [inserted](int k) { return k < inserted ? k : k + 1; });
    finishColumnCommand(core::Operation::InsertColumn);
}

void DeleteTechnicalColumn() {
    const SavedRoofMarks saved = beginColumnCommand();
    const int t = g.technicalCount;
    if (!isTechnicalColumn(g.cursorColumn)) {
        core::ShowStopMessage("The column is forbidden to be deleted!", "禁止删除该列！");
        return;
    }
    if (t <= kMinTechnicals) {
        core::ShowStopMessage("Cannot delete more columns!", "不能删除更多列！");
        return;
    }
    core::BusyStart();

    const int col = g.cursorColumn;
    core::Grid().deleteColumn(col);
    // The captions of the requirements right of the deleted one move one label left.
    for (int k = core::HouseLayout::requirementOfColumn(col); k < t; ++k) {
        core::HeadingLabel(core::HouseLayout::technicalHeading(k))
            .setCaption(core::HeadingLabel(core::HouseLayout::technicalHeading(k + 1)).caption());
        core::HeadingLabel(core::HouseLayout::technicalHeading(k + 1)).setCaption("");
    }
    core::HeadingLabel(core::HouseLayout::technicalHeading(t)).setCaption("");
    g.technicalCount = t - 1;
    platform::AppProcessEvents();

    // The deleted requirement's pairs go; those right of it move one place left.
    const int deleted = core::HouseLayout::requirementOfColumn(col);
    relayoutForCount(saved, [deleted](int k) { return k < deleted ? k : k == deleted ? 0 : k - 1; });
    finishColumnCommand(core::Operation::DeleteColumn);
}

void RegisterColumnCommandBindings() {
    platform::BindSelected(mw::kWindow, mw::menu::kInsertColumn, InsertTechnicalColumn);
    platform::BindSelected(mw::kWindow, mw::menu::kDeleteColumn, DeleteTechnicalColumn);
}

} // namespace editing
