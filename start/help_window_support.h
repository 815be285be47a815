#pragma once
// What the About and quick-start windows share: loading with their parent.

#include <string>

namespace platform {
class Window;
}

namespace start {

// Loads a Help window anew (an open one is closed first) with the start window
// as parent while that is loaded, else the main window, centred on the screen
// at its defined size. Null when the definition is missing.
platform::Window* LoadHelpWindow(const std::string& name);

} // namespace start
