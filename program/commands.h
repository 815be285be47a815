#pragma once
// Commands that reach across the features: the toolbar's buttons.

namespace program {
// Toolbar button index (separators counted), one of the buttons of resources/main_window.h.
void ToolbarButtonClicked(int index);
void RegisterCommandBindings();
} // namespace program
