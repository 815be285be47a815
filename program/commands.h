#pragma once
// Commands that reach across the features: the toolbar's buttons.

namespace program {
// Toolbar button index (separators counted): 1 New, 2 Open, 3 Save, 4 Redo, 5 Undo.
void ToolbarButtonClicked(int index);
void RegisterCommandBindings();
} // namespace program
