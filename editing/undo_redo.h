#pragma once
// Undo and redo of cell edits in the grid.

#include "platform/attr_stack.h"
#include "platform/events.h"

#include <string>

namespace editing {
void InitUndoRedo(platform::ControlRef grid, const platform::AttrStack& initialUndo,
                  const platform::AttrStack& initialRedo, platform::ControlRef undoItem,
                  platform::ControlRef redoItem, int toolbarSync, platform::ControlRef toolbar, int undoButton,
                  int redoButton);
void PushUndoRecord(int startRow, int startColumn, int rowCount, int columnCount, const std::string& content,
                    int kind);
void UndoEdit();
void RedoEdit();
} // namespace editing
