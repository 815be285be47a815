#pragma once
// The memo window: a free text kept in the document's file as [Memo] Content,
// written straight into the file by its own Save button.

namespace editing {

// Edit > "&N. 备忘": opens the memo window (or brings the open one back) and
// fills it from the file of the current document.
void ShowMemoWindow();
// Save of the memo window: writes the memo into the current document's file;
// refused for an untitled document.
void SaveMemo();

void RegisterMemoBindings();

} // namespace editing
