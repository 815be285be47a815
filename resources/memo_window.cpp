// The memo window: the file line, the memo text and its Save button.

#include "resources/window_defs.h"

#include "resources/def_builder.h"

#include "resources/memo_window.h"
#include <string>
#include <utility>
#include <vector>

namespace memow = resources::memo_window;

namespace resources {

namespace {

using platform::ControlDef;
using platform::Kind;

} // namespace

platform::WindowDef MemoWindowDef() {
    platform::WindowDef def;
    def.name = memow::kWindow;
    def.caption = "备忘";
    def.left = 50;
    def.top = 50;
    def.width = 400;
    def.height = 250;
    auto& c = def.controls;
    Add(c, memow::kFileLine, Kind::Label, 2, 2, 391, 16);
    Add(c, memow::kMemoBox, Kind::EditBox, 2, 20, 391, 172).props = {{"multiline", "1"}};
    Add(c, memow::kSaveButton, Kind::Button, (400 - 65) / 2, 196, 65, 20, "保存");
    return def;
}

} // namespace resources
