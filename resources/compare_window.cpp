// The comparison window: two bar charts that set the evaluation indexes of the
// open document beside those of a second document, the button that reads the
// second document, and six boxes for the display and the competitors shown.

#include "resources/window_defs.h"

#include "resources/def_builder.h"

#include "resources/compare_window.h"
#include <string>
#include <utility>
#include <vector>

namespace cmpw = resources::compare_window;

namespace resources {

namespace {

using platform::ControlDef;
using platform::Kind;

// Both charts start flat, with value labels and legend, one value-axis
// division and no border; the boxes are given the same states when the window opens.
const std::vector<std::pair<std::string, std::string>> kChartProps = {
    {"threeD", "0"}, {"showDataLabels", "1"}, {"showLegend", "1"}, {"divisions", "1"}, {"drawBorder", "0"}};

} // namespace

platform::WindowDef CompareWindowDef() {
    platform::WindowDef def;
    def.name = cmpw::kWindow;
    def.caption = "对比";
    def.left = 0;
    def.top = 0;
    def.width = 400;
    def.height = 510;
    auto& c = def.controls;
    Add(c, cmpw::kOpenButton, Kind::Button, 8, 3, 105, 25, "打开新数据");
    Add(c, cmpw::kFileLabel, Kind::Label, 120, 6, 260, 16);
    Add(c, cmpw::kThreeDBox, Kind::CheckBox, 10, 32, 100, 20, "3D效果");
    Add(c, cmpw::kDataLabelsBox, Kind::CheckBox, 139, 32, 100, 20, "显示标注");
    Add(c, cmpw::kLegendBox, Kind::CheckBox, 268, 32, 100, 20, "显示图例");
    Add(c, cmpw::kDivisionsBox, Kind::CheckBox, 10, 57, 136, 20, "Y轴刻度线");
    Add(c, cmpw::kCompetitorABox, Kind::CheckBox, 139, 57, 110, 20, "竞争对手A（左）");
    Add(c, cmpw::kCompetitorBBox, Kind::CheckBox, 268, 57, 110, 20, "竞争对手B（右）");
    Add(c, cmpw::kRule, Kind::ShapeBox, 8, 82, 375, 1);
    Add(c, cmpw::kSatisfactionChart, Kind::BarChart, 3, 83, 390, 200, "客户满意度对比").props = kChartProps;
    Add(c, cmpw::kEvaluationChart, Kind::BarChart, 2, 281, 390, 200, "技术评估对比").props = kChartProps;
    Add(c, cmpw::kFileDialog, Kind::CommonDlg).props = {{"filter", "QFD文件(*.qfd)|*.qfd"},
                                                        {"defaultExtension", "QFD"}};
    return def;
}

} // namespace resources
