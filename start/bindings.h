#pragma once
// The handlers of the start window and the online services, bound once at start-up.

namespace start {
void RegisterBindings();
} // namespace start
