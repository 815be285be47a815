#pragma once
namespace appearance {
// Binds the handlers of this folder to their windows, controls and menu items.
void RegisterBindings();
} // namespace appearance
