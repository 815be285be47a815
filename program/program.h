#pragma once
// The process entry of the program and what it does before the message loop.

namespace platform {
class Window;
}

namespace program {
// Called first in main, before the application object is made: starts the
// start-up work that can run alongside it (reading the font configuration).
void PrepareProgram();
// Binds every folder's handlers and subscriptions (once).
void RegisterAllBindings();
// Prepares the global state, registers the window definitions and the
// handlers, loads and shows the main window; returns it.
platform::Window* StartProgram();
// Puts the whole program back as a new process finds it, ready for another
// StartProgram (between tests): windows, bindings, globals, queues, notices.
void ResetProgramForTesting();
// StartProgram, then the message loop. Returns 0 when the loop ends.
int RunProgram();
} // namespace program
