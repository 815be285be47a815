#include "editing/undo_redo.h"

#include "core/globals.h"
#include "platform/controls.h"

namespace editing {
using core::g;

namespace {
void enableByStack(platform::ControlRef item, const platform::AttrStack& s) {
    if (platform::MenuItem* m = platform::MenuItemFromRef(item)) m->setDisabled(s.empty());
}
} // namespace

void InitUndoRedo(platform::ControlRef grid, const platform::AttrStack& initialUndo,
                  const platform::AttrStack& initialRedo, platform::ControlRef undoItem,
                  platform::ControlRef redoItem, int toolbarSync, platform::ControlRef toolbar, int undoButton,
                  int redoButton) {
    g.undoGrid = grid;
    g.redoStack.copyFrom(initialRedo);
    g.undoStack.copyFrom(initialUndo);
    g.undoMenuItem = undoItem;
    g.redoMenuItem = redoItem;
    g.undoToolbarSync = toolbarSync != 0 ? 1 : 0;
    g.undoToolbar = toolbar;
    g.undoToolbarUndoButton = undoButton;
    g.undoToolbarRedoButton = redoButton;
    enableByStack(g.redoMenuItem, g.redoStack);
    enableByStack(g.undoMenuItem, g.undoStack);
}

// Completed with the cell editing work.
void PushUndoRecord(int, int, int, int, const std::string&, int) {}
void UndoEdit() {}
void RedoEdit() {}
} // namespace editing
