#pragma once
// Undo and redo of grid operations. Two stacks of records; a step applies the
// top record of one stack to the grid and moves its reverse to the other. The
// Undo and Redo menu items are enabled exactly while their stack holds a record.

#include "platform/attr_stack.h"
#include "platform/events.h"

#include <string>

namespace editing {

// Field names of an undo record, in the order a record is built.
inline constexpr const char* kFieldStartRow = "开始行";
inline constexpr const char* kFieldStartColumn = "开始列";
inline constexpr const char* kFieldRowCount = "行数量";
inline constexpr const char* kFieldColumnCount = "列数量";
inline constexpr const char* kFieldContent = "数据内容";
inline constexpr const char* kFieldKind = "标志性";

// Kinds of recorded grid operations. Only kCellText is recorded by the program.
enum UndoKind {
    kCellText = 1,
    kRowsInserted = 2,
    kRowsDeleted = 3,
    kColumnsInserted = 4,
    kColumnsDeleted = 5,
    kBlockReplaced = 6,
    kBlockCut = 7,
    kBlockCleared = 8,
    kRowsInsertedWithContent = 9,
    kColumnsInsertedWithContent = 10,
};

// A record with the six fields in their order; content is held as bytes.
platform::AttrNode MakeUndoRecord(int startRow, int startColumn, int rowCount, int columnCount,
                                  const std::string& content, int kind);

// Remembers the grid, the menu items and the optional toolbar the module
// serves and starts from copies of the given stacks.
void InitUndoRedo(platform::ControlRef grid, const platform::AttrStack& initialUndo,
                  const platform::AttrStack& initialRedo, platform::ControlRef undoItem,
                  platform::ControlRef redoItem, int toolbarSync, platform::ControlRef toolbar,
                  int undoButton, int redoButton);
// Pushes one record on the undo stack and empties the redo stack.
void PushUndoRecord(int startRow, int startColumn, int rowCount, int columnCount, const std::string& content,
                    int kind);

// One engine step each.
void ApplyUndoRecord();
void ApplyRedoRecord();
void PerformUndo();
void PerformRedo();
// Edit > Undo and Edit > Redo: one step, then the heading labels take the
// texts of the heading cells. No recomputation, no modified mark.
void UndoEdit();
void RedoEdit();

// Toolbar buttons 4 (Redo) and 5 (Undo) take the disabled state of the items.
void SyncUndoToolbarButtons();

// Drops both histories (their records address cells of a house that has
// changed shape or been replaced) and disables Undo, Redo and their buttons.
void ResetUndoHistory();

void RegisterUndoBindings();

} // namespace editing
