// The all-correlations window: the positive and the negative pairs of the
// roof as two read-only lists, each under a heading with its count.

#include "resources/window_defs.h"

#include "resources/def_builder.h"

#include <string>
#include <utility>
#include <vector>

namespace resources {

namespace {

using platform::ControlDef;
using platform::Kind;

} // namespace

platform::WindowDef AllCorrelationsWindowDef() {
    platform::WindowDef def;
    def.name = "AllCorrelationsWindow";
    def.left = 50;
    def.top = 50;
    def.width = 400;
    def.height = 250;
    auto& c = def.controls;
    Add(c, "标签1", Kind::Label, 3, 3, 386, 20);
    Add(c, "编辑框1", Kind::EditBox, 3, 25, 386, 70, "*").props = {{"multiline", "1"}, {"readonly", "1"}};
    Add(c, "标签2", Kind::Label, 3, 102, 386, 20);
    Add(c, "编辑框2", Kind::EditBox, 3, 124, 386, 70, "*").props = {{"multiline", "1"}, {"readonly", "1"}};
    Add(c, "标签3", Kind::Label, 5, 198, 386, 20);
    return def;
}

} // namespace resources
