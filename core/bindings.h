#pragma once

namespace platform {
class Window;
}

namespace core {
// Binds the handlers of this folder to their windows, controls and menu items.
void RegisterBindings();
// Binds every folder's handlers (once).
void RegisterAllBindings();
// Everything the program entry does before the message loop; returns the main window.
platform::Window* StartProgram();
} // namespace core
