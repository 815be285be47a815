#pragma once

namespace core {
// Binds the handlers of this folder to their windows, controls and menu items.
void RegisterBindings();
} // namespace core
