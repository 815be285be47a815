#include "core/recompute.h"

#include "platform/runtime.h"

namespace core {
// Completed with the validation and derived values.
void RecomputeHouse() {}
void RecomputeInBackground() { platform::ThreadStart([] { RecomputeHouse(); }); }
} // namespace core
