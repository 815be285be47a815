// The custom theme window: three colour groups (background, line, text), each
// a picker over red, green and blue boxes; the marker group with its picker
// and line-type list; the preview; Apply and Cancel. It stays on top of the
// other windows. The captions are the Chinese ones; the opener writes them in
// the current language.

#include "resources/window_defs.h"

#include "resources/def_builder.h"

#include "resources/theme_window.h"
#include <string>
#include <vector>

namespace tw = resources::theme_window;

namespace resources {

namespace {

using platform::ControlDef;
using platform::Kind;

// A colour group at (left, 6), 115 x 145: the picker on top, then the red,
// green and blue rows of a caption and a box.
void addColourGroup(std::vector<ControlDef>& c, const tw::ColourGroup& g, int left, const char* caption) {
    Add(c, g.group, Kind::GroupBox, left, 6, 115, 145, caption);
    Inside(Add(c, g.picker, Kind::ColorPicker, 5, 21, 105, 24), g.group);
    const char* channels[3] = {"红", "绿", "蓝"};
    for (int i = 0; i < 3; ++i) {
        const int top = 55 + 30 * i;
        Inside(Add(c, g.captions[i], Kind::Label, 6, top, 35, 20, channels[i]), g.group);
        Inside(Add(c, g.boxes[i], Kind::EditBox, 41, top, 49, 20), g.group);
    }
}

} // namespace

platform::WindowDef ThemeWindowDef() {
    platform::WindowDef def;
    def.name = tw::kWindow;
    def.caption = "主题自定义";
    def.left = 50;
    def.top = 50;
    def.width = 400;
    def.height = 250;
    def.props = {{"alwaysOnTop", "1"}};
    auto& c = def.controls;
    addColourGroup(c, tw::kBackGroup, 3, "背景颜色");
    addColourGroup(c, tw::kLineGroup, 140, "线条颜色");
    addColourGroup(c, tw::kTextGroup, 276, "文本颜色");

    Add(c, tw::kMarkerGroup, Kind::GroupBox, 3, 152, 253, 65, "标记线");
    Inside(Add(c, tw::kMarkerColourCaption, Kind::Label, 8, 13, 60, 20, "颜色"), tw::kMarkerGroup);
    Inside(Add(c, tw::kMarkerPicker, Kind::ColorPicker, 7, 36, 110, 22), tw::kMarkerGroup);
    Inside(Add(c, tw::kLineTypeCaption, Kind::Label, 131, 13, 60, 20, "线型"), tw::kMarkerGroup);
    Inside(Add(c, tw::kLineTypeList, Kind::ComboBox, 130, 36, 110, 20), tw::kMarkerGroup);

    Add(c, tw::kPreviewBox, Kind::ShapeBox, 276, 160, 55, 57);
    Inside(Add(c, tw::kPreviewTopLine, Kind::ShapeBox, 0, 20, 54, 1), tw::kPreviewBox);
    Inside(Add(c, tw::kPreviewBottomLine, Kind::ShapeBox, 0, 39, 54, 1), tw::kPreviewBox);
    Inside(Add(c, tw::kPreviewText, Kind::Label, 7, 3, 20, 16, "QFD"), tw::kPreviewBox)
        .props.push_back({"shrinkToFit", "1"});
    Add(c, tw::kPreviewVerticalLine, Kind::ShapeBox, 308, 161, 1, 56);
    Add(c, tw::kPreviewShape, Kind::ShapeBox, 309, 181, 21, 18);

    Add(c, tw::kApplyButton, Kind::Button, 339, 159, 51, 20, "应用");
    Add(c, tw::kCancelButton, Kind::Button, 339, 197, 51, 20, "取消");
    return def;
}

} // namespace resources
