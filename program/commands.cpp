#include "program/commands.h"

#include "core/document_commands.h"
#include "core/recompute.h"
#include "editing/undo_redo.h"
#include "platform/events.h"
#include "resources/main_window.h"

namespace mw = resources::main_window;

namespace program {

void ToolbarButtonClicked(int index) {
    switch (index) {
    case 1:
        core::ShowStartWindow();
        break;
    case 2:
        core::OpenWithSavePrompt();
        break;
    case 3:
        core::SaveDocument();
        break;
    case 4:
        editing::RedoEdit();
        editing::SyncUndoToolbarButtons();
        core::RecomputeHouse();
        break;
    case 5:
        editing::UndoEdit();
        editing::SyncUndoToolbarButtons();
        core::RecomputeHouse();
        break;
    default:
        break;
    }
}

void RegisterCommandBindings() {
    platform::Bind(mw::kWindow, mw::kToolbar, platform::Event::ButtonClicked,
                   [](platform::EventArgs& a) { ToolbarButtonClicked(a.index); });
}

} // namespace program
