#pragma once
#include <string>

namespace platform {
// Shows an error box (when a display exists) and ends the program. Used for
// failed bounds and type checks, which are programming errors.
[[noreturn]] void FatalError(const std::string& message);
// Tests replace the ending with an exception-free hook (for death tests the default is kept).
void SetFatalErrorHookForTesting(void (*hook)(const std::string&));
} // namespace platform
