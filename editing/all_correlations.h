#pragma once
// The all-correlations window: a snapshot of every positive and negative pair
// of the roof, listed by the names of their two technical requirements.

namespace editing {

// Analysis > "&P. 预览全部相关性": opens the window (or refills the open one)
// with the marked pairs in slot order and their counts.
void ShowAllCorrelations();

void RegisterAllCorrelationsBindings();

} // namespace editing
