#pragma once
// The Edit menu's whole-row and whole-column commands at the grid's focus cell:
// insert, delete and clear a customer requirement row, and clear a technical
// requirement column with its heading and its roof correlations.

namespace editing {

// Each runs on the interface thread. A focus cell outside the command's region
// (or a count at its limit) is refused with a message and changes nothing but
// the disabled Undo and Redo items. A command that changes the house marks the
// document modified, recomputes the house, writes its timing text and empties
// the undo history, whose records address cells by position.
void InsertCustomerRow();
void DeleteCustomerRow();
void ClearCustomerRow();
void ClearTechnicalColumn();

void RegisterRowCommandBindings();

} // namespace editing
