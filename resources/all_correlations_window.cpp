// The all-correlations window: the positive and the negative pairs of the
// roof as two read-only lists, each under a heading with its count.

#include "resources/window_defs.h"

#include "resources/def_builder.h"

#include "resources/all_correlations_window.h"
#include <string>
#include <utility>
#include <vector>

namespace corrw = resources::correlations_window;

namespace resources {

namespace {

using platform::ControlDef;
using platform::Kind;

// A list heading: its count centred in black on a left-to-right gradient from
// the mark colour through white back to the mark colour.
std::vector<std::pair<std::string, std::string>> headingProps(const char* mark) {
    return {{"gradientMode", "2"},    {"gradientColor1", mark}, {"gradientColor2", "16777215"},
            {"gradientColor3", mark}, {"textColor", "0"},       {"alignment", "1"}};
}

} // namespace

platform::WindowDef AllCorrelationsWindowDef() {
    platform::WindowDef def;
    def.name = corrw::kWindow;
    def.left = 50;
    def.top = 50;
    def.width = 400;
    def.height = 250;
    auto& c = def.controls;
    Add(c, corrw::kPositiveHeading, Kind::Label, 3, 3, 386, 20).props = headingProps("8388608"); // 0x800000
    Add(c, corrw::kPositiveList, Kind::EditBox, 3, 25, 386, 70, "*").props = {{"multiline", "1"},
                                                                              {"readonly", "1"}};
    Add(c, corrw::kNegativeHeading, Kind::Label, 3, 102, 386, 20).props = headingProps("24768"); // 0x0060C0
    Add(c, corrw::kNegativeList, Kind::EditBox, 3, 124, 386, 70, "*").props = {{"multiline", "1"},
                                                                               {"readonly", "1"}};
    Add(c, corrw::kNote, Kind::Label, 5, 198, 386, 20);
    return def;
}

} // namespace resources
