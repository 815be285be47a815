#pragma once
// The process entry of the program and what it does before the message loop.

namespace platform {
class Window;
}

namespace program {
// Binds every folder's handlers and subscriptions (once).
void RegisterAllBindings();
// Prepares the global state, registers the window definitions and the
// handlers, loads and shows the main window; returns it.
platform::Window* StartProgram();
// StartProgram, then the message loop. Returns 0 when the loop ends.
int RunProgram();
} // namespace program
