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
    Bind(mw::kWindow, mw::menu::kMarkTopThree, Event::Selected, [](EventArgs&) { MarkTopThree(); });
    Bind(mw::kWindow, mw::menu::kMarkBottomThree, Event::Selected, [](EventArgs&) { MarkBottomThree(); });
    Bind(mw::kWindow, mw::kSatisfactionChart, Event::DoubleClicked,
         [](EventArgs&) { ToggleChartZoom(false); });
    Bind(mw::kWindow, mw::kEvaluationChart, Event::DoubleClicked, [](EventArgs&) { ToggleChartZoom(true); });
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart})
        Bind(mw::kWindow, name, Event::MouseMoved, [](EventArgs& a) {
            if (platform::Control* c = platform::ControlFromRef(a.source)) ShowChartZoomTip(*c);
        });
    Bind(mw::kWindow, mw::menu::kShowCharts, Event::Selected, [](EventArgs&) { ToggleChartDisplay(); });
    Bind(mw::kWindow, mw::menu::kSnapshotWindow, Event::Selected, [](EventArgs&) { SnapshotWindow(); });
    Bind(mw::kWindow, mw::menu::kSnapshotQfd, Event::Selected, [](EventArgs&) { SnapshotQfd(); });
    RegisterCompareBindings();
    RegisterTopBottomSubscriptions();
}
} // namespace analysis
