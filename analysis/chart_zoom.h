#pragma once
// The two line charts beside the roof: a double click zooms both to 3.5 times
// their size in the middle of the screen and the next one puts them back; a
// tip over a chart says which; the View menu shows or hides both.

namespace platform {
class Control;
}

namespace analysis {
// Double click on either chart. The handler of the second chart lets pending
// events run while the window is disabled (letsEventsRun).
void ToggleChartZoom(bool letsEventsRun = false);
// Mouse moved over a chart: attaches the zoom tip of the current language and state.
void ShowChartZoomTip(platform::Control& chart);
// "&C. 显示图表".
void ToggleChartDisplay();
} // namespace analysis
