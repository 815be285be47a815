#pragma once
// The grid's own events: edit start and end, Delete, clicks, hints, right press.

namespace editing {
// Stores the undo grid's focus cell as bytes in cellBytesBeforeEdit.
void CaptureCellBeforeEdit();
void StartCellEdit();
void FinishCellEdit();
void RegisterCellEditingBindings();
} // namespace editing
