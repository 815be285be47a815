// The comparison window: two bar charts that set the evaluation indexes of the
// open document beside those of a second document, the button that reads the
// second document, and six boxes for the display and the competitors shown.

#include "resources/window_defs.h"

#include "resources/def_builder.h"

#include <string>
#include <utility>
#include <vector>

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
    def.name = "CompareWindow";
    def.caption = "对比";
    def.left = 0;
    def.top = 0;
    def.width = 400;
    def.height = 510;
    auto& c = def.controls;
    Add(c, "按钮1", Kind::Button, 8, 3, 105, 25, "打开新数据");
    Add(c, "标签1", Kind::Label, 120, 6, 260, 16);
    Add(c, "选择框1", Kind::CheckBox, 10, 32, 100, 20, "3D效果");
    Add(c, "选择框2", Kind::CheckBox, 139, 32, 100, 20, "显示标注");
    Add(c, "选择框3", Kind::CheckBox, 268, 32, 100, 20, "显示图例");
    Add(c, "选择框4", Kind::CheckBox, 10, 57, 136, 20, "Y轴刻度线");
    Add(c, "选择框5", Kind::CheckBox, 139, 57, 110, 20, "竞争对手A（左）");
    Add(c, "选择框6", Kind::CheckBox, 268, 57, 110, 20, "竞争对手B（右）");
    Add(c, "分隔条1", Kind::ShapeBox, 8, 82, 375, 1);
    Add(c, "柱状图控件1", Kind::BarChart, 3, 83, 390, 200, "客户满意度对比").props = kChartProps;
    Add(c, "柱状图控件2", Kind::BarChart, 2, 281, 390, 200, "技术评估对比").props = kChartProps;
    Add(c, "通用对话框1", Kind::CommonDlg).props = {{"filter", "QFD文件(*.qfd)|*.qfd"},
                                                    {"defaultExtension", "QFD"}};
    return def;
}

} // namespace resources
