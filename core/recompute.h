#pragma once
// Validation of the input regions and recomputation of every derived value.

namespace core {
// Checks every input region and, when they pass, rewrites the derived values,
// the scores and both line charts.
void RecomputeHouse();
// Queues RecomputeHouse to run after the running handler returns.
void RecomputeInBackground();
} // namespace core
