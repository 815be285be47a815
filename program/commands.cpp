/*
 * Routes clicks on the main window's toolbar to document commands by button index. Undo and redo
 * also resync the toolbar's Undo and Redo buttons and recompute the house.
 */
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
    case mw::kNewButton:
        core::ShowStartWindow();
        break;
    case mw::kOpenButton:
        core::OpenWithSavePrompt();
        break;
    case mw::kSaveButton:
        core::SaveDocument();
        break;
    case mw::kRedoButton:
        // After the edit is replayed, the toolbar buttons are resynced before the house is
        // recomputed from the restored state.
        editing::RedoEdit();
        editing::SyncUndoToolbarButtons();
        core::RecomputeHouse();
        break;
    case mw::kUndoButton:
        editing::UndoEdit();
        editing::SyncUndoToolbarButtons();
        core::RecomputeHouse();
        break;
    // Separator indexes and any other button index do nothing.
    default:
        break;
    }
}

void RegisterCommandBindings() {
    platform::Bind(mw::kWindow, mw::kToolbar, platform::Event::ButtonClicked,
                   [](platform::EventArgs& a) { ToolbarButtonClicked(a.index); });
}

} // namespace program
