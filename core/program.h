#pragma once

namespace core {
// The process entry of the program: prepares the global state, loads the main
// window and runs the message loop. Returns 0 when the loop ends.
int RunProgram();
} // namespace core
