#include "editing/description.h"

#include "appearance/interface_texts.h"
#include "core/globals.h"
#include "core/main_window.h"
#include "core/notifications.h"
#include "core/qfd_file.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/ini_file.h"

#include "resources/main_window.h"
#include <string>

namespace mw = resources::main_window;

namespace editing {

using core::g;

namespace {

bool isTemplate(const std::string& text) {
    const appearance::Bilingual& t = appearance::MainText(mw::kDescriptionBox);
    return text == t.chinese || text == t.english;
}

// [Title] Content of the document being shown, line breaks restored; empty
// when it has no file, its file is not the one last read (after Save as), or
// the file or key is missing.
std::string shownDocumentDescription() {
    if (g.documentPath.empty() || g.documentPath != g.openedPath) return {};
    platform::IniReader ini(g.openedPath, core::kQfdMaxFileBytes);
    return core::UnescapeLineBreaks(ini.read(core::kQfdTitleSection, "Content"));
}

} // namespace

void ToggleDescription() {
    platform::Window& w = core::MainWin();
    platform::MenuItem& item = w.menuItem(mw::menu::kShowDescription);
    platform::EditBox& box = w.editBox(mw::kDescriptionBox);
    if (item.checked()) {
        // The charts stay hidden until "&C. 显示图表" brings them back.
        item.setChecked(false);
        box.setVisible(false);
        return;
    }
    platform::Control& chart1 = w.control(mw::kSatisfactionChart);
    platform::Control& chart2 = w.control(mw::kEvaluationChart);
    chart1.setVisible(false);
    chart2.setVisible(false);
    box.setVisible(true);
    item.setChecked(true);
    w.menuItem(mw::menu::kShowCharts).setChecked(false);
    box.setFocus();

    // What the user typed stays, an empty box the user emptied too; only an
    // untouched empty box or a template is refilled.
    const bool emptiedByUser = box.content().empty() && g.descriptionEdited;
    if (!emptiedByUser && (box.content().empty() || isTemplate(box.content()))) {
        std::string stored = shownDocumentDescription();
        if (!stored.empty()) {
            box.setContent(stored);
        } else {
            const bool english = core::IsEnglish();
            box.setFontFace(appearance::FaceOf(english));
            box.setContent(appearance::MainText(mw::kDescriptionBox).in(english));
        }
    }

    core::PlaceDescriptionBox();
}

void MarkDescriptionEdited() {
    g.descriptionEdited = true;
    core::MarkModified();
    core::SetSaveEnabled(true);
}

void RegisterDescriptionBindings() {
    using platform::Bind;
    using platform::Event;
    platform::BindSelected(mw::kWindow, mw::menu::kShowDescription, ToggleDescription);
    // A new document starts with its own, untouched description.
    core::Subscribe(core::Notice::DocumentReplaced, [] { g.descriptionEdited = false; });
    // Every change of the box's text by the user, not only typed characters.
    Bind(mw::kWindow, mw::kDescriptionBox, Event::UserEdited,
         [](platform::EventArgs&) { MarkDescriptionEdited(); });
}

} // namespace editing
