/*
 * Wires the main window's analysis commands to their handlers: the top/bottom marking, chart
 * display and snapshot menu items, and double clicks and mouse moves on the two line charts. It
 * then lets the comparison window and the top/bottom module add their own registrations.
 */
#include "analysis/bindings.h"

#include "analysis/chart_zoom.h"
#include "analysis/compare.h"
#include "analysis/snapshot.h"
#include "analysis/top_bottom.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "resources/main_window.h"

namespace mw = resources::main_window;

namespace analysis {
void RegisterBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    platform::BindSelected(mw::kWindow, mw::menu::kMarkTopThree, MarkTopThree);
    platform::BindSelected(mw::kWindow, mw::menu::kMarkBottomThree, MarkBottomThree);
    // Only the evaluation chart's double click lets pending events run while the window is
    // disabled; the satisfaction chart's double click toggles at once.
    Bind(mw::kWindow, mw::kSatisfactionChart, Event::DoubleClicked,
         [](EventArgs&) { ToggleChartZoom(false); });
    Bind(mw::kWindow, mw::kEvaluationChart, Event::DoubleClicked, [](EventArgs&) { ToggleChartZoom(true); });
    // One mouse-move handler serves both charts; it attaches the tip to whichever control raised
    // the event, and does nothing when the source no longer resolves to a control.
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart})
        Bind(mw::kWindow, name, Event::MouseMoved, [](EventArgs& a) {
            if (platform::Control* c = platform::ControlFromRef(a.source)) ShowChartZoomTip(*c);
        });
    platform::BindSelected(mw::kWindow, mw::menu::kShowCharts, ToggleChartDisplay);
    platform::BindSelected(mw::kWindow, mw::menu::kSnapshotWindow, SnapshotWindow);
    platform::BindSelected(mw::kWindow, mw::menu::kSnapshotQfd, SnapshotQfd);
    RegisterCompareBindings();
    RegisterTopBottomSubscriptions();
}
} // namespace analysis
