#pragma once
// Running blocking network work off the interface thread. The caller waits for
// the work, and while it waits timers and painting go on (AppProcessEvents),
// but no user input is taken, so the window stays drawn without being usable.

#include <functional>

namespace platform {

// Runs work on a new thread and returns when it has finished, processing
// timers and painting meanwhile. work must touch no widget. An exception that
// work throws is rethrown here, on the calling thread.
void RunWhilePainting(std::function<void()> work);

} // namespace platform
