// The feedback window: subject, description and the user's address with their
// captions, the progress bar with its status text, and the Send button.

#include "resources/window_defs.h"

#include "resources/def_builder.h"
#include "resources/feedback_window.h"

namespace fw = resources::feedback_window;

namespace resources {

platform::WindowDef FeedbackWindowDef() {
    using platform::Kind;
    platform::WindowDef def;
    def.name = fw::kWindow;
    def.caption = "问题反馈";
    def.width = 400;
    def.height = 250;
    auto& c = def.controls;
    Add(c, fw::kSubjectCaption, Kind::Label, 8, 8, 80, 18, "主题");
    Add(c, fw::kSubjectBox, Kind::EditBox, 103, 8, 280, 18);
    Add(c, fw::kDescriptionCaption, Kind::Label, 8, 46, 80, 18, "描述");
    Add(c, fw::kDescriptionBox, Kind::EditBox, 103, 46, 280, 72).props = {{"multiline", "1"}};
    Add(c, fw::kEmailCaption, Kind::Label, 8, 138, 80, 18, "邮箱");
    Add(c, fw::kEmailBox, Kind::EditBox, 103, 138, 280, 18);
    // Shown by Send; the status text lies over it.
    Add(c, fw::kProgressBar, Kind::ProcessBar, 15, 189, 270, 15).visible = false;
    Add(c, fw::kStatusText, Kind::TransLabel, 50, 189, 200, 15);
    Add(c, fw::kSendButton, Kind::Button, 318, 187, 60, 20, "发送");
    return def;
}

} // namespace resources
