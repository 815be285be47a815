#pragma once
// The Edit menu's row-height and roof-height commands: steps of 1 and 10
// pixels, and custom values asked for in an input box.

namespace editing {

void IncreaseRowHeight();
void DecreaseRowHeight();
void IncreaseRoofHeight();
void DecreaseRoofHeight();
void CustomRowHeight();
void CustomRoofHeight();
// The largest row height the custom command accepts, from the main window's
// client height, the roof canvas and the number of grid rows below the roof.
int RowHeightLimit();

void RegisterHeightBindings();

} // namespace editing
