#pragma once
// Binds the analysis handlers of the main window.

namespace analysis {
void RegisterBindings();
} // namespace analysis
