// The quick-start guide: the numbered picture and the steps beside it.

#include "resources/window_defs.h"

#include "resources/def_builder.h"
#include "resources/help_pictures.h"
#include "resources/quick_start_window.h"

namespace qsw = resources::quick_start_window;

namespace resources {

// Builds the guide as a 1000 x 405 window with no position set: the scaled picture fills the left
// 713 x 375, and the steps box, multiline and read-only, starts at 715, two points right of it.
platform::WindowDef QuickStartWindowDef() {
    using platform::Kind;
    platform::WindowDef def;
    def.name = qsw::kWindow;
    def.caption = "快速入门";
    def.width = 1000;
    def.height = 405;
    auto& c = def.controls;
    Add(c, qsw::kPicture, Kind::PicBox, 0, 0, 713, 375).props = {{"picture", kQuickStartChinesePicture},
                                                                 {"scaled", "1"}};
    Add(c, qsw::kSteps, Kind::EditBox, 715, 0, 275, 375).props = {{"multiline", "1"}, {"readonly", "1"}};
    return def;
}

} // namespace resources
