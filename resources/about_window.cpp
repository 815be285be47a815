// The About window: the logo, the method's name, the version between two
// rules, the contact block and the certificate button.

#include "resources/window_defs.h"

#include "resources/about_window.h"
#include "resources/def_builder.h"
#include "resources/help_pictures.h"

namespace aboutw = resources::about_window;

namespace resources {

platform::WindowDef AboutWindowDef() {
    using platform::Kind;
    platform::WindowDef def;
    def.name = aboutw::kWindow;
    def.caption = "关于";
    def.width = 400;
    def.height = 250;
    auto& c = def.controls;
    Add(c, aboutw::kLogo, Kind::PicBox, 8, 18, 110, 110).props = {{"picture", kAboutLogoPicture}};
    // The title's three lines, each indented further, are the point of it: where
    // the face's lines are too tall for the box at 18 points, it is drawn smaller.
    Add(c, aboutw::kTitle, Kind::Label, 136, 24, 252, 96, "质量\r\n      功能\r\n            展开").props = {
        {"fontSize", "18"}, {"shrinkToFit", "1"}};
    Add(c, aboutw::kVersion, Kind::Label, 156, 126, 80, 24).props = {{"alignment", "1"}};
    Add(c, aboutw::kLeftRule, Kind::SplitterBar, 7, 136, 145, 3);
    Add(c, aboutw::kRightRule, Kind::SplitterBar, 244, 136, 145, 3);
    Add(c, aboutw::kContact, Kind::Label, 8, 152, 280, 60);
    Add(c, aboutw::kCertificateButton, Kind::SuperBtn, 253, 1, 135, 24).props = {
        {"tip", "点击查看（需要联网）"}};
    return def;
}

} // namespace resources
