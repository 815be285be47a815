#pragma once
// Top-three and bottom-three marking: the customer requirements with the
// highest (lowest) absolute weights and the technical requirements with the
// highest (lowest) absolute importances are shown in red. Each command is a
// toggle; the check mark of its menu item says which marking is in force.

namespace analysis {
// "&T. 标记前三".
void MarkTopThree();
// "&L. 标记后三".
void MarkBottomThree();
// Stale marks go when a recomputation changes the values they were made for.
void RegisterTopBottomSubscriptions();
} // namespace analysis
