#include "editing/cell_editing.h"

#include "core/globals.h"
#include "platform/grid.h"

namespace editing {
using core::g;

void CaptureCellBeforeEdit() {
    auto* grid = dynamic_cast<platform::AdvancedGrid*>(platform::ControlFromRef(g.undoGrid));
    if (!grid) return;
    g.cellBytesBeforeEdit = grid->cellText(grid->focusRow(), grid->focusColumn());
}

// Completed with the cell editing work.
void StartCellEdit() {}
void FinishCellEdit() {}
void RegisterCellEditingBindings() {}
} // namespace editing
