#include "analysis/bindings.h"

#include "analysis/chart_zoom.h"
#include "analysis/compare.h"
#include "analysis/snapshot.h"
#include "analysis/top_bottom.h"
#include "platform/controls.h"
#include "platform/events.h"

namespace analysis {
void RegisterBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    Bind("MainWindow", "&T. 标记前三", Event::Selected, [](EventArgs&) { MarkTopThree(); });
    Bind("MainWindow", "&L. 标记后三", Event::Selected, [](EventArgs&) { MarkBottomThree(); });
    Bind("MainWindow", "曲线图控件1", Event::DoubleClicked, [](EventArgs&) { ToggleChartZoom(false); });
    Bind("MainWindow", "曲线图控件2", Event::DoubleClicked, [](EventArgs&) { ToggleChartZoom(true); });
    for (const char* name : {"曲线图控件1", "曲线图控件2"})
        Bind("MainWindow", name, Event::MouseMoved, [](EventArgs& a) {
            if (platform::Control* c = platform::ControlFromRef(a.source)) ShowChartZoomTip(*c);
        });
    Bind("MainWindow", "&C. 显示图表", Event::Selected, [](EventArgs&) { ToggleChartDisplay(); });
    Bind("MainWindow", "&W. 截取窗口", Event::Selected, [](EventArgs&) { SnapshotWindow(); });
    Bind("MainWindow", "&Q. 截取QFD", Event::Selected, [](EventArgs&) { SnapshotQfd(); });
    RegisterCompareBindings();
}
} // namespace analysis
