#include "editing/description.h"

#include "appearance/interface_texts.h"
#include "core/globals.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/ini_file.h"

#include <string>

namespace editing {

using core::g;

namespace {

bool isTemplate(const std::string& text) {
    const appearance::Bilingual& t = appearance::MainText("编辑框3");
    return text == t.chinese || text == t.english;
}

// [Title] Content of the document last opened, line breaks restored; empty
// when no document was opened or the file or key is missing.
std::string openedDescription() {
    if (g.openedPath.empty()) return {};
    platform::IniReader ini(g.openedPath, core::kQfdMaxFileBytes);
    return core::UnescapeLineBreaks(ini.read(core::kQfdTitleSection, "Content"));
}

} // namespace

void ToggleDescription() {
    platform::Window& w = core::MainWin();
    platform::MenuItem& item = w.menuItem("&T. 显示项目说明");
    platform::EditBox& box = w.editBox("编辑框3");
    if (item.checked()) {
        // The charts stay hidden until "&C. 显示图表" brings them back.
        item.setChecked(false);
        box.setVisible(false);
        return;
    }
    platform::Control& chart1 = w.control("曲线图控件1");
    platform::Control& chart2 = w.control("曲线图控件2");
    chart1.setVisible(false);
    chart2.setVisible(false);
    box.setVisible(true);
    item.setChecked(true);
    w.menuItem("&C. 显示图表").setChecked(false);
    box.setFocus();

    // What the user typed stays; only an empty box or a template is refilled.
    if (box.content().empty() || isTemplate(box.content())) {
        std::string stored = openedDescription();
        if (!stored.empty()) {
            box.setContent(stored);
        } else {
            const bool english = core::IsEnglish();
            box.setFontFace(appearance::FaceOf(english));
            box.setContent(appearance::MainText("编辑框3").in(english));
        }
    }

    box.move(chart1.left() + 2, chart1.top() + 2, chart1.width() - 3, chart1.height() + chart2.height() - 3);
}

void MarkDescriptionEdited() {
    core::MarkModified();
    core::SetSaveEnabled(true);
}

void RegisterDescriptionBindings() {
    using platform::Bind;
    using platform::Event;
    Bind("MainWindow", "&T. 显示项目说明", Event::Selected,
         [](platform::EventArgs&) { ToggleDescription(); });
    Bind("MainWindow", "编辑框3", Event::CharInput, [](platform::EventArgs&) { MarkDescriptionEdited(); });
}

} // namespace editing
